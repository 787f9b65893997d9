/*
 * Drives one libcurl transfer on the calling thread until it ends, fails, is stopped or misses a
 * deadline. `run` alternates between perform and poll; inside perform, curl calls `readHeader` and
 * `readBody`, which move the stage from head to body and pass the final answer to the receiver. An
 * error from the receiver is kept in `refusal_`, which makes the callback abort the transfer and
 * `run` return the receiver's message.
 */
#include "engine/io/transfer.h"

#include "engine/base/c_pointer.h"

#include <curl/curl.h>
#include <strings.h>

#include <cstdlib>

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

constexpr long mostRedirects = 10;
constexpr long bufferSize = 256 << 10;

// No proxy can reach a server on this device.
std::string hostsWithoutProxy() {
    std::string own = "localhost,127.0.0.1,::1";
    for (const auto* variable : {"no_proxy", "NO_PROXY"})
        if (const char* hosts = std::getenv(variable))
            return std::string_view(hosts) == "*" ? hosts : own + ',' + hosts;
    return own;
}

class Transfer {
public:
    Transfer(const HttpRequest& request, HttpReceiver& receiver) : request_(request), receiver_(receiver) {}
    Transfer(const Transfer&) = delete;
    // The easy handle must leave the multi handle before either is cleaned up.
    ~Transfer() { curl_multi_remove_handle(multi_.get(), easy_.get()); }

    std::optional<std::string> run(const std::stop_token& stop);

private:
    enum class Stage { head, headEnded, body };

    void configure();
    void readHeader(std::string_view line);
    void readBody(std::string_view bytes);
    void beginBody();
    std::optional<std::string> outcome() const;
    int status() const;

    void set(CURLoption option, auto value) { curl_easy_setopt(easy_.get(), option, value); }

    // Curl passes 1 as the item size, so the count alone is the number of bytes.
    template <void (Transfer::*read)(std::string_view)>
    static std::size_t callback(char* bytes, std::size_t, std::size_t count, void* context) {
        auto& self = *static_cast<Transfer*>(context);
        (self.*read)({bytes, count});
        return self.refusal_ ? CURL_WRITEFUNC_ERROR : count;
    }

    const HttpRequest& request_;
    HttpReceiver& receiver_;
    Stage stage_ = Stage::head;
    bool hasLocation_ = false;
    std::error_code refusal_;
    // At first this limits the whole wait for an answer, redirects included; from the body on,
    // each piece moves it.
    Clock::time_point deadline_ = Clock::now() + request_.timeouts.answer;
    // Curl does not copy this list. Declared before `easy_`, it is freed after it.
    CPointer<curl_slist, curl_slist_free_all> headers_;
    CPointer<CURL, curl_easy_cleanup> easy_{curl_easy_init()}; // The first of these sets the library up.
    CPointer<CURLM, curl_multi_cleanup> multi_{curl_multi_init()};
};

std::optional<std::string> Transfer::run(const std::stop_token& stop) {
    configure();
    if (curl_multi_add_handle(multi_.get(), easy_.get()) != CURLM_OK)
        return "The transfer could not start";

    // Wakes a sleeping poll from the thread that asks to stop. Its destructor waits for a running
    // callback, so `multi_` is still there.
    const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi_.get()); });
    while (!stop.stop_requested()) {
        int running = 0;
        if (const auto code = curl_multi_perform(multi_.get(), &running))
            return curl_multi_strerror(code);
        // An answer without a body does not reach `readBody`, so its `begin` comes from here.
        beginBody();
        if (refusal_)
            return refusal_.message();
        if (running == 0)
            return outcome();

        // Rounded up: 0.3 ms left would otherwise become 0 and count as a timeout too soon.
        const auto left = std::chrono::ceil<Milliseconds>(deadline_ - Clock::now());
        if (left <= 0ms)
            return stage_ == Stage::body ? "The transfer stands still" : "The server does not answer";
        curl_multi_poll(multi_.get(), nullptr, 0, static_cast<int>(left.count()), nullptr);
    }
    return "The transfer was stopped";
}

void Transfer::configure() {
    for (const auto& header : request_.headers)
        headers_.reset(curl_slist_append(headers_.release(), header.c_str()));

    set(CURLOPT_URL, request_.url.c_str());
    set(CURLOPT_HTTPHEADER, headers_.get());
    set(CURLOPT_USERAGENT, "Quillomar");
    set(CURLOPT_PROTOCOLS_STR, "http,https"); // Binds redirects too.
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, mostRedirects);
    set(CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
    set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request_.timeouts.connection.count()));
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L); // Or a stop would wait for a name lookup that hangs.
    set(CURLOPT_BUFFERSIZE, bufferSize);
    set(CURLOPT_HEADERFUNCTION, &callback<&Transfer::readHeader>);
    set(CURLOPT_HEADERDATA, this);
    set(CURLOPT_WRITEFUNCTION, &callback<&Transfer::readBody>);
    set(CURLOPT_WRITEDATA, this);
}

// The heads of interim answers and of redirects pass through here too.
void Transfer::readHeader(std::string_view line) {
    constexpr std::string_view location = "location:";
    if (line.size() > location.size() && ::strncasecmp(line.data(), location.data(), location.size()) == 0)
        hasLocation_ = true;
    if (stage_ != Stage::head || (line != "\r\n" && line != "\n"))
        return;
    // The flag is cleared at the end of each head, so a Location from one cannot mark the next. A
    // 302 with a Location keeps the stage at head; a 304 without one ends it.
    const bool redirects = std::exchange(hasLocation_, false) && status() / 100 == 3;
    if (status() >= 200 && !redirects)
        stage_ = Stage::headEnded;
}

void Transfer::readBody(std::string_view bytes) {
    beginBody();
    if (stage_ == Stage::body && !refusal_)
        refusal_ = receiver_.take(bytes);
    // Set after `take`, so the time the receiver spends on a piece does not count as standstill.
    deadline_ = Clock::now() + request_.timeouts.standstill;
}

void Transfer::beginBody() {
    if (stage_ != Stage::headEnded)
        return;
    // Both `run` and `readBody` come here; moving the stage first lets `begin` run only once.
    stage_ = Stage::body;
    curl_off_t length = -1;
    curl_easy_getinfo(easy_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // Curl gives -1 for an unknown length, and a length of 0 is passed on as none too.
    refusal_ = receiver_.begin(status(), length > 0 ? std::optional<std::int64_t>(length) : std::nullopt);
    deadline_ = Clock::now() + request_.timeouts.standstill;
}

std::optional<std::string> Transfer::outcome() const {
    int others = 0;
    const auto* done = curl_multi_info_read(multi_.get(), &others);
    if (done && done->data.result != CURLE_OK)
        return curl_easy_strerror(done->data.result);
    // Without a final head the receiver has had no `begin`, so even a success from curl is an
    // error here.
    if (stage_ != Stage::body)
        return "The answer is cut short";
    return std::nullopt;
}

int Transfer::status() const {
    long code = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &code);
    return static_cast<int>(code);
}

} // namespace

std::optional<std::string> transfer(const HttpRequest& request, HttpReceiver& receiver, std::stop_token stop) {
    return Transfer(request, receiver).run(stop);
}

} // namespace engine
