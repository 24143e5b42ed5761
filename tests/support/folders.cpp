/*
 * Two folders are fixed by macros when the tests are built, and a third is made afresh for each
 * TempFolder and removed with it.
 */
#include "support/folders.h"

#include <cstdlib>
#include <stdexcept>

namespace glyphspin::test {

std::filesystem::path resourcesFolder() {
    return GLYPHSPIN_RESOURCES;
}

std::filesystem::path sourceFolder() {
    return GLYPHSPIN_SOURCES;
}

TempFolder::TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "glyphspin-XXXXXX";
    // mkdtemp writes the chosen name over the X's, so path_ is set only afterwards.
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = name;
}

TempFolder::~TempFolder() {
    // With an error code remove_all reports a failure there instead of throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace glyphspin::test
