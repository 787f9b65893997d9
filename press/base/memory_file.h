// A file without a name, for libraries and programs that read and write nothing else.
#pragma once

#include <string>
#include <string_view>

namespace press {

/// Leaves nothing behind, however the press ends.
class MemoryFile {
public:
    /// Positioned at its start.
    explicit MemoryFile(std::string_view content = {});
    MemoryFile(const MemoryFile&) = delete;
    ~MemoryFile();

    int descriptor() const { return descriptor_; }
    std::string content() const;

private:
    int descriptor_;
};

} // namespace press
