// Preloaded into a copy of the game, this flock keeps the rules of another file system, as GLYPHSPIN_FLOCK
// names them: "none", where no lock can be had at all.
#include <dlfcn.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>

extern "C" int flock(int descriptor, int operation) {
    const char* named = std::getenv("GLYPHSPIN_FLOCK");
    const std::string_view rules = named != nullptr ? named : "";
    if (rules == "none") {
        errno = ENOLCK;
        return -1;
    }
    using Flock = int (*)(int, int);
    static const auto system = reinterpret_cast<Flock>(dlsym(RTLD_NEXT, "flock"));
    return system(descriptor, operation);
}
