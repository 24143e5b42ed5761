/*
 * Shares one set of word lists between tests, and reads a collection by playing it through, since
 * a puzzle recorded as played makes way for the next.
 */
#include "content/shipped.h"

#include <gtest/gtest.h>

#include "state/contentMgr.h"
#include "support/folders.h"

namespace glyphspin::test {

const wordlists::WordLists& vocabulary() {
    static const wordlists::WordLists lists;
    return lists;
}

std::vector<ShippedPuzzle> shippedPuzzles(GameMode mode, GameSubtype subtype) {
    // Declared before the manager, so it is destroyed after it.
    const TempFolder documents;
    ContentMgr contentMgr(Folder(documents.path()), Folder(resourcesFolder()), "test");
    std::vector<ShippedPuzzle> puzzles;
    // Read once, before anything is recorded as played.
    const int count = contentMgr.returnNextPuzzleData(mode, subtype).qtypuzzles;
    for (int number = 1; number <= count; ++number) {
        const NextPuzzleInfo next = contentMgr.returnNextPuzzleData(mode, subtype);
        EXPECT_EQ(next.puzznumber, number) << "a file is missing before " << next.file.filename;
        puzzles.push_back({next.file.filename, contentMgr.returnXFileContents(next.file).value()});
        // Without this the next request would not move on, and the number check would fail.
        contentMgr.recordPuzzlePlayed(mode, subtype, next.shortdate);
    }
    return puzzles;
}

}  // namespace glyphspin::test
