/*
 * Drives the game by touches and waits, and checks the screen after each of them. Taps, drags and
 * waits end in made(), which takes a new Sight, passes it to the listener and throws on a
 * contradiction. The methods that look for a way, such as reachPlay() and playWord(), are built
 * from those inputs and look again after each one, since a Sight holds pointers that are good only
 * until the next touch or frame. The functions at the end compare the files of a folder before and
 * after a launch.
 */
#include "monkey/watchedGame.h"

#include <fmt/core.h>

#include <stdexcept>

#include "board/tracingBoard.h"
#include "controls/ui.h"
#include "monkey/adviser.h"
#include "state/app.h"
#include "state/textUtils.h"

namespace glyphspin::test {
namespace {

// Measured on the platform's own clock, so it limits the time that passes in the game and not the
// time that the test takes.
constexpr Millis patience = 30000;
/// After this long, another tap makes no double tap.
constexpr Millis betweenTaps = 320;

/// Without those that every launch may set.
std::vector<std::string> lastingPreferences(const std::string& file) {
    std::vector<std::string> entries = split(file, '|');
    std::erase_if(entries, [](const std::string& entry) {
        return entry.starts_with(pref::numberTimesOpened.name) || entry.starts_with(pref::firstPlayDate.name);
    });
    return entries;
}

}  // namespace

void WatchedGame::made(std::string_view input) {
    // A server's answer always comes with the next frame, so that a run can be repeated.
    platform.workers().waitAtMost(std::chrono::seconds(5));
    const Sight now = sight();
    // The listener comes before the check, so that it also hears of the input that brings a
    // contradiction about.
    if (onInput) onInput(input, now);
    if (const auto contradiction = contradictionIn(now, app())) throw std::runtime_error(*contradiction);
}

void WatchedGame::tapAt(Point point) {
    tap(point);
    made(fmt::format("tap {:.0f} {:.0f}", point.x, point.y));
}

void WatchedGame::swipe(Point from, Point to, Millis time) {
    drag(from, to, time);
    made(fmt::format("drag {:.0f} {:.0f} to {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
}

void WatchedGame::pass(Millis time) {
    constexpr Millis slowFrame = 250;
    constexpr Millis smoothEnd = 1000;
    Millis left = time;
    // A wait of 1600 runs three frames of 250, which leaves 850 for wait(). A wait of 1000 or less
    // goes to wait() whole.
    for (; left > smoothEnd; left -= slowFrame) platform.runFrame(slowFrame);
    wait(left);
    made(fmt::format("wait {}", time));
}

bool WatchedGame::tapAnyOf(std::initializer_list<std::string_view> ids) {
    // One look serves the whole list, because nothing is touched until a button is found. The
    // order of the ids is therefore their order of preference.
    const Sight now = sight();
    for (const std::string_view id : ids) {
        const ButtonBase* target = now.button(id);
        if (!target) continue;
        const std::string input = "tap " + std::string(id);
        tap(target->stageBounds().centre());
        made(input);
        return true;
    }
    return false;
}

// Looks anew at each call, so the answer follows a board that has been panned or scaled since.
// There must be a board, as the pointer is not checked.
Point WatchedGame::centreOf(Square square) {
    const LetterBoardBase& board = *sight().board;
    return board.toStage(board.boxOf(square).centre());
}

void WatchedGame::reachPlay(const GameChoice& choice) {
    const std::string_view drawer = isBoardGame(choice.gameName) ? "mpbar" : "solbar";
    // Each round makes one move and then lets 400 pass, so that its effect can show before the
    // next look. An alert is dealt with before any button, and the centre of the screen is tapped
    // only when none of the listed buttons is on.
    for (const Millis deadline = platform.now() + patience; !sight().boardOn(); pass(400)) {
        if (platform.now() > deadline) throw std::runtime_error("found no way to " + std::string(choice.id));
        if (const Alert* alert = platform.alerts().showing()) {
            platform.alerts().choose(static_cast<int>(alert->buttons.size()));
        } else if (!tapAnyOf({choice.id, drawer, "resumeBtn", "okBtn", "playpuzzBtn", "beginNewBtn",
                              "continueBtn", "playagainBtnt", "cancelBtn", "closeBtn", "homeBtn"})) {
            tapAt(platform.device.screen().centre());
        }
    }
}

// Makes at most six attempts, each starting from a new look, and gives up when the board goes or
// an alert shows. Layouts with another grid than boardGrid need no moving and succeed at once.
bool WatchedGame::bringIntoView(Square target) {
    constexpr Box window = constants::letterboard::stagepospt;
    for (int attempt = 0; attempt < 6; ++attempt) {
        const Sight now = sight();
        if (!now.boardOn() || platform.alerts().showing()) return false;
        if (now.board->layout().grid != boardGrid) return true;

        const Box view = platform.stage().stageTransform()(window);
        const Point away = centreOf(target) - view.centre();
        if (!now.board->listening()) {
            pass(betweenTaps);
        } else if (now.board->scale() < 1) {
            // The pause after this tap keeps the next one from making a double tap with it. The
            // next attempt sees what the tap did to the scale.
            tapAt(centreOf(target));
            pass(betweenTaps);
        } else if (view.contains(centreOf(target))) {
            // A tap near the edge pans the board; a square still gliding would be missed.
            const Point before = centreOf(target);
            pass(50);
            if (returnDist(centreOf(target) - before) < 0.5F) return true;
        } else {
            // The drag is 140 long whatever the distance: a target 300 to the right of the centre
            // gives a drag of 140 to the left. The division is sound because a target at the
            // centre would have been in view.
            swipe(view.centre(), view.centre() - away * (140 / returnDist(away)), 100);
        }
    }
    return false;
}

bool WatchedGame::playWord(const std::function<void()>& beforeLastTouch) {
    pass(betweenTaps);
    const Sight now = sight();
    if (!now.boardOn()) return false;
    const Squares squares = adviseWord(app(), *now.board);
    if (squares.empty()) return false;

    const auto* tracing = dynamic_cast<const TracingBoard*>(now.board);
    if (!tracing) {
        // Here a single drag from the first square to the last enters the word, so it is also the
        // last touch.
        beforeLastTouch();
        swipe(centreOf(squares.front()), centreOf(squares.back()), 100);
        return true;
    }
    // Without an enter button, the tap on the last square enters the word, and beforeLastTouch has
    // to come before that tap.
    const bool entersItself = !now.button("enterBtn");
    if (!tracing->trace().empty()) tapAnyOf({"clearBtn"});
    for (const Square next : squares) {
        // This may tap and drag on its own account, so it has to come before beforeLastTouch, or
        // more touches would follow the call.
        if (!bringIntoView(next)) return false;
        if (entersItself && next == squares.back()) beforeLastTouch();
        tapAt(centreOf(next));
    }
    if (entersItself) return true;
    beforeLastTouch();
    return tapAnyOf({"enterBtn"});
}

bool WatchedGame::anyButtonResponds() {
    return std::ranges::any_of(sight().buttons, [this](const ButtonBase* button) {
        // The press is cancelled rather than released, after reading whether the button took the
        // focus. These touches do not go through made().
        down(button->stageBounds().centre());
        const bool pressed = button->hasFocus();
        cancel();
        return pressed;
    });
}

void WatchedGame::expectResponse() {
    for (const Millis deadline = platform.now() + patience; platform.now() < deadline; pass(500)) {
        if (platform.alerts().showing() || anyButtonResponds()) return;
        tapAt(platform.device.screen().centre());
    }
    throw std::runtime_error("nothing responds");
}

Files filesIn(const std::filesystem::path& folder) {
    Files files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files[entry.path().filename()] = readFile(entry).text.value();
    return files;
}

std::string fileRepaired(const Files& beforeLaunch, const Files& afterLaunch) {
    // Goes by the files that were there before, so a new file is no repair, while one that has
    // vanished makes at() throw. Of several changed files, the first by name is returned.
    for (const auto& [name, text] : beforeLaunch) {
        if (name.ends_with(".tmp")) continue;
        const std::string& later = afterLaunch.at(name);
        if (name.starts_with("gly_pref") ? lastingPreferences(text) != lastingPreferences(later)
                                         : text != later)
            return name;
    }
    return {};
}

}  // namespace glyphspin::test
