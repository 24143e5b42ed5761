#pragma once

#include <array>
#include <string>

#include "frontend/waitingScene.h"

namespace glyphspin {

/// The pre-game screen: says what is about to be played and by whom, and moves on by itself. For the mini
/// collection it shows the sponsor instead, and waits for its play button.
class TransScreen : public WaitingScene {
public:
    explicit TransScreen(App& app);

private:
    void addSponsorPanel();
    void placeLogo();
    void buildText(const std::array<std::string, 4>& lines, const std::string& closingLine);
    void gotoActualGame();

    /// Everything in front of the background, which stands lower on a tall screen.
    Group& content_;
};

}  // namespace glyphspin
