// Preloaded into a copy of the game, this flock keeps the rules of another file system, as GLYPHSPIN_FLOCK
// names them: "nfs", where an exclusive lock needs the file open for writing (see flock(2) on NFS), or
// "none", where no lock can be had at all. With "nfs-replacing", another program also puts a new file at
// the lock file's name just as it is first locked.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <tuple>

namespace {

/// Replaces the empty file that `descriptor` has open by one that is not, so that it happens once.
void replaceUnder(int descriptor) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size != 0) return;
    std::array<char, 4096> path{};
    const std::string opened = "/proc/self/fd/" + std::to_string(descriptor);
    const ssize_t length = readlink(opened.c_str(), path.data(), path.size());
    if (length <= 0 || static_cast<std::size_t>(length) == path.size()) return;
    const std::string name(path.data(), length);
    const std::string other = name + ".new";
    const int out = open(other.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0) return;
    std::ignore = write(out, "x", 1);
    close(out);
    std::rename(other.c_str(), name.c_str());
}

}  // namespace

extern "C" int flock(int descriptor, int operation) {
    const char* named = std::getenv("GLYPHSPIN_FLOCK");
    const std::string_view rules = named != nullptr ? named : "";
    if (rules == "none") {
        errno = ENOLCK;
        return -1;
    }
    const bool forReading = (fcntl(descriptor, F_GETFL) & O_ACCMODE) == O_RDONLY;
    if (rules.starts_with("nfs") && (operation & LOCK_EX) != 0 && forReading) {
        errno = EBADF;
        return -1;
    }
    if (rules == "nfs-replacing") replaceUnder(descriptor);
    using Flock = int (*)(int, int);
    static const auto system = reinterpret_cast<Flock>(dlsym(RTLD_NEXT, "flock"));
    return system(descriptor, operation);
}
