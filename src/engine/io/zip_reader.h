// The entries of a zip archive, one after another: the part of the extractor that speaks to libarchive.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Every operation throws a `std::runtime_error` when the archive is damaged.
class ZipReader {
public:
    struct Entry {
        enum class Kind { file, folder, other };

        std::string name; ///< As the archive has it.
        Kind kind;
    };

    explicit ZipReader(const std::filesystem::path& path);
    ~ZipReader();

    std::optional<Entry> next();

    /// The next piece of the entry, valid until the next call; empty when all was read and the checksum is right.
    std::string_view read();

private:
    struct State;

    std::unique_ptr<State> state_;
};

} // namespace engine
