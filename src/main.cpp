#include <CLI/CLI.hpp>

#include <random>

#include "frontend/scenes.h"
#include "platform/console.h"
#include "platform/launch.h"
#include "platform/platform.h"
#include "platform/sdl/window.h"
#include "state/app.h"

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
        if (!size.empty()) window.size = parseDisplaySize(size);
        requireResources(options.resources);

        const auto backend = GameWindow::open(window);
        Platform platform(*backend, options);
        App app(platform);
        registerScenes(app);
        app.start();
        backend->run(platform);
        return 0;
    } catch (const CLI::Success& helpOrVersion) {
        return commandLine.exit(helpOrVersion);
    } catch (const std::runtime_error& error) {
        console(std::string("glyphspin: ") + error.what());
        return 1;
    }
}
