// One HTTP GET on the calling thread: the part of Http that speaks to libcurl.
#pragma once

#include "engine/io/http.h"

namespace engine {

struct HttpRequest {
    std::string url;
    Http::Headers headers;
    HttpTimeouts timeouts;
};

/// Takes the answer at the end of the redirects. An error that it returns ends the transfer.
class HttpReceiver {
public:
    virtual std::error_code begin(int status, std::optional<std::int64_t> length) = 0;
    virtual std::error_code take(std::string_view bytes) = 0;

protected:
    ~HttpReceiver() = default;
};

/// What went wrong, or none when the receiver has had the whole answer.
std::optional<std::string> transfer(const HttpRequest& request, HttpReceiver& receiver, const std::stop_token& stop);

} // namespace engine
