// HTTP GET, into a file or into memory, off the app's thread.
#pragma once

#include "engine/base/duration.h"
#include "engine/io/files.h"
#include "engine/io/task.h"

#include <cstdint>

namespace engine {

/// A download reports `began` when the server answers, `progress` at most once a frame, and then `ended`, whatever the
/// status. An `error` may come at any point, and is the last event.
struct DownloadEvent {
    enum class Phase { began, progress, ended, error };

    Phase phase = Phase::began;
    int status = 0;
    std::int64_t bytesTransferred = 0;
    std::optional<std::int64_t> bytesEstimated; ///< Above 0; none when the server does not say.
    std::string error;
};

struct HttpResponse {
    int status = 0;
    std::string body;
    std::optional<std::string> error; ///< Why there is no answer. A status of 400 or more is an answer.
};

/// In real time, not on the app's clock.
struct HttpTimeouts {
    Milliseconds connection = 10s;
    Milliseconds answer = 120s;
    Milliseconds standstill = 30s; ///< Of the body.
};

/// Speaks http and https only, follows redirects and verifies certificates. A body shorter than announced is an error.
class Http {
public:
    using Timeouts = HttpTimeouts;
    /// Lines such as "Accept: application/zip".
    using Headers = std::vector<std::string>;

    static constexpr std::size_t longestResponse = 16 << 20;

    Http(const Files& files, Inbox& inbox, Timeouts timeouts = {})
        : files_(files), inbox_(inbox), timeouts_(timeouts) {}

    /// The file is replaced only by a whole body, and not when the status is 304, or 400 and above.
    Task download(std::string url, const File& file, TaskListener<DownloadEvent> listener, Headers headers = {}) const;

    /// A body longer than `longestResponse` is an error.
    Task get(std::string url, TaskListener<HttpResponse> listener) const;

private:
    const Files& files_;
    Inbox& inbox_;
    Timeouts timeouts_;
};

} // namespace engine
