/*
 * Checks that puzzlegen refuses Finder content that holds one mistake and tells on stderr what is
 * wrong. A helper copies the shipped content to a temporary folder, spoils one line there and runs
 * the program through the shell, and a table pairs each spoiled line with a part of the complaint
 * it must bring.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdlib>

#include "platform/files.h"
#include "support/folders.h"

namespace glyphspin::test {
namespace {

/// Runs puzzlegen on the shipped Finder content with one line changed, and gives its complaint, if it fails.
std::optional<std::string> complaintAbout(std::string_view lineStart, std::string_view replacement) {
    const TempFolder temp;
    std::filesystem::copy(sourceFolder() / "content/finder", temp.path() / "finder");
    const Folder folder(temp.path());
    std::string text = folder.read("finder/mini.txt").text.value();
    // The line must stand in mini.txt, for otherwise start is npos and replace throws
    // std::out_of_range. The newline is kept, so an empty replacement leaves an empty line.
    const std::size_t start = text.find(lineStart);
    folder.replace("finder/mini.txt", text.replace(start, text.find('\n', start) - start, replacement));

    const std::string command = fmt::format("'{0}' --only finder --content '{1}' --out '{1}' 2>'{1}/errors'",
                                            GLYPHSPIN_PUZZLEGEN, temp.path().string());
    // A run that succeeds gives nullopt, which the Optional matcher in the test rejects, so a
    // mistake that goes unnoticed fails its case.
    return std::system(command.c_str()) == 0 ? std::nullopt : folder.read("errors").text;
}

TEST(FinderContent, AMistakeStopsPuzzlegenWithALineThatNamesIt) {
    // The PILLOW case needs another PILLOW in the copied content. The four long words of the last
    // case have 12 letters each, so they agree in length and only their placing fails, unlike
    // ELEPHANT with 8 letters and ORANGUTAN with 9.
    const struct {
        const char* lineStart;
        const char* replacement;
        const char* complaint;
    } cases[] = {
        {"1 BANANA", "1 BANANA Yellow fruit", "expected a line of the form \"1 ANSWER: clue\""},
        {"3 HIPPOPOTAMUS", "", "the file ends in the middle of a puzzle"},
        {"1 BANANA", "1 LEMON: Yellow fruit", "LEMON has 5 letters, and this round takes 6 to 12"},
        {"1 BANANA", "1 BANNANA: Yellow fruit", "BANNANA is not a dictionary word"},
        {"1 BANANA", "1 CLIMAX: High point of the plot", "CLIMAX is not fit for a family game"},
        {"1 BANANA", "1 BANANA: Half of a banana split", "the clue contains BANANA"},
        {"1 BANANA", "1 BANANA: Fruit for a cr\u00eape", "not plain ASCII"},
        {"1 BANANA", "1 BANANA: Long, curved fruit that is green at first, then yellow, then brown",
         "only 60 fit"},
        {"1 BANANA", "1 PENGUINS: Polar birds", "PENGUIN is part of PENGUINS"},
        {"1 BANANA", "1 PILLOW: Head rest", "PILLOW is an answer twice"},
        {"2 ELEPHANT", "2 ELEPHANT KANGAROO: Animals", "too few answers"},
        {"2 ELEPHANT", "2 ELEPHANT KANGAROO ORANGUTAN: Animals", "ELEPHANT and ORANGUTAN differ in length"},
        {"2 ELEPHANT", "2 THANKSGIVING WHIMSICALITY OVERPRODUCED SUBCOMMITTEE: Long", "do not fit the grid"},
    };
    for (const auto& [lineStart, replacement, complaint] : cases) {
        EXPECT_THAT(complaintAbout(lineStart, replacement), testing::Optional(testing::HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace glyphspin::test
