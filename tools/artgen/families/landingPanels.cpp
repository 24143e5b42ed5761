/*
 * Registers the full-screen panels about the author and the board game, the dialog that asks for a
 * rating, and their buttons. Each panel is a function that draws its contents at fixed screen
 * positions; it is registered twice, over a background for each of two screen sizes. The author's
 * portrait and the sample board are drawn from code and small tables of text, so shapes and
 * letters can be changed without any image file.
 */
#include "artgen/kit.h"
#include "artgen/kit/portrait.h"
#include "state/constants/dialogueLanding.h"
#include "state/constants/landing.h"
#include "state/constants/screen.h"

namespace glyphspin::artgen {
namespace {

using namespace constants::dialogue;
using namespace constants::landing;

// The portrait is painted from back to front in a square of 100 units, so the order of the calls
// is part of the picture: shoulders, side hair and ears, face, beard, mouth, moustache, nose and
// glasses. Moving the face below the beard, for instance, would cover it.
void drawQuarle(Portrait& face) {
    constexpr Color skin{240, 190, 150};
    constexpr Color hair{240, 240, 244};
    constexpr Color brass{120, 72, 36};
    face.solid("M12 104 Q13 79 38 75 H62 Q87 79 88 104 Z", {22, 104, 118});
    face.patch("M38 75 L50 100 L62 75 Z", palette::cream);
    face.lines("M37.5 75.5 L33 86 L39 87 L48 103", {12, 70, 86}, 1.2F);
    face.solids("M50 85 L41.5 80.5 Q39.5 85 41.5 89.5 Z", palette::red);
    face.solid("O 50 85 2.4", {190, 44, 54});

    // Shapes given to the plural calls, here and below, keep to x = 50 or less, one half of the
    // face.
    face.solids("O 28 33 7.5 O 24.5 41 6.5 O 35 24 7", hair);
    face.solids("E 27.5 48 4.4 6", skin);
    face.solid("E 50 45 22 25.5", skin);
    face.solid("M35 27 Q34 15 46 16 Q52 10 59 16 Q68 17 66 28 Q58 21 51 24 Q42 21 35 27 Z", hair);
    face.cheeks({35.5F, 53});
    face.solid("M28.4 50 Q32 60 39 58.5 H61 Q68 60 71.6 50 Q73 76 50 79.5 Q27 76 28.4 50 Z", hair);
    face.patch("M42 61.5 H58 Q57 70 50 70 Q43 70 42 61.5 Z", {128, 44, 52});
    face.patch("E 50 68 4 1.9", {240, 130, 136});
    face.solids("M50 55.5 Q42 53.5 36.5 61 Q44 65 50 61 Z", white);
    face.solid("E 50 52.5 4.2 3.7", {234, 166, 132});

    // The lenses are tinted first, then come the eyes, and the frames go on top. The bridge stops
    // at x = 50, the middle of the face.
    face.patches("O 40 44 7.2", white.withAlpha(90));
    face.eyes({40.5F, 44}, 2.5F);
    face.lines("O 40 44 7.2 M32.8 43 L28.5 42 M47.2 43 Q48.6 41.8 50 41.8", brass, 1.4F);
    face.lines("M34.5 34 Q39.5 30.8 44.5 33", white, 2.8F);
}

void drawAuthorPortrait(Canvas& canvas, Point centre, float radius) {
    const Path disc = Path::circle(centre, radius);
    canvas.shadow(disc, {.blur = 8, .offset = {0, 3}});
    canvas.fill(disc, Paint::vertical(palette::gold, palette::accent));
    // The face's 100 units are fitted to the disc's bounds, so a radius of 64 enlarges them 1.28
    // times. The shoulders run on to 104, past the square, and the disc trims them.
    canvas.clipped(disc, [&] {
        canvas.fitted(disc.bounds(), 100, [&] {
            Portrait face(canvas);
            drawQuarle(face);
        });
    });
    // The ring is stroked outside the clip, which would have cut away its outer half, and after
    // the face, so that it covers the trimmed edge.
    canvas.stroke(disc, palette::cream, 3);
}

void drawAuthor(Canvas& canvas) {
    struct LooseTile {
        std::string_view letter;
        Point centre;
        float degrees;
    };
    constexpr LooseTile initials[] = {{"Q", {58, 112}, -14}, {"V", {262, 142}, 12}};
    drawTitle(canvas, "Meet Quarle Venmark", {8, 28, 304, 34}, 28);
    drawAuthorPortrait(canvas, {160, 134}, 64);
    for (const LooseTile& tile : initials) {
        // Each tile turns about its own centre, so changing its angle does not move it.
        canvas.turned(tile.centre, tile.degrees, [&] {
            drawTile(canvas, Box::around(tile.centre, {38, 38}), tile.letter, {.shadow = true});
        });
    }

    drawSparkle(canvas, {70, 168}, 7);
    drawSparkle(canvas, {250, 94}, 7);

    // The portrait ends at y = 198, just above this sheet. The message runs from 220 to 368, which
    // is where the signature's line begins, so longer text needs a taller sheet.
    const Box letter{18, 210, 284, 188};
    drawPanel(canvas, letter, PanelStyle::Paper);
    canvas.paragraph(
        "Hello! I write the puzzles here, in a lighthouse full of dictionaries, with a cat called Comma "
        "asleep on the best one.\n\n"
        "I hide the answers in Finder, pick the Magic Words in Frenzy and play every Challenge before you "
        "do. "
        "Nothing makes my day like hearing that you beat my score.",
        {letter.x + 14, letter.y + 10, letter.width - 28, letter.height - 40},
        {.size = 14, .color = palette::ink, .align = TextAlign::Left});
    canvas.text("Happy hunting, Quarle", {letter.x, letter.bottom() - 30, letter.width - 16, 22},
                {.face = Face::Title, .size = 17, .color = palette::teal, .align = TextAlign::Right});
}

/// Blue has joined left and right with SPARK and KIND, past a word each of Red's and Yellow's.
void drawSampleGame(Canvas& canvas, Box board) {
    // The two tables must keep the same shape, since one row and column index both without a
    // check. A digit is a player's number and a dot is a free square. SPARK and KIND share the K
    // in the third row, which is what makes Blue's chain unbroken.
    constexpr std::string_view letters[] = {"OWLTEMUB", "SPAHCINO", "EDGRKYAD", "TAMULBEF", "VNISUNOW"};
    constexpr std::string_view owners[] = {"222.....", "111..11.", "...11..1", "........", "...333.."};
    // Only the width sets the size of a square, so the caller must give a height to match: 256
    // across 8 columns makes 32, and 5 rows then fill 160.
    const float side = board.width / static_cast<float>(letters[0].size());
    for (std::size_t row = 0; row < std::size(letters); ++row) {
        for (std::size_t column = 0; column < letters[row].size(); ++column) {
            const Box square{board.x + side * static_cast<float>(column),
                             board.y + side * static_cast<float>(row), side, side};
            drawTile(canvas, square.inset(0.5F), letters[row].substr(column, 1));
            if (const char owner = owners[row][column]; owner != '.')
                drawChip(canvas, square, allPlayers.at(owner - '1'));
        }
    }
}

void drawBoardGame(Canvas& canvas) {
    drawWordmark(canvas, {34, 32, 252, 36});
    drawTitle(canvas, "The Board Game", {8, 72, 304, 30}, 26);
    const Box board{32, 122, 256, 160};
    // The panel reaches 8 beyond the board on each side. Tilted by 3 degrees it spans about y =
    // 107 to 297, which just clears the title above and the note below.
    canvas.turned(board.centre(), -3, [&] {
        drawPanel(canvas, board.inset(-8));
        drawSampleGame(canvas, board);
    });
    const Box note{18, 308, 284, 88};
    drawPanel(canvas, note, PanelStyle::Well);
    canvas.paragraph(
        "Sixteen two-sided cards make a new board every time. Gather two or three players, cover your words "
        "with chips and race to join opposite edges!",
        note.inset(9), {.size = 15});
}

/// A tall screen shows more of the ground above and below the same contents.
void addFullScreen(Catalogue& catalogue, std::string_view gfx, Box place, void (*contents)(Canvas&)) {
    // Place is used both for the picture and for its background, while the contents do not depend
    // on it and must fit the smaller screen.
    addPlaced(catalogue, gfx, place, [=](Canvas& canvas) {
        drawBackground(canvas, place);
        contents(canvas);
    });
}

void drawInvitation(Canvas& canvas) {
    // Five stars of 36 stand 42 apart, from x = 76 to 244, centred on 160 with gaps of 6.
    for (const float step : {-2.F, -1.F, 0.F, 1.F, 2.F}) {
        drawIcon(canvas, Icon::Star, Box::around({160 + 42 * step, 184}, {36, 36}), palette::gold);
    }
    canvas.paragraph("A good word from you helps other word lovers find the game.", {44, 212, 232, 50});
    // The label is placed from the radio button's box, so it follows if that is moved; the button
    // itself is not drawn here.
    canvas.text("Don’t ask me again",
                {showrateradiopt.right() + 2, showrateradiopt.y, 150, showrateradiopt.height},
                {.color = palette::mist, .align = TextAlign::Left});
}

}  // namespace

void addLandingPanelsPictures(Catalogue& catalogue) {
    addButton(catalogue, homebtngfx, homebtnpoint,
              {.style = ButtonStyle::Primary,
               .label = "Home",
               .icon = Icon::Home,
               .shape = ButtonShape::Stacked,
               .margin = 1});
    // Each panel is added once for each screen size with the same contents function, so an edit to
    // the contents reaches both.
    addFullScreen(catalogue, meetquarlegfx, constants::bgpoint, drawAuthor);
    addFullScreen(catalogue, meetquarlegfx_ip5, constants::bgpoint_ip5, drawAuthor);

    addFullScreen(catalogue, boardgamebkggfx, constants::bgpoint, drawBoardGame);
    addFullScreen(catalogue, boardgamebkggfx_ip5, constants::bgpoint_ip5, drawBoardGame);
    addButton(catalogue, boardgamebtngfx, boardgamebtnpt,
              {.label = "Web Site", .icon = Icon::Globe, .margin = 1, .textSize = 17});
    addButton(catalogue, boardgamefbbtngfx, boardgamefbbtnpt,
              {.label = "Facebook", .icon = Icon::People, .margin = 1, .textSize = 17});

    addDialog(catalogue, rategamebkggfx, rategamebkgpt, "Having Fun?", drawInvitation);
    addButton(catalogue, rategamebtngfx, rategamebtnpt,
              {.style = ButtonStyle::Primary, .label = "Rate the Game", .icon = Icon::Star});
}

}  // namespace glyphspin::artgen
