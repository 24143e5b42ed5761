#include "platform/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <tuple>
#include <utility>

#include "platform/console.h"
#include "platform/random.h"

namespace glyphspin {
namespace {

class Descriptor {
public:
    /// Holds nothing.
    Descriptor() = default;
    Descriptor(const std::filesystem::path& file, int flags)
        : number_(open(file.c_str(), flags | O_CLOEXEC, 0644)) {}
    ~Descriptor() {
        if (number_ >= 0) close(number_);
    }
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor& operator=(Descriptor&&) = delete;

    explicit operator bool() const { return number_ >= 0; }
    int number() const { return number_; }
    /// Hands the descriptor over, to be closed by whoever takes it.
    int release() { return std::exchange(number_, -1); }

private:
    int number_ = -1;
};

FileContents failure(int error) {
    return {std::nullopt, std::strerror(error)};
}

constexpr std::string_view temporaryEnding = ".tmp";
constexpr std::size_t temporaryDigits = 8;

/// "save.txt.0123abcd.tmp": beside the file, so that the rename stays in one folder.
std::filesystem::path temporaryName(const std::filesystem::path& file, std::uint32_t tag) {
    return fmt::format("{}.{:0{}x}{}", file.string(), tag, temporaryDigits, temporaryEnding);
}

/// "save.txt" for "save.txt.0123abcd.tmp", and nothing for a name that no temporary file has.
std::optional<std::string_view> fileOfTemporary(std::string_view name) {
    if (!name.ends_with(temporaryEnding)) return std::nullopt;
    name.remove_suffix(temporaryEnding.size());
    if (name.size() <= temporaryDigits + 1 || name[name.size() - temporaryDigits - 1] != '.')
        return std::nullopt;
    const bool tagged = std::ranges::all_of(name.substr(name.size() - temporaryDigits), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    });
    if (!tagged) return std::nullopt;
    return name.substr(0, name.size() - temporaryDigits - 1);
}

struct Temporary {
    std::filesystem::path path;
    Descriptor out;
};

/// A new file of our own. With O_EXCL nothing that already stands at the name is opened: neither a pipe,
/// which would stop the game, nor a link, which would lead the write elsewhere.
std::optional<Temporary> createTemporary(const std::filesystem::path& file) {
    // From the clock and the process, which cannot fail as a random device can. Two writes that come to the
    // same name all the same only cost one of them another try.
    const auto now = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    Random tags(now ^ static_cast<std::uint64_t>(getpid()) << 32);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const auto tag = static_cast<std::uint32_t>(tags.fraction() * 0x1p32);
        std::filesystem::path path = temporaryName(file, tag);
        Descriptor out(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
        if (out) return Temporary{std::move(path), std::move(out)};
        if (errno != EEXIST) break;
    }
    return std::nullopt;
}

bool writeAndSync(const Descriptor& out, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(out.number(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return fsync(out.number()) == 0;
}

/// What one lock found: taken, refused for another has it, or not had for the reason given.
struct Found {
    Holding holding = Holding::Unheld;
    std::string why;
};

Found taken() {
    return {Holding::Held, {}};
}

Found heldByAnother() {
    return {Holding::HeldByAnother, {}};
}

Found unheld(int error) {
    return {Holding::Unheld, std::strerror(error)};
}

/// A lock and the descriptor that holds it, which lets it go when closed.
struct Lock {
    Descriptor on;
    Found found;
};

/// Only EWOULDBLOCK says that another has the lock.
Found flockOf(const Descriptor& lock) {
    if (flock(lock.number(), LOCK_EX | LOCK_NB) == 0) return taken();
    return errno == EWOULDBLOCK ? heldByAnother() : unheld(errno);
}

Lock lockFolder(const std::filesystem::path& folder) {
    Descriptor lock(folder, O_RDONLY | O_DIRECTORY);
    if (!lock) return {Descriptor(), unheld(errno)};
    const Found found = flockOf(lock);
    return {std::move(lock), found};
}

/// Opens the lock file. For writing where the folder allows it, for NFS grants a whole-file lock only then;
/// for reading where it does not, or where another program's lease would have the open wait.
Descriptor openLockFile(const std::filesystem::path& file) {
    constexpr int flags = O_CREAT | O_NOFOLLOW | O_NONBLOCK;
    Descriptor lock(file, O_RDWR | flags);
    if (!lock && (errno == EACCES || errno == EROFS || errno == EWOULDBLOCK))
        return Descriptor(file, O_RDONLY | flags);
    return lock;
}

struct flock wholeFile(short type) {
    struct flock whole {};
    whole.l_type = type;
    whole.l_whence = SEEK_SET;
    return whole;
}

/// A lock of the open file on the whole of it, which the NFS client carries to the server, so that copies on
/// the server and on every client see it. Open for writing it is a write lock, which keeps every other out.
/// Open for reading it can only be a read lock, which keeps out those that would write; one that then finds
/// any other's lock on the file keeps out of it.
Found lockOfTheOpenFile(const Descriptor& lock) {
    const bool forWriting = (fcntl(lock.number(), F_GETFL) & O_ACCMODE) != O_RDONLY;
    struct flock whole = wholeFile(forWriting ? F_WRLCK : F_RDLCK);
    if (fcntl(lock.number(), F_OFD_SETLK, &whole) != 0)
        return errno == EAGAIN || errno == EACCES ? heldByAnother() : unheld(errno);
    struct flock other = wholeFile(F_WRLCK);
    if (!forWriting && fcntl(lock.number(), F_OFD_GETLK, &other) == 0 && other.l_type != F_UNLCK)
        return heldByAnother();
    return taken();
}

/// Both locks of one file: another's refuses this one, and either of its own holds it. flock first, so that
/// of two copies on one machine the one refused takes no lock of the open file for the other to find.
Found lockBoth(const Descriptor& lock) {
    Found byFlock = flockOf(lock);
    if (byFlock.holding == Holding::HeldByAnother) return byFlock;
    Found ofTheFile = lockOfTheOpenFile(lock);
    if (ofTheFile.holding == Holding::Unheld && byFlock.holding == Holding::Held) return byFlock;
    return ofTheFile;
}

/// Whether the name still leads to the file that was opened as `opened`.
bool stillNamed(const std::filesystem::path& file, const struct stat& opened) {
    struct stat named {};
    return lstat(file.c_str(), &named) == 0 && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

/// Locks the regular file at the name. Only the folder's holder may `mend` the name, replacing a pipe or a
/// link there as a write replaces them: two copies that each replaced it would each lock a file of their own.
/// A file that was replaced all the same between the opening and the lock is let go of and tried again.
Lock lockFile(const std::filesystem::path& file, bool mend) {
    constexpr int attempts = 10;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        struct stat status {};
        if (mend && lstat(file.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
            std::ignore = replaceFile(file, "");
        Descriptor lock = openLockFile(file);
        if (!lock || fstat(lock.number(), &status) != 0) return {Descriptor(), unheld(errno)};
        if (!S_ISREG(status.st_mode))
            return {Descriptor(), unheld(S_ISDIR(status.st_mode) ? EISDIR : EINVAL)};
        const Found found = lockBoth(lock);
        if (stillNamed(file, status)) return {std::move(lock), found};
    }
    return {Descriptor(), {Holding::Unheld, "another file is put at its name at every try"}};
}

}  // namespace

FileContents readFile(const std::filesystem::path& file) {
    // Without O_NONBLOCK, a pipe in the file's place would stop the game.
    const Descriptor in(file, O_RDONLY | O_NONBLOCK);
    struct stat status {};
    if (!in || fstat(in.number(), &status) != 0) return failure(errno);
    if (!S_ISREG(status.st_mode)) return failure(S_ISDIR(status.st_mode) ? EISDIR : EINVAL);
    if (static_cast<std::size_t>(status.st_size) > maxFileSize) return failure(EFBIG);

    std::string text(status.st_size, '\0');
    std::size_t filled = 0;
    while (filled < text.size()) {
        const ssize_t got = read(in.number(), text.data() + filled, text.size() - filled);
        if (got == 0) break;
        if (got < 0 && errno != EINTR) return failure(errno);
        if (got > 0) filled += got;
    }
    text.resize(filled);
    return {std::move(text), {}};
}

bool replaceFile(const std::filesystem::path& file, std::string_view bytes) {
    if (file.empty()) return false;
    const std::optional<Temporary> temporary = createTemporary(file);
    if (!temporary) return false;
    // Rename puts the file in place of whatever stands at its name: a link there is replaced itself, and what
    // it points at is left alone.
    if (!writeAndSync(temporary->out, bytes) || rename(temporary->path.c_str(), file.c_str()) != 0) {
        const int cause = errno;
        unlink(temporary->path.c_str());
        errno = cause;
        return false;
    }
    // The new name survives a power cut only once the folder is synced too.
    if (const Descriptor folder(file.parent_path(), O_RDONLY | O_DIRECTORY); folder) fsync(folder.number());
    return true;
}

std::filesystem::path Folder::pathOf(std::string_view name) const {
    const std::filesystem::path relative = std::filesystem::path(name).lexically_normal();
    const bool outside = relative.empty() || relative.is_absolute() || *relative.begin() == "..";
    if (outside || name.find('\0') != std::string_view::npos) return {};
    return root_ / relative;
}

bool Folder::exists(std::string_view name) const {
    std::error_code ignored;
    return std::filesystem::is_regular_file(pathOf(name), ignored);
}

bool Folder::replace(std::string_view name, std::string_view bytes) const {
    if (replaceFile(pathOf(name), bytes)) return true;
    console(fmt::format("PROBLEM could not write {}: {}", name, std::strerror(errno)));
    return false;
}

void Folder::remove(std::string_view name) const {
    std::error_code ignored;
    std::filesystem::remove(pathOf(name), ignored);
}

void Folder::removeStaleTemporaries(const std::function<bool(std::string_view name)>& isOurs) const {
    std::error_code error;
    for (std::filesystem::directory_iterator entry(root_, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::filesystem::path& path = entry->path();
        const std::string name = path.filename();
        const std::optional<std::string_view> file = fileOfTemporary(name);
        if (!file || !isOurs(*file)) continue;
        // lstat, so that a link is judged as itself; unlink removes a link and never what it points at.
        struct stat status {};
        if (lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == geteuid())
            unlink(path.c_str());
    }
}

FolderHold::FolderHold(const std::filesystem::path& folder) : folder_(folder) {
    // Without the folder every write fails and says so, and the game still plays.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // The folder itself first: its lock holds it whatever stands at the lock file's name, and lets its holder
    // alone mend that name. Where the folder's lock is only the machine's own, as on an NFS client, or
    // another copy locks only the file, the file's locks keep copies apart.
    Lock onFolder = lockFolder(folder);
    const std::filesystem::path file = folder / fileName;
    Lock onFile = onFolder.found.holding == Holding::HeldByAnother
                      ? Lock{Descriptor(), heldByAnother()}
                      : lockFile(file, onFolder.found.holding == Holding::Held);
    if (onFile.found.holding == Holding::HeldByAnother) {
        found_ = Holding::HeldByAnother;
        return;
    }
    if (onFolder.found.holding == Holding::Held) folderLock_ = onFolder.on.release();
    if (onFile.found.holding == Holding::Held) fileLock_ = onFile.on.release();
    found_ = folderLock_ >= 0 || fileLock_ >= 0 ? Holding::Held : Holding::Unheld;
    if (found_ == Holding::Unheld)
        console(fmt::format("PROBLEM could not lock {}: {}; playing on, but deleting nothing there",
                            file.string(), onFile.found.why));
}

FolderHold::~FolderHold() {
    if (folderLock_ >= 0) close(folderLock_);
    if (fileLock_ >= 0) close(fileLock_);
}

void FolderHold::require() const {
    if (found_ == Holding::HeldByAnother) throw FolderInUse(folder_);
}

}  // namespace glyphspin
