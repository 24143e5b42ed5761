#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "platform/alerts.h"
#include "platform/assets.h"
#include "platform/device.h"
#include "platform/displayObject.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/sceneManager.h"
#include "platform/touchRouter.h"
#include "platform/workers.h"

namespace glyphspin {

class TextField;

enum class SystemEvent { ApplicationStart, ApplicationSuspend, ApplicationResume, ApplicationExit };

struct LiveCounts {
    int objects = 0;
    int timers = 0;
    int tweens = 0;
    int listeners = 0;

    friend bool operator==(LiveCounts, LiveCounts) = default;
};

/// Everything the game takes from the machine: the screen, touch, time, chance, sound and files.
class Platform {
public:
    struct Options {
        std::filesystem::path documents;
        std::filesystem::path resources;
        std::uint64_t seed = 1;
    };

    /// Holds the documents folder until it ends, unless another copy of the game holds it already.
    Platform(Backend& backend, const Options& options);

    const Device device;
    const Folder documents;
    const Folder resources;
    Random random;
    Assets assets;

    /// The root of everything the game shows. It turns about the centre of the screen, and holds the
    /// live scene behind whatever else is added to it.
    Group& stage() { return stage_; }
    SceneManager& scenes() { return scenes_; }
    Alerts& alerts() { return alerts_; }
    Workers& workers() { return workers_; }
    Audio& audio() { return backend_.audio(); }
    Graphics& graphics() { return backend_.graphics(); }

    /// The game's clock, which stands while the application is suspended.
    Millis now() const { return static_cast<Millis>(clock_); }
    LocalTime localTime() const { return backend_.localTime(); }
    bool reachesInternet() const { return backend_.reachesInternet(); }

    /// Opens an http or https address in the browser, and refuses any other. `onFailure` is told, during a
    /// later frame and only while `owner` stays, when the browser could not show the page.
    bool openURL(DisplayObject& owner, const std::string& address, Action onFailure);
    /// Writes what the object shows, on white, as a JPEG file of the documents.
    [[nodiscard]] bool captureJpeg(const DisplayObject& object, std::string_view name);
    /// Throws FolderInUse while another copy of the game holds the documents. Whatever writes there asks
    /// first, so that such a copy can still show why it cannot play.
    void requireDocuments() const { documentsHold_.require(); }
    /// Whether this copy holds the documents, and so alone may delete what is there. One that could take no
    /// lock plays on without.
    [[nodiscard]] bool holdsDocuments() const { return documentsHold_.held(); }
    /// Gives the keyboard to a field, or with null closes it.
    void setKeyboardFocus(TextField* field);
    TextField* keyboardFocus() const;
    /// Sets the one listener of the system's events.
    void onSystemEvent(std::function<void(SystemEvent)> listener) { systemListener_ = std::move(listener); }
    /// Ends the touch under way, if there is one, as cancelled.
    void cancelTouch() { touches_.cancel(stage()); }

    // The rest is for the loop that runs the game.

    /// `time` is the event's own, on any clock that runs in milliseconds.
    void touch(TouchPhase phase, Point point, Millis time);
    void wheel(Point point, float distance);
    void typeText(std::string_view text);
    void pressKey(Key key);
    void sendSystemEvent(SystemEvent event);
    /// Moves the clock on, runs what is due, changes the scene if asked and frees what was removed.
    void runFrame(double elapsedMillis);

    /// Whether anything goes on without an event: a timer, tween or frame listener, a touch, the keyboard, a
    /// change of scene, work off the thread such as a network reply, or objects waiting to be freed. While
    /// nothing does, the loop may wait for the next event.
    bool needsFrames() const;
    void requestRedraw() { needsRedraw_ = true; }
    /// Whether anything has changed since the last `takeDrawList`.
    bool needsRedraw() const { return needsRedraw_; }
    DrawList takeDrawList();
    /// Pixels per content unit at which the screen fits the display now.
    float displayScale() const;
    LiveCounts liveCounts() const;

private:
    friend class DisplayObject;

    Group& touchRoot() { return alerts().showing() ? alertLayer_ : stage(); }

    Backend& backend_;
    FolderHold documentsHold_;
    double clock_ = 0;
    bool suspended_ = false;
    bool needsRedraw_ = true;
    bool keyboardOpen_ = false;
    int liveObjects_ = 0;
    std::function<void(SystemEvent)> systemListener_;
    Scheduler scheduler_;
    Workers workers_;
    TouchRouter touches_;
    Ref<TextField> keyboardFocus_;
    std::vector<std::unique_ptr<DisplayObject>> removed_;

    Group root_;
    Group& stage_;
    Group& coverLayer_;
    Group& alertLayer_;
    SceneManager scenes_;
    Alerts alerts_;
};

}  // namespace glyphspin
