/*
 * Reads and replaces whole files below the three roots and returns failures as values. `replace`
 * writes and syncs a draft beside the target, then hands over to `rename`, which swaps the name
 * and syncs the folder. That order matters: a name that moved before its content was on disk could
 * lead to an empty file after a power cut.
 */
#include "engine/io/files.h"

#include "engine/io/descriptor.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::error_code writeAndSync(const fs::path& path, std::string_view content) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    const auto error = file ? file.write(content) : lastError();
    return error ? error : file.sync();
}

} // namespace

std::optional<std::string> readFile(const fs::path& path) {
    // Without O_NONBLOCK, opening a named pipe that has no writer would hang before the check for
    // a regular file could turn it down.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    struct stat status {};
    if (!file || ::fstat(file.number(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;

    std::string content(static_cast<std::size_t>(status.st_size), '\0');
    // Reads up to the size seen at the start. A file that shrinks meanwhile hits its end early and
    // gives none, not a short text.
    for (std::size_t done = 0; done < content.size();) {
        const auto count = ::read(file.number(), content.data() + done, content.size() - done);
        if (count > 0)
            done += static_cast<std::size_t>(count);
        else if (count == 0 || errno != EINTR)
            return std::nullopt;
    }
    return content;
}

const fs::path& Files::root(Folder folder) const {
    switch (folder) {
    case Folder::documents: return roots_.documents;
    case Folder::temporary: return roots_.temporary;
    case Folder::resources: break;
    }
    return roots_.resources;
}

bool Files::exists(const File& file) const {
    std::error_code ignored;
    const auto where = path(file);
    return fs::is_regular_file(where, ignored) && ::access(where.c_str(), R_OK) == 0;
}

std::optional<std::string> Files::read(const File& file) const {
    return readFile(path(file));
}

std::error_code Files::replace(const File& file, std::string_view content) const {
    std::error_code error;
    fs::create_directories(path(file).parent_path(), error);
    const File draft{file.name + ".new", file.folder};
    if (!error)
        error = writeAndSync(path(draft), content);
    if (!error)
        error = rename(draft, file);
    if (error)
        ::unlink(path(draft).c_str());
    return error;
}

std::error_code Files::rename(const File& from, const File& to) const {
    if (::rename(path(from).c_str(), path(to).c_str()) != 0)
        return lastError();
    // The name has already changed by now, so a failed sync of the folder is not reported.
    if (const Descriptor folder(path(to).parent_path(), O_RDONLY | O_DIRECTORY); folder)
        ::fsync(folder.number());
    return {};
}

std::error_code Files::remove(const File& file) const {
    return ::unlink(path(file).c_str()) == 0 ? std::error_code{} : lastError();
}

} // namespace engine
