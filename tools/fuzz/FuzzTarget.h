#pragma once

#include <string>
#include <string_view>
#include <vector>

/// One way in which outside data enters the program.
struct FuzzTarget {
    using Inputs = std::vector<std::string>;

    std::string_view Name;
    /// Sound inputs for the fuzzer to start from.
    Inputs (*Seeds)();
    /// Throws when the program mishandles the input. Refusing it is no fault.
    void (*Run)(std::string_view input);
    /// Most changes to the bytes of such input would get no further than the parser, so its values are changed instead.
    bool HasJsonValues = true;
};

extern const FuzzTarget JsonTarget, BinaryTarget;
extern const FuzzTarget SavesTarget, LevelSettingsTarget, SceneTarget, ConfigurationTarget, AdRepliesTarget;

/// The bytes of a file of the project, or of each file in one of its folders, in the order of their names.
FuzzTarget::Inputs ReadSeeds(std::string_view path);
