#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/clock.h"

namespace glyphspin {

/// Runs the timers, tweens and frame listeners. Display objects are the way to start them.
class Scheduler {
public:
    enum class Kind { Timer, Tween, Listener };

    struct Job {
        Kind kind;
        std::weak_ptr<const void> owner;
        /// Called on every frame until the job is over or its owner is gone.
        std::function<void(Job&)> step;
        bool over = false;

        bool running() const { return !over && !owner.expired(); }
    };

    std::weak_ptr<Job> start(Job job);
    /// A job started during a frame takes its first step in the next.
    void runFrame();
    int count(Kind kind) const;
    /// No job is running.
    bool idle() const;

private:
    std::vector<std::shared_ptr<Job>> jobs_;
};

/// A handle on a timer, tween or frame listener. Keep it only to cancel: letting it go cancels nothing.
class Task {
public:
    Task() = default;
    explicit Task(std::weak_ptr<Scheduler::Job> job) : job_(std::move(job)) {}

    bool running() const;
    /// Safe at any time, also from the task's own callback.
    void cancel();

private:
    std::weak_ptr<Scheduler::Job> job_;
};

}  // namespace glyphspin
