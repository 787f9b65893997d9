/*
 * Reads and writes files as a whole and lists folders, with read and write failures thrown as
 * Faults that name the file. Writing goes through a draft that is renamed into place.
 */
#include "press/base/disk.h"

#include "engine/io/files.h"
#include "press/base/fault.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace press {

namespace fs = std::filesystem;

std::string readWhole(const fs::path& file) {
    auto content = engine::readFile(file);
    if (!content)
        throw Fault({file}, "cannot be read");
    return std::move(*content);
}

void writeWhole(const fs::path& file, std::string_view content) {
    std::error_code error;
    // A failure here shows when the draft cannot be opened; error is set afresh below in either
    // case.
    fs::create_directories(file.parent_path(), error);

    // Beside the target, so that the rename stays within one file system; the thread's id keeps
    // two writers of one file apart.
    const fs::path draft = fmt::format("{}.{}.part", file.string(), ::gettid());
    std::ofstream out(draft, std::ios::binary);
    out << content;
    // Closing flushes what is still buffered, so the stream can be judged only afterwards.
    out.close();
    if (out)
        fs::rename(draft, file, error);
    else
        error = {errno, std::generic_category()};

    if (error) {
        ::unlink(draft.c_str());
        throw Fault({file}, "cannot be written: " + error.message());
    }
}

std::vector<fs::path> filesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file())
                files.push_back(entry.path());
    std::ranges::sort(files);
    return files;
}

} // namespace press
