#include "artgen/lessons/diagram.h"
#include "artgen/lessons/help.h"
#include "artgen/lessons/positions.h"
#include "frenzy/frenzyPictures.h"

namespace glyphspin::artgen {
namespace {

using namespace positions;
using namespace constants::frenzy;

constexpr Color gain{120, 226, 160};
constexpr Color loss{255, 150, 136};
/// To the right of the board.
constexpr Box aside{198, 0, 90, helpFigure.height};

Diagram drawBoard(Canvas& canvas, const LetterGrid& letters) {
    return {canvas, letters, {101, helpFigure.centre().y}, 30};
}

std::string secondsOff(int seconds) {
    return fmt::format("–{} seconds", seconds);
}

/// The slots of each length, ticked off for the words made.
void drawSlots(Canvas& canvas, const std::vector<PlacedWord>& made) {
    Box row{aside.x, 15, aside.width, 22};
    for (const int length : frenzyLengths) {
        canvas.text(fmt::format("{} letters", length), row,
                    {.face = Face::Title, .size = 17, .color = palette::gold});
        const auto filled = std::ranges::count(
            made, length, [](const PlacedWord& placed) { return std::ssize(placed.word); });
        const int slots = frenzyQuantity(length);
        for (int slot = 0; slot < slots; ++slot) {
            const Box box = Box::around(
                {row.centre().x + (slot - (slots - 1) / 2.F) * 17.5F, row.bottom() + 9}, {15, 15});
            canvas.fill(Path::rounded(box, 4), slot < filled ? gain : palette::ocean);
            if (slot < filled) drawIcon(canvas, Icon::Check, box.inset(2), palette::night);
        }
        row.y += 47;
    }
}

Lesson slotsLesson(const LetterGrid& letters, const std::vector<PlacedWord>& made) {
    return {
        fmt::format("Fill all {} slots, fast", frenzySlotCount),
        "Find five words of 3 letters, four of 4, three of 5 and two of 6, in any order. The clock counts up "
        "until the last slot is filled: the lower your time, the better.",
        [=](Canvas& canvas) {
            drawBoard(canvas, letters).chips(made);
            drawSlots(canvas, made);
        }};
}

/// What a kind of word is called, an example or two, and what it is worth.
void drawPrize(Canvas& canvas, float top, std::string_view kind, const std::vector<std::string>& words,
               int seconds) {
    Box line{aside.x, top, aside.width, 22};
    canvas.text(kind, line, {.face = Face::Title, .size = 17, .color = palette::gold});
    for (const std::string& word : words) {
        line.y += 23;
        canvas.text(word, line, {.size = 20, .tracking = 0.04F});
    }
    canvas.text(secondsOff(seconds), line.moved({0, 23}), {.size = 15, .color = gain});
}

void drawTracing(Canvas& canvas) {
    const Diagram board = drawBoard(canvas, frenzyBoard);
    board.trace(bridge.squares);
    board.finger(bridge.squares.back());
    canvas.text(bridge.word, {aside.x, 24, aside.width, 30}, {.face = Face::Title, .size = 24});
    drawControl(canvas, {aside.x + 8, 64, 74, 56}, forLayout(enterbtngfx, layout));
    drawControl(canvas, {aside.x + 8, 128, 74, 56}, forLayout(clearbtngfx, layout));
}

void drawDoubleAndBonus(Canvas& canvas) {
    const Diagram board = drawBoard(canvas, frenzyBoard);
    board.trace(stop.squares);
    board.trace(trusted.squares);
    drawPrize(canvas, 14, "Double", {stop.word, backwards(stop).word}, timeadders.dbldeduct);
    drawPrize(canvas, 128, "Bonus Word", {trusted.word}, timeadders.longbonusdeduct);
}

void drawDrag(Canvas& canvas) {
    const Diagram board = drawBoard(canvas, wsfBoard);
    board.straight(castle.squares);
    canvas.text(castle.word, {aside.x, 24, aside.width, 30}, {.face = Face::Title, .size = 24});
    const Point centre{aside.centre().x, 108};
    for (const Direction direction : allDirections) {
        canvas.turned(centre, bearingOf(direction), [&] {
            drawIcon(canvas, Icon::ArrowUp, Box::around(centre - Point{0, 27}, {20, 20}), palette::gold);
        });
    }
    canvas.text("Any of eight\ndirections", {aside.x, 150, aside.width, 36}, {.size = 14});
    drawFinger(canvas, board.boxOf(castle.squares.back()).centre() + Point{6, 4}, 28);
}

void drawStraightDouble(Canvas& canvas) {
    const Diagram board = drawBoard(canvas, wsfBoard);

    board.straight(wolf.squares);
    drawPrize(canvas, 60, "Double", {wolf.word, backwards(wolf).word}, timeadders.dbldeduct);
}

void drawFinalTime(Canvas& canvas, bool withBonusWords) {
    std::vector<Row> rows{{"Each hint", fmt::format("+{} seconds", timeadders.hintadder), loss},
                          {"Each Double", secondsOff(timeadders.dbldeduct), gain}};
    if (withBonusWords) rows.push_back({"Each Bonus Word", secondsOff(timeadders.longbonusdeduct), gain});
    rows.push_back({"Every square used", secondsOff(timeadders.bonus100deduct), gain});
    drawIcon(canvas, Icon::Clock, {52, 14, 26, 26}, palette::gold);
    canvas.text("The time on the clock, and:", {84, 14, 190, 26}, {.align = TextAlign::Left});
    drawRows(canvas, {12, 50, 270, 154}, rows, 18);
}

}  // namespace

std::vector<Lesson> frenzyLessons() {
    return {
        slotsLesson(frenzyBoard, {cow, sofa, plane}),
        {"Tap a word, then press Enter",
         "Tap letters that touch, diagonals too, from either end of the word. No square twice in one word, "
         "but "
         "later words may use it again. Tap your last letter to undo it.",
         drawTracing},
        {"Doubles and Bonus Words",
         "A word that spells another backwards is a Double: it fills two slots, if two are open. A word of 7 "
         "letters or more is a Bonus Word and needs no slot.",
         drawDoubleAndBonus},
        {"Your Final Time",
         fmt::format("Chips mark the squares you have used, so aim for the bare ones. In the Magic Words "
                     "collection, each Magic Word you find also stops the clock for {} seconds.",
                     magicFreezeSeconds),
         [](Canvas& canvas) { drawFinalTime(canvas, true); }},
    };
}

std::vector<Lesson> wsfLessons() {
    return {
        slotsLesson(wsfBoard, {fox, rind, castle}),
        {"Drag in a straight line",
         "Put your finger on one end of a word, slide it to the other end, and lift. The word is checked at "
         "once. "
         "Words may cross each other and share squares.",
         drawDrag},
        {"Look for Doubles",
         "A word that spells another backwards is a Double. One drag fills two slots, if two of that length "
         "are open, and it takes seconds off your Final Time.",
         drawStraightDouble},
        {"Your Final Time",
         "Chips mark the squares you have used, so aim for the bare ones. If you are stuck, the Hint button "
         "shows some letters of a word that you still need.",
         [](Canvas& canvas) { drawFinalTime(canvas, false); }},
    };
}

}  // namespace glyphspin::artgen
