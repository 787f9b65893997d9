/*
 * Turns the events of a transfer and an unpacking into screen states. The events queue states in
 * `status_`, and a 10 ms watcher empties that queue and runs the matching handlers. `start` queues
 * the first state and begins the transfer, whose end begins the unpacking, whose success queues
 * the last state. Failures bypass the queue and reach their handler at once through `fail`.
 * `request_` must stay set throughout, since the later steps read the archive name and the unzip
 * options from it.
 */
#include "tolvankBase/net/download_cycle.h"

#include "tolvankBase/services/useJson.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <regex>

namespace tolvank {

namespace {

// The letters are compared as unsigned char because `std::tolower` is undefined for negative
// values other than EOF.
bool sameLetters(std::string_view one, std::string_view other) {
    return std::ranges::equal(one, other,
                              [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

/// The settings file, or a file the settings keep beside it: a damaged copy put aside, or one being written.
bool besideTheSettings(std::string_view path) {
    const std::string_view name = settingsFileName;
    // After the name there must be nothing or a dot: for a name "x", "x" and "X.tmp" match, while
    // "xy" does not.
    return path.size() >= name.size() && sameLetters(path.substr(0, name.size()), name) &&
           (path.size() == name.size() || path[name.size()] == '.');
}

} // namespace

// In either case, since the file system of a phone may not tell "A" from "a".
bool touchesChildData(std::string_view path) {
    // Recordings are named by book and slot: "12_3.wav", "12_3.aif".
    static const std::regex recording(R"([0-9]+_[0-9]+\.(wav|aif))", std::regex::icase);
    return besideTheSettings(path) || sameLetters(path, markerFileName) ||
           std::regex_match(path.begin(), path.end(), recording);
}

void DownloadCycle::start(std::optional<DownloadRequest> request) {
    request_ = std::move(request);
    // Replaces whatever is still queued, and comes before the download so that "down" stands ahead
    // of the states its events add.
    status_ = {DownloadStatus::down};
    if (request_) {
        context_.log("download request: {}", request_->url);
        transfer_ = context_.engine.http.download(request_->url, {request_->archive, Folder::temporary},
                                                  [this](const DownloadEvent& event) { onTransfer(event); });
    }
    context_.timerStash.every("watchingID", 10ms, [this] { watching(); });
}

void DownloadCycle::onTransfer(const DownloadEvent& event) {
    using Phase = DownloadEvent::Phase;
    switch (event.phase) {
    case Phase::began:
        estimated_ = event.bytesEstimated;
        say(estimated_ ? fmt::format("Download starting, estimated size: {}", *estimated_)
                       : "Download starting, size unknown");
        break;
    case Phase::progress:
        // Adding the size less one rounds up: 1 byte of 300 gives (100 + 299) / 300 = 1. The cap
        // at 100 covers a server that sends more than it estimated.
        if (estimated_)
            percentage_ = static_cast<int>(
                std::min<std::int64_t>(100, (event.bytesTransferred * 100 + *estimated_ - 1) / *estimated_));
        // The log has the bytes; the status box, where there is one, the share once the size is known.
        context_.log("Download progress: {}", event.bytesTransferred);
        if (handlers_.note)
            handlers_.note(fmt::format("Download progress: {}", estimated_ ? percentage_ : event.bytesTransferred));
        break;
    case Phase::ended:
        // Integer division: 404 / 100 is 4 and fails, while 399 / 100 is 3 and goes on to the
        // unpacking.
        if (event.status / 100 > 3) {
            fail({.kind = DownloadFailure::Kind::status, .status = event.status},
                 fmt::format("Network error - download failed{}", event.status));
            return;
        }
        unpacking_ = unzip(context_.engine.files, context_.engine.inbox, {request_->archive, Folder::temporary},
                           request_->unzip, [this](const Unzipped& result) { onUnpacked(result); });
        status_.push_back(DownloadStatus::setup);
        say("file transter has been finished");
        break;
    case Phase::error:
        context_.log("download: {}", event.error);
        fail({.kind = DownloadFailure::Kind::network}, "Network error - download failed");
        break;
    }
}

void DownloadCycle::onUnpacked(const Unzipped& result) {
    say("zipListener is activated");
    if (result.error) {
        context_.log("unzip: {}", *result.error);
        fail({.kind = DownloadFailure::Kind::unzip}, "Unzip error");
        return;
    }
    context_.log("event.name : unzip, event.type : extract");
    for (const auto& file : result.files)
        context_.log("unzip : {}", file);
    say("unzip has been ended");
    status_.push_back(DownloadStatus::done);
}

// Stops both tasks but neither the watcher nor the queue, so a state queued just before the
// failure still gets its handler at the next tick, after `failed` has run.
void DownloadCycle::fail(DownloadFailure failure, const std::string& line) {
    say(line);
    transfer_.cancel();
    unpacking_.cancel();
    if (handlers_.failed)
        handlers_.failed(failure);
}

// Runs, in their order, the handlers of every state set since the last tick.
void DownloadCycle::watching() {
    // The queue is emptied before any handler runs, so a handler may call `start` without changing
    // the list being walked; its state waits for the next tick.
    for (const auto status : std::exchange(status_, {})) {
        if (status == status_current_)
            continue;
        // Set before the handler runs, so that a handler asking for `status_current()` sees its
        // own state.
        status_current_ = status;
        const auto& handler = status == DownloadStatus::down    ? handlers_.status_down
                              : status == DownloadStatus::setup ? handlers_.status_setup
                                                                : handlers_.status_done;
        if (handler)
            handler();
    }
}

void DownloadCycle::say(const std::string& line) const {
    context_.log("{}", line);
    if (handlers_.note)
        handlers_.note(line);
}

} // namespace tolvank
