/*
 * Puts the panels of made words on a harness screen and checks the labels, pictures, sounds and
 * places that result. A test calls `build` first, since `groups` is null until then. After that,
 * `make` records a word in `game` before it hands the word and the game to the panels.
 */
#include <gmock/gmock.h>

#include "controls/sfx_spin_fade.h"
#include "frenzy/wordGroups.h"
#include "state/app.h"
#include "support/harness.h"

namespace glyphspin::test {
namespace {

using namespace constants::frenzy;
using testing::ElementsAre;

class WordGroupsTest : public testing::Test, public AppHarness {
protected:
    void build(const Layout& places) { groups = &screen().add<WordGroups>(app(), GameMode::Frenzy, places); }

    void make(const std::string& word, Verdict verdict = Verdict::Single) {
        // Ends what earlier words left playing, so that the effects seen afterwards belong to this
        // word.
        killAnyExistingEffects(screen());
        std::ignore = game.recordFrenzyWordAndPositions(word, {}, verdict == Verdict::Double);
        groups->addWord({verdict, word}, game);
    }

    std::vector<std::string> lines() {
        std::vector<std::string> lines;
        for (const auto& label : peek().texts) lines.push_back(label.text);
        return lines;
    }

    Box placeOf(const std::string& text) {
        // Held as one copy, so that the search and `at` use the same list. For a text that is not
        // on the screen the index is one past the end, and `at` throws.
        const auto texts = peek().texts;
        return texts.at(std::ranges::find(texts, text, &drive::Look::Text::text) - texts.begin()).box;
    }

    WordGroups* groups = nullptr;
    FrenzyRecord game;
};

TEST_F(WordGroupsTest, AHintWaitsInTheNextSlotAndAFullPanelSparkles) {
    build(layout);
    make("PEG");
    groups->addHintWord("T_A");
    EXPECT_THAT(lines(), ElementsAre("PEG", "T_A", "- - -", "- - -", "- - -"));

    // A double takes two slots, the first being the one where the hint stood.
    make("NET", Verdict::Double);
    EXPECT_THAT(lines(), ElementsAre("PEG", "NET", "TEN", "- - -", "- - -"));
    EXPECT_TRUE(showsPicture("count_3_5") && showsPicture("double_flattened"));
    EXPECT_THAT(sounds(), testing::IsEmpty());

    make("NOT", Verdict::Double);
    EXPECT_TRUE(showsPicture("sparkles") && showsPicture("checked"));
    EXPECT_FALSE(showsPicture("double_flattened"));
    EXPECT_THAT(sounds(), ElementsAre("dubletones"));

    groups->showGame({});
    EXPECT_THAT(lines(), testing::Each("- - -"));
    EXPECT_FALSE(showsPicture("checked"));
}

TEST_F(WordGroupsTest, ALongBonusListStaysOnItsCardWithTheLatestWordInView) {
    build(layout);
    groups->instantJumpToPage(9);
    const Box card = panelpt.moved(layout.panelholderpt);
    for (char letter = 'A'; letter <= 'L'; ++letter) {
        // Parentheses give twelve copies of the letter; braces would make a string of two
        // characters.
        const std::string word(12, letter);
        make(word);
        const Box place = placeOf(word);
        EXPECT_TRUE(card.contains(place.topLeft()) && card.contains({place.right(), place.bottom()})) << word;
    }
    EXPECT_FALSE(showsPicture("checked"));
}

TEST_F(WordGroupsTest, OnATabletThePanelsStandInAColumnAndBurstWhereTheyAre) {
    app().Constants.isIPhone = false;
    build(layout_tablet);
    groups->jumpToPage(6);
    wait(300);
    EXPECT_EQ(lines().size(), frenzySlotCount);
    EXPECT_FALSE(showsPicture("indicator") || showsPicture(panelbase));

    make("PEG");
    make("STRANGE");
    EXPECT_EQ(placeOf("STRANGE").x, placeOf("PEG").x);
    // STRANGE is a bonus word, and its panel follows those for three, four, five and six letters,
    // so it is four spacings down.
    EXPECT_FLOAT_EQ(placeOf("STRANGE").centre().y, placeOf("PEG").centre().y + 4 * panelspacey);
    EXPECT_NEAR(screen().childrenOf<SpinFade>().at(0)->y(), placeOf("STRANGE").y, panelspacey / 2);
}

}  // namespace
}  // namespace glyphspin::test
