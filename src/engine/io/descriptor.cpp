/*
 * Wraps one descriptor number from open to close and turns failed calls into error codes.
 * `lastError` reads `errno`, so it has to come straight after the call that failed.
 */
#include "engine/io/descriptor.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace engine {

std::error_code lastError() {
    return {errno, std::generic_category()};
}

Descriptor::Descriptor(const std::filesystem::path& path, int flags)
    : number_(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}

Descriptor::~Descriptor() {
    if (number_ >= 0)
        ::close(number_);
}

// The system may take fewer bytes than offered, so the rest is offered again.
std::error_code Descriptor::write(std::string_view bytes) const {
    while (!bytes.empty()) {
        const auto written = ::write(number_, bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return lastError();
    }
    return {};
}

std::error_code Descriptor::sync() const {
    return ::fsync(number_) == 0 ? std::error_code{} : lastError();
}

// Device and inode together identify a file, so another one under the same path gives false, as
// does a missing one.
bool Descriptor::isAt(const std::filesystem::path& path) const {
    struct stat ours {};
    struct stat theirs {};
    return ::fstat(number_, &ours) == 0 && ::stat(path.c_str(), &theirs) == 0 && ours.st_dev == theirs.st_dev &&
           ours.st_ino == theirs.st_ino;
}

} // namespace engine
