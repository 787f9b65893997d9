// An open file or folder of the operating system, for the code in this folder that must know when data is on disk.
#pragma once

#include <fcntl.h>

#include <filesystem>
#include <string_view>
#include <system_error>

namespace engine {

/// What `errno` says.
std::error_code lastError();

class Descriptor {
public:
    /// `flags` are those of open(2). When it fails, `lastError` tells why.
    Descriptor(const std::filesystem::path& path, int flags);
    Descriptor(const Descriptor&) = delete;
    ~Descriptor();

    explicit operator bool() const { return number_ >= 0; }
    int number() const { return number_; }

    /// Writes all of the bytes.
    [[nodiscard]] std::error_code write(std::string_view bytes) const;
    [[nodiscard]] std::error_code sync() const;

    /// Whether the path leads to this very file.
    bool isAt(const std::filesystem::path& path) const;

private:
    int number_;
};

} // namespace engine
