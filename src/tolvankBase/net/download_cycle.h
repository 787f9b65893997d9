// Fetches an archive, unpacks it into the documents folder, and steps a download screen through its states. The book
// download scene and the effect-sound screen both run on it.
#pragma once

#include "engine/io/zip.h"
#include "tolvankBase/services/shared_context.h"

namespace tolvank {

/// "wait" until the watcher's first tick, then "down", "setup" and "done", each once and in this order.
enum class DownloadStatus { wait, down, setup, done };

struct DownloadFailure {
    enum class Kind { network, status, unzip };

    Kind kind = Kind::network;
    int status = 0; ///< The server's answer, for `Kind::status`.
};

struct DownloadRequest {
    std::string url;
    std::string archive; ///< Its name in the temporary folder, where it stays.
    UnzipOptions unzip;
};

/// True for an archive entry that would overwrite the child's own files: the settings, their marker, a recording.
bool touchesChildData(std::string_view path);

/// Ends its transfer, its unpacking and its watcher when it is destroyed. Every handler runs on the app's thread.
class DownloadCycle {
public:
    struct Handlers {
        std::function<void()> status_down;
        std::function<void()> status_setup;
        std::function<void()> status_done;
        std::function<void(const DownloadFailure&)> failed;
        /// Each status line, besides the log.
        std::function<void(const std::string&)> note;
    };

    DownloadCycle(SharedContext& context, Handlers handlers) : context_(context), handlers_(std::move(handlers)) {}
    DownloadCycle(const DownloadCycle&) = delete;

    /// Starts the transfer, if there is one, and the watcher `watchingID`, whose first tick runs "down".
    void start(std::optional<DownloadRequest> request);

    /// The share of the archive received, rounded up; 0 while the server has not said how large it is.
    int percentage() const { return percentage_; }
    std::optional<std::int64_t> bytesEstimated() const { return estimated_; }
    DownloadStatus status_current() const { return status_current_; }

private:
    void onTransfer(const DownloadEvent& event);
    void onUnpacked(const Unzipped& result);
    void fail(DownloadFailure failure, const std::string& line);
    void watching();
    void say(const std::string& line) const;

    SharedContext& context_;
    Handlers handlers_;
    std::optional<DownloadRequest> request_;
    std::vector<DownloadStatus> status_; // Set by the events, not yet handled.
    DownloadStatus status_current_ = DownloadStatus::wait;
    int percentage_ = 0;
    std::optional<std::int64_t> estimated_;
    Task transfer_;
    Task unpacking_;
};

} // namespace tolvank
