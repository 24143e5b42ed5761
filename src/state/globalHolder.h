#pragma once

#include <optional>
#include <string>

#include "state/gameTypes.h"
#include "state/grid.h"

namespace glyphspin {

/// The values that screens, boards and panels agree on during a run. None is stored, and none is cleared
/// when the scene changes.
struct GlobalHolder {
    GameMode gamemode = GameMode::Mp2;
    GameSubtype gamesubtype = GameSubtype::None;
    /// Whether the seasonal mini collection can be played in this run.
    bool miniActive = false;

    std::string boardXMLPath = "puzzles/glyphspin_boards.xml";
    int cardWidth = 4;
    int cardHeight = 4;
    int gridWidth = boardGrid.width;
    int gridHeight = boardGrid.height;

    Orientation gameOrient = Orientation::RightSideUp;
    bool isRotating = false;
    bool magnifyOK = true;

    /// The player on turn; in the one-player modes, the player.
    PlayerId currPlayer = PlayerId::P1;
    /// The word that the dictionary lookup opens with.
    std::string lastWord;

    /// The word kept for the posted picture; empty until one is made.
    std::string lastWordMade;
    Squares lastSquarePropArray;
    PlayerId lastWordPlayer = PlayerId::P1;

    /// The seconds between two drops of the Finder multiplier.
    int bonusDecrementSeconds = 30;
    int finderPointsPerLetter = 100;

    /// None until the network probe has an answer.
    std::optional<bool> connectedToWeb;
    bool gameCenterLoggedIn = false;
    /// The player has just asked for Game Center reporting.
    bool clickGameCenterConnect = false;

    Grid grid() const { return {gridWidth, gridHeight}; }

    void setGrid(Grid grid) {
        gridWidth = grid.width;
        gridHeight = grid.height;
    }
};

}  // namespace glyphspin
