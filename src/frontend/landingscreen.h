#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "controls/sfx_confetti.h"
#include "dialogs/di_chooseID.h"
#include "dialogs/openers.h"
#include "frontend/di_rategame.h"
#include "platform/sceneManager.h"

namespace glyphspin {

class App;
struct GameChoice;

/// The game's home: three drawers that slide up over the launch picture, and two bars that open dialogs.
/// Every move begins by switching all controls off, so no two moves ever overlap.
class LandingScreen : public Scene,
                      public Confetti::Host,
                      public LandingPanelOpener,
                      public PlayersDialog::Listener,
                      public RateGameDialog::Listener {
public:
    explicit LandingScreen(App& app);

    void enter() override;

    /// No control calls this.
    void showRateGameScreen();

    void setBarsActive() override;
    /// The players dialog has gone, and left the identity drawer open.
    void returnFromIDScreen() override;
    void refreshPlayerNamesAndIcons() final;
    /// Gives the author bar its author role back.
    void swapQVMBarForRateGame() override;

    /// For trying the effect out; no control leads here.
    void testConfetti();
    void killConfettiObject() override;

private:
    /// Which drawer is open, from the top one down.
    enum class Panel { None, Sol, Mp, Ident };

    struct Drawer {
        Panel panel;
        /// Holds the bar and the contents, and moves as one.
        Group& group;
        Group& contents;
        Point rest;
    };

    Drawer addDrawer(Panel panel, std::string_view id, std::string_view bargfx, Box barpoint,
                     std::string_view bkggfx, Box bkgpoint);
    void addGameButtons();
    void addBottomRow();
    std::array<const Drawer*, 3> drawers() const { return {&sol_, &mp_, &ident_}; }

    void bringInBars();
    void movePanels(Panel which);
    void slideTo(Panel open, Action onArrival);
    void setOpenPanelActive();
    void allButtonsAndBarsInactive();

    void onGameButton(const GameChoice& choice);
    void showIDScreen();
    void showHiScoreScreen();
    void onAuthorBar();
    /// Shuts the drawers and switches everything off, until the dialog calls `setBarsActive`.
    void collapseForDialog();

    App& app_;
    DialogHost dialogs_{*this};
    std::vector<Button*> bars_;
    Drawer sol_;
    Drawer mp_;
    Drawer ident_;
    Group& namesAndIcons_;
    Panel open_ = Panel::None;
    Ref<Confetti> confettiObj_;
    Ref<Button> qvmbar_;
    bool offersBoardGame_ = false;
};

}  // namespace glyphspin
