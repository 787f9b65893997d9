/*
 * Runs each GET on its Task's thread, with a receiver that `transfer` fills. Download streams the
 * body into a PartialFile and reports its state as it goes, while Fetch gathers the body in memory
 * and reports once. The PartialFile is opened in `begin`, written in `take`, and gets its real
 * name in `finish`, which is called only after a transfer without error.
 */
#include "engine/io/http.h"

#include "engine/io/descriptor.h"
#include "engine/io/transfer.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// A file that takes its name only when it is whole. Of two for one name, the later takes over.
class PartialFile {
public:
    explicit PartialFile(fs::path whole) : whole_(std::move(whole)) {}
    // Removes the part only while it is still this object's own file. After `finish`, or once a
    // later download took the name, the path leads elsewhere or nowhere.
    ~PartialFile() {
        if (std::error_code ignored; file_ && file_->isAt(part_))
            fs::remove(part_, ignored);
    }

    std::error_code open() {
        std::error_code ignored;
        fs::create_directories(part_.parent_path(), ignored);
        // Unlinking first lets O_EXCL create a new file. An earlier download keeps writing to its
        // unlinked one, and its `isAt` turns false.
        fs::remove(part_, ignored);
        return file_.emplace(part_, O_WRONLY | O_CREAT | O_EXCL) ? std::error_code{} : lastError();
    }

    std::error_code write(std::string_view bytes) const { return file_->write(bytes); }

    std::error_code finish() const {
        if (!file_->isAt(part_))
            return make_error_code(std::errc::device_or_resource_busy);
        std::error_code error;
        fs::rename(part_, whole_, error);
        return error;
    }

private:
    fs::path whole_;
    fs::path part_ = whole_.native() + ".part";
    std::optional<Descriptor> file_;
};

class Download final : public HttpReceiver {
public:
    Download(fs::path path, const Reporter<DownloadEvent>& reporter) : path_(std::move(path)), reporter_(reporter) {}

    void run(const HttpRequest& request, std::stop_token stop) {
        auto error = transfer(request, *this, std::move(stop));
        if (!error && file_)
            if (const auto failure = file_->finish())
                error = failure.message();
        // An unfinished part is dropped before the last event is reported, so a listener that
        // starts over does not compete with it.
        file_.reset();
        state_.error = error.value_or("");
        reporter_.report(event(error ? Phase::error : Phase::ended));
    }

private:
    using Phase = DownloadEvent::Phase;

    std::error_code begin(int status, std::optional<std::int64_t> length) override {
        state_.status = status;
        state_.bytesEstimated = length;
        reporter_.report(event(Phase::began));
        // With no file open, `take` still counts the bytes but drops them: a 404 page ends as
        // `ended` with status 404 and replaces nothing.
        const bool bringsTheFile = status < 400 && status != 304;
        return bringsTheFile ? file_.emplace(path_).open() : std::error_code{};
    }

    std::error_code take(std::string_view bytes) override {
        state_.bytesTransferred += std::ssize(bytes);
        reporter_.update(event(Phase::progress));
        return file_ ? file_->write(bytes) : std::error_code{};
    }

    const DownloadEvent& event(Phase phase) {
        state_.phase = phase;
        return state_;
    }

    fs::path path_;
    const Reporter<DownloadEvent>& reporter_;
    std::optional<PartialFile> file_;
    DownloadEvent state_;
};

class Fetch final : public HttpReceiver {
public:
    HttpResponse run(const HttpRequest& request, std::stop_token stop) {
        // A failed transfer gives only the error: status 0 and no body, even if part of it had
        // arrived.
        if (auto error = transfer(request, *this, std::move(stop)))
            return {.error = std::move(error)};
        return std::move(response_);
    }

private:
    std::error_code begin(int status, std::optional<std::int64_t>) override {
        response_.status = status;
        return {};
    }

    std::error_code take(std::string_view bytes) override {
        // Checked before appending, so the body holds 16,777,216 bytes at most.
        if (response_.body.size() + bytes.size() > Http::longestResponse)
            return make_error_code(std::errc::message_size);
        response_.body += bytes;
        return {};
    }

    HttpResponse response_;
};

} // namespace

Task Http::download(std::string url, const File& file, TaskListener<DownloadEvent> listener, Headers headers) const {
    const HttpRequest request{.url = std::move(url), .headers = std::move(headers), .timeouts = timeouts_};
    // The path is worked out here and captured by value with the request, so the thread uses
    // neither this Http nor its Files.
    return {inbox_, std::move(listener),
            [request, path = files_.path(file)](std::stop_token stop, const Reporter<DownloadEvent>& reporter) {
                Download(path, reporter).run(request, std::move(stop));
            }};
}

Task Http::get(std::string url, TaskListener<HttpResponse> listener) const {
    const HttpRequest request{.url = std::move(url), .timeouts = timeouts_};
    return {inbox_, std::move(listener), [request](std::stop_token stop, const Reporter<HttpResponse>& reporter) {
                reporter.report(Fetch().run(request, std::move(stop)));
            }};
}

} // namespace engine
