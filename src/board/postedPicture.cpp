/*
 * Composes the picture of the last word made. The squares kept for posting are bounded and
 * widened, then drawn as tiles and chips on a blue ground. That graphic is measured before the
 * rest is laid out, because the frame, the icon, the caption and the footnotes all take their
 * places from its size. The word and its squares come from app.GBL, the letters and owners from
 * the board as it stands now.
 */
#include "board/postedPicture.h"

#include "board/boardPictures.h"
#include "board/letterBoardBase.h"
#include "board/letterSquare.h"
#include "platform/label.h"
#include "platform/picture.h"
#include "platform/platform.h"
#include "platform/shapes.h"
#include "state/app.h"
#include "state/arrayUtils.h"
#include "state/constants/landing.h"
#include "state/wrappedText.h"

namespace glyphspin {
namespace {

constexpr Color postBlue{59, 89, 152};
constexpr float normalTile = 32;

struct PostLayout {
    /// What the word's own frame adds to its tiles.
    float wordBorder;
    /// The room beside the word, and the least height.
    float sideWidth;
    float minHeight;
    float padding;
    /// From the top right corner to the word.
    Point wordMargin;
    float iconSide;
    /// These two are measured from the middle of the height.
    float iconY;
    float captionY;
    float captionWidth;
    float textSize;
    float addressSize;
    /// These two are measured from the foot of the word.
    float dateY;
    float addressY;
};

constexpr PostLayout normalLayout{3, 200, 170, 8, {15, 5}, 96, -30, 50, 166, 12, 14, 14, 28};
/// A high-resolution screen has twice the pixels, so it uses about half the units.
constexpr PostLayout smallLayout{2, 120, 100, 4, {8, 4}, 48, -15, 28, 90, 7, 7, 9, 16};

// Adds two squares to a span shorter than four, or none. With room on both sides it takes one from
// each, so 3 to 5 becomes 2 to 6. At an edge it takes both from the other side: of 8, 1 to 1
// becomes 1 to 3 and 8 to 8 becomes 6 to 8. A single spare square at one side is left alone.
void widen(int& first, int& last, int count) {
    if (last - first + 1 >= 4) return;
    if (first > 1 && last < count) {
        --first;
        ++last;
    } else if (first > 2) {
        first -= 2;
    } else if (last < count - 1) {
        last += 2;
    }
}

/// Its origin is its top-left corner.
std::unique_ptr<Group> buildWordGraphicForPosting(const LetterBoardBase& board, const Squares& word,
                                                  float tile, float border, bool wordChipsOnly) {
    const SquareBounds span = postedBounds(board.layout().grid, word);
    auto graphic = std::make_unique<Group>(board.platform());
    graphic->add<Rect>(Box{0, 0, (span.maxcol - span.mincol + 1) * tile + border,
                           (span.maxrow - span.minrow + 1) * tile + border},
                       postBlue);
    // Chips have a group of their own, added after the tiles, so that they lie over the letters.
    auto& tiles = graphic->add<Group>();
    auto& chips = graphic->add<Group>();
    for (int row = span.minrow; row <= span.maxrow; ++row) {
        for (int col = span.mincol; col <= span.maxcol; ++col) {
            const Square square{row, col};
            const Box box{1 + (col - span.mincol) * tile, 1 + (row - span.minrow) * tile, tile, tile};
            tiles.add<Picture>(letterPicture(board.letters().at(square)), box);
            const std::optional<PlayerId> owner = board.square(square).returnOwner();
            if (owner && (!wordChipsOnly || contains(word, square)))
                chips.add<Picture>(chipPicture(*owner), box);
        }
    }
    return graphic;
}

}  // namespace

// Columns and rows are widened separately: five letters along row 3 of 8 keep their columns but
// show rows 2 to 4.
SquareBounds postedBounds(Grid grid, const Squares& word) {
    SquareBounds span = minMaxRowCol(word);
    widen(span.mincol, span.maxcol, grid.width);
    widen(span.minrow, span.maxrow, grid.height);
    return span;
}

std::optional<PostedPicture> buildPostedPicture(App& app, const LetterBoardBase& board,
                                                std::string_view caption, const PostingStyle& style) {
    if (app.GBL.lastWordMade.empty() || app.GBL.lastSquarePropArray.empty()) return std::nullopt;
    const bool small = app.platform.device.contentScale < 0.75F;
    const PostLayout& layout = small ? smallLayout : normalLayout;
    auto graphic =
        buildWordGraphicForPosting(board, app.GBL.lastSquarePropArray, small ? style.smallTile : normalTile,
                                   layout.wordBorder, style.wordChipsOnly);
    const Size wordSize = graphic->localBounds().size();
    // With the normal layout, a word of 5 by 3 squares measures 163 by 99. The frame is then 200 +
    // 163 + 8 = 371 wide, and 170 + 8 = 178 high, as 40 + 99 is below the least height. The 40
    // leaves room under a tall word for the footnotes.
    const Box frame{0, 0, layout.sideWidth + wordSize.width + layout.padding,
                    std::max(layout.minHeight, 40 + wordSize.height) + layout.padding};
    const Box word{frame.width - wordSize.width - layout.wordMargin.x, layout.wordMargin.y, wordSize.width,
                   wordSize.height};

    auto picture = std::make_unique<Group>(app.platform);
    picture->add<Rect>(frame, Color{231, 235, 242}).setStroke({195, 204, 223}, 2);
    picture->insert(std::move(graphic)).setPosition(word.topLeft());

    // The middle of the room left of the word, floored to whole units; the icon and caption are
    // set above and below it.
    const Point side{std::floor(word.x / 2), std::floor(frame.height / 2)};
    const std::string_view font = app.Constants.Frutiger67BC;
    picture->add<Picture>(constants::landing::appicongfx,
                          Box::around(side + Point{0, layout.iconY}, {layout.iconSide, layout.iconSide}));
    picture->add<WrappedText>(caption, TextStyle{font, layout.textSize, black}, layout.captionWidth,
                              side + Point{0, layout.captionY});

    // Centres a line under the word. It may be wider than the word by the right margin, half of it
    // on each side, which keeps it inside the frame.
    const auto addFootnote = [&](const std::string& text, float size, float y) {
        picture->add<Label>(text, TextStyle{font, size, postBlue}, Point{word.centre().x, word.bottom() + y})
            .setMaxWidth(word.width + layout.wordMargin.x);
    };
    addFootnote(longDate(app.todayShortDate()), layout.textSize, layout.dateY);
    addFootnote(app.Constants.glyphspinurl, layout.addressSize, layout.addressY);
    return PostedPicture{std::move(picture), app.GBL.lastWordMade};
}

}  // namespace glyphspin
