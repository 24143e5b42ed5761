/*
 * Runs the monkey from the command line until it fails or has made the inputs asked for. It then
 * prints how often each thing was reached and the outcome, and the exit status is 0 for survival
 * and 1 for failure.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <malloc.h>

#include <fstream>

#include "monkey/monkey.h"

namespace {

/// The process's resident size in MB, from the kernel's own account.
double residentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The text after the six characters of the label is a number in kB, and stod skips the
        // blanks before it and ignores the unit after it: 204800 kB gives 200.
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

/// Resident size beside what the allocator has handed out: if only the first grows, memory is lost to
/// fragmentation rather than held by the game.
void reportMemory(std::int64_t inputs) {
    // Blocks that malloc maps on their own are counted in neither uordblks nor arena, so hblkhd is
    // added to both.
    const struct mallinfo2 heap = mallinfo2();
    fmt::print("{:>9} inputs  {:6.1f} MB resident  {:6.1f} MB in use  {:6.1f} MB held by malloc\n", inputs,
               residentMegabytes(), static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20),
               static_cast<double>(heap.arena + heap.hblkhd) / (1 << 20));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace glyphspin::test;

    std::int64_t inputs = 100000;
    std::int64_t memoryStep = 0;
    std::uint64_t seed = 1;
    // Declared before the monkey and so destroyed after it, when the game no longer uses the
    // folder.
    const TempFolder scratch;
    std::filesystem::path documents = scratch.path();

    CLI::App commandLine("Plays Glyphspin at random. The game's console goes to standard error", "monkey");
    commandLine.add_option("--inputs", inputs, "How many taps, drags, waits and so on")
        ->capture_default_str();
    commandLine.add_option("--seed", seed, "The same seed gives the same run")->capture_default_str();
    commandLine
        .add_option("--documents", documents, "Keeps the game's files here, not in a folder of TMPDIR")
        ->check(CLI::ExistingDirectory);
    commandLine.add_option("--memory", memoryStep, "Prints the memory taken after every so many inputs")
        ->type_name("INPUTS")
        ->check(CLI::PositiveNumber);
    CLI11_PARSE(commandLine, argc, argv);

    Monkey monkey(seed, documents);
    std::string failure;
    do {
        // The goal is a total, not an increment. A turn can overshoot it, and the next goal counts
        // from where the monkey stopped: with steps of 1000, a stop at 1040 sets 2040, but never
        // more than the inputs asked for.
        failure = monkey.run(memoryStep ? std::min(monkey.inputs() + memoryStep, inputs) : inputs);
        if (memoryStep) reportMemory(monkey.inputs());
    } while (failure.empty() && monkey.inputs() < inputs);
    for (const auto& [thing, times] : monkey.reached()) fmt::print("{:>8}  {}\n", times, thing);
    fmt::print("Seed {}, {} inputs: {}\n", seed, monkey.inputs(),
               failure.empty() ? "survived" : "FAILED\n" + failure);
    return failure.empty() ? 0 : 1;
}
