/*
 * Helpers for command-line tools: reading a whole file, and a main function that parses the
 * numbers, runs the work and turns exceptions into a printed line and a failing status.
 */
#include "harness/Tool.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "foundation/text/NumberText.h"

std::string FileContents(const std::string& path) {
    std::ostringstream contents;
    contents << std::ifstream(path, std::ios::binary).rdbuf();
    return contents.str();
}

int RunTool(int argc, char* argv[], std::string_view amount, const std::function<void(int, int)>& run) {
    try {
        const std::optional<int> count = argc > 1 ? ParseNumber<int>(argv[1]) : std::nullopt;
        const std::optional<int> seed = argc > 2 ? ParseNumber<int>(argv[2]) : 1;
        // An empty optional compares less than any number, so a count that is missing or
        // unreadable fails here too.
        Require(argc <= 3 && count > 0 && seed >= 0, "usage: {} {} [SEED]", argv[0], amount);
        run(*count, *seed);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
