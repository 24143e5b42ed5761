// The real game on the software renderer at 640 x 1136. Every time is also given in floors: the time to
// clear the screen and blend one picture over it, which lets machines be compared.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <chrono>
#include <cstdio>
#include <fstream>

#include "board/cleanDeal.h"
#include "board/letterBoardBase.h"
#include "state/app.h"
#include "state/gameChoices.h"
#include "state/sceneNames.h"
#include "support/folders.h"
#include "support/harness.h"

namespace glyphspin::test {
namespace {

using Times = std::vector<double>;

// Sorts its own copy, so the caller's order survives. An even count gives the upper of the two
// middle values: 240 times give index 120, the 121st smallest. An empty list makes `at` throw.
double median(Times times) {
    std::ranges::sort(times);
    return times.at(times.size() / 2);
}

// Searches depth first and returns the first match, or null when there is none. The group passed
// in is not tested itself, just what lies below it.
template <class T>
T* findIn(const Group& group) {
    for (Group* child : group.childrenOf<Group>()) {
        if (T* found = dynamic_cast<T*>(child); found || (found = findIn<T>(*child))) return found;
    }
    return nullptr;
}

class Player : public Game {
public:
    // Returns once the solo button is there, so the benchmarks start from the screen that holds
    // it.
    Player() : Game({.size = tallScreen}) {
        app().prefObject.changeFirstInstructGlobal(false);
        waitForButton("solbar");
    }

    void pressWhenReady(std::string_view id) {
        waitForButton(id);
        screenshot();
        press(id);
    }

    // The prefix picks the menu that has to be opened first: "mps2Btn" goes through "mpbar", while
    // "ws_frenzyBtn" goes through "solbar".
    void choose(std::string_view gameButton) {
        pressWhenReady(gameButton.starts_with("mp") ? "mpbar" : "solbar");
        pressWhenReady(gameButton);
    }

    void play(std::string_view gameButton) {
        choose(gameButton);
        // A timed board game asks for the minutes before it deals, so without this press the wait
        // for the board would not end. The mode is read after the choice that sets it.
        if (isTimed(app().GBL.gamemode)) pressWhenReady("beginNewBtn");
        waitForBoard();
    }

    // Also called just to move the game on, with the times thrown away.
    Times timeFrames(int count) {
        Times times(count);
        for (double& time : times) time = timeFrame();
        return times;
    }

    /// What `ask` does and the next two frames, in which a scene or a dialog is made and first drawn.
    template <class Ask>
    double timeBuilding(Ask ask) {
        // Taken before the clock starts, so its cost stays out of the result.
        screenshot();
        const auto began = std::chrono::steady_clock::now();
        ask();
        timeFrames(2);
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    }

    // The wait lies outside the measured span; the tap and the frames after it lie inside.
    double timeOpening(std::string_view id) {
        waitForButton(id);
        return timeBuilding([&] { tap(button(id).box.centre()); });
    }

    void report(benchmark::State& state, double milliseconds, double targetFloors) {
        // Measured anew at each report, so the ratio compares work and floor on the same machine
        // in the same run. With a floor of 4 ms, 12 ms count as 3 floors.
        const double floor = timeFloor();
        // The library takes seconds.
        state.SetIterationTime(milliseconds / 1000);
        // Replaces the whole set of counters, so a counter set before this call is lost. The
        // target is shown beside the result and is not enforced.
        state.counters = {{"floor_ms", floor}, {"floors", milliseconds / floor}, {"target", targetFloors}};
    }
};

/// Keeps the slowest of several things, and its name.
struct Slowest {
    double time = 0;
    std::string name;

    void note(std::string_view what, double milliseconds) {
        // On a tie the earlier one keeps its place.
        if (milliseconds > time) *this = {milliseconds, std::string(what)};
    }
};

void boardWith100Chips(benchmark::State& state) {
    for ([[maybe_unused]] auto once : state) {
        Player game;
        game.play("mp3Btn");
        auto& board = *findIn<LetterBoardBase>(game.platform.stage());
        // Integer division spreads the chips in steps of two and three squares, so no square is
        // used twice: chips 0, 1, 2 and 3 go to squares 1, 3, 6 and 8, and chip 99 to 248. The
        // three players take turns.
        for (int chip = 0; chip < 100; ++chip)
            board.placeChips({boardGrid.squareAt(1 + chip * 5 / 2)}, allPlayers[chip % 3]);
        game.report(state, median(game.timeFrames(240)), 3);
    }
}

void sixteenCardsFlying(benchmark::State& state) {
    for ([[maybe_unused]] auto once : state) {
        Player game;
        // `play` would wait until the board is ready, and by then the cards have landed.
        game.choose("mp2Btn");
        game.waitForScene(scene::gamescreen);
        // The last card sets off, and the first lands, about a second into the deal.
        game.wait(400);
        game.report(state, median(game.timeFrames(40)), 7);
    }
}

void slowestSceneToBuild(benchmark::State& state) {
    for ([[maybe_unused]] auto once : state) {
        Player game;
        Slowest slowest;
        // The pause after the measurement gives a scene time to settle before the next one is
        // timed. The label is the scene's name, so it does not tell which game choice was set.
        const auto visit = [&](std::string_view name) {
            slowest.note(name, game.timeBuilding([&] { game.platform.scenes().changeScene(name); }));
            game.wait(500);
        };
        using namespace scene;
        for (const std::string_view name :
             {di_firsttime_play, di_firstchallenge, transToLanding, landingscreen})
            visit(name);
        for (const GameChoice& choice : gameChoices) {
            // These scenes are entered directly and not through a button, so the mode and subtype
            // have to be set by hand before the scenes are built.
            game.app().GBL.gamemode = choice.gameName;
            game.app().GBL.gamesubtype = choice.subType;
            visit(transScreen);
            visit(gameScreenOf(choice.gameName));
        }
        state.SetLabel(slowest.name);
        game.report(state, slowest.time, 80);
    }
}

void slowestDialogToBuild(benchmark::State& state) {
    // The last id in a row opens the dialog that is timed; the ids before it lead there. A row
    // must not be empty, or `way.size() - 1` below wraps round.
    const std::vector<std::vector<std::string_view>> ways{
        {"hiscoresbar"},
        {"qvmbar"},
        {"identbar", "changeIdentityBtn"},
        {"solbar", "challengeBtn", "helpBtn"},
        {"solbar", "finderBtn", "dictionaryBtn"},
        {"solbar", "frenzyBtn", "pauseBtn"},
        {"mpbar", "mp2Btn", "pauseBtn", "creditsBtn"},
    };
    for ([[maybe_unused]] auto once : state) {
        Slowest slowest;
        for (const auto& way : ways) {
            // A new game for each row starts from the first screen, with no dialog left open by
            // the row before.
            Player game;
            for (const std::string_view id : std::span(way).first(way.size() - 1)) game.pressWhenReady(id);
            slowest.note(way.back(), game.timeOpening(way.back()));
        }
        state.SetLabel(slowest.name);
        // The games above are gone by now, and a report needs one to measure the floor.
        Player().report(state, slowest.time, 80);
    }
}

/// A whole process, on a first launch, which has the most to do.
void launchToFirstFrame(benchmark::State& state) {
    for ([[maybe_unused]] auto once : state) {
        Times times(5);
        for (double& time : times) {
            // A new folder for each round is what makes each of the five launches a first one.
            const TempFolder documents;
            // The driver gets a single command on its input. Its output is sent to the error
            // stream, which keeps it out of the benchmark's own results.
            const std::string command =
                fmt::format("echo shot {0}/first.png | {1} --size 640x1136 --documents {0} >&2",
                            documents.path().string(), GLYPHSPIN_DRIVER);
            // The span includes starting the shell that runs the command.
            const auto began = std::chrono::steady_clock::now();
            // The status of a pipeline is that of its last command, here the driver.
            if (std::system(command.c_str()) != 0) state.SkipWithError("the driver failed");
            time =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
        }
        Player().report(state, median(times), 250);
    }
}

void framesDrawnAtRest(benchmark::State& state) {
    for ([[maybe_unused]] auto once : state) {
        Player game;
        game.wait(1000);
        game.screenshot();
        int redraws = 0;
        for (int frame = 0; frame < 600; ++frame) {
            game.runFrame();
            // Adds one for each frame after which the platform still asks to be drawn.
            redraws += game.platform.needsRedraw();
        }
        state.counters = {{"redraws", redraws}, {"target", 0}};
    }
}

/// The peak is the whole process's, so this one comes first.
void peakMemoryOverAllModes(benchmark::State& state) {
    for ([[maybe_unused]] auto once : state) {
        Player game;
        for (const char* mode :
             {"mp3Btn", "mps2Btn", "challengeBtn", "finderBtn", "frenzyBtn", "ws_frenzyBtn"}) {
            game.choose(mode);
            game.timeFrames(240);
            if (isTimed(game.app().GBL.gamemode)) game.pressWhenReady("beginNewBtn");
            // The order matters: help has to be closed before pause can be pressed, and home leads
            // back to where the next mode is chosen.
            for (const char* id : {"helpBtn", "closeBtn", "pauseBtn", "homeBtn"}) {
                game.pressWhenReady(id);
                game.timeFrames(40);
            }
        }
        std::ifstream status("/proc/self/status");
        double kilobytes = 0;
        // Reads word by word up to the label, and the number after it is in kilobytes: 61440 gives
        // 60 MB. If the file or the label cannot be found, the result stays 0.
        for (std::string word; status >> word && word != "VmHWM:";) continue;
        status >> kilobytes;
        state.counters = {{"MB", kilobytes / 1024}, {"target", 80}};
    }
}

/// One deal of the board game, which deals again until no line spells a word kept off boards.
void cleanDeal(benchmark::State& state) {
    // The files are read before the loop, so reading them is not part of the time.
    const Folder resources(resourcesFolder());
    const auto faces = readCardFaces(resources.read("puzzles/glyphspin_boards.xml").text.value_or(""));
    const auto offGrid = OffGridWords::read(resources);
    if (!faces || !offGrid) return state.SkipWithError("the resources are unreadable");
    // The fixed start value lets runs be compared with one another.
    Random random(1);
    int draws = 0;
    int most = 0;
    for ([[maybe_unused]] auto once : state) {
        const int made = dealCleanCards(*faces, *offGrid, random).value().draws;
        draws += made;
        most = std::max(most, made);
    }
    const auto deals = static_cast<double>(state.iterations());
    // If 100,000 deals took 125,000 draws, that is 1.25 draws a deal, and a failed share of 1 -
    // 0.8 = 0.2.
    state.counters = {{"draws", draws / deals}, {"most_draws", most}, {"failed_share", 1 - deals / draws}};
}

// A single pass with the time handed in by `report`, because the loop bodies also start games and
// press buttons, which must not count.
void runOnce(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(peakMemoryOverAllModes)->Apply(runOnce);
BENCHMARK(boardWith100Chips)->Apply(runOnce);
BENCHMARK(sixteenCardsFlying)->Apply(runOnce);
BENCHMARK(slowestSceneToBuild)->Apply(runOnce);
BENCHMARK(slowestDialogToBuild)->Apply(runOnce);
BENCHMARK(launchToFirstFrame)->Apply(runOnce);
BENCHMARK(framesDrawnAtRest)->Apply(runOnce);
// One deal is too short to time alone, so this one leaves the timing to the library over many
// passes.
BENCHMARK(cleanDeal)->Iterations(100'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace glyphspin::test
