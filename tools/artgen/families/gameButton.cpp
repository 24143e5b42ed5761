/*
 * Draws the buttons that choose a game, one set of pictures for each entry in the list of choices.
 * An entry takes one of three routes: board games get a key with players' portraits, mini
 * collections a small key under a ribbon, and the rest a plain badge. Both badge routes look up
 * their words, icon and colour in one function and share one drawing. The inactive state is
 * settled before any of them is called, so they only have to tell pressed from unpressed.
 */
#include "artgen/kit.h"
#include "state/gameChoices.h"

namespace glyphspin::artgen {
namespace {

struct Badge {
    std::string_view game;
    std::string_view collection;
    Icon icon;
    Color color;
};

Badge badgeOf(const GameChoice& choice) {
    constexpr Color finder{12, 148, 128};
    constexpr Color frenzy{222, 88, 44};
    constexpr Color challenge{116, 84, 208};
    constexpr Color bonus{198, 58, 128};
    const GameSubtype subtype = choice.subType;
    // The game picks the colour, and the subtype picks the collection and icon. A subtype that a
    // game does not test for falls through to its Essential badge: Mini, for example, has its own
    // badge in Finder but not in Frenzy.
    switch (choice.gameName) {
        case GameMode::Finder:
            if (subtype == GameSubtype::Movies1) return {"Finder", "At the Movies", Icon::Film, finder};
            if (subtype == GameSubtype::Collection1)
                return {"Finder", "Special Collection", Icon::Star, finder};
            if (subtype == GameSubtype::Mini) return {"Finder", "Mini Collection", Icon::Gift, finder};
            return {"Finder", "Essential", Icon::Magnifier, finder};
        case GameMode::Frenzy:
            if (subtype == GameSubtype::Magic1) return {"Frenzy", "Magic Words", Icon::Sparkle, frenzy};
            if (subtype == GameSubtype::Collection1)
                return {"Frenzy", "Giant Collection", Icon::Grid, frenzy};
            return {"Frenzy", "Essential", Icon::Bolt, frenzy};
        case GameMode::Challenge:
            if (subtype == GameSubtype::Collection1)
                return {"Challenge", "Expert Collection", Icon::Crown, challenge};
            return {"Challenge", "Essential", Icon::Link, challenge};
        // Every mode not listed above ends here, so board games must be diverted before this
        // function is called.
        default: return {"Bonus", "Word Skelby Frenzy", Icon::ArrowsAcross, bonus};
    }
}

/// The game's name on a key of its colour, over a cream strip that names the collection.
void drawBadge(Canvas& canvas, Box box, const Badge& badge, ButtonState state) {
    constexpr float radius = 9;
    // Everything below is placed from the face that drawKey returns, not from the box passed in,
    // so the contents stay with the key if its face differs from that box.
    const Box face = drawKey(canvas, box, radius, badge.color, state);
    const Box strip{face.x, face.bottom() - 16, face.width, 16};
    // The strip is square on top and takes the key's radius at the bottom, to follow its lower
    // corners.
    canvas.fill(Path::rounded(strip, 0, radius), Paint::vertical(palette::cream, palette::sand));
    canvas.text(badge.collection, {strip.x + 4, strip.y, strip.width - 8, strip.height},
                {.size = 11, .color = palette::ink});

    constexpr float iconRoom = 19;
    const TextStyle style{.face = Face::Title, .size = 19, .shadow = true};
    // The icon and name are centred as one row. A name 50 wide makes a row of 69, with 15 for the
    // icon and 4 for the gap; a long name is held to the face's width less 5 on either side.
    const float width = std::min(iconRoom + canvas.textWidth(badge.game, style), face.width - 10);
    const Box row{face.centre().x - width / 2, strip.y - 27, width, 26};
    drawIcon(canvas, badge.icon, {row.x, row.y, 15, row.height});
    canvas.text(badge.game, {row.x + iconRoom, row.y, width - iconRoom, row.height}, style);
}

void drawMiniBadge(Canvas& canvas, const Badge& badge, ButtonState state) {
    // The picture reaches over both of its neighbours, so the key keeps to the middle.
    const Box key{17, 12, 94, 58};
    canvas.shadow(Path::rounded(key, 9),
                  {.blur = 4, .offset = {0, -1.5F}, .color = palette::gold.withAlpha(200)});
    drawBadge(canvas, key, badge, state);
    // The ribbon goes on after the badge, as it straddles the key's top edge. It spans y = 8 to 22
    // against a key that starts at 12, and drops by 2 when the button is pressed.
    const Box ribbon =
        Box::around({key.centre().x, key.y + (state == ButtonState::Down ? 5.F : 3.F)}, {76, 14});
    canvas.shadow(Path::rounded(ribbon, 7), {.blur = 2, .offset = {0, 1}});
    canvas.fill(Path::rounded(ribbon, 7), Paint::vertical(accentTile.top, accentTile.bottom));
    canvas.text("LIMITED TIME", ribbon, {.size = 9.5F, .color = accentTile.letter, .tracking = 0.06F});
}

void drawBoardGameKey(Canvas& canvas, GameMode mode, ButtonState state) {
    const Box face = drawKey(canvas, canvas.bounds().inset(3), 10,
                             isTimed(mode) ? Color{84, 92, 204} : Color{36, 118, 186}, state);
    const bool pair = playerCount(mode) == 2;
    const float side = pair ? 30 : 25;
    // The drawing order decides who is in front, so the third player has to come last from
    // seatsOf. A pair is 30 wide and 25 apart, overlapping by 5, and reaches from 5.5 to 60.5
    // across the face, short of the words at 66. In a group of three, the back two are 25 wide and
    // just touch.
    for (const PlayerId player : seatsOf(mode)) {
        // Two sit side by side; a third joins them in front.
        const int number = numberOf(player);
        const Point seat =
            number == 3 ? Point{0, 7} : Point{number == 1 ? -12.5F : 12.5F, pair ? 0.F : -6.5F};
        const Box portrait = Box::around(Point{face.x + 33, face.centre().y} + seat, {side, side});
        canvas.shadow(Path::ellipse(portrait), {.blur = 2, .offset = {0, 1}});
        drawAvatar(canvas, portrait, player, number);
    }

    const Box words{face.x + 66, face.y + 4, face.width - 70, 21};
    canvas.text(fmt::format("{} Players", playerCount(mode)), words,
                {.face = Face::Title, .size = 19, .align = TextAlign::Left, .shadow = true});
    drawIcon(canvas, isTimed(mode) ? Icon::Clock : Icon::Grid, {words.x, words.bottom(), 11, 13},
             palette::gold);
    canvas.text(isTimed(mode) ? "Speed game" : "No clock",
                {words.x + 14, words.bottom(), words.width - 14, 13},
                {.size = 11.5F, .align = TextAlign::Left});
}

void drawGameButton(Canvas& canvas, const GameChoice& choice, ButtonState state) {
    // This test comes first because badgeOf would give a board game the Bonus badge.
    if (isBoardGame(choice.gameName)) return drawBoardGameKey(canvas, choice.gameName, state);
    if (choice.subType == GameSubtype::Mini) return drawMiniBadge(canvas, badgeOf(choice), state);
    // Neighbours overlap in the mini layout, hence the margins.
    drawBadge(canvas, {6, 1, canvas.bounds().width - 12, canvas.bounds().height - 3}, badgeOf(choice), state);
}

}  // namespace

void addGameButtonPictures(Catalogue& catalogue) {
    for (const GameChoice& choice : gameChoices) {
        addDrawnButton(catalogue, choice.gfx, choice.point.box, [choice](Canvas& canvas, ButtonState state) {
            // The drawing owns a copy of the choice. Inactive never goes further than this
            // function: it becomes the Up look, faded.
            if (state != ButtonState::Inactive) return drawGameButton(canvas, choice, state);
            // They are off whenever their drawer moves, so they only dim: grey would flash.
            canvas.faded(0.7F, [&] { drawGameButton(canvas, choice, ButtonState::Up); });
        });
    }
}

}  // namespace glyphspin::artgen
