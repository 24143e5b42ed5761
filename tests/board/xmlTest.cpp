/*
 * Parses a made-up file of card faces and checks where each letter lands on the board, what random
 * deals contain, and which files and orders are refused. The first two letters of a face tell
 * which one it is, so the expected rows can be worked out from the order alone.
 */
#include <gtest/gtest.h>

#include <set>

#include "board/xml.h"
#include "platform/random.h"
#include "support/damage.h"

namespace glyphspin::test {
namespace {

/// The first two letters of a face count up from AA; its other letters are the same on all faces.
std::string boardFile() {
    std::string text = "<cards><Title v='Test'/><Boards>";
    for (int i = 0; i < cardFaceCount; ++i) {
        // Face 1 gets AA, face 27 BA and face 32, the last, BF.
        const std::string mark{static_cast<char>('A' + i / 26), static_cast<char>('A' + i % 26)};
        text += "<face v='" + mark + "XY,EFGH,IJKL,MNOP'/>";
    }
    return text + "</Boards></cards>";
}

// Face numbers count from 1. Face 2 comes twice, and 18 is the other side of its card, so the
// order is no possible random deal but must still be laid out.
constexpr CardOrder order{2, 1, 32, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 18};

TEST(BoardCards, LieInTheGivenOrderEvenWhenItRepeatsACard) {
    const auto board = parseGLYBoardXML(boardFile(), order);
    ASSERT_TRUE(board);
    EXPECT_EQ(board->cardOrder, order);
    const auto rows = board->letters.rows();
    EXPECT_EQ(rows[0], "ABXYAAXYBFXYABXY");
    EXPECT_EQ(rows[1], "EFGHEFGHEFGHEFGH");
    // Row 13 is the top row of the last four cards, faces 13, 14, 15 and 18, so their marks are
    // AM, AN, AO and AR.
    EXPECT_EQ(rows[12], "AMXYANXYAOXYARXY");
    EXPECT_EQ(board->letters.columns()[1], "BFJNEFJNIFJNMFJN");
    EXPECT_EQ(board->letters.cards(faceGrid)[2], board->faces[31]);
}

TEST(BoardCards, ARandomDealShowsOneSideOfEveryCard) {
    Random random(1);
    std::set<int> firstFaces;
    for (int deal = 0; deal < 500; ++deal) {
        const CardOrder dealt = dealRandomCards(random);
        std::set<int> cards;
        // Both sides of a card leave the same remainder, so 16 different ones mean one side of
        // each card.
        for (const int face : dealt) cards.insert(face % cardCount);
        ASSERT_TRUE(namesOnlyFaces(dealt));
        ASSERT_EQ(cards.size(), cardCount);
        firstFaces.insert(dealt.front());
    }
    // Over 500 deals each of the 32 faces must come first at least once.
    EXPECT_EQ(firstFaces.size(), cardFaceCount);
}

TEST(BoardCards, ABrokenFileOrOrderIsUnreadable) {
    std::string megabyte = "ACXY";
    while (megabyte.size() < 1 << 20) megabyte += ",ACXY";
    // The third face, marked AC, is the one that most of these damage, since its text occurs once
    // in the file.
    for (const Damage& damage : std::initializer_list<Damage>{
             {"not XML", "<", ""},
             {"cut short", "</Boards></cards>", ""},
             {"no faces", "Boards", "Faces"},
             {"31 faces", "<face v='ACXY,EFGH,IJKL,MNOP'/>", ""},
             {"33 faces", "</Boards>", "<face v='ACXY,EFGH,IJKL,MNOP'/></Boards>"},
             {"three rows", "ACXY,", ""},
             {"uneven rows", "ACXY,E", "ACXYE,"},
             {"a small letter", "ACXY", "AcXY"},
             {"a megabyte of rows", "ACXY,EFGH,IJKL,MNOP", megabyte},
         }) {
        EXPECT_FALSE(parseGLYBoardXML(damage.doneTo(boardFile()), order)) << damage.what;
    }
    EXPECT_FALSE(parseGLYBoardXML("", order));
    // The numbers just outside the range of 1 to 32.
    for (const int face : {0, 33}) {
        CardOrder wrong = order;
        wrong.back() = face;
        EXPECT_FALSE(parseGLYBoardXML(boardFile(), wrong)) << face;
    }
}

}  // namespace
}  // namespace glyphspin::test
