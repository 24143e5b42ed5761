/*
 * Adds one banner picture for each pair of player and wording. The table gives the icon and the
 * fixed text, and drawBanner paints them in layers from the back: shadow, cream card, tab in the
 * player's colour, rim, disc, icon and text. The positions come from the dialogue constants, which
 * place the parts on the card.
 */
#include "artgen/kit.h"
#include "controls/bannerKind.h"

namespace glyphspin::artgen {
namespace {

using namespace constants::dialogue;

constexpr float radius = 11;
// Twice the distance from the card's left edge to the icon's centre, which puts the icon in the
// middle of the tab. With the edge at 10 and the centre at 40, the tab would be 60 wide.
constexpr Box tab{timedcardpoint.x, timedcardpoint.y, 2 * (timediconpoint.centre().x - timedcardpoint.x),
                  timedcardpoint.height};

/// The game writes whatever is left empty here.
struct Wording {
    BannerKind kind;
    std::optional<Icon> icon;
    std::string_view heading;
    std::string_view advice;
};

// A kind without a row here gets no picture, and a kind with two rows would make the catalogue
// throw over the repeated name.
constexpr Wording wordings[] = {
    {BannerKind::YourTurn, {}, "It's your turn!", "Tap touching letters to spell\na word, then press Enter."},
    {BannerKind::NotWord, Icon::Book, "", "Sorry, that's not in our word\nlist. Try another!"},
    {BannerKind::TooShort, Icon::Pencil, "A little too short", "A word needs at least\ntwo letters."},
    {BannerKind::Unused, Icon::Grid, "Use a free square",
     "Your word needs at least one\nletter without a chip on it."},
    {BannerKind::NotOpponent, Icon::People, "That square is taken",
     "You can't use a square that\nhas another player's chip."},
    {BannerKind::NotSameWord, Icon::Restart, "Already in this word",
     "You can use each square\nonly once in a word."},
    {BannerKind::MustTouch, Icon::Link, "Letters must touch",
     "Pick a square next to your\nlast one. Corners count too."},
    {BannerKind::ChallengeLeftRight, Icon::ArrowsAcross, "Join left and right",
     "Make a chain of words from\none side to the other."},
    {BannerKind::ChallengeTopBottom, Icon::ArrowsUpDown, "Now top to bottom!",
     "Join the top and bottom with\na second chain of words."},
    {BannerKind::ChallengeNotLeftRight, Icon::Close, "That square is taken",
     "It belongs to your left-right\nchain. Find another way."},
    {BannerKind::Hint, Icon::Bulb, "", ""},
    {BannerKind::Generic, Icon::Info, "", ""},
    {BannerKind::Already, Icon::Check, "", "You've found that one already.\nLook for a new word!"},
    {BannerKind::NoSlot, Icon::Grid, "", "All slots of that length are\nfull. Try another length!"},
    {BannerKind::FrenzyLength, Icon::Pencil, "A little too short", "A word needs at least\nthree letters."},
};

void drawBanner(Canvas& canvas, const Wording& wording, PlayerId player) {
    const Color color = playerColor(player);
    canvas.shadow(Path::rounded(timedcardpoint, radius),
                  {.blur = 3, .offset = {0, 1}, .color = {2, 10, 24, 170}});
    canvas.fill(Path::rounded(timedcardpoint, radius),
                Paint::vertical(palette::cream, mix(palette::cream, palette::sand, 0.7F)));
    // Fills the whole card's shape again but lets only the tab through, so the colour follows the
    // card's rounded corners on the left and ends in a straight edge on the right.
    canvas.clipped(tab, [&] {
        canvas.fill(Path::rounded(timedcardpoint, radius),
                    Paint::vertical(lighter(color, 0.12F), mix(color, black, 0.14F)));
    });
    // Half the line's width of 1 lies on either side of its path. Moving the path in by 0.5, with
    // the radius cut from 11 to 10.5 to match, keeps the line within the card.
    canvas.stroke(Path::rounded(timedcardpoint.inset(0.5F), radius - 0.5F),
                  Paint::vertical(white.withAlpha(150), white.withAlpha(20)), 1);

    // Without an icon the disc lies under the player's avatar.
    const Path disc = Path::ellipse(timediconpoint.inset(3));
    canvas.shadow(disc, {.blur = 2, .offset = {0, 1}});
    canvas.fill(disc, palette::cream);
    if (wording.icon) drawIcon(canvas, *wording.icon, timediconpoint.inset(10), palette::navy);

    const BannerText& upper = timedtextbody;
    const BannerText& lower = timedtexthintbody;
    if (!wording.heading.empty()) {
        // The box is 22 high and starts 11 above the point, so the heading's point marks the
        // middle of its line. The advice below takes its point as the top of its box instead.
        canvas.text(wording.heading, {upper.point.x, upper.point.y - 11, upper.width, 22},
                    {.face = Face::Title,
                     .size = upper.fontsize,
                     .color = upper.textcolor,
                     .align = TextAlign::Left});
    }
    if (!wording.advice.empty()) {
        canvas.text(wording.advice, {lower.point.x, lower.point.y, lower.width, 27},
                    {.size = lower.fontsize,
                     .color = lower.textcolor,
                     .align = TextAlign::Left,
                     .lineHeight = 1.09F});
    }
}

}  // namespace

void addBannerPictures(Catalogue& catalogue) {
    for (const PlayerId player : allPlayers) {
        for (const Wording& wording : wordings) {
            // The drawing runs later, so it holds its own copy of the wording. The texts in that
            // copy are only views, which stay valid because they point at string literals.
            catalogue.add(bannerPicture(wording.kind, player), frameOf(wording.kind).size,
                          [=](Canvas& canvas) { drawBanner(canvas, wording, player); });
        }
    }
}

}  // namespace glyphspin::artgen
