#pragma once

namespace glyphspin {

/// The pause menu, to a panel that it has opened.
class SubPanelOpener {
public:
    virtual ~SubPanelOpener() = default;

    /// Hands the menu its controls back.
    virtual void clickedCloseDialogueOnTop() = 0;
};

/// The landing screen, to a panel that one of its bars has opened.
class LandingPanelOpener {
public:
    virtual ~LandingPanelOpener() = default;

    /// The panel has left the screen.
    virtual void setBarsActive() = 0;
};

}  // namespace glyphspin
