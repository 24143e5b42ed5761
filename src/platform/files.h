#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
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

    /// Removes what `replace` left when it was stopped halfway in writing a file that `isOurs` names: only
    /// regular files of this user's, known by the temporary files' names. Only the folder's holder may, for
    /// while another copy holds it such a file may be that copy's write under way.
    void removeStaleTemporaries(const std::function<bool(std::string_view name)>& isOurs) const;

private:
    std::filesystem::path root_;
};

/// What a hold found: the folder held, held by another copy of the game, or neither.
enum class Holding { Held, HeldByAnother, Unheld };

/// Keeps every other copy of the game out of a folder, so that no two write over each other what each
/// holds in memory. It locks a file of the folder, a lock that the system lets go of when the process ends,
/// however it ends, and that no program started from the game takes with it: a `flock` and a lock of the open
/// file, which NFS carries to the server. It locks the folder itself too, which holds it where no such file
/// can be had, as with a folder at the file's name.
class FolderHold {
public:
    /// The file whose lock it is. It stays in the folder, empty.
    static constexpr std::string_view fileName = "gly_running.lock";

    /// Makes the folder if need be. Only another copy's lock keeps it out. Where there can be no lock, as on
    /// a file system without locks, it says so on the console, with why, and holds nothing.
    explicit FolderHold(const std::filesystem::path& folder);
    ~FolderHold();
    FolderHold(const FolderHold&) = delete;
    FolderHold& operator=(const FolderHold&) = delete;

    /// Throws FolderInUse while another holds the folder. Whatever would write there asks first.
    void require() const;
    /// Whether this one holds the folder. One that could take no lock plays on, but must delete nothing
    /// there: another copy may be writing it.
    [[nodiscard]] bool held() const { return found_ == Holding::Held; }
    [[nodiscard]] Holding found() const { return found_; }

private:
    std::filesystem::path folder_;
    int folderLock_ = -1;
    int fileLock_ = -1;
    Holding found_ = Holding::Unheld;
};

/// Another copy of the game holds the folder.
class FolderInUse : public std::runtime_error {
public:
    explicit FolderInUse(const std::filesystem::path& folder)
        : std::runtime_error("the game is already running with the data in " + folder.string()) {}
};

}  // namespace glyphspin
