/*
 * Gathers files in a hidden stage inside the target and renames them into place once all are
 * written. The constructor takes a lock on the target and empties the stage, `addFolder` and
 * `addFile` fill it, and `moveIn` syncs the contents and then moves them. Until the first move, a
 * failure or a stop costs only the stage, which the destructor removes.
 */
#include "engine/io/staging.h"

#include "engine/base/duration.h"

#include <sys/file.h>

#include <algorithm>
#include <thread>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view stageName = ".unpacking";

void check(std::error_code error, const std::string& path) {
    if (error)
        throw std::system_error(error, path);
}

void sync(const fs::path& path) {
    const Descriptor file(path, O_RDONLY);
    const auto error = file ? file.sync() : lastError();
    if (error != std::errc::invalid_argument) // Some file systems cannot sync a folder.
        check(error, path);
}

fs::path made(fs::path folder) {
    fs::create_directories(folder);
    return folder;
}

} // namespace

// `target_` must be declared before `lock_`, as the folder has to exist before it can be opened.
// If the wait throws, the destructor does not run, so another holder's stage stays untouched.
Staging::Staging(fs::path target, std::stop_token stop)
    : target_(made(std::move(target))), stage_(target_ / stageName), stop_(std::move(stop)),
      lock_(target_, O_RDONLY | O_DIRECTORY) {
    if (!lock_)
        check(lastError(), target_);
    waitForTarget();
    fs::remove_all(stage_);
    fs::create_directory(stage_);
}

// The lock goes after this body, when `lock_` is destroyed, so the next holder does not meet a
// half-removed stage.
Staging::~Staging() {
    std::error_code ignored;
    fs::remove_all(stage_, ignored);
}

void Staging::addFolder(const std::string& path) {
    checkPlace(path, fs::file_type::directory);
    fs::create_directory(stage_ / path);
    folders_.insert(path);
}

void Staging::addFile(const std::string& path, const Source& source) {
    checkPlace(path, fs::file_type::regular);
    const Descriptor file(stage_ / path, O_WRONLY | O_CREAT | O_EXCL);
    if (!file)
        check(lastError(), path);
    for (auto bytes = source(); !bytes.empty(); bytes = source()) {
        checkStop();
        check(file.write(bytes), path);
    }
#ifdef __linux__
    // The disk starts on this file while the next is unpacked, which leaves the syncs little to wait for.
    ::sync_file_range(file.number(), 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
    files_.push_back(path);
}

std::vector<std::string> Staging::moveIn(const std::string& last) {
    // Contents are synced before any name moves. A stop is heeded only in this loop, as later it
    // would leave a half-moved set.
    for (const auto& file : files_) {
        checkStop();
        sync(stage_ / file);
    }
    // The iterator form, which clang 14 compiles as well.
    std::stable_partition(files_.begin(), files_.end(), [&](const std::string& file) { return file != last; });
    // Makes one level at a time, which works because the set yields `a` before `a/b`.
    for (const auto& folder : folders_)
        fs::create_directory(target_ / folder);
    for (const auto& file : files_) {
        // The other names are synced first, so `last` on disk means that the rest is there too.
        if (file == last)
            syncFolders();
        fs::rename(stage_ / file, target_ / file);
    }
    syncFolders();
    return files_;
}

void Staging::waitForTarget() const {
    // Trying without blocking lets a stop end the wait within about 5 ms.
    while (::flock(lock_.number(), LOCK_EX | LOCK_NB) != 0 && lastError() == std::errc::operation_would_block) {
        checkStop();
        std::this_thread::sleep_for(5ms);
    }
}

// What would make a move fail, or lead it through a link, is found while the target is still untouched.
void Staging::checkPlace(const std::string& path, fs::file_type type) const {
    checkStop();
    // Looks at a link itself, not at what it leads to, so a link to a folder is refused as well.
    const auto present = fs::symlink_status(target_ / path).type();
    if (path == stageName || (present != type && present != fs::file_type::not_found))
        throw std::runtime_error(path + ": something else is in its place");
}

void Staging::checkStop() const {
    if (stop_.stop_requested())
        throw std::runtime_error("The unpacking was stopped");
}

void Staging::syncFolders() const {
    for (const auto& folder : folders_)
        sync(target_ / folder);
    sync(target_);
}

} // namespace engine
