/*
 * Reads the command line, opens the window and runs the game in it until the window closes. The
 * parser writes into the option variables by reference, so a default stands wherever no option is
 * given. The resources are checked before a window opens, the documents once the platform exists.
 * A std::runtime_error that reaches main becomes one console line and exit status 1.
 */
#include <CLI/CLI.hpp>

#include <random>

#include "frontend/scenes.h"
#include "platform/console.h"
#include "platform/launch.h"
#include "platform/platform.h"
#include "platform/sdl/window.h"
#include "state/app.h"

namespace {

/// Plays until the window is closed. While another copy of the game has the documents, the window only says
/// so, for a game started from the desktop has no console to read.
int play(glyphspin::GameWindow& window, const glyphspin::Platform::Options& options) {
    using namespace glyphspin;
    Platform platform(window, options);
    try {
        platform.requireDocuments();
    } catch (const FolderInUse& inUse) {
        console(std::string("glyphspin: ") + inUse.what());
        const Alert alert{
            "Already Running",
            "Glyphspin is already open with your games and settings. Carry on there, or close it "
            "and start Glyphspin again.",
            {"OK"}};
        // The only button closes the window, which ends the run below. No App exists in this case,
        // so no game state is built on documents that another copy holds.
        platform.alerts().show(platform.stage(), alert, [&window](int) { window.close(); });
        window.run(platform);
        return 1;
    }
    App app(platform);
    registerScenes(app);
    app.start();
    window.run(platform);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace glyphspin;

    Platform::Options options{defaultDocumentsFolder(), defaultResourcesFolder(), std::random_device{}()};
    GameWindow::Options window{.title = "Glyphspin", .icon = "Icon.png"};
    std::string size;

    CLI::App commandLine("Glyphspin, a touch word game", "glyphspin");
    commandLine.set_version_flag("--version", "Glyphspin " GLYPHSPIN_VERSION);
    commandLine.add_option("--documents", options.documents, "Where games and settings are kept")
        ->type_name("DIR");
    commandLine.add_option("--resources", options.resources, "Where pictures, sounds and puzzles are")
        ->type_name("DIR");
    commandLine.add_option("--size", size, "The window's size, such as 640x1136")->type_name("WxH");
    commandLine.add_flag("--fullscreen", window.fullscreen, "Fill the whole display");

    try {
        commandLine.parse(argc, argv);
        // Without --size the window keeps the default of its own options.
        if (!size.empty()) window.size = parseDisplaySize(size);
        requireResources(options.resources);

        return play(*GameWindow::open(window), options);
    } catch (const CLI::Success& helpOrVersion) {
        // CLI11 throws Success for --help and --version, and it derives from std::runtime_error.
        // This handler must therefore come first, or asking for help would be told as an error
        // with status 1.
        return commandLine.exit(helpOrVersion);
    } catch (const std::runtime_error& error) {
        console(std::string("glyphspin: ") + error.what());
        return 1;
    }
}
