/*
 * Polls for the results of other threads, lists a folder as a map that tests can compare, and
 * limits the size of files through the process's own resource limit.
 */
#include "tests/support/net/background.h"

#include "engine/io/files.h"

#include <thread>

namespace tests {

using namespace std::chrono_literals;

bool eventually(const std::function<bool()>& condition) {
    // The steady clock keeps a change of the system's time from shortening or stretching the wait.
    // The condition is asked at least once.
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

bool Mailroom::deliverUntil(const std::function<bool()>& condition) {
    return eventually([&] {
        inbox.deliver();
        return condition();
    });
}

Tree treeOf(const std::filesystem::path& folder) {
    Tree tree;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder);
        // A file `a` in `sub` gives the keys `sub/` and `sub/a`. Content that can't be read counts
        // as empty.
        tree[entry.is_directory() ? name + '/' : name] = engine::readFile(entry).value_or("");
    }
    return tree;
}

FullDisk::FullDisk(rlim_t room) {
    ::getrlimit(RLIMIT_FSIZE, &limit_);
    // Only the soft limit goes down. An ordinary process could not raise the hard one again.
    // SIGXFSZ is ignored by now, since `handler_` is initialised before this body runs.
    const rlimit lowered{.rlim_cur = room, .rlim_max = limit_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &lowered);
}

FullDisk::~FullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &limit_);
    // Comes after the limit is back, so that no write meets the low limit with the old handler in
    // place.
    std::signal(SIGXFSZ, handler_);
}

} // namespace tests
