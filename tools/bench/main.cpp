#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

int main(int argc, char* argv[]) {
    // The targets are for Mesa's software renderer, whatever else the machine has.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);

    // It comes first, so that the command line can override it.
    std::string duration = "--benchmark_min_time=2";
    std::vector<char*> arguments(argv, argv + argc);
    arguments.insert(arguments.begin() + 1, duration.data());
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return EXIT_FAILURE;

    try {
        benchmark::RunSpecifiedBenchmarks();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
