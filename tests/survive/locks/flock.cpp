// Preloaded into a copy of the game, these locks keep the rules of another file system, as GLYPHSPIN_FLOCK
// names them:
// - "nfs", where an exclusive flock needs the file open for writing (see flock(2) on NFS);
// - "nfs-client", a copy on an NFS client beside one on the server: the client's flock of a file is a
//   whole-file fcntl lock, which the server's flock does not see, and its flock of a folder locks the
//   folder on the client alone, so that here it always succeeds;
// - "none", where no lock can be had at all, by flock or by fcntl.
// With "-replacing", another program also puts a new file at the lock file's name just as it is first locked;
// with "replacing-always", alone or after another's name, every time it is locked.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <tuple>

namespace {

std::string_view rules() {
    const char* named = std::getenv("GLYPHSPIN_FLOCK");
    return named != nullptr ? named : "";
}

/// Replaces the regular file that `descriptor` has open by a new one. Once, where the new one is not empty
/// and so is not replaced again.
void replaceUnder(int descriptor, bool once) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || (once && status.st_size != 0)) return;
    std::array<char, 4096> path{};
    const std::string opened = "/proc/self/fd/" + std::to_string(descriptor);
    const ssize_t length = readlink(opened.c_str(), path.data(), path.size());
    if (length <= 0 || static_cast<std::size_t>(length) == path.size()) return;
    const std::string name(path.data(), length);
    const std::string other = name + ".new";
    const int out = open(other.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0) return;
    if (once) std::ignore = write(out, "x", 1);
    close(out);
    std::rename(other.c_str(), name.c_str());
}

/// The client's lock belongs to the open file, as an open file description's lock does, and it reaches the
/// server as a lock on the whole file; one for writing needs the file open for writing.
int lockOnTheServer(int descriptor, int operation) {
    struct stat status {};
    if (fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode)) return 0;
    const int command = (operation & LOCK_NB) != 0 ? F_OFD_SETLK : F_OFD_SETLKW;
    short type = F_UNLCK;
    if ((operation & LOCK_EX) != 0) type = F_WRLCK;
    if ((operation & LOCK_SH) != 0) type = F_RDLCK;
    struct flock whole {};
    whole.l_type = type;
    whole.l_whence = SEEK_SET;
    return fcntl(descriptor, command, &whole);
}

}  // namespace

extern "C" int flock(int descriptor, int operation) {
    const std::string_view named = rules();
    if (named == "none") {
        errno = ENOLCK;
        return -1;
    }
    if (named.ends_with("-replacing")) replaceUnder(descriptor, true);
    if (named.ends_with("replacing-always")) replaceUnder(descriptor, false);
    if (named == "nfs-client") return lockOnTheServer(descriptor, operation);
    const bool forReading = (fcntl(descriptor, F_GETFL) & O_ACCMODE) == O_RDONLY;
    if (named.starts_with("nfs") && (operation & LOCK_EX) != 0 && forReading) {
        errno = EBADF;
        return -1;
    }
    using Flock = int (*)(int, int);
    static const auto system = reinterpret_cast<Flock>(dlsym(RTLD_NEXT, "flock"));
    return system(descriptor, operation);
}

namespace {

bool locks(int command) {
    return command == F_SETLK || command == F_SETLKW || command == F_GETLK || command == F_OFD_SETLK ||
           command == F_OFD_SETLKW || command == F_OFD_GETLK;
}

/// Every command but the locks' goes on to the system's, with its argument, which is a number or a pointer.
int control(const char* symbol, int descriptor, int command, void* argument) {
    if (rules() == "none" && locks(command)) {
        errno = ENOLCK;
        return -1;
    }
    using Fcntl = int (*)(int, int, void*);
    const auto system = reinterpret_cast<Fcntl>(dlsym(RTLD_NEXT, symbol));
    return system(descriptor, command, argument);
}

}  // namespace

extern "C" int fcntl(int descriptor, int command, ...) {
    std::va_list rest;
    va_start(rest, command);
    void* argument = va_arg(rest, void*);
    va_end(rest);
    return control("fcntl", descriptor, command, argument);
}

extern "C" int fcntl64(int descriptor, int command, ...) {
    std::va_list rest;
    va_start(rest, command);
    void* argument = va_arg(rest, void*);
    va_end(rest);
    return control("fcntl64", descriptor, command, argument);
}
