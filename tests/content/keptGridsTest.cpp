#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/files.h"
#include "puzzlegen/families.h"
#include "puzzlegen/workshop.h"
#include "state/textUtils.h"
#include "support/folders.h"

namespace glyphspin::test {
namespace {

enum class Spoil {
    /// The grid's first row begins with a word that must not stand on a grid.
    OffGridLine,
    /// The list of answers of four letters lacks its first.
    AnswerDropped,
    /// The author's first answer is spelled with another first letter than its squares hold.
    AnswerRespelled,
};

std::string spoiled(std::string text, Spoil spoil) {
    if (spoil == Spoil::OffGridLine) {
        const std::size_t grid = text.find("Grid v=\"") + 8;
        return text.replace(grid, 4, "RAPE");
    }
    if (spoil == Spoil::AnswerRespelled) {
        const std::size_t word = text.find("Answer w=\"") + 10;
        return text.replace(word, 1, text[word] == 'Q' ? "Z" : "Q");
    }
    const std::size_t list = text.find("Length4 a=\"") + 11;
    return text.erase(list, text.find(',', list) + 1 - list);
}

/// The text with the first two lines that begin so the other way round.
std::string swapFirstTwo(const std::string& text, std::string_view lineStart) {
    std::vector<std::string> lines = split(text, '\n');
    const auto startsSo = [&](const std::string& line) { return line.starts_with(lineStart); };
    const auto first = std::ranges::find_if(lines, startsSo);
    std::iter_swap(first, std::find_if(first + 1, lines.end(), startsSo));
    return join(lines, "\n");
}

// Saved games name puzzles by file, so puzzlegen keeps every grid that still passes its checks, whatever its
// random numbers would give now, with the answers that the lists give it; a Challenge keeps its deal and its
// author's solution. Only a grid that fails, or a Finder puzzle whose clues changed, is made afresh; and the
// shipped files make a run that changes nothing.
TEST(KeptGrids, OnlyGridsThatFailAndPuzzlesWhoseContentChangedAreMadeAfresh) {
    const TempFolder temp;
    std::filesystem::copy(sourceFolder() / "content", temp.path() / "content",
                          std::filesystem::copy_options::recursive);
    std::filesystem::copy(sourceFolder() / "puzzles", temp.path() / "puzzles");
    const Folder content(temp.path() / "content");
    const Folder puzzles(temp.path() / "puzzles");

    const struct {
        const char* file;
        Spoil spoil;
    } cases[] = {
        {"glyfrenzy120101.xml", Spoil::OffGridLine},        {"wsfrenzysix120101.xml", Spoil::OffGridLine},
        {"glyfinder120101.xml", Spoil::OffGridLine},        {"glyfrenzy130101.xml", Spoil::AnswerDropped},
        {"glymfrenzy120101.xml", Spoil::AnswerDropped},     {"wsfrenzysix120102.xml", Spoil::AnswerDropped},
        {"glychallenge120101.xml", Spoil::AnswerRespelled},
    };
    for (const auto& [file, spoil] : cases) {
        ASSERT_TRUE(puzzles.replace(file, spoiled(puzzles.read(file).text.value(), spoil))) << file;
    }
    // The first puzzle of the mini collection, glyfmini130106.xml, with its first two clues swapped.
    const std::string mini = content.read("finder/mini.txt").text.value();
    ASSERT_TRUE(content.replace("finder/mini.txt", swapFirstTwo(mini, "1 ")));

    std::set<std::string> madeAfresh;
    const puzzlegen::Workshop workshop{
        .contentFolder = temp.path() / "content",
        .puzzlesFolder = temp.path() / "puzzles",
        .offGrid = OffGridWords::read(Folder(resourcesFolder())).value(),
        .madeAfresh = [&](std::string_view name) { madeAfresh.emplace(name); }};
    puzzlegen::makeFinderPuzzles(workshop);
    puzzlegen::makeChallenges(workshop);
    puzzlegen::makeFrenzy(workshop);
    puzzlegen::makeSkelbyFrenzy(workshop);

    EXPECT_EQ(madeAfresh,
              (std::set<std::string>{"glyfrenzy120101.xml", "wsfrenzysix120101.xml", "glyfinder120101.xml",
                                     "glyfmini130106.xml", "glychallenge120101.xml"}));
    // Every other file is as shipped, to the byte: the grids kept without an answer have it back.
    for (const auto& entry : std::filesystem::directory_iterator(sourceFolder() / "puzzles")) {
        const std::string name = entry.path().filename().string();
        if (madeAfresh.contains(name)) continue;
        EXPECT_EQ(puzzles.read(name).text, readFile(entry.path()).text) << name;
    }
}

}  // namespace
}  // namespace glyphspin::test
