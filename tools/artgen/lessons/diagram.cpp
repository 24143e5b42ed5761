#include "artgen/lessons/diagram.h"

#include <stdexcept>

#include "artgen/families.h"
#include "artgen/lessons/positions.h"
#include "board/boardPictures.h"
#include "board/xml.h"
#include "frenzy/straightRun.h"

namespace glyphspin::artgen {
namespace {

using namespace constants::letterboard;

Box boxFor(Grid grid, Point centre, float side) {
    return Box::around(centre, {grid.width * side, grid.height * side});
}

Path frameOf(Box board) {
    return Path::rounded(board.inset(-1.5F), 3);
}

}  // namespace

void drawPicture(Canvas& canvas, std::string_view name, Box box) {
    static const Catalogue catalogue = allPictures();
    const auto picture = std::ranges::find(catalogue.pictures(), name, &Picture::name);
    if (picture == catalogue.pictures().end()) throw std::runtime_error("no picture " + std::string(name));

    const Size size = picture->size;
    const float scale = std::min(box.width / size.width, box.height / size.height);
    canvas.embedded(Box::around(box.centre(), {size.width * scale, size.height * scale}), size,
                    [&] { picture->draw(canvas); });
}

void drawFinger(Canvas& canvas, Point tip, float size) {
    const Path hand = Path::parse(
        "M-8 9 Q-8 0 0 0 Q8 0 8 9 L8 35 Q10 29 16 30 Q22 31 22 38 Q25 33 30 34 Q35 36 35 43 Q39 39 44 41 "
        "Q48 43 48 50 L48 65 Q48 79 40 90 Q20 97 1 90 Q-10 81 -26 57 Q-30 50 -24 46 Q-18 43 -13 50 L-8 57 Z");
    const auto place =
        Transform::translation(tip) * Transform::rotation(-32) * Transform::scaling(size / 100, size / 100);
    canvas.shadow(hand.transformed(place), {.blur = 3, .offset = {1, 2}, .color = {2, 10, 24, 150}});
    canvas.transformed(place, [&] {
        canvas.fill(hand, Paint::vertical(white, palette::mist));
        canvas.stroke(Path(hand).add(Path::parse("M8 35 V48 M22 38 V50 M35 43 V53")), palette::navy, 3.6F);
    });
}

Diagram::Diagram(Canvas& canvas, Grid grid, Point centre, float side)
    : canvas_(canvas), view_{{1, 1}, grid}, box_(boxFor(grid, centre, side)) {}

Diagram::Diagram(Canvas& canvas, const LetterGrid& letters, Point centre, float side)
    : Diagram(canvas, letters.grid, centre, side) {
    canvas.shadow(frameOf(box_));
    canvas.fill(frameOf(box_), squareGround);
    for (char letter = 'A'; letter <= 'Z'; ++letter) mark(letterPicture(letter), letters.squaresOf(letter));
}

Diagram::Diagram(Canvas& canvas, View view, Point centre, float side)
    : canvas_(canvas), view_(view), box_(boxFor(view.size, centre, side)) {
    canvas.fill(frameOf(box_), squareGround);
    constexpr int cardsInRow = boardGrid.width / faceGrid.width;
    for (int place = 0; place < cardCount; ++place) {
        const Square first{place / cardsInRow * faceGrid.height + 1, place % cardsInRow * faceGrid.width + 1};
        const Box card = boxOf(first).united(boxOf(step(first, Direction::DownRight, faceGrid.width - 1)));
        if (card.intersected(box_).empty()) continue;
        canvas.clipped(box_, [&] { drawPicture(canvas, cardPicture(positions::deal[place]), card); });
    }
}

Box Diagram::boxOf(Square square) const {
    const float side = box_.width / view_.size.width;
    return {box_.x + (square.col - view_.first.col) * side, box_.y + (square.row - view_.first.row) * side,
            side, side};
}

bool Diagram::inView(Square square) const {
    return box_.contains(boxOf(square).centre());
}

void Diagram::spotlight(std::span<const PlacedWord> words) const {
    canvas_.faded(0.76F, [&] {
        canvas_.fill(frameOf(box_), Color{14, 62, 108});
        for (const PlacedWord& placed : words) {
            for (const Square square : placed.squares) canvas_.erase(Path::ellipse(boxOf(square)));
        }
    });
}

void Diagram::mark(std::string_view picture, const Squares& squares) const {
    for (const Square square : squares) {
        if (inView(square)) drawPicture(canvas_, picture, boxOf(square));
    }
}

void Diagram::chips(std::span<const PlacedWord> words, PlayerId player) const {
    Squares squares;
    for (const PlacedWord& placed : words)
        squares.insert(squares.end(), placed.squares.begin(), placed.squares.end());
    // A square that two words share holds one chip.
    std::ranges::sort(squares);
    squares.erase(std::unique(squares.begin(), squares.end()), squares.end());
    mark(chipPicture(player), squares);
}

void Diagram::trace(const Squares& squares, PlayerId player) const {
    const auto put = [&](const std::string& picture, Square square) {
        if (!inView(square)) throw std::runtime_error("a trace leaves the view at " + nameOf(square));
        const Box box = boxOf(square);
        drawPicture(canvas_, picture, box.inset(box.width * (1 - outlineScale) / 2));
    };
    for (std::size_t i = 1; i < squares.size(); ++i) {
        const Direction direction = isInLineReturnDirection(squares[i - 1], squares[i]).value();
        put(connectorPicture(player, direction), squares[i - 1]);
        put(connectorPicture(player, opposite(direction)), squares[i]);
    }
    for (const Square square : squares) put(ringPicture(player), square);
}

void Diagram::straight(const Squares& squares) const {
    using namespace constants::wsf;
    const StraightRun run{squares.front(), isInLineReturnDirection(squares.front(), squares.back()).value(),
                          static_cast<int>(squares.size())};
    const float scale = boxOf(run.start).width / gridinfo.spacing;
    const Point corner = boxOf(run.start).centre() - run.placeInPicture(run.start) * scale;
    drawPicture(canvas_, run.picture(),
                {corner.x, corner.y, outlinesize.width * scale, outlinesize.height * scale});
}

void Diagram::pointOut(Square a, Square b) const {
    const Box both = boxOf(a).united(boxOf(b));
    const Path frame = Path::rounded(both.inset(-1.5F), both.width * 0.14F);
    canvas_.stroke(frame, palette::night, 5);
    canvas_.stroke(frame, palette::gold, 2.6F);
}

void Diagram::finger(Square square) const {
    // Off the middle, so that the letter can still be read.
    const Box box = boxOf(square);
    drawFinger(canvas_, box.centre() + Point{0.2F, 0.24F} * box.width, box.width);
}

void Diagram::edges(Sides sides, Color color) const {
    constexpr float thickness = 4;
    const Box outer = box_.inset(-thickness - 3);
    const bool leftRight = sides == Sides::LeftRight;
    const Box bar = leftRight ? Box{outer.x, box_.y, thickness, box_.height}
                              : Box{box_.x, outer.y, box_.width, thickness};
    const Point across = leftRight ? Point{outer.width - thickness, 0} : Point{0, outer.height - thickness};
    for (const Box edge : {bar, bar.moved(across)}) canvas_.fill(Path::rounded(edge, thickness / 2), color);
}

}  // namespace glyphspin::artgen
