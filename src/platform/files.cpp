#include "platform/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/console.h"

namespace glyphspin {
namespace {

class Descriptor {
public:
    Descriptor(const std::filesystem::path& file, int flags)
        : number_(open(file.c_str(), flags | O_CLOEXEC, 0644)) {}
    ~Descriptor() {
        if (number_ >= 0) close(number_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    explicit operator bool() const { return number_ >= 0; }
    int number() const { return number_; }

private:
    int number_;
};

FileContents failure(int error) {
    return {std::nullopt, std::strerror(error)};
}

bool writeAndSync(const std::filesystem::path& file, std::string_view bytes) {
    const Descriptor out(file, O_WRONLY | O_CREAT | O_TRUNC);
    if (!out) return false;
    while (!bytes.empty()) {
        const ssize_t written = write(out.number(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return fsync(out.number()) == 0;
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
    const std::filesystem::path temporary = file.string() + ".tmp";
    if (!writeAndSync(temporary, bytes) || rename(temporary.c_str(), file.c_str()) != 0) {
        const int cause = errno;
        unlink(temporary.c_str());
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

}  // namespace glyphspin
