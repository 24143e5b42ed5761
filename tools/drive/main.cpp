/*
 * Runs the game as a command-line program that reads commands from standard input and prints one
 * answer for each. `main` checks the options, the screen size, the resources and the date before
 * `play` creates the game, so a bad option ends the program before any game exists.
 */
#include <CLI/CLI.hpp>

#include <iostream>

#include "drive/driver.h"
#include "drive/protocol.h"
#include "platform/console.h"
#include "platform/launch.h"
#include "state/dates.h"

namespace {

/// Answers each line of the input, unless another copy of the game already has the documents.
int play(const glyphspin::drive::Options& options, bool browser) {
    using namespace glyphspin;
    try {
        drive::Driver game(options);
        if (!browser) game.backend.removeBrowser();
        for (std::string line; std::getline(std::cin, line);) {
            // Input with Windows line ends leaves a carriage return here, which would otherwise
            // become part of the text for `type` or the file name for `shot`.
            if (line.ends_with('\r')) line.pop_back();
            // `endl` flushes, so a program at the other end of a pipe gets this answer before it
            // has to send the next line.
            std::cout << drive::execute(game, line) << std::endl;
        }
        return 0;
    } catch (const FolderInUse& inUse) {
        console(std::string("glyphspin-drive: ") + inUse.what());
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    using namespace glyphspin;

    drive::Options options{.resources = defaultResourcesFolder()};
    std::string size = "640x960";
    std::string date;
    bool noBrowser = false;

    CLI::App commandLine("Plays Glyphspin without a window, one command per line", "glyphspin-drive");
    commandLine.add_option("--documents", options.documents, "Where games and settings are kept")->required();
    commandLine.add_option("--resources", options.resources, "Where pictures, sounds and puzzles are");
    commandLine.add_option("--size", size, "The screen in pixels")->capture_default_str();
    commandLine.add_option("--seed", options.seed, "Seeds every random choice")->capture_default_str();
    commandLine.add_option("--date", date, "Today, as yymmdd");
    commandLine.add_flag("--no-browser", noBrowser,
                         "Fails to open every address, as where no browser is installed");

    try {
        commandLine.parse(argc, argv);
        options.size = parseDisplaySize(size);
        requireResources(options.resources);
        // Without `--date`, the options keep the system's local time as their default.
        if (!date.empty()) {
            const std::optional<ShortDate> today = shortStringToDate(date);
            if (!today) throw std::runtime_error("--date takes a date as yymmdd");
            options.date = {today->year, today->month, today->day};
        }
    } catch (const CLI::Success& help) {
        return commandLine.exit(help);
    } catch (const std::runtime_error& error) {
        console(std::string("glyphspin-drive: ") + error.what());
        return 1;
    }

    return play(options, !noBrowser);
}
