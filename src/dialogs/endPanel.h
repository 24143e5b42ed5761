#pragma once

#include "dialogs/largeDialog.h"

namespace glyphspin {

namespace constants::dialogue {
struct EndPanelLayout;
}

/// The screen composes them; a panel computes nothing.
struct EndTexts {
    std::string title;
    std::string body;
};

/// What the panels that close a game or a round share. Their kind is "gameend", and they dim nothing, so
/// that the finished board stays in view.
class EndPanel : public LargeDialog {
public:
    class Listener {
    public:
        virtual ~Listener() = default;

        /// The panel starts no exit: the screen removes every dialog as it leaves.
        virtual void clickedHomeFromGameEndDialogue() = 0;
        virtual void clickedNewGameFromGameEnd() = 0;
        /// The screen switches the panel's buttons off for as long as the posting dialog is open.
        virtual void showFacebookScreen() = 0;
    };

protected:
    EndPanel(App& app, const constants::dialogue::EndPanelLayout& layout, const EndTexts& texts);

    /// From a place within the row of buttons to one on the screen.
    Box inRow(Box place) const { return place.moved(rowOrigin_); }
    void addHomeButton(Listener& screen, std::string_view gfx, Box place);
    void addPlayAgainButton(Listener& screen, std::string_view gfx, Box place);
    void addPostButton(Listener& screen, std::string_view gfx, Box place);
    /// All three in their usual places.
    void addGameEndButtons(Listener& screen);

    virtual void aboutToPost() {}

private:
    Point rowOrigin_;
};

}  // namespace glyphspin
