/*
 * Registers the pictures of Finder's answer panel and timer: the timer's background, bars and
 * multiplier badges, the panel slabs with their chevrons, the small facts about an answer, and the
 * letter tiles. The badge and the bar for a multiplier share their colour through multiplierColor.
 * Facts come in an open and an answered version, told apart by colour, and for word lengths by
 * icon too. Pictures added with addPlaced are drawn in the coordinates of the box they are placed
 * at, while those added directly start from their own canvas bounds.
 */
#include "artgen/kit.h"
#include "finder/finderLayout.h"
#include "state/gameRecords.h"

namespace glyphspin::artgen {
namespace {

using namespace constants::finder;

constexpr Color answeredColor = lighter(palette::good, 0.4F);

/// From green down to red, and grey when there is nothing left to lose.
Color multiplierColor(int multiplier) {
    // The entries run from multiplier 1 to 5, so 1 is the grey and 5 the green. Raising
    // highestMultiplier without adding a colour still compiles, but the extra entries would be
    // default colours.
    constexpr std::array<Color, highestMultiplier> colors{
        {{176, 196, 212}, {255, 126, 108}, {255, 176, 72}, {226, 220, 84}, {104, 222, 140}}};
    // The at() call throws for 0 or for anything above highestMultiplier, so callers must keep to
    // 1 and up.
    return colors.at(multiplier - 1);
}

void drawMultiplier(Canvas& canvas, int multiplier) {
    const Box box = canvas.bounds().inset(0.5F);
    const Color color = multiplierColor(multiplier);
    canvas.fill(Path::rounded(box, box.height / 2), Paint::vertical(lighter(color, 0.3F), color));
    canvas.text(fmt::format("{}x", multiplier), box, {.size = 17, .color = palette::night});
}

void addTimer(Catalogue& catalogue) {
    const Size bar = progressbarpt.box.size();
    const auto pill = [](Box box) { return Path::rounded(box, box.height / 2); };
    addPlaced(catalogue, timerbkgpt.gfx, timerbkgpt.box, [=](Canvas& canvas) {
        drawPanel(canvas, timerbkgpt.box.inset(0.5F), PanelStyle::Well, 12.5F);
        // The groove is one unit larger than the progress bar on every side, so a dark rim stays
        // visible round a full bar.
        canvas.fill(pill(progressbarpt.box.inset(-1)), palette::night.withAlpha(190));
        drawIcon(canvas, Icon::Clock, {clockpospt.box.x - 17, 7, 12, 12}, palette::mist);
    });
    catalogue.add(bonusbkgpt.gfx, bonusbkgpt.box.size(),
                  [=](Canvas& canvas) { canvas.fill(pill(canvas.bounds()), palette::night); });
    // The mask has the same size and pill shape as the bars, so their edges coincide. Change the
    // shape in pill and both follow.
    catalogue.add(progressmaskgfx, bar, [=](Canvas& canvas) { canvas.fill(pill(canvas.bounds()), white); });
    for (int multiplier = 1; multiplier <= highestMultiplier; ++multiplier) {
        catalogue.add(multiplierPicture(multiplier), bonusmultipt.box.size(),
                      [=](Canvas& canvas) { drawMultiplier(canvas, multiplier); });
        // A multiplier of 1 gets a badge but no bar, so progressBarPicture(1) is not registered
        // here.
        if (multiplier == 1) continue;
        catalogue.add(progressBarPicture(multiplier), bar, [=](Canvas& canvas) {
            const Color color = multiplierColor(multiplier);
            canvas.fill(pill(canvas.bounds()), Paint::vertical(lighter(color, 0.35F), color));
        });
    }
}

/// Its chevrons show which way there are more.
void drawAnswerPanel(Canvas& canvas, const PanelLayout& places, PanelPlace place) {
    // The slab stops 8 units short of the panel's edges at left and right, and the chevrons sit
    // 7.5 inside the slab, at 15.5 from the edge of the panel.
    const Box slab{8, 0.5F, places.panelpt.box.width - 16, places.panelpt.box.height - 1};
    drawPanel(canvas, slab, PanelStyle::Well, 10);
    const auto chevron = [&](Icon icon, float x) {
        drawIcon(canvas, icon, Box::around({x, places.ansboxpoint.centre().y}, {12, 12}), palette::aqua);
    };
    // Middle passes both tests and gets two chevrons, First only the right one, Last only the left
    // one, and Only gets none.
    if (place == PanelPlace::Middle || place == PanelPlace::Last) chevron(Icon::ChevronLeft, slab.x + 7.5F);
    if (place == PanelPlace::First || place == PanelPlace::Middle)
        chevron(Icon::ChevronRight, slab.right() - 7.5F);
}

/// A small icon with a word or two after it.
void addFact(Catalogue& catalogue, const std::string& name, Icon icon, const std::string& text, bool open) {
    // Lengths and directions share this one size, taken from round 1's arrow box, and the icon
    // column is fixed, so texts begin at 14 in each of them.
    catalogue.add(name, panelr1.arrowpt.size(), [=](Canvas& canvas) {
        const Box box = canvas.bounds();
        const Color color = open ? palette::aqua : answeredColor;
        drawIcon(canvas, icon, {1, 0, 10, box.height}, color);
        canvas.text(text, {14, 0, box.width - 14, box.height},
                    {.size = 10.5F, .color = color, .align = TextAlign::Left, .shrinkTo = 0.9F});
    });
}

void addFacts(Catalogue& catalogue, bool open) {
    // Makes one picture for every length from 1 to mostLetters. The wording is always plural, so
    // the first reads "1 letters".
    for (int letters = 1; letters <= mostLetters; ++letters) {
        addFact(catalogue, lengthBarPicture(letters, open), open ? Icon::Pencil : Icon::Check,
                fmt::format("{} letters", letters), open);
    }
    using enum AnswerDirection;
    addFact(catalogue, arrowPicture(LeftRight, open), Icon::ArrowRight, "Left to right", open);
    addFact(catalogue, arrowPicture(RightLeft, open), Icon::ArrowLeft, "Right to left", open);
    addFact(catalogue, arrowPicture(TopBottom, open), Icon::ArrowDown, "Top to bottom", open);
    addFact(catalogue, arrowPicture(BottomTop, open), Icon::ArrowUp, "Bottom to top", open);
    addFact(catalogue, arrowPicture(FourCorners, open), Icon::Grid, "Four corners", open);
}

void addTiles(Catalogue& catalogue) {
    // The underscore stands for a square with no letter yet. It is drawn as a faint socket, the
    // same size as the letter tiles, so that a tile can take its place exactly.
    catalogue.add(answerTilePicture('_'), ansboxsize, [](Canvas& canvas) {
        const Path socket = Path::rounded(canvas.bounds().inset(0.75F), 4);
        canvas.fill(socket, palette::ocean.withAlpha(150));
        canvas.stroke(socket, palette::mist.withAlpha(130), 1);
    });
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        catalogue.add(answerTilePicture(letter), ansboxsize,
                      [=](Canvas& canvas) { drawTile(canvas, canvas.bounds(), std::string(1, letter)); });
    }
}

}  // namespace

void addFinderPanelPictures(Catalogue& catalogue) {
    addTimer(catalogue);
    // Round 3 has the panels of round 2.
    for (const FinderRound round : {FinderRound::R1, FinderRound::R2}) {
        for (const PanelPlace place :
             {PanelPlace::First, PanelPlace::Middle, PanelPlace::Last, PanelPlace::Only}) {
            // Although places is a reference, capturing it with [=] copies the whole layout into
            // the closure.
            const PanelLayout& places = answerPanelLayout(round);
            catalogue.add(answerPanelPicture(round, place), places.panelpt.box.size(),
                          [=](Canvas& canvas) { drawAnswerPanel(canvas, places, place); });
        }
    }
    for (const bool open : {false, true}) addFacts(catalogue, open);
    addTiles(catalogue);
}

}  // namespace glyphspin::artgen
