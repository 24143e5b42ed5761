/*
 * Gives each piece of work its own thread and polls for finished ones in `deliver`. An unwanted
 * job is asked to stop but stays listed until it ends, because destroying a `jthread` joins it and
 * would hold up the caller.
 */
#include "platform/workers.h"

#include <future>
#include <thread>

namespace glyphspin {

struct Workers::Job {
    Ref<DisplayObject> owner;
    Action onDone;
    Orphaned orphaned;
    std::future<void> end;
    // Comes last so that it is destroyed, and thereby joined, before the other members.
    std::jthread thread;

    bool done() const { return end.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
    bool wanted() const { return owner || orphaned == Orphaned::Finish; }
};

// Defined here because destroying the list needs the complete `Job`.
Workers::Workers() = default;
Workers::~Workers() = default;

void Workers::start(DisplayObject& owner, std::function<void(std::stop_token)> work, Action onDone,
                    Orphaned orphaned) {
    // The task catches what the work throws, so `onDone` still runs.
    std::packaged_task<void(std::stop_token)> task(std::move(work));
    // Braces evaluate in order, so the future is taken before the task is moved away.
    jobs_.push_back(std::make_unique<Job>(
        Job{owner, std::move(onDone), orphaned, task.get_future(), std::jthread(std::move(task))}));
}

void Workers::deliver() {
    // The list is taken, because a result may start more work.
    for (std::unique_ptr<Job>& job : std::exchange(jobs_, {})) {
        if (!job->wanted()) job->thread.request_stop();
        if (!job->done()) {
            jobs_.push_back(std::move(job));
        } else if (job->owner) {
            job->onDone();
        }
    }
}

void Workers::waitAtMost(std::chrono::microseconds time) const {
    // One deadline for all jobs together, not for each.
    const auto deadline = std::chrono::steady_clock::now() + time;
    for (const auto& job : jobs_) {
        if (job->wanted()) job->end.wait_until(deadline);
    }
}

}  // namespace glyphspin
