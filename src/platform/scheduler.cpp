/*
 * Steps the running jobs once per frame in the order they were started, then drops those that are
 * over or whose owner has gone. A Task refers to its job weakly and cancels by setting a flag.
 */
#include "platform/scheduler.h"

#include <algorithm>

namespace glyphspin {

std::weak_ptr<Scheduler::Job> Scheduler::start(Job job) {
    return jobs_.emplace_back(std::make_shared<Job>(std::move(job)));
}

void Scheduler::runFrame() {
    // By index, because a step may start more jobs.
    for (std::size_t i = 0, due = jobs_.size(); i < due; ++i) {
        // The list may grow and move during the step, but the job itself stays where it is on the
        // heap.
        Job& job = *jobs_[i];
        if (job.running()) job.step(job);
    }
    std::erase_if(jobs_, [](const auto& job) { return !job->running(); });
}

int Scheduler::count(Kind kind) const {
    return static_cast<int>(std::ranges::count_if(
        jobs_, [kind](const auto& job) { return job->kind == kind && job->running(); }));
}

bool Scheduler::idle() const {
    return std::ranges::none_of(jobs_, [](const auto& job) { return job->running(); });
}

bool Task::running() const {
    const auto job = job_.lock();
    return job && job->running();
}

void Task::cancel() {
    if (const auto job = job_.lock()) job->over = true;
}

}  // namespace glyphspin
