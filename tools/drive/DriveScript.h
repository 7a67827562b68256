#pragma once

#include <functional>
#include <iosfwd>
#include <string_view>

class DrivenGame;

/// Carries out the driver's commands, one a line, each as it arrives; docs/driver.md lists them. The answers to `state`
/// go to the output, flushed. The first command that fails throws DriveError, with its line's number. Once `isStopped`
/// answers true, no further command is read.
void RunDriveScript(
    DrivenGame& game, std::istream& input, std::ostream& output,
    const std::function<bool()>& isStopped = [] { return false; });
/// One line of such a script.
void RunDriveCommand(DrivenGame& game, std::string_view line, std::ostream& output);
