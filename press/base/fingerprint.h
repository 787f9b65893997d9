// A short stand-in for everything that a file was made from, to tell whether it must be made again.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace press {

/// Always covers the running program, since another press may make other files from the same sources.
class Fingerprint {
public:
    Fingerprint();

    Fingerprint& add(std::string_view bytes);
    Fingerprint& addFile(const std::filesystem::path& file);

    std::string text() const;

private:
    std::size_t value_;
};

} // namespace press
