// For tests of work that runs on other threads and writes to the disk.
#pragma once

#include "engine/base/inbox.h"

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <map>

namespace tests {

/// Asks again and again, in real time, until the answer is yes. False if it is still no after half a minute.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

/// An inbox without an engine round it.
struct Mailroom {
    [[nodiscard]] bool deliverUntil(const std::function<bool()>& condition);

    engine::Graveyard graveyard;
    engine::Inbox inbox{graveyard};
};

/// Every file below a folder with its content, and every folder, its name ending in a slash.
using Tree = std::map<std::string, std::string>;
Tree treeOf(const std::filesystem::path& folder);

/// While this lives, a write fails that would make any file of the process longer than `room` bytes.
class FullDisk {
public:
    explicit FullDisk(rlim_t room);
    FullDisk(const FullDisk&) = delete;
    ~FullDisk();

private:
    rlimit limit_{};
    void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

} // namespace tests
