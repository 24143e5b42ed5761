#include <gtest/gtest.h>

#include <filesystem>

#include "state/offGridWords.h"
#include "support/folders.h"

namespace glyphspin::test {
namespace {

const OffGridWords rats({"RAT"}, {"PIRATE", "CRATER", "TRAP", "CAT"});

TEST(OffGridWords, FindAWordEitherWayButInsideACommonWordThatHoldsIt) {
    const std::pair<const char*, bool> lines[] = {
        {"RAT", true},
        {"TAR", true},
        {"XXRATXX", true},
        {"PIRATES", false},
        {"SETARIP", false},
        // Only the first RAT is part of CRATER.
        {"CRATERAT", true},
        {"CAT", false},
        {"", false},
    };
    for (const auto& [line, offends] : lines) EXPECT_EQ(rats.offends(line), offends) << line;
    EXPECT_TRUE(rats.readsOffGrid("RATS"));
    EXPECT_FALSE(rats.readsOffGrid("STAR"));
}

// TAC and GOD stand for words kept off grids that read backwards as plain ones (CUM in MUCH, DIK as KID);
// each line comes in the order a player reads it.
TEST(OffGridWords, ExcuseAWordReadAgainstTheNaturalWayInsideAPlainWordReadThatWay) {
    const OffGridWords cats({"TAC", "GOD"}, {"CATS", "DOG", "GODDESS", "ACT"});
    // A common word that holds one only backwards now excuses it too.
    EXPECT_EQ(cats.pardons(), (std::vector<std::string>{"CATS", "DOG", "GODDESS"}));
    const std::pair<const char*, bool> lines[] = {
        {"CATS", false},
        {"XCATSX", false},
        {"DOG", false},
        // Read the natural way, only a pardon read the same way excuses: not DOG read backwards.
        {"GOD", true},
        {"GODDESS", false},
        // A plain word written backwards reads the kept word the natural way.
        {"STAC", true},
        {"XSTACX", true},
        // The squares of the reversed word must lie inside the plain one.
        {"CATSTAC", true},
        {"ATS", false},
        {"TAC", true},
    };
    for (const auto& [line, offends] : lines) EXPECT_EQ(cats.offends(line), offends) << line;
}

TEST(OffGridWords, ShipScrambledWithOnlyTheCommonWordsThatCanExcuseOne) {
    // Both lines scrambled: CRATER and PIRATE.
    EXPECT_EQ(rats.text(), ",ENG,\n,PENGRE,CVENGR,\n");
    const auto read = OffGridWords::fromText(rats.text());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->text(), rats.text());
    EXPECT_EQ(read->words(), std::vector<std::string>{"RAT"});
    for (const char* line : {"RAT", "PIRATES", "CRATERAT", "SETARIP"})
        EXPECT_EQ(read->offends(line), rats.offends(line)) << line;
}

TEST(OffGridWords, ReadNothingFromATextOfAnotherForm) {
    for (const char* text :
         {"", ",ENG,", ",ENG,\n,CRATER,\n,CAT,\n", "ENG\nCRATER\n", ",ENG,\nCRATER\n", ",eng,\n,CRATER,\n",
          ",ENG,,\n,CRATER,\n", ",\n,CRATER,\n", ",EN1,\n,\n", ",ENG,\n,CRA TER,\n"}) {
        EXPECT_FALSE(OffGridWords::fromText(text)) << text;
    }
    EXPECT_TRUE(OffGridWords::fromText(",ENG,\n,\n"));
}

TEST(OffGridWords, AreReadFromTheResourcesOrNotAtAll) {
    const TempFolder temp;
    const Folder resources(temp.path());
    EXPECT_FALSE(OffGridWords::read(resources));
    std::filesystem::create_directories(temp.path() / "dictionary");
    ASSERT_TRUE(resources.replace(offGridWordsFile, ",ENG,\nCRATER\n"));
    EXPECT_FALSE(OffGridWords::read(resources));
    ASSERT_TRUE(resources.replace(offGridWordsFile, rats.text()));
    const auto read = OffGridWords::read(resources);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->text(), rats.text());
}

}  // namespace
}  // namespace glyphspin::test
