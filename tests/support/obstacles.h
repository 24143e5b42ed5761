#pragma once

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>

#include "support/child.h"

namespace glyphspin::test {

/// While it lasts, no file grows beyond a few bytes. A write that tries to fails, or with `SIG_DFL` ends the
/// process there and then.
class FullDisk {
public:
    explicit FullDisk(sighandler_t onOverflow = SIG_IGN) : handler_(std::signal(SIGXFSZ, onOverflow)) {
        getrlimit(RLIMIT_FSIZE, &limit_);
        const rlimit tight{8, limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, handler_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    sighandler_t handler_;
    rlimit limit_{};
};

/// While it lasts, nothing can be made in the folder, not even by root.
class ReadOnly {
public:
    explicit ReadOnly(std::filesystem::path folder) : folder_(std::move(folder)) {
        std::filesystem::permissions(folder_,
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        syscall(SYS_capget, &header_, powers_.data());
        auto fewer = powers_;
        fewer[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &header_, fewer.data());
    }
    ~ReadOnly() {
        syscall(SYS_capset, &header_, powers_.data());
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_all);
    }
    ReadOnly(const ReadOnly&) = delete;
    ReadOnly& operator=(const ReadOnly&) = delete;

private:
    std::filesystem::path folder_;
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> powers_{};
};

/// Another program's read lease on a file, as a file server takes one for its clients. While it lasts, an
/// open for writing that does not wait fails with EWOULDBLOCK.
class Lease {
public:
    explicit Lease(const std::filesystem::path& file)
        : holder_([&file](const Child::Tell& tell) {
              // The signal that asks for the lease back would end the holder.
              std::signal(SIGIO, SIG_IGN);
              const int in = open(file.c_str(), O_RDONLY | O_CLOEXEC);
              tell(in >= 0 && fcntl(in, F_SETLEASE, F_RDLCK) == 0 ? 'l' : 'f');
              for (;;) pause();
          }) {
        holder_.listen(1);
    }
    ~Lease() {
        holder_.kill();
        holder_.end();
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;

    [[nodiscard]] bool taken() const { return holder_.told() == "l"; }

private:
    Child holder_;
};

}  // namespace glyphspin::test
