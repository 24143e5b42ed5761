/*
 * Ties the game to its backend and drives each frame. Touches and keys go to the alerts while one
 * is showing, and otherwise to the stage or the focused field; a scene about to be left gets no
 * more touches. runFrame steps timers, worker replies, scene changes and alerts in a fixed order,
 * and takeDrawList hands over what is to be drawn.
 */
#include "platform/platform.h"

#include "platform/console.h"
#include "platform/textField.h"

namespace glyphspin {

// Members are built in the order of the header. root_ comes after the scheduler, the touch router
// and removed_, so these still exist while the tree of objects is torn down.
Platform::Platform(Backend& backend, const Options& options)
    : device(Device::detect(backend.pixelSize())),
      documents(options.documents),
      resources(options.resources),
      random(options.seed),
      assets(backend, resources),
      backend_(backend),
      documentsHold_(options.documents),
      root_(*this),
      stage_(root_.add<Group>()),
      coverLayer_(root_.add<Group>()),
      alertLayer_(root_.add<Group>()),
      scenes_(stage_.add<Group>(), coverLayer_),
      alerts_(alertLayer_) {
    stage_.setReferencePoint(device.screen().centre());
    assets.setDisplayScale(displayScale());
}

// The browser is asked on the calling thread, and only the wait for its verdict goes to a worker.
// True means that the attempt was made, not that the page was shown. Spaces and control characters
// are refused; bytes above 127 pass, because they are compared as unsigned.
bool Platform::openURL(DisplayObject& owner, const std::string& address, Action onFailure) {
    const bool web = address.starts_with("http://") || address.starts_with("https://");
    if (!web || std::ranges::any_of(address, [](unsigned char c) { return c <= ' '; })) {
        console("PROBLEM not a web address: " + address);
        return false;
    }
    // The opener tells of a failure only when it ends, which the frame loop must not wait for.
    workers_.run(
        owner,
        [verdict = backend_.openBrowser(address)](const std::stop_token& stop) { return verdict(stop); },
        [onFailure = std::move(onFailure)](bool shown) {
            if (!shown && onFailure) onFailure();
        });
    return true;
}

bool Platform::captureJpeg(const DisplayObject& object, std::string_view name) {
    const Box area = object.bounds();
    if (area.empty()) return false;
    const std::string jpeg =
        graphics().encodeJpeg(graphics().render(object.drawList(), area, crispScale, white));
    return !jpeg.empty() && documents.replace(name, jpeg);
}

void Platform::setKeyboardFocus(TextField* field) {
    if (field == keyboardFocus()) return;
    const Ref<TextField> next = field ? Ref(*field) : Ref<TextField>();
    // The focus is emptied before the old field hears of it, so a callback that asks for the focus
    // sees none.
    if (const Ref<TextField> previous = std::exchange(keyboardFocus_, {})) previous->editingEnded();
    // The field that was left may have removed the next one, or moved the keyboard itself.
    if (!next || keyboardFocus_) return;
    keyboardFocus_ = next;
    next->editingBegan();
}

TextField* Platform::keyboardFocus() const {
    return keyboardFocus_.get();
}

void Platform::touch(TouchPhase phase, Point point, Millis time) {
    if (scenes_.isLeaving()) return cancelTouch();
    // Only the start has to lie on the screen, so a drag that runs off its edge goes on to its
    // end.
    if (phase == TouchPhase::Began && !device.screen().contains(point)) return;
    touches_.route(touchRoot(), phase, point, time);
}

void Platform::wheel(Point point, float distance) {
    if (!scenes_.isLeaving()) touches_.wheel(touchRoot(), point, distance);
}

void Platform::typeText(std::string_view text) {
    if (keyboardFocus_ && !alerts_.showing()) keyboardFocus_->type(text);
}

void Platform::pressKey(Key key) {
    if (alerts_.showing()) return alerts_.pressKey(key);
    if (keyboardFocus_) keyboardFocus_->pressKey(key);
}

void Platform::sendSystemEvent(SystemEvent event) {
    suspended_ = event == SystemEvent::ApplicationSuspend;
    if (suspended_) cancelTouch();
    // Called through a copy, so the listener may set another in its place while it runs.
    if (const auto listener = systemListener_) listener(event);
}

void Platform::runFrame(double elapsedMillis) {
    if (suspended_) return;
    clock_ += elapsedMillis;
    // Timers and worker replies come before the scene change, so a scene they ask for is entered
    // in the same frame. Removed objects are freed last, when none of these callbacks is still
    // running.
    scheduler_.runFrame();
    workers_.deliver();
    scenes_.applyQueuedChange();
    alerts_.update();
    if (std::exchange(keyboardOpen_, keyboardFocus() != nullptr) != keyboardOpen_)
        backend_.wantKeyboard(keyboardOpen_);
    removed_.clear();
}

bool Platform::needsFrames() const {
    // The keyboard is told of its field only during a frame, so one is owed until it agrees.
    const bool keyboard = keyboardFocus() != nullptr || keyboardOpen_;
    return !scheduler_.idle() || !workers_.idle() || touches_.touching() || keyboard ||
           scenes_.isChanging() || !removed_.empty();
}

DrawList Platform::takeDrawList() {
    assets.setDisplayScale(displayScale());
    needsRedraw_ = false;
    DrawList list;
    // Layer by layer, so that the stage's widgets stay under the crossfade and the alerts.
    for (const auto& layer : root_.children()) {
        for (DrawItem& item : layer->drawList({.clip = device.screen()})) list.push_back(std::move(item));
    }
    return list;
}

float Platform::displayScale() const {
    const Size pixels = backend_.pixelSize();
    // The tighter side decides: a screen of 320 by 480 on 640 by 1136 pixels gives min(2, 2.37) =
    // 2.
    return std::min(pixels.width / device.screen().width, pixels.height / device.screen().height);
}

LiveCounts Platform::liveCounts() const {
    using Kind = Scheduler::Kind;
    return {liveObjects_, scheduler_.count(Kind::Timer), scheduler_.count(Kind::Tween),
            scheduler_.count(Kind::Listener)};
}

}  // namespace glyphspin
