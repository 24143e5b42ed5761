/*
 * Keeps a board's overlays in step with the instruction page on show. The pager reports each
 * arrival, and layers are then added or taken off one by one, so swiping back undoes what swiping
 * forward drew. OK changes to the Challenge game and empties both groups.
 */
#include "frontend/di_firstchallenge.h"

#include "controls/picturePages.h"
#include "controls/ui.h"
#include "platform/picture.h"
#include "platform/platform.h"
#include "platform/shapes.h"
#include "state/app.h"
#include "state/constants/screen.h"
#include "state/sceneNames.h"
#include "state/teachingPictures.h"

namespace glyphspin {
namespace {

using namespace constants::firsttime;

/// Shows the finished game. The pages after it start again from the bare board.
constexpr int previewPage = 2;
constexpr int firstWordPage = 4;

}  // namespace

FirstChallenge::FirstChallenge(App& app) : Scene(app.platform), pages_(add<Group>()), board_(add<Group>()) {
    add<Picture>(ft_challenge_bkggfx, constants::bgpoint).toBack();
    if (app.Constants.isIPhone5) add<Rect>(constants::bgpoint_ip5, ft_challenge_bandcolor).toBack();

    SwipePager& pager =
        addPicturePages(app, pages_, constants::dialogue::firstchallengepositions, firstChallengePictures());
    pager.onArrival([this, &pager] { setAnimationGraphics(pager.pageShowing()); });
    add<Button>(app, "okBtn", ft_instruct_okbtngfx, ft_instruct_okbtnpt, [this] { leave(); });

    const Box board = ft_challenge_boardpoint;
    board_.setPosition(board.topLeft());
    board_.add<Picture>(ft_challenge_boardgfx, Box{0, 0, board.width, board.height});
    setAnimationGraphics(1);
    app.sounds.play(Sound::togametrans);
}

void FirstChallenge::setAnimationGraphics(int page) {
    // Leaves as many layers as the page number: from page 5 to 3, layers 5 and 4 go; from 3 to 5
    // they are built in order.
    for (; std::ssize(layers_) > page; layers_.pop_back()) layers_.back()->remove();
    while (std::ssize(layers_) < page) addLayer(static_cast<int>(layers_.size()) + 1);
    // The finished game would otherwise show beneath the later pages. Its layer is hidden rather
    // than dropped, which keeps layer n at index n - 1.
    if (page >= previewPage) layers_[previewPage - 1]->setVisible(page == previewPage);
}

void FirstChallenge::addLayer(int page) {
    Group& layer = *layers_.emplace_back(&board_.add<Group>());
    const auto lay = [&](const PictureSeries& series, int ofPage) {
        layer.add<Picture>(overlayPicture(series, ofPage), series.box);
    };
    // Page 1 passes none of these tests but still gets its empty layer, so the count stays equal
    // to the page.
    if (page == previewPage) {
        lay(ft_challenge_lrpoint, lastLeftRightPage);
        lay(ft_challenge_tbpoint, lastTopBottomPage);
    }
    if (page > previewPage) lay(ft_challenge_toppoint, page);
    if (page >= firstWordPage) lay(boardOverlays(page), page);
}

void FirstChallenge::leave() {
    // The crossfade starts from a still that is taken here, so the pictures can go at once.
    platform().scenes().changeScene(scene::gamescreenchallenge);
    pages_.removeChildren();
    board_.removeChildren();
    // These pointers refer to children of board_, which have just been removed.
    layers_.clear();
}

}  // namespace glyphspin
