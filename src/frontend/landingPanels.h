#pragma once

#include "dialogs/largeDialog.h"
#include "dialogs/openers.h"

namespace glyphspin {

/// A picture that slides up over the whole landing screen, with a Home button.
class LandingPanel : public LargeDialog {
protected:
    LandingPanel(App& app, std::string_view kind, LandingPanelOpener& landing, std::string_view gfx,
                 std::string_view tallGfx);

    /// The buttons keep to the foot of a tall screen.
    Box lowered(Box place) const;

private:
    void exited() override { landing_.setBarsActive(); }

    LandingPanelOpener& landing_;
};

/// Introduces the puzzles' author.
class AuthorPanel : public LandingPanel {
public:
    AuthorPanel(App& app, LandingPanelOpener& landing);
};

/// Shows the board game, with links to the web site and the Facebook page.
class BoardGamePanel : public LandingPanel {
public:
    BoardGamePanel(App& app, LandingPanelOpener& landing);
};

}  // namespace glyphspin
