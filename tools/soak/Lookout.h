#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/Device.h"
#include "soak/Tally.h"

class Boat;
class DrivenGame;
class GameSimMode;

/// Looks at the game after every frame, and throws as soon as something that must always hold doesn't. It is the
/// device's log too, where escaped exceptions and failed assertions show.
class Lookout : public DeviceLog {
public:
    explicit Lookout(Tally& tally) : _Tally(tally) {}

    void Write(Severity severity, std::string_view text) override;
    void Look(const DrivenGame& game);

private:
    struct Hold {
        const Boat* Carrier;
        int Cargo;
        bool IsPlundered;
    };

    void NoteState(std::string_view state);
    void CheckScore(const GameSimMode& sim);
    void CountUnloaded(const Hold& hold, int items);
    void CheckDocks(const GameSimMode& sim);
    void CheckTraffic(const GameSimMode& sim);
    void CheckButtons(const DrivenGame& game);

    Tally& _Tally;
    std::string _Complaint;  ///< The first log line that should never have been written.
    std::string _State;
    float _GameTime = 0;

    std::vector<Hold> _Holds;  ///< As of the step before.
    int _Delivered = 0;        ///< In this game, by the lookout's own count.
    bool _IsAdShown = false;

    // For how many frames each has lasted.
    std::vector<int64_t> _DesertedDocks;
    int64_t _EmptyHarbour = 0;
    int64_t _NoButton = 0;
    int64_t _PlayedUnseen = 0;
};
