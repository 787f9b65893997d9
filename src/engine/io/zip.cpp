/*
 * Unpacks an archive into a staging area entry by entry and moves the result into the target only
 * after the last entry was read. `extractZip` runs an `Extraction`, which normalises the names,
 * refuses what breaks a limit and passes files and folders on to `staging_`. A refusal is a thrown
 * `std::runtime_error`: it leaves `run` before `moveIn` is reached and comes back as
 * `Unzipped::error`. `unzip` does the same inside a `Task`.
 */
#include "engine/io/zip.h"

#include "engine/io/staging.h"
#include "engine/io/zip_reader.h"

#include <fmt/core.h>

#include <algorithm>

namespace engine {

namespace fs = std::filesystem;

namespace {

using Kind = ZipReader::Entry::Kind;

constexpr int deepestFolder = 32;

[[noreturn]] void refuse(std::string_view name, std::string_view reason) {
    throw std::runtime_error(fmt::format("{}: {}", name, reason));
}

// The target itself is ".". Archives made on Windows may have backslashes and drive letters.
std::string pathInTarget(std::string name) {
    std::ranges::replace(name, '\\', '/');
    if (name.starts_with('/') || name.find(":/") == 1)
        refuse(name, "the path is absolute");
    // Whatever ".." cannot be resolved ends up at the front, so the check below need only look
    // there: "a/../../b" becomes "../b", but "a/x/../b" becomes "a/b".
    std::string path = fs::path(name).lexically_normal();
    // Folder entries often end in a slash; without it "a/b/" and "a/b" are one path.
    if (path.ends_with('/'))
        path.pop_back();
    if (path.empty() || path == ".." || path.starts_with("../"))
        refuse(name, "it is not in the target folder");
    if (std::ranges::count(path, '/') > deepestFolder)
        refuse(name, "it lies too deep");
    return path;
}

class Extraction {
public:
    Extraction(const fs::path& archive, const fs::path& target, const UnzipOptions& options, std::stop_token stop)
        : options_(options), staging_(target, std::move(stop)), reader_(archive) {}

    std::vector<std::string> run() {
        // `count` is the number of the entry in hand, so a limit of 3 lets three through and
        // refuses the fourth.
        for (std::size_t count = 1; const auto entry = reader_.next(); ++count) {
            if (count > options_.mostEntries)
                refuse(entry->name, "the archive has too many entries");
            const auto path = pathInTarget(entry->name);
            switch (entry->kind) {
            case Kind::file: addFile(path); break;
            case Kind::folder: addFolder(path); break;
            case Kind::other: refuse(path, "it is a link or a device");
            }
        }
        return staging_.moveIn(options_.last);
    }

private:
    // Recurses through `admit`, parents first: "a/b/c" stages "a", then "a/b", then itself. A
    // folder that is already staged ends the climb, so repeated folder entries do no harm.
    void addFolder(const std::string& path) {
        if (path == "." || staging_.folders().contains(path))
            return;
        admit(path);
        // Folders need no entries of their own: a single file "a/b/c.png" brings two, which the
        // count in `run` does not see.
        if (staging_.folders().size() >= options_.mostEntries)
            refuse(path, "the archive has too many folders");
        staging_.addFolder(path);
    }

    // Sizes are counted as the bytes come: those that an archive states may be lies.
    void addFile(const std::string& path) {
        admit(path);
        staging_.addFile(path, [&] {
            const auto bytes = reader_.read();
            // The sum runs over the whole archive, and a piece that exceeds the limit is refused
            // before `staging_` gets it.
            unpacked_ += bytes.size();
            if (unpacked_ > options_.mostBytes)
                refuse(path, "the archive is too large");
            return bytes;
        });
    }

    void admit(const std::string& path) {
        if (const auto slash = path.rfind('/'); slash != std::string::npos)
            addFolder(path.substr(0, slash));
        if (options_.refuses && options_.refuses(path))
            refuse(path, "no archive may bring this");
    }

    const UnzipOptions& options_;
    Staging staging_;
    ZipReader reader_;
    std::uint64_t unpacked_ = 0;
};

} // namespace

Unzipped extractZip(const fs::path& archive, const fs::path& target, const UnzipOptions& options,
                    std::stop_token stop) {
    // Failures of `std::filesystem` are runtime errors too and end up here; other exceptions, such
    // as `std::bad_alloc`, pass through.
    try {
        return {.files = Extraction(archive, target, options, std::move(stop)).run()};
    } catch (const std::runtime_error& failure) {
        return {.error = failure.what()};
    }
}

Task unzip(const Files& files, Inbox& inbox, const File& archive, UnzipOptions options,
           TaskListener<Unzipped> listener) {
    // Both paths are worked out now and captured by value, so the work does not touch `files`
    // later.
    return {inbox, std::move(listener),
            [from = files.path(archive), to = files.root(Folder::documents),
             options = std::move(options)](std::stop_token stop, const Reporter<Unzipped>& reporter) {
                reporter.report(extractZip(from, to, options, std::move(stop)));
            }};
}

} // namespace engine
