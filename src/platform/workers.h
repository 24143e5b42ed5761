#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <stop_token>
#include <type_traits>
#include <vector>

#include "platform/displayObject.h"

namespace glyphspin {

/// Slow work, kept off the game's thread. Its result belongs to a display object: it is told during a later
/// frame, and never after that object has been removed.
class Workers {
public:
    /// What becomes of the work when its owner is removed. Quitting stops all of it.
    enum class Orphaned { Stop, Finish };

    Workers();
    ~Workers();

    /// `work` must touch nothing of the game's, and return soon after it is asked to stop. If it throws,
    /// `onResult` hears a result made by default.
    template <class Work, class OnResult>
    void run(DisplayObject& owner, Work work, OnResult onResult, Orphaned orphaned = Orphaned::Stop) {
        auto result = std::make_shared<std::invoke_result_t<Work, std::stop_token>>();
        start(
            owner, [result, work = std::move(work)](const std::stop_token& stop) { *result = work(stop); },
            [result, onResult = std::move(onResult)] { onResult(std::move(*result)); }, orphaned);
    }

    /// Tells the results that are ready. Called on every frame.
    void deliver();
    /// Nothing is under way, and no result is waiting to be told.
    bool idle() const { return jobs_.empty(); }
    /// Gives the work under way up to this much real time, for a loop whose own clock is not real.
    void waitAtMost(std::chrono::microseconds time) const;

private:
    struct Job;

    void start(DisplayObject& owner, std::function<void(std::stop_token)> work, Action onDone,
               Orphaned orphaned);

    std::vector<std::unique_ptr<Job>> jobs_;
};

}  // namespace glyphspin
