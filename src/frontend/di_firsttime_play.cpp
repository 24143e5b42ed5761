/*
 * Plays a looping lesson from a table of steps, which gives the trace picture, caption, time and
 * sound. Showing a step sets the timer for the next, so the constructor starts the loop with step
 * 0, and OK ends it by changing scene.
 */
#include "frontend/di_firsttime_play.h"

#include <array>
#include <optional>

#include "controls/ui.h"
#include "frontend/firstTime.h"
#include "platform/platform.h"
#include "state/app.h"
#include "state/constants/screen.h"
#include "state/teachingPictures.h"

namespace glyphspin {
namespace {

using namespace constants::firsttime;

struct Step {
    /// None shows the bare board, in silence.
    std::optional<int> animNum;
    int textNum;
    Millis time = 800;
    Sound sound = Sound::tick_light;
};

// clang-format off
constexpr std::array<Step, 16> steps{{
    {{}, 1, 1000},
    {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1},
    {6, 2, 2500, Sound::wordmade_5},
    {{}, 3},
    {7, 3}, {8, 3}, {9, 3}, {10, 3}, {11, 3}, {12, 3}, {13, 3},
    {14, 4, 2500, Sound::wordmade_7},
}};
// clang-format on

}  // namespace

FirstTimePlay::FirstTimePlay(App& app) : Scene(app.platform), app_(app) {
    add<Picture>(ft_instruct_bkggfx, constants::bgpoint_ip5);
    add<Button>(app, "okBtn", ft_instruct_okbtngfx, ft_instruct_okbtnpt,
                [this] { platform().scenes().changeScene(sceneOfActualGame(app_)); });
    caption_ = add<Picture>(stepPicture(ft_instruct_txtpoint, steps[0].textNum), ft_instruct_txtpoint.box);
    setAnimationGraphics(0);
    app.sounds.play(Sound::togametrans);
}

void FirstTimePlay::setAnimationGraphics(std::size_t arrayPos) {
    const Step& step = steps[arrayPos];
    animation_.remove();
    // The old picture is already gone here, so a step without one leaves the board bare.
    if (step.animNum) {
        animation_ =
            add<Picture>(stepPicture(ft_instruct_animpoint, *step.animNum), ft_instruct_animpoint.box);
        app_.sounds.play(step.sound);
    }
    caption_->setName(stepPicture(ft_instruct_txtpoint, step.textNum));
    // The new animation picture was added after the caption and would cover it.
    caption_->toFront();
    // After position 15 the remainder is 0, so the steps start again; one round takes 16,400 ms.
    after(step.time, [this, arrayPos] { setAnimationGraphics((arrayPos + 1) % steps.size()); });
}

}  // namespace glyphspin
