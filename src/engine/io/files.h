// Files in the app's three folders.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

enum class Folder { resources, documents, temporary };

/// A file by its name below one of the folders. A bare name means a resource.
struct File {
    File(std::string fileName, Folder in = Folder::resources) : name(std::move(fileName)), folder(in) {}
    File(const char* fileName, Folder in = Folder::resources) : name(fileName), folder(in) {}

    std::string name;
    Folder folder;

    bool operator==(const File&) const = default;
};

/// Nothing here logs or throws: the caller knows whether a failure matters. Safe to use from any thread.
class Files {
public:
    struct Roots {
        std::filesystem::path resources;
        std::filesystem::path documents;
        std::filesystem::path temporary;
    };

    explicit Files(Roots roots) : roots_(std::move(roots)) {}

    const std::filesystem::path& root(Folder folder) const;
    std::filesystem::path path(const File& file) const { return root(file.folder) / file.name; }

    /// Whether it is a file that can be opened for reading.
    bool exists(const File& file) const;
    std::optional<std::string> read(const File& file) const;

    /// Puts the content under the name and syncs it to disk. Whatever happens, the file is the old one or the new one.
    [[nodiscard]] std::error_code replace(const File& file, std::string_view content) const;
    [[nodiscard]] std::error_code rename(const File& from, const File& to) const;
    [[nodiscard]] std::error_code remove(const File& file) const;

private:
    Roots roots_;
};

/// The whole content of a file anywhere.
std::optional<std::string> readFile(const std::filesystem::path& path);

} // namespace engine
