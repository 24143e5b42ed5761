#pragma once

#include <filesystem>

namespace glyphspin::test {

/// The resources that the build made.
std::filesystem::path resourcesFolder();

/// The top of the source tree.
std::filesystem::path sourceFolder();

/// A new empty folder that is deleted again with this object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace glyphspin::test
