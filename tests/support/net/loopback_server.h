// A real HTTP server on this machine that behaves, or misbehaves, as a test tells it to.
#pragma once

#include "engine/base/duration.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace tests {

struct Reply {
    int status = 200;
    std::string body;
    std::string location;
    bool announcesLength = true;
    std::optional<std::size_t> cutAfter;   ///< Hangs up after so many bytes of the body.
    std::optional<std::size_t> stallAfter; ///< Stands still after so many bytes of the body, until `resume`.
    bool silent = false;                   ///< Stands still before the first byte of the head, until `resume`.
    engine::Milliseconds pausePerByte{};
    std::optional<std::string> raw; ///< Sent in place of the head that the fields above make.
};

struct Request {
    std::string target; ///< The path and the query, as they were sent.
    std::string head;   ///< The request line and the headers.
};

/// An address at which every connection is refused.
inline constexpr auto noServer = "http://127.0.0.1:1";

class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    /// For example `url("/001.zip")`.
    std::string url(std::string_view path = "") const;

    /// Answers requests for the path, with any query, from now on. Other paths get a 404.
    void serve(const std::string& path, Reply reply);
    /// Lets every reply that stands still go on, now and later.
    void resume();

    std::vector<Request> requests() const;

private:
    class Socket;

    void accept(std::stop_token stop);
    void answer(const Socket& client, std::stop_token stop);
    Reply record(const std::string& head);
    bool standStill(std::stop_token stop);

    std::unique_ptr<Socket> listener_;
    int port_;
    mutable std::mutex mutex_;
    std::condition_variable_any changed_;
    bool resumed_ = false;
    std::map<std::string, Reply> replies_;
    std::vector<Request> requests_;
    std::jthread acceptor_;
};

} // namespace tests
