#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "monkey/monkey.h"

int main(int argc, char** argv) {
    using namespace glyphspin::test;

    std::int64_t inputs = 100000;
    std::uint64_t seed = 1;
    const TempFolder scratch;
    std::filesystem::path documents = scratch.path();

    CLI::App commandLine("Plays Glyphspin at random. The game's console goes to standard error", "monkey");
    commandLine.add_option("--inputs", inputs, "How many taps, drags, waits and so on")
        ->capture_default_str();
    commandLine.add_option("--seed", seed, "The same seed gives the same run")->capture_default_str();
    commandLine
        .add_option("--documents", documents, "Keeps the game's files here, not in a folder of TMPDIR")
        ->check(CLI::ExistingDirectory);
    CLI11_PARSE(commandLine, argc, argv);

    Monkey monkey(seed, documents);
    const std::string failure = monkey.run(inputs);
    for (const auto& [thing, times] : monkey.reached()) fmt::print("{:>8}  {}\n", times, thing);
    fmt::print("Seed {}, {} inputs: {}\n", seed, monkey.inputs(),
               failure.empty() ? "survived" : "FAILED\n" + failure);
    return failure.empty() ? 0 : 1;
}
