#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace glyphspin {

/// No file of the game's comes near this size; a larger one is damaged and is not read.
inline constexpr std::size_t maxFileSize = std::size_t{4} << 20;

/// What reading a file gave: its bytes, or the system's words for why not.
struct FileContents {
    std::optional<std::string> text;
    std::string error;
};

[[nodiscard]] FileContents readFile(const std::filesystem::path& file);

/// The one way to write a file. Whatever happens, the file is afterwards either the old one or the new one.
[[nodiscard]] bool replaceFile(const std::filesystem::path& file, std::string_view bytes);

/// Removes what `replaceFile` left in the folder when it was stopped halfway: only regular files of ours,
/// known by the temporary files' names.
void removeStaleTemporaries(const std::filesystem::path& folder);

/// The documents or the resources. Names are relative, and one that would lead outside names no file.
class Folder {
public:
    explicit Folder(std::filesystem::path root) : root_(std::move(root)) {}

    /// Empty for a name that leads outside the folder.
    std::filesystem::path pathOf(std::string_view name) const;

    bool exists(std::string_view name) const;
    [[nodiscard]] FileContents read(std::string_view name) const { return readFile(pathOf(name)); }
    /// A failure is also told on the console.
    bool replace(std::string_view name, std::string_view bytes) const;
    void remove(std::string_view name) const;

private:
    std::filesystem::path root_;
};

}  // namespace glyphspin
