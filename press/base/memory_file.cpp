/*
 * Keeps a nameless file in memory behind a descriptor, which lives as long as the object.
 */
#include "press/base/memory_file.h"

#include "press/base/disk.h"

#include <sys/mman.h>
#include <unistd.h>

#include <system_error>

namespace press {

MemoryFile::MemoryFile(std::string_view content) : descriptor_(::memfd_create("press", MFD_CLOEXEC)) {
    // pwrite leaves the file position at the start.
    if (descriptor_ >= 0 &&
        (content.empty() || ::pwrite(descriptor_, content.data(), content.size(), 0) == std::ssize(content)))
        return;
    // Saved first, since close may change errno.
    const int error = errno;
    ::close(descriptor_);
    throw std::system_error(error, std::generic_category(), "cannot make a file in memory");
}

MemoryFile::~MemoryFile() {
    ::close(descriptor_);
}

std::string MemoryFile::content() const {
    // Opening it through /proc gives a position of its own, so the descriptor's is left alone.
    return readWhole("/proc/self/fd/" + std::to_string(descriptor_));
}

} // namespace press
