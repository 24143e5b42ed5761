#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

namespace glyphspin::test {

/// Runs in a process of its own, and can tell its parent of its steps, one character each.
class Child {
public:
    using Tell = std::function<void(char)>;

    explicit Child(const std::function<void(const Tell&)>& life) {
        std::array<int, 2> ends{};
        if (pipe(ends.data()) != 0 || (id_ = fork()) < 0) throw std::runtime_error("cannot start a child");
        if (id_ == 0) live(life, ends[1]);
        close(ends[1]);
        hearing_ = ends[0];
    }
    ~Child() { close(hearing_); }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    /// Until the child has told so many steps, or has ended.
    void listen(std::size_t steps) {
        for (char step = 0; told_.size() < steps && read(hearing_, &step, 1) == 1;) told_ += step;
    }
    void kill() const { ::kill(id_, SIGKILL); }
    /// Waits for the end. Answers the signal that brought it, or 0.
    int end() {
        listen(std::string::npos);
        int status = 0;
        waitpid(id_, &status, 0);
        return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    }
    /// Whether the child came to its end by itself within the time. One that has not is killed, so that a
    /// test of something that might hang fails instead.
    bool endsWithin(std::chrono::milliseconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        int status = 0;
        while (waitpid(id_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill();
                waitpid(id_, &status, 0);
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    const std::string& told() const { return told_; }

private:
    [[noreturn]] static void live(const std::function<void(const Tell&)>& life, int telling) noexcept {
        const rlimit noCoreFile{};
        setrlimit(RLIMIT_CORE, &noCoreFile);
        life([telling](char step) { std::ignore = write(telling, &step, 1); });
        _exit(0);
    }

    pid_t id_ = 0;
    int hearing_ = 0;
    std::string told_;
};

}  // namespace glyphspin::test
