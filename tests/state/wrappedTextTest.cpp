/*
 * Line breaking is tried on its own, with a character count in place of a font's width. The other
 * tests put texts on a simulated stage and replace their words afterwards. What they measure is
 * therefore the layout and the shadow after setText, not those of the first words.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "state/dropShadowText.h"
#include "state/wrappedText.h"
#include "support/harness.h"

namespace glyphspin::test {
namespace {

TEST(WrappedText, LinesBreakAtLineFeedsBlanksAndHyphens) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"", {}},
        {"one two three", {"one two ", "three"}},
        {"one four five", {"one ", "four ", "five"}},
        {"well-known", {"well-", "known"}},
        {"unbreakable a", {"unbreakable ", "a"}},
        {"a\n\nb\n  \nc", {"a", "b", "", "c"}},
        {"-- a", {"a"}},
    };
    for (const auto& [text, lines] : cases) {
        // A line holds eight characters, its trailing blank included: "one two " just fits, but
        // "one four " would be nine and so breaks after "one ". A piece with no break inside, such
        // as "unbreakable ", stays whole though it is too long.
        EXPECT_EQ(wrapLines(text, [](std::string_view line) { return line.size() <= 8; }), lines) << text;
    }
}

TEST(WrappedText, IsPlacedByItsCornerOrWhenCentredByItsCentre) {
    Harness game;
    const Point place{150, 200};
    for (const Align align : {Align::Left, Align::Center, Align::Right}) {
        auto& text = game.platform.stage().add<WrappedText>("Hi", TextStyle{.align = align}, 100, place, 20);
        text.setText("Join the left and right edges with one chain of your own chips");

        const auto lines = text.childrenOf<Label>();
        ASSERT_GE(lines.size(), 3U);
        EXPECT_FLOAT_EQ(lines[2]->y() - lines[0]->y(), 40);
        const Box block = text.bounds();
        EXPECT_LE(block.width, 100);
        // Right-aligned text too is placed by its top left corner.
        EXPECT_EQ(align == Align::Center ? block.centre() : block.topLeft(), place);
    }
}

TEST(DropShadowText, TheShadowLiesBeneathAndFollowsTheText) {
    Harness game;
    const DropShadow shadow{black, {2, 3}};
    Group& stage = game.platform.stage();
    stage.add<DropShadowField>("Old", TextStyle{}, shadow, Point{50, 50}).setText("New");
    stage.add<DropShadowWrapField>("Old", TextStyle{}, shadow, Point{50, 90}, 100).setText("New");

    const auto texts = game.peek().texts;
    ASSERT_EQ(texts.size(), 4U);
    // Each field shows two texts, the shadow first, so 0 and 2 are shadows.
    for (const std::size_t under : {0, 2}) {
        EXPECT_EQ(texts[under].text + texts[under + 1].text, "NewNew");
        EXPECT_EQ(texts[under].box, texts[under + 1].box.moved(shadow.offset));
    }
}

}  // namespace
}  // namespace glyphspin::test
