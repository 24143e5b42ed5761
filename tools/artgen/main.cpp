/*
 * Turns the command line into a run of the picture generator. `main` fills `Options`, and `run`
 * narrows the catalogue to the chosen pictures, writes them, and then clears out leftovers or adds
 * a contact sheet as the options ask. Errors thrown on the way end in one message on stderr and
 * exit code 1.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "artgen/families.h"
#include "artgen/output.h"

namespace glyphspin::artgen {
namespace {

struct Options {
    std::filesystem::path resources;
    std::vector<std::string> only;
    std::filesystem::path sheet;
};

bool isChosen(const Picture& picture, const Options& options) {
    // A plain, case-sensitive search for part of the name: one match is enough, and no `--only` at
    // all chooses every picture.
    return options.only.empty() || std::ranges::any_of(options.only, [&](const std::string& part) {
               return picture.name.find(part) != std::string::npos;
           });
}

void run(const Options& options) {
    std::vector<Picture> pictures = allPictures().pictures();
    std::erase_if(pictures, [&](const Picture& picture) { return !isChosen(picture, options); });
    // Stops before the fonts are loaded, so a mistyped `--only` is reported instead of passing as
    // a run with nothing to do.
    if (pictures.empty()) throw std::runtime_error("no picture has such a name");

    const FontFolder fonts(options.resources / "fonts");
    writePictures(pictures, fonts, options.resources);
    // Only a full run may delete. After `--only`, the list lacks the pictures that were not
    // chosen, and their files would be removed as strays.
    if (options.only.empty()) removeOtherPictures(pictures, options.resources);
    if (!options.sheet.empty()) writeContactSheet(pictures, fonts, options.sheet);
}

}  // namespace
}  // namespace glyphspin::artgen

int main(int argc, char** argv) {
    glyphspin::artgen::Options options;
    CLI::App app("Draws Glyphspin's pictures.");
    app.add_option("resources", options.resources, "The folder that holds fonts/ and takes the pictures")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("--only", options.only, "Draw only the pictures whose names contain one of these");
    app.add_option("--sheet", options.sheet, "Also write a contact sheet of them to this file");
    CLI11_PARSE(app, argc, argv);

    try {
        glyphspin::artgen::run(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "artgen: {}\n", error.what());
        return 1;
    }
}
