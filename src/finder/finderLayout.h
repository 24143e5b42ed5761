/*
 * Turns a round and a screen height into the boxes and picture names of the Finder screen.
 * `FinderLayout` holds just those two choices and works out the rest from the constants on each
 * call. The free functions name pictures that do not depend on the screen's height. Names are put
 * together from parts, so a changed text form or suffix needs picture files to match.
 */
#pragma once

#include <string>

#include "finder/xml_finder.h"
#include "state/constants/finder.h"

namespace glyphspin {

/// Which sides of an answer panel point to a neighbour.
enum class PanelPlace { First, Middle, Last, Only };

// The texts follow the order of the enumerators and become part of the panel pictures' names;
// `Only` gives "blank".
template <>
struct TextForms<PanelPlace> {
    static constexpr std::array texts{"first", "middle", "last", "blank"};
};

// Rounds 2 and 3 share one panel layout, and so its pictures as well.
constexpr const constants::finder::PanelLayout& answerPanelLayout(FinderRound round) {
    return round == FinderRound::R1 ? constants::finder::panelr1 : constants::finder::panelr23;
}

/// The places and pictures of one round on one height of screen. The pictures are drawn from them too.
class FinderLayout {
public:
    constexpr FinderLayout(FinderRound round, bool tall) : round_(round), tall_(tall) {}

    constexpr const constants::finder::Layout& screen() const {
        return tall_ ? constants::finder::layout_ip5 : constants::finder::layout;
    }
    // Rounds are numbered from 1 and the array from 0, hence the subtraction.
    constexpr const constants::finder::RoundLayout& places() const {
        return screen().rounds[numberOf(round_) - 1];
    }

    // The size follows from the grid, so it cannot drift from the letters: 5 columns and 6 rows at
    // a spacing of 50 make a board 250 wide and 300 high.
    constexpr Box boardBox() const {
        const Grid grid = finderGrid(round_);
        const auto& [x, y] = places().finderstagepos;
        return {x, y, grid.width * places().letterspacing, grid.height * places().letterspacing};
    }
    /// A little larger than the board, so that no seam shows around the background's window.
    constexpr Box boardLogoBox() const { return boardBox().inset(-2); }
    /// Of the answer panel that shows.
    constexpr Box panelBox() const {
        // Moves the panel down by what its height leaves above `panelbottom`: with 400 and a
        // height of 120 that is 280, so a box whose own y is 0 ends at 400.
        const Box panel = answerPanelLayout(round_).panelpt.box;
        return panel.moved({0, screen().panelbottom - panel.height});
    }
    /// Of Clear or Hint, before it is moved to its place.
    constexpr Box buttonBox() const { return {0, 0, screen().btnsize.width, screen().btnsize.height}; }

    std::string background() const { return roundPicture(constants::finder::bggfxr); }
    std::string boardLogo() const { return roundPicture(constants::finder::boardlogogfxr); }
    std::string sized(std::string_view name) const { return std::string(name).append(screen().suffix); }

private:
    // The round comes before the screen's suffix and the extension last: base "bg", round 2 and
    // suffix "_t" make "bg2_t.png".
    std::string roundPicture(std::string_view base) const {
        return sized(std::string(base) + std::to_string(numberOf(round_))) + ".png";
    }

    FinderRound round_;
    bool tall_;
};

// Built from the layout's own picture name and the panel's place, with no screen suffix, so both
// screen heights use the same files.
inline std::string answerPanelPicture(FinderRound round, PanelPlace place) {
    return std::string(answerPanelLayout(round).panelpt.gfx).append(textOf(place)) + ".png";
}

inline std::string finderLogoPicture(GameSubtype collection) {
    return std::string(constants::finder::littlelogogfx).append(textOf(collection)) + ".png";
}

inline std::string finderOverlayPicture(FinderRound round) {
    return std::string(constants::finder::ftoverlaygfx) + std::to_string(numberOf(round)) + ".png";
}

// A multiplier of 3 ends the name in "3x.png"; `progressBarPicture` follows the same pattern, so
// each multiplier in use needs both pictures.
inline std::string multiplierPicture(int multiplier) {
    return std::string(constants::finder::bonusmultipt.gfx) + std::to_string(multiplier) + "x.png";
}

inline std::string progressBarPicture(int multiplier) {
    return std::string(constants::finder::progressbarpt.gfx) + std::to_string(multiplier) + "x.png";
}

// An open slot of seven letters ends in "7_1.png" and changes to "7_0.png" when it is answered.
// Arrows use the same two endings.
inline std::string lengthBarPicture(std::size_t letters, bool open) {
    return std::string(constants::finder::blackbargfx) + std::to_string(letters) +
           (open ? "_1.png" : "_0.png");
}

inline std::string arrowPicture(AnswerDirection direction, bool open) {
    return std::string(constants::finder::arrowgfx).append(textOf(direction)) + (open ? "_1.png" : "_0.png");
}

/// Blank for '_'.
inline std::string answerTilePicture(char letter) {
    // The letter goes into the name unchanged, case included: 'A' gives "A.png". It is made into a
    // string of one character because `std::to_string` would write its code as a number.
    return std::string(constants::finder::ansboxgfx) + (letter == '_' ? "blank" : std::string(1, letter)) +
           ".png";
}

}  // namespace glyphspin
