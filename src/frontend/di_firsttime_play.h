#pragma once

#include <cstddef>

#include "platform/picture.h"
#include "platform/sceneManager.h"

namespace glyphspin {

class App;

/// Before the first game: two words are traced on a small board, over and over, until OK is pressed.
class FirstTimePlay : public Scene {
public:
    explicit FirstTimePlay(App& app);

private:
    /// Shows a step, counted from 0, and sets the timer for the next.
    void setAnimationGraphics(std::size_t arrayPos);

    App& app_;
    Ref<Picture> animation_;
    Ref<Picture> caption_;
};

}  // namespace glyphspin
