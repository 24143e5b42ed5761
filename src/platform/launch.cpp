/*
 * Settles what the game needs before it starts: its two folders and the size of its display. The
 * environment and the program's own place give the folders, and a `gfx` directory inside is what
 * marks a folder as the resources.
 */
#include "platform/launch.h"

#include <charconv>
#include <cstdlib>
#include <optional>
#include <stdexcept>

namespace glyphspin {
namespace {

std::filesystem::path folderFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // An unset, empty or relative value counts as none.
    return value && value[0] == '/' ? value : "";
}

std::optional<float> side(std::string_view digits) {
    int pixels = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), pixels);
    // Parsing stops at the first character that is no digit, so the end must be reached too:
    // "640px" is refused.
    if (error != std::errc() || end != digits.end() || pixels < 120 || pixels > 8192) return std::nullopt;
    return static_cast<float>(pixels);
}

bool holdsResources(const std::filesystem::path& folder) {
    // With an error code, a folder that is missing or cannot be read answers false and does not
    // throw.
    std::error_code ignored;
    return std::filesystem::is_directory(folder / "gfx", ignored);
}

}  // namespace

std::filesystem::path defaultDocumentsFolder() {
    const std::filesystem::path data = folderFromEnvironment("XDG_DATA_HOME");
    return (data.empty() ? folderFromEnvironment("HOME") / ".local/share" : data) / "glyphspin";
}

std::filesystem::path defaultResourcesFolder() {
    std::error_code ignored;
    const std::filesystem::path home = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
    const std::filesystem::path installed = (home / GLYPHSPIN_INSTALLED_RESOURCES).lexically_normal();
    // When neither place holds the resources, the one beside the program is returned, and
    // `requireResources` then names it.
    return !holdsResources(home / "resources") && holdsResources(installed) ? installed : home / "resources";
}

void requireResources(const std::filesystem::path& folder) {
    if (!holdsResources(folder))
        throw std::runtime_error("the game's resources are not in " + folder.string());
}

Size parseDisplaySize(const std::string& text) {
    const std::string_view whole = text;
    const std::size_t cross = whole.find('x');
    const std::optional<float> width = side(whole.substr(0, cross));
    // Without an 'x', `cross + 1` wraps round to 0 and both sides read the whole text. "640" would
    // then pass as 640 by 640, hence the test for npos.
    const std::optional<float> height = side(whole.substr(cross + 1));
    if (cross == std::string_view::npos || !width || !height) {
        throw std::runtime_error("--size takes a width and a height from 120 to 8192, such as 640x960");
    }
    return {*width, *height};
}

}  // namespace glyphspin
