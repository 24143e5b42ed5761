#include "platform/browser.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <thread>

#include "platform/console.h"

namespace glyphspin {
namespace {

constexpr auto patience = std::chrono::seconds(10);
constexpr auto pollTime = std::chrono::milliseconds(10);

}  // namespace

BrowserVerdict startOpener(std::string program, std::string address) {
    const std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
    // The browser may outlive the game, so it takes none of the game's files with it, not even those a
    // library opened without closing them on exec.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        console(fmt::format("PROBLEM could not start {} to open {}", program, address));
        return [](const std::stop_token&) { return false; };
    }
    return [child, program, address](const std::stop_token& stop) {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (!stop.stop_requested() && std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            const pid_t ended = waitpid(child, &status, WNOHANG);
            if (ended == child) {
                const bool shown = WIFEXITED(status) && WEXITSTATUS(status) == 0;
                if (!shown) console(fmt::format("PROBLEM {} could not open {}", program, address));
                return shown;
            }
            // Collected elsewhere, as where children are ignored: nothing is known, so nothing is said.
            if (ended < 0 && errno != EINTR) return true;
            std::this_thread::sleep_for(pollTime);
        }
        std::thread([child] { waitpid(child, nullptr, 0); }).detach();
        return true;
    };
}

}  // namespace glyphspin
