/*
 * Reads driver commands line by line and carries them out on a DrivenGame. RunDriveScript hands
 * each line to RunDriveCommand, which looks its first word up in Commands and calls the matching
 * method of Script. That method takes its arguments from Words, which throws a DriveError with the
 * command's usage when one is missing, malformed or left over. RunDriveScript puts the line's
 * number in front of the message and stops there.
 */
#include "drive/DriveScript.h"

#include <algorithm>
#include <istream>
#include <ostream>

#include <fmt/core.h>

#include "drive/DrivenGame.h"
#include "foundation/text/NumberText.h"
#include "host/ads/AdStandIns.h"

namespace {

/// One line of a script, taken apart word by word. What doesn't fit is answered with the command's usage.
class Words {
public:
    // Trimming here and after each word keeps _Rest either empty or starting with a word, so
    // IsAtEnd needs no search for blanks.
    explicit Words(std::string_view line) : _Rest(line) { Trim(); }

    bool IsAtEnd() const { return _Rest.empty(); }

    std::string_view Next() { return Take(_Rest.find_first_of(Blanks)); }
    /// All that is left, with the blanks inside it.
    std::string_view Rest() { return Take(_Rest.find_last_not_of(Blanks) + 1); }

    // The least value is itself allowed: `frames 0` passes, while `frames -1` is rejected.
    template <class Number>
    Number NextNumber(Number least = std::numeric_limits<Number>::lowest()) {
        const std::optional<Number> number = ParseNumber<Number>(Next());
        if (!number || *number < least) Reject();
        return *number;
    }

    // The braces matter: they evaluate from left to right, so x is read before y. The arguments of
    // a call in parentheses have no such fixed order.
    Vector2 NextPoint() { return Vector2{NextNumber<float>(), NextNumber<float>()}; }

    bool NextChoice(std::string_view yes, std::string_view no) {
        const std::string_view word = Next();
        if (word != yes && word != no) Reject();
        return word == yes;
    }

    template <NamedEnum Enum>
    Enum NextName(bool (*isAllowed)(Enum) = nullptr) {
        const std::optional<Enum> value = EnumFromName<Enum>(Next());
        if (!value || (isAllowed && !isAllowed(*value))) Reject();
        return *value;
    }

    /// Passes on the last argument, once it is sure to be the last.
    template <class Argument = bool>
    Argument End(Argument argument = {}) const {
        if (!IsAtEnd()) Reject();
        return argument;
    }

    // Must be set before the arguments are read, since Reject quotes it. The command's name is
    // read earlier, but from a line known not to be empty.
    std::string_view Usage;

private:
    static constexpr std::string_view Blanks = " \t\r";

    [[noreturn]] void Reject() const { throw DriveError(fmt::format("expected '{}'", Usage)); }

    // When only blanks are left the search answers npos, which min cuts to the length, so that the
    // rest becomes empty.
    void Trim() { _Rest.remove_prefix(std::min(_Rest.find_first_not_of(Blanks), _Rest.size())); }

    // A length of npos, from a search that found no further blank, takes the whole rest. The
    // answer is a view into the line and is valid no longer than the line's text.
    std::string_view Take(size_t length) {
        if (IsAtEnd()) Reject();
        const std::string_view taken = _Rest.substr(0, length);
        _Rest.remove_prefix(taken.size());
        Trim();
        return taken;
    }

    std::string_view _Rest;
};

/// What the commands act on.
struct Script {
    // The argument is read first and End then checks that nothing follows, so `frames 5 6` fails
    // before the game has moved. Other commands nest their calls in the same way.
    void Frames(Words& words) { Game.RunFrames(words.End(words.NextNumber<int64_t>(0))); }
    void Tap(Words& words) { Game.Tap(words.End(words.Next())); }
    void Down(Words& words) { Game.Down(words.End(words.NextPoint())); }
    void Move(Words& words) { Game.Move(words.End(words.NextPoint())); }
    void Autoplay(Words& words) { Game.SetAutoplay(words.End(words.NextChoice("on", "off"))); }
    void App(Words& words) { Game.NotifyPause(words.End(words.NextChoice("pause", "resume"))); }
    void Network(Words& words) { Game.SetOnline(words.End(words.NextChoice("on", "off"))); }
    void Screenshot(Words& words) { Game.SaveScreenshot(std::string(words.Rest())); }

    void Until(Words& words) {
        const std::string_view screen = words.Next();
        Game.RunUntilScreen(screen, words.IsAtEnd() ? DrivenGame::DefaultPatience : words.End(words.NextNumber(0.0f)));
    }

    void Up(Words& words) {
        words.End();
        Game.Up();
    }

    void Ads(Words& words) {
        // The network is read in a statement of its own, because the arguments of one call may be
        // evaluated in either order.
        const AdStandIns::AdService network = words.NextName(Pelmor::Ad::IsNetwork);
        AdStandIns::SetFault(network, words.End(words.NextName<AdStandIns::Fault>()));
    }

    void State(Words& words) {
        words.End();
        Output << Game.State().ToJson() << std::endl;
        // Checked after the flush, so that a reader who has gone away ends the script.
        if (!Output) throw DriveError("the state cannot be written");
    }

    DrivenGame& Game;
    std::ostream& Output;
};

// The name is cut from the usage: `until SCREEN [SECONDS]` gives `until`, and `up`, which has no
// blank, is taken whole.
struct Command {
    std::string_view Name() const { return Usage.substr(0, Usage.find(' ')); }

    std::string_view Usage;
    void (Script::*Run)(Words&);
};

constexpr Command Commands[] = {
    {"frames N", &Script::Frames},
    {"until SCREEN [SECONDS]", &Script::Until},
    {"tap BUTTON", &Script::Tap},
    {"down X Y", &Script::Down},
    {"move X Y", &Script::Move},
    {"up", &Script::Up},
    {"autoplay on|off", &Script::Autoplay},
    {"app pause|resume", &Script::App},
    {"network on|off", &Script::Network},
    {"ads NETWORK FAULT", &Script::Ads},
    {"state", &Script::State},
    {"screenshot FILE.png", &Script::Screenshot},
};

}  // namespace

void RunDriveCommand(DrivenGame& game, std::string_view line, std::ostream& output) {
    Words words(line);
    if (words.IsAtEnd()) return;
    const std::string_view name = words.Next();
    // A comment is a line whose first word starts with #; further along, the sign is an ordinary
    // part of an argument.
    if (name.starts_with('#')) return;

    const auto command = std::ranges::find(Commands, name, &Command::Name);
    if (command == std::end(Commands)) throw DriveError(fmt::format("there is no command '{}'", name));
    words.Usage = command->Usage;
    Script script{game, output};
    (script.*command->Run)(words);
}

void RunDriveScript(DrivenGame& game, std::istream& input, std::ostream& output,
                    const std::function<bool()>& isStopped) {
    std::string line;
    // The stop is asked about before the next line is read, so a stopped script doesn't wait for
    // more input. Blank lines and comments are numbered too, which keeps the numbers true to the
    // file.
    for (int64_t number = 1; !isStopped() && std::getline(input, line); ++number) {
        try {
            RunDriveCommand(game, line, output);
        } catch (const std::exception& error) {
            throw DriveError(fmt::format("line {}: {}", number, error.what()));
        }
    }
}
