/*
 * Puts together the help pages for the two-player board game and for the solo challenge. A lesson
 * pairs a heading and a text with a drawing that is kept as a callable and given its canvas later.
 * Both sets share the goal, tracing and crossing figures, which take their words from the same
 * sample positions. The point and bonus tables call the game's own scoring functions, so their
 * figures follow the rules, but the lesson texts state those rules in words and have to be kept in
 * step by hand.
 */
#include "artgen/lessons/help.h"
#include "artgen/lessons/positions.h"
#include "artgen/lessons/sampleGame.h"
#include "state/challengePoints.h"
#include "state/constants/game.h"
#include "state/textUtils.h"

namespace glyphspin::artgen {
namespace {

using namespace positions;
using constants::game::layout;
using sample_game::blue;
using sample_game::red;

/// The whole board, with a key to its two colours.
void drawGoal(Canvas& canvas, std::size_t numWords, std::string_view blueKey, std::string_view redKey) {
    sample_game::showChains(Diagram(canvas, wholeBoard, {110, helpFigure.centre().y}, 12), numWords);
    for (const auto& [player, key, top] : {std::tuple{blue, blueKey, 22.F}, std::tuple{red, redKey, 118.F}}) {
        // The middle of a chip is translucent, so a cream disc goes under it. At this size the rim
        // runs from about 10.6 to 14 from the centre, and a disc of radius 13 ends hidden beneath
        // it.
        canvas.fill(Path::circle({254, top + 14}, 13), palette::cream);
        drawChip(canvas, Box::around({254, top + 14}, {28, 28}), player);
        canvas.text(key, {218, top + 32, 72, 52}, {.size = 14, .anchor = TextAnchor::Top});
    }
}

/// A magnified part of the board under the word strip.
Diagram drawCloseUp(Canvas& canvas, Square first, const PlacedWord& traced) {
    // The strip shows the word of the same placed word whose squares the callers work with, so
    // strip and board agree. The board comes back as a diagram for the caller to add chips, a
    // trace or a finger to.
    drawTileWord(canvas, {12, 9, 196, 28}, traced.word);
    drawControl(canvas, {214, 3, 72, 40}, layout.enterbtn.gfx);
    return {canvas, View{first, {8, 5}}, {helpFigure.centre().x, 126}, 32};
}

// Both games use this page and differ in the heading alone. It is taken by value and moved into
// the lesson.
Lesson tracingLesson(std::string heading) {
    return {
        std::move(heading),
        "Tap the board to zoom in. Tap letters that touch, diagonals too, and press Enter. No square twice "
        "in one word. A word may be traced backwards.",
        [](Canvas& canvas) {
            const Diagram board = drawCloseUp(canvas, {5, 1}, porter);
            board.trace(porter.squares);
            // The finger rests on the last letter, so the placed word must have at least one
            // square.
            board.finger(porter.squares.back());
        }};
}

Drawing crossingOf(std::size_t blueWords) {
    // The count is captured by value, because the drawing runs after this function has returned.
    return [=](Canvas& canvas) { sample_game::showCrossing(drawCloseUp(canvas, {5, 3}, filter), blueWords); };
}

void drawOwnChips(Canvas& canvas) {
    const Diagram board = drawCloseUp(canvas, {5, 4}, period);
    // Chips go down before the trace, so that the new word is drawn over those already on the
    // board.
    sample_game::placeChips(board, 2);
    board.trace(period.squares);
    board.finger(period.squares.back());
}

void drawControls(Canvas& canvas) {
    constexpr std::pair<std::string_view, std::string_view> controls[] = {
        {layout.magnifybtn.gfx, "Zooms in and out. When zoomed in, drag to look around."},
        {layout.clearbtn.gfx, "Drops the word. To undo one letter, tap your last letter again."},
        {layout.dictionarybtn.gfx, "Looks up the last word traced."},
    };
    // Three rows of 62 with gaps of 4 start at 10, 76 and 142 and end at 204. A further button
    // would need lower rows.
    Box row{10, 10, helpFigure.width - 20, 62};
    for (const auto& [control, use] : controls) {
        drawPanel(canvas, row, PanelStyle::Glass, 8);
        drawControl(canvas, {row.x + 6, row.y + 8, 56, 46}, control);
        // The text begins 6 to the right of the button, which ends at 62, and stops 8 short of the
        // panel's edge.
        canvas.paragraph(use, {row.x + 68, row.y, row.width - 76, row.height},
                         {.size = 15, .align = TextAlign::Left});
        row.y += row.height + 4;
    }
}

void drawTwoColumns(Canvas& canvas, const std::vector<Row>& rows) {
    // Whole-number division: 14 rows split into 7 and 7, while an odd one out goes to the
    // right-hand column.
    const auto middle = rows.begin() + std::ssize(rows) / 2;
    const Box column{8, 9, 136, helpFigure.height - 18};
    drawRows(canvas, column, {rows.begin(), middle}, 15);
    // The columns span 8 to 144 and 150 to 286, which leaves a gap of 6.
    drawRows(canvas, column.moved({142, 0}), {middle, rows.end()}, 15);
}

void drawPointsTable(Canvas& canvas) {
    // The last row is marked with a plus and speaks for all longer words too, so this must be a
    // length beyond which the score no longer changes. From 4 up to 17 there are 14 rows.
    constexpr int longest = 17;
    std::vector<Row> rows;
    for (int length = 4; length <= longest; ++length) {
        // A run of the letter A stands in for a word, which works as long as the score depends on
        // length alone.
        rows.push_back({fmt::format("{}{} letters", length, length == longest ? "+" : ""),
                        addCommas(returnChallengeWordPointe(std::string(length, 'A')))});
    }
    drawTwoColumns(canvas, rows);
}

void drawBonusTable(Canvas& canvas) {
    std::vector<Row> rows;
    for (int count = 2; count <= mostWordsWithBonus; ++count)
        rows.push_back({fmt::format("{} words", count), addCommas(returnChallengeBonus(count))});
    // The first count past the bonus limit gets a row of its own, in a paler colour, to show that
    // the bonus stops there.
    rows.push_back({fmt::format("{}+ words", mostWordsWithBonus + 1), "none", palette::mist});
    drawTwoColumns(canvas, rows);
}

void drawFinalScore(Canvas& canvas) {
    // Makes one row for each word of a chain, with its own score, so the lists follow the sample
    // positions if those change.
    const auto scored = [](const std::vector<PlacedWord>& chain) {
        std::vector<Row> rows;
        rows.reserve(chain.size());
        for (const PlacedWord& placed : chain)
            rows.push_back({placed.word, addCommas(returnChallengeWordPointe(placed.word)), palette::cream});
        return rows;
    };
    drawRows(canvas, {8, 9, 136, 100}, scored(across), 15);
    drawRows(canvas, {150, 9, 136, 100}, scored(down), 15);

    const std::size_t numWords = sample_game::words().size();
    // The total is asked of the sample game and not added up from the rows above, so the two
    // chains listed have to hold the same words that the sample game counts.
    const int points = sample_game::pointsAfter(numWords);
    const int bonus = returnChallengeBonus(numWords);
    // Spans both columns, from 8 to 286, and starts 6 below the lists, which end at 109.
    drawRows(canvas, {8, 115, 278, 90},
             {{"Word points", addCommas(points), palette::cream},
              {fmt::format("Bonus for {} words", numWords), "+ " + addCommas(bonus), palette::cream},
              {"Your score", addCommas(points + bonus)}},
             17);
}

}  // namespace

// The crossing figure here stops one word short of the full chain across, because in this game
// completing that chain would already have won.
std::vector<Lesson> boardGameLessons() {
    return {
        {"Join any two opposite edges",
         "Take turns making one word each. Every word puts your chips on its squares. The first chain of "
         "chips "
         "to join left and right, or top and bottom, wins.",
         [](Canvas& canvas) {
             // Seven words here and eight in the challenge: this game ends with the first finished
             // chain, while the challenge needs both.
             drawGoal(canvas, 7, "Blue wins,\nleft to right", "Red was\none word\nshort");
         }},
        tracingLesson("On your turn, make a word"),
        {"Build, block and cross",
         "Play anywhere. You may reuse your own chips if the word takes a free square too, but never a "
         "rival’s. "
         "Chips that meet at a corner are joined, so chains can cross.",
         crossingOf(across.size() - 1)},
        {"Buttons and clocks",
         "A refused word does not cost your turn. In a Speed game, your own clock runs until you make a "
         "word. Run out of time and you are out; the last player left wins.",
         drawControls},
    };
}

// Here the crossing figure has the whole first chain in place, as the text is about getting the
// second one through it. Drawings that need nothing but a canvas are passed by name, and those
// with settings of their own are wrapped.
std::vector<Lesson> challengeLessons() {
    return {
        {"Cross the board twice",
         "Every word puts chips on its squares. First join the left and right edges with one chain of chips. "
         "Then join top and bottom in a second color. There is no clock.",
         [](Canvas& canvas) { drawGoal(canvas, 8, "First,\nleft to right", "Then, top\nto bottom"); }},
        tracingLesson("Make a word"),
        {"Build a chain",
         "Play anywhere, in any order. Chips that touch, even at a corner, are joined. A word may reuse "
         "chips of "
         "its own color if it also takes a free square.",
         drawOwnChips},
        {"Leave a way through",
         "Your second chain cannot use the squares of your first. It can only cross where two chips meet at "
         "a "
         "corner, so be sure to leave yourself a gap like the framed one.",
         crossingOf(across.size())},
        {"Long words score more",
         "Each word scores by its length alone. Words of two or three letters still take their squares, but "
         "score "
         "nothing.",
         drawPointsTable},
        {"Few words earn a bonus",
         "When both chains are complete, you get a bonus for the number of words you used in all. Every word "
         "counts, however short.",
         drawBonusTable},
        {"Beat the author",
         "Your score is your word points plus your bonus. Quarle Venmark has solved every puzzle by the same "
         "rules, and that is the score to beat.",
         drawFinalScore},
    };
}

}  // namespace glyphspin::artgen
