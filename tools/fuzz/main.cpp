// tideline-fuzz --target=NAME [libFuzzer's options] [corpus folder | files to run]. See docs/testing.md.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>

#include <fmt/core.h>

#include "engine/device/TemporaryFolder.h"
#include "foundation/files/WholeFile.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/JsonMutator.h"

namespace fs = std::filesystem;

namespace {

constexpr const FuzzTarget* Targets[] = {&JsonTarget,  &BinaryTarget,        &SavesTarget,    &LevelSettingsTarget,
                                         &SceneTarget, &ConfigurationTarget, &AdRepliesTarget};
const FuzzTarget* Target = nullptr;

const FuzzTarget& FindTarget(std::string_view option) {
    for (const FuzzTarget* target : Targets) {
        if (option == fmt::format("--target={}", target->Name)) return *target;
    }
    fmt::print(stderr, "The first argument must be one of:\n");
    for (const FuzzTarget* target : Targets) fmt::print(stderr, "  --target={}\n", target->Name);
    std::exit(EXIT_FAILURE);
}

/// Answers the folder that holds them, which lasts as long as the program.
std::string WriteSeeds() {
    static const TemporaryFolder folder;
    int number = 0;
    for (const std::string& seed : Target->Seeds())
        WholeFile::Replace(fmt::format("{}/{}", folder.Path(), ++number), seed);
    return folder.Path();
}

}  // namespace

FuzzTarget::Inputs ReadSeeds(std::string_view path) {
    const fs::path place = fs::path(TIDELINE_SOURCE_FOLDER) / path;
    if (!fs::is_directory(place)) return {WholeFile::Read(place)};
    FuzzTarget::Inputs seeds;
    for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(place), {}))
        seeds.push_back(WholeFile::Read(file));
    return seeds;
}

/// Chooses the target, and completes the command line with the usual options and, unless it names files to run, with
/// the seeds as a last corpus.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static std::vector<std::string> words(*argv, *argv + *argc);
    Target = &FindTarget(words.size() > 1 ? words[1] : "");
    const auto isFile = [](const std::string& word) { return fs::is_regular_file(word); };
    if (std::none_of(words.begin() + 1, words.end(), isFile)) words.push_back(WriteSeeds());
    // Inputs that grow slowly run faster, but a document that is cut short is no document.
    if (!Target->HasJsonValues) words.insert(words.begin() + 2, "-len_control=100");
    // With a whole program's coverage, the entropic schedule costs as much as the runs do.
    words.insert(words.begin() + 2,
                 {"-max_len=16384", "-timeout=60", "-entropic=0", fmt::format("-artifact_prefix={}-", Target->Name)});

    static std::vector<char*> arguments(words.size());
    std::ranges::transform(words, arguments.begin(), [](std::string& word) { return word.data(); });
    *argc = static_cast<int>(arguments.size());
    *argv = arguments.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Target->Run({reinterpret_cast<const char*>(data), size});
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    if (!Target->HasJsonValues) return LLVMFuzzerMutate(data, size, maxSize);
    std::string_view text(reinterpret_cast<const char*>(data), size);
    // The corpus soon fills up with inputs that are refused, each in its own way, and no change makes those sound
    // again.
    static const FuzzTarget::Inputs seeds = Target->Seeds();
    if (seed % 2 == 0) text = seeds[seed / 2 % seeds.size()];
    const std::string changed = JsonMutator(seed).MutateText(text);
    return changed.copy(reinterpret_cast<char*>(data), maxSize);
}
