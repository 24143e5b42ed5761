/*
 * Opens the window and runs the game in it, joining SDL's events, display and sound to a Platform.
 * `run` gives `runLoop` a Host, through which the loop waits, handles events, draws and reads the
 * closed and suspended flags. Window events change those flags or ask for a redraw, while other
 * events go to the Input with a transform into content units. SDL's video has to be up before the
 * window, and the window before its renderer.
 */
#include "platform/sdl/window.h"

#include <stdexcept>
#include <thread>

#include "platform/browser.h"
#include "platform/loop.h"
#include "platform/sdl/input.h"
#include "platform/sdl/sdlAudio.h"
#include "platform/sdl/sdlGraphics.h"
#include "platform/sdl/surfaces.h"

namespace glyphspin::sdl {
namespace {

// Reads SDL's last error, so call it before another SDL call can replace the message.
[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// The video system, for as long as this lives.
struct Video {
    Video() {
        // Finger and mouse each make their own touches, and neither makes the other's.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // The click that brings the window into focus also reaches the game, rather than being
        // used up.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("no display");
        // With no display SDL falls back on a window that nobody can see.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        // A hidden driver is accepted when SDL_VIDEODRIVER is set, since it was then asked for.
        if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
            // The destructor does not run for a constructor that throws, so SDL is shut down by
            // hand.
            SDL_Quit();
            throw std::runtime_error("no display to open a window on");
        }
    }
    ~Video() { SDL_Quit(); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

Size sizeForDesktop() {
    constexpr int titleBar = 48;
    // The size to reckon with if SDL cannot tell the usable area.
    SDL_Rect desktop{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // The smallest of the three limits wins, and is then rounded down to a quarter. A fit of 1.37
    // gives 1.25, and one of 0.3 is raised to 0.5.
    const float scale = std::min({2.0F, static_cast<float>(desktop.w) / contentWidth,
                                  static_cast<float>(desktop.h - titleBar) / contentHeight});
    // In quarters, so that the layout falls on whole pixels as often as it can.
    const float even = std::max(0.5F, std::floor(scale * 4) / 4);
    return {contentWidth * even, contentHeight * even};
}

Window makeWindow(const GameWindow::Options& options) {
    const Size size = options.size.value_or(sizeForDesktop());
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    Window window(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(size.width), static_cast<int>(size.height), flags));
    if (!window) fail("cannot open a window");
    SDL_SetWindowMinimumSize(window.get(), 160, 240);
    return window;
}

Renderer makeRenderer(SDL_Window* window) {
    Renderer renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE));
    // Drawing in software is the fallback when SDL finds no renderer with both vsync and render
    // targets.
    if (!renderer) renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    if (!renderer) fail("cannot draw in the window");
    return renderer;
}

class SdlWindow : public GameWindow {
public:
    explicit SdlWindow(const Options& options)
        : icon_(options.icon), window_(makeWindow(options)), graphics_(makeRenderer(window_.get())) {
        // SDL can start with text input on. Here it stays off until `wantKeyboard(true)`.
        SDL_StopTextInput();
    }

    void run(Platform& platform) override {
        if (const auto icon = platform.assets.picture(icon_)) {
            // SDL makes its own copy of the icon, so the borrowed surface can go at the end of the
            // line.
            SDL_SetWindowIcon(window_.get(), surfaceOver(icon->pixels()).get());
        }
        Input input(platform);
        platform.sendSystemEvent(SystemEvent::ApplicationStart);
        Host host(*this, platform, input);
        runLoop(platform, host);
        platform.sendSystemEvent(SystemEvent::ApplicationExit);
    }

    void close() override { closed_ = true; }

    Graphics& graphics() override { return graphics_; }
    Audio& audio() override { return audio_; }
    LocalTime localTime() const override { return systemLocalTime(); }
    void wantKeyboard(bool wanted) override { wanted ? SDL_StartTextInput() : SDL_StopTextInput(); }
    bool reachesInternet() const override { return true; }

    // At least 1 by 1, even when SDL reports nothing or zero.
    Size pixelSize() const override {
        int width = 1;
        int height = 1;
        SDL_GetRendererOutputSize(graphics_.renderer(), &width, &height);
        return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
    }

    BrowserVerdict openBrowser(const std::string& address) override {
        return startOpener("xdg-open", address);
    }

private:
    void draw(Platform& platform) {
        // The frame is shown either way. When a picture lacked its smooth copy another frame is
        // requested, so that a scene at rest still gets to look its best.
        if (!graphics_.painter().drawFrame(platform.takeDrawList(), platform.device.screen()))
            platform.requestRedraw();
        SDL_RenderPresent(graphics_.renderer());
    }

    void handle(const SDL_Event& event, Platform& platform, Input& input) {
        if (event.type == SDL_QUIT) closed_ = true;
        if (event.type == SDL_WINDOWEVENT) return windowChanged(event.window, platform, input);

        int width = 1;
        int height = 1;
        SDL_GetWindowSize(window_.get(), &width, &height);
        const Size window{static_cast<float>(width), static_cast<float>(height)};
        // Events come in window coordinates, but the painter's view is in output pixels. If a
        // window 800 wide has 1600 pixels, the density is 2: x = 100 first becomes pixel 200, and
        // the inverse view then takes that to content units.
        const float density = pixelSize().width / window.width;
        const Transform toContent = graphics_.painter().viewOf(platform.device.screen()).inverse() *
                                    Transform::scaling(density, density);
        input.handle(event, toContent, window);
    }

    void windowChanged(const SDL_WindowEvent& event, Platform& platform, Input& input) {
        if (event.event == SDL_WINDOWEVENT_EXPOSED || event.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            platform.requestRedraw();
        }
        const bool away = SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
        // Once the window is hidden or out of focus, the release of something held down may never
        // arrive here.
        if (away || event.event == SDL_WINDOWEVENT_FOCUS_LOST) input.drop();
        // Many window events leave this state as it was. Only a change goes further, so suspend
        // and resume alternate, beginning with a suspend.
        if (std::exchange(suspended_, away) == away) return;
        platform.sendSystemEvent(away ? SystemEvent::ApplicationSuspend : SystemEvent::ApplicationResume);
        platform.requestRedraw();
    }

    // Lets the loop reach the window's private state. It holds only references, so it must not
    // outlive the `run` that made it.
    class Host : public LoopHost {
    public:
        Host(SdlWindow& window, Platform& platform, Input& input)
            : window_(window), platform_(platform), input_(input) {}

        bool closed() const override { return window_.closed_; }
        bool suspended() const override { return window_.suspended_; }
        // With null SDL leaves the event in the queue, where `handleEvents` then finds it.
        void waitForEvent() override { SDL_WaitEvent(nullptr); }
        void handleEvents() override {
            SDL_Event event;
            while (SDL_PollEvent(&event)) window_.handle(event, platform_, input_);
        }
        void draw() override { window_.draw(platform_); }
        Clock::time_point now() const override { return Clock::now(); }
        void sleepUntil(Clock::time_point time) override { std::this_thread::sleep_until(time); }

    private:
        SdlWindow& window_;
        Platform& platform_;
        Input& input_;
    };

    std::string icon_;
    bool closed_ = false;
    bool suspended_ = false;
    // The order of these members matters. Video starts SDL before the window, renderer and sound
    // are made, and as members go in reverse, SDL_Quit comes after all of them are released.
    Video video_;
    Window window_;
    SdlGraphics graphics_;
    MixerAudio audio_;
};

}  // namespace
}  // namespace glyphspin::sdl

std::unique_ptr<glyphspin::GameWindow> glyphspin::GameWindow::open(const Options& options) {
    return std::make_unique<sdl::SdlWindow>(options);
}
