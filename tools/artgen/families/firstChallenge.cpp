/*
 * Registers the pictures of the lesson on Challenge, which plays through a sample game page by
 * page. The pages come from moves(), where each Move pairs a text with up to two drawings, one for
 * the row above the board and one for the board. addFirstChallengePictures numbers the pages from
 * 1 in that order, adds an overlay for each drawing that is there, and hands the texts on together
 * to addLessonPages. Scores and bonuses are worked out with the game's own functions, so they
 * follow its rules. Beneath the overlays lie a ground and a picture of the title with the bare
 * board.
 */
#include "artgen/lessons/page.h"
#include "artgen/lessons/positions.h"
#include "artgen/lessons/sampleGame.h"
#include "state/challengePoints.h"
#include "state/constants/game.h"
#include "state/constants/screen.h"
#include "state/teachingPictures.h"
#include "state/textUtils.h"

namespace glyphspin::artgen {
namespace {

using namespace constants::firsttime;
using namespace positions;
using constants::dialogue::firstchallengepositions;
using constants::game::layout;

constexpr Box topRow = ft_challenge_toppoint.box;
constexpr Point boardCentre = ft_challenge_lrpoint.box.centre();

/// A page, and what it lays over the row above the board and over the board itself.
struct Move {
    Lesson lesson;
    // Either drawing may be left empty, which means that the page adds no overlay in that spot.
    Drawing top;
    Drawing board;
};

Diagram drawWhole(Canvas& canvas) {
    return {canvas, wholeBoard, boardCentre, 16};
}

// Shows 8 by 8 squares beginning at `first`, each 32 wide against 16 on the whole board. Both
// views are centred on the same point, so zooming in doubles the scale in place.
Diagram drawMagnified(Canvas& canvas, Square first) {
    return {canvas, View{first, {8, 8}}, boardCentre, 32};
}

/// Headings over their values, side by side.
void drawScale(Canvas& canvas, const std::vector<Row>& entries) {
    // The row is shared equally after a margin of 14 on either side, so five entries each get a
    // fifth of the width less 28. The list must not be empty, as its size is the divisor.
    Box cell{14, 1, (topRow.width - 28) / entries.size(), 15};
    for (const Row& entry : entries) {
        canvas.text(entry.label, cell, {.size = 12, .color = palette::mist});
        canvas.text(entry.value, {cell.x, cell.bottom(), cell.width, 20}, {.size = 16, .color = entry.color});
        cell.x += cell.width;
    }
}

void drawPointsScale(Canvas& canvas) {
    std::vector<Row> entries;
    for (int length = 4; length <= 8; ++length) {
        // The scoring function wants a word and not a length, so a run of the letter A stands in
        // for one: length 4 is scored as "AAAA". This holds only as long as points depend on
        // length alone.
        entries.push_back({fmt::format("{} letters", length),
                           addCommas(returnChallengeWordPointe(std::string(length, 'A')))});
    }
    drawScale(canvas, entries);
}

void drawBonusScale(Canvas& canvas) {
    std::vector<Row> entries;
    // Counts go up in twos from 6, so if mostWordsWithBonus is odd the last entry shown is one
    // below it.
    for (int count = 6; count <= mostWordsWithBonus; count += 2)
        entries.push_back({fmt::format("{} words", count), addCommas(returnChallengeBonus(count))});
    drawScale(canvas, entries);
}

void drawTraced(Canvas& canvas, const PlacedWord& traced) {
    // The word's box is the same here and in drawScored, so the tiles stay still when a page with
    // a traced word gives way to the page where it is made. It ends at 213, just short of the
    // button at 220.
    drawTileWord(canvas, {17, 5, 196, 28}, traced.word);
    drawControl(canvas, {220, 0, 58, 38}, layout.enterbtn.gfx);
}

void drawScored(Canvas& canvas, const PlacedWord& made) {
    drawTileWord(canvas, {17, 5, 196, 28}, made.word);
    canvas.text("+" + addCommas(returnChallengeWordPointe(made.word)), {216, 5, 60, 28},
                {.face = Face::Title, .size = 21, .color = palette::gold, .align = TextAlign::Right});
}

void drawFinalScore(Canvas& canvas) {
    // All the words of the sample game count here, so the three figures add up even if the sample
    // game changes.
    const std::size_t numWords = sample_game::words().size();
    const int points = sample_game::pointsAfter(numWords);
    const int bonus = returnChallengeBonus(numWords);
    drawScale(canvas, {{"Word points", addCommas(points), palette::cream},
                       {fmt::format("{}-word bonus", numWords), "+ " + addCommas(bonus), palette::cream},
                       {"Score", addCommas(points + bonus)}});
}

Drawing chainsOf(std::size_t numWords) {
    return [=](Canvas& canvas) { sample_game::showChains(drawWhole(canvas), numWords); };
}

void drawCornerContact(Canvas& canvas) {
    const Diagram board = drawWhole(canvas);
    // The first two words must be on the board before the marker goes over them. It points out the
    // last squares of porter and dream, which the text says touch at a corner.
    sample_game::showChains(board, 2);
    board.pointOut(porter.squares.back(), dream.squares.back());
}

/// A word being traced in the magnified view that begins at `first`, after so many others.
Move tracing(Lesson lesson, std::size_t wordsMade, const PlacedWord& traced, Square first) {
    return {std::move(lesson), [=](Canvas& canvas) { drawTraced(canvas, traced); },
            [=](Canvas& canvas) {
                const Diagram board = drawMagnified(canvas, first);
                // Earlier chips go down first, then the trace, then the finger on the last letter,
                // so that each lies over the one before. The word needs at least one square,
                // because back() is undefined on an empty list.
                sample_game::placeChips(board, wordsMade);
                board.trace(traced.squares);
                board.finger(traced.squares.back());
            }};
}

/// The whole board after so many words.
Move made(Lesson lesson, std::size_t numWords) {
    // Words count from 1 here and from 0 in the list, so after 3 words the row shows words()[2],
    // the newest. numWords must lie between 1 and the size of the list.
    return {std::move(lesson),
            [=](Canvas& canvas) { drawScored(canvas, sample_game::words()[numWords - 1]); },
            chainsOf(numWords)};
}

// The order of this list is the order of the pages. The word counts are typed in by hand and must
// keep step with sample_game::words(): tracing gets the number already made, and made gets that
// number plus one, as with porter at 0 and then 1. Inserting or removing a word means shifting
// every later count and the numbers in the texts, such as "in four words" and "the seventh word".
std::vector<Move> moves() {
    return {
        {{"A puzzle for one",
          "Cross this board twice, with as few words as you can. Swipe to the left to watch a whole game, "
          "word by word."}},
        {{"The goal",
          "First join the left and right edges with a chain of words. Then join the top and bottom edges in "
          "a "
          "second color."}},
        {{"Long words score more",
          "Every word scores by its length, as shown above the board. Words of under 4 letters are allowed, "
          "but score "
          "nothing."},
         drawPointsScale},
        tracing({"Trace a word",
                 "Tap the board to zoom in, and drag to look around. Then tap letters that touch, "
                 "diagonals too."},
                0, porter, {4, 1}),
        made({"Press Enter",
              "Your chips take the squares of " + porter.word +
                  ". Its P lies on the left edge, which makes a good start for the first chain."},
             1),
        tracing(
            {"Backwards counts too", "Start from either end of a word. These taps spell " +
                                         backwards(dream).word + ", which is " + dream.word + " backwards."},
            1, backwards(dream), {3, 2}),
        {{"A corner is enough",
          dream.word + " touches " + porter.word +
              " only at a corner. That is enough to join them: words do not have to share a letter."},
         [](Canvas& canvas) { drawScored(canvas, dream); },
         drawCornerContact},
        tracing(
            {"Reuse your own chips", period.word + " borrows the D of " + dream.word +
                                         ". That is fine, as long as a word takes at least one free square."},
            2, period, {3, 5}),
        made({"Take your time",
              "There is no clock to beat. You may make your words anywhere and in any order, and join them "
              "up later on."},
             3),
        tracing({"Change your mind",
                 "Until you press Enter, you can tap your last letter again to undo it, or "
                 "press Clear to drop the word."},
                3, champion, {2, 9}),
        made({"Left meets right",
              champion.word + " reaches the right edge. The first chain is complete, in four words."},
             4),
        made({"Now top to bottom",
              "Your chips change color for the second chain. " + recall.word + " starts it at the top edge."},
             5),
        {{"Cross at a corner",
          "The first chain’s squares are off limits now. Slip between two of its chips on a diagonal, as " +
              filter.word + " does."},
         [](Canvas& canvas) { drawTraced(canvas, filter); },
         [](Canvas& canvas) {
             sample_game::showCrossing(drawMagnified(canvas, {3, 3}), across.size());
         }},
        {{"Few words earn a bonus", biggest.word +
                                        " is the seventh word. The fewer you need for both chains, the "
                                        "bigger your bonus at the end."},
         drawBonusScale,
         chainsOf(7)},
        {{"Beat the author", silence.word +
                                 " finishes the game. Quarle Venmark has solved every puzzle too. Can you "
                                 "score more?"},
         drawFinalScore,
         chainsOf(8)},
    };
}

// Fills the whole box before drawing, so an overlay completely hides the picture it is laid over,
// including whatever the base picture shows there. The caller has to make sure that draw is not
// empty.
void addOpaque(Catalogue& catalogue, std::string_view name, Box place, const Drawing& draw) {
    addPlaced(catalogue, name, place, [=](Canvas& canvas) {
        canvas.fill(place, figureGround);
        draw(canvas);
    });
}

void drawGround(Canvas& canvas) {
    // Both ends are the colour of the bands of a tall screen, as those come out over black.
    const Color band = mix(black, ft_challenge_bandcolor.withAlpha(255), ft_challenge_bandcolor.a / 255.F);
    // The band colour is mixed into black by its own alpha, so an alpha of 51 gives one fifth
    // colour and four fifths black, the same as laying it over black. The gradient starts and ends
    // on it, so no seam shows where the bands of a tall screen meet the picture.
    canvas.fill(canvas.bounds(), Paint::linear({}, {0, contentHeight}, {band, palette::teal, band}));
    const Path card = Path::rounded(firstchallengepositions.mask.inset(-5), 13);
    // The shadow comes before the fill, so the card covers the middle of it and only the rim
    // shows.
    canvas.shadow(card, {.blur = 4, .offset = {0, 1.5F}});
    canvas.fill(card, figureGround);
}

}  // namespace

void addFirstChallengePictures(Catalogue& catalogue) {
    catalogue.add(ft_challenge_bkggfx, constants::bgpoint.size(), drawGround);
    // The picture spans the top row and the board together, since a page without drawings, such as
    // the first two, adds nothing over it.
    addOpaque(catalogue, ft_challenge_boardgfx, topRow.united(ft_challenge_lrpoint.box), [](Canvas& canvas) {
        drawTitle(canvas, "How to Play Challenge", topRow);
        drawWhole(canvas);
    });

    std::vector<Lesson> lessons;
    for (const Move& move : moves()) {
        // The number is taken before the lesson is pushed, so the first page is 0 + 1 = 1. With
        // the push moved above this line, every overlay would be numbered one too high.
        const int page = static_cast<int>(lessons.size()) + 1;
        lessons.push_back(move.lesson);
        if (move.top) addOpaque(catalogue, overlayPicture(ft_challenge_toppoint, page), topRow, move.top);
        // The board's place is looked up for each page, so the name and the box must both come
        // from boardOverlays(page) or they could disagree.
        if (move.board)
            addOpaque(catalogue, overlayPicture(boardOverlays(page), page), boardOverlays(page).box,
                      move.board);
    }
    const Size page = firstchallengepositions.page.size();
    addLessonPages(catalogue, page, page.height, firstChallengePictures(), lessons);
    addPageMask(catalogue, firstchallengepositions);
}

}  // namespace glyphspin::artgen
