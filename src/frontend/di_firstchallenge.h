#pragma once

#include <vector>

#include "platform/sceneManager.h"

namespace glyphspin {

class App;

/// Before the first Challenge: pages to swipe through, under a board on which a whole game is played.
class FirstChallenge : public Scene {
public:
    explicit FirstChallenge(App& app);

private:
    /// Brings the overlays in line with a page.
    void setAnimationGraphics(int page);
    void addLayer(int page);
    void leave();

    Group& pages_;
    Group& board_;
    /// The overlays, in one layer for each page up to the one that shows.
    std::vector<Group*> layers_;
};

}  // namespace glyphspin
