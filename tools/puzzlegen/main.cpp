/*
 * Runs the puzzle generators from the command line. The options fill the paths of one Workshop,
 * which is then handed to each family in the order of the families table, or only to the one that
 * --only names. Before any family runs, the off-grid words that the game reads must equal those
 * that the word lists give now, or the run ends with exit code 1.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "puzzlegen/families.h"
#include "puzzlegen/workshop.h"

// The handler belongs to the whole function, so an exception from any family also ends as one line
// on stderr and exit code 1.
int main(int argc, char** argv) try {
    using namespace glyphspin::puzzlegen;

    // The parser checks --only against these names, since the loop below would match an unknown
    // name with no family and still return 0.
    std::vector<std::string> names;
    names.reserve(std::size(families));
    for (const Family& family : families) names.emplace_back(family.name);
    std::filesystem::path content = GLYPHSPIN_SOURCES "/content";
    std::filesystem::path puzzles = GLYPHSPIN_SOURCES "/puzzles";
    std::filesystem::path resources = GLYPHSPIN_RESOURCES;
    std::string only;

    CLI::App cli("Makes Glyphspin's puzzle files. The same content always gives the same files.");
    cli.add_option("--content", content, "The hand-written sources")->check(CLI::ExistingDirectory);
    cli.add_option("--out", puzzles, "Where to write the puzzles");
    cli.add_option("--resources", resources, "The game's resources, for the words kept off grids")
        ->check(CLI::ExistingDirectory);
    cli.add_option("--only", only, "Make one family of files")->check(CLI::IsMember(names));
    // This macro returns from main itself after --help or a bad option, so nothing is read or
    // written then.
    CLI11_PARSE(cli, argc, argv);

    auto offGrid = glyphspin::OffGridWords::read(glyphspin::Folder(resources));
    if (!offGrid) return 1;
    const auto tell = [](std::string_view name) { fmt::print("made {} afresh\n", name); };
    const Workshop workshop{.contentFolder = content,
                            .puzzlesFolder = puzzles,
                            .offGrid = std::move(*offGrid),
                            .madeAfresh = tell};
    // The grids are judged by what the game reads, so those resources must be made from the lists as they
    // stand now; the build makes them.
    if (workshop.offGrid.text() != workshop.words.offGrid().text()) {
        fmt::print(stderr,
                   "puzzlegen: {}/{} is older than content/words: build the target dictionary first\n",
                   resources.string(), glyphspin::offGridWordsFile);
        return 1;
    }
    std::filesystem::create_directories(puzzles);
    for (const Family& family : families) {
        if (only.empty() || only == family.name) family.make(workshop);
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "puzzlegen: {}\n", error.what());
    return 1;
}
