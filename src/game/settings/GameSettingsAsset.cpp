/*
 * Checks a settings template before a game runs on it. FindFault goes through the tuning and then
 * the templates, and answers with the first thing that is missing or of the wrong kind.
 */
#include "game/settings/GameSettingsAsset.h"

#include <algorithm>

#include "game/objects/Boat.h"
#include "game/objects/CannonBall.h"
#include "game/objects/Cyclone.h"
#include "game/objects/Pirate.h"

namespace {

template <class Kind>
bool Carries(const Asset<ObjectTemplate>& prefab) {
    // An empty reference counts as carrying nothing, so callers need no check of their own.
    return prefab && prefab->Prototype().GetComponent<Kind>();
}

bool IsBoatOfSize(const Asset<ObjectTemplate>& prefab, size_t size) {
    // The order matters: the component is read only once it is known to be there.
    return Carries<Boat>(prefab) && prefab->Prototype().GetComponent<Boat>()->Type == static_cast<int>(size);
}

}  // namespace

std::optional<std::string> GameSettingsAsset::FindFault() const {
    constexpr size_t sizes = GameSettings::BoatSizeCount;
    const BoatStyle& boats = Assets.BoatStyles;
    if (Settings.CargoColors.empty()) return "CargoColors is empty";
    if (Settings.BoatSettings.size() < sizes) return "BoatSettings needs three entries: small, medium and large";
    if (boats.Horn.size() < sizes) return "Horn needs three sounds: small, medium and large";
    for (size_t size = 0; size < sizes; ++size) {
        // A template's position has to match its boat's Type. The length is tested first, so a
        // short list is reported instead of read past its end.
        if (size < boats.BoatPrefabs.size() && IsBoatOfSize(boats.BoatPrefabs[size], size)) continue;
        return "BoatPrefabs needs three templates, with a Boat of Type 0, 1 and 2";
    }
    // An empty list passes, so pirates are optional, as are cyclones below; the cannonball and the
    // alert aren't.
    if (!std::ranges::all_of(Assets.PiratePrefabs, Carries<Pirate>)) return "one of PiratePrefabs has no Pirate";
    if (!std::ranges::all_of(Assets.CyclonePrefabs, Carries<Cyclone>)) return "one of CyclonePrefabs has no Cyclone";
    if (!Carries<CannonBall>(Assets.CannonballPrefab)) return "CannonballPrefab needs a template with a CannonBall";
    if (!Assets.SpawnAlert) return "SpawnAlert needs a template";
    return std::nullopt;
}
