/*
 * Runs one thread that accepts connections and one more for each connection, which reads a single
 * request, records it, sends the scripted reply and closes. `mutex_` guards the replies, the
 * requests and `resumed_`, which the test's thread shares with them. Stopping has to wake threads
 * that block in socket calls, so stop callbacks shut the sockets down.
 */
#include "tests/support/net/loopback_server.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tests {

namespace {

// The length announced is that of the whole body, even if the reply is to be cut short. Without
// it, the client learns of the end only when the connection closes.
std::string headOf(const Reply& reply) {
    auto head = fmt::format("HTTP/1.1 {} Scripted\r\nConnection: close\r\n", reply.status);
    if (reply.announcesLength)
        head += fmt::format("Content-Length: {}\r\n", reply.body.size());
    if (!reply.location.empty())
        head += fmt::format("Location: {}\r\n", reply.location);
    return head + "\r\n";
}

} // namespace

// Owns the descriptor and closes it once, which is why it can't be copied.
class LoopbackServer::Socket {
public:
    explicit Socket(int number) : number_(number) {}
    Socket(const Socket&) = delete;
    ~Socket() { ::close(number_); }

    /// Gives the port.
    int listen() const {
        // The port stays 0, so the system picks a free one, and `getsockname` then reads it back
        // into the same address.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        if (::bind(number_, generic, size) || ::listen(number_, SOMAXCONN) || ::getsockname(number_, generic, &size))
            throw std::system_error(errno, std::generic_category(), "listening on loopback");
        return ntohs(address.sin_port);
    }

    // Null if accepting failed, as it does once the listener has been shut down.
    std::unique_ptr<Socket> accept() const {
        const int client = ::accept4(number_, nullptr, nullptr, SOCK_CLOEXEC);
        return client < 0 ? nullptr : std::make_unique<Socket>(client);
    }

    std::optional<std::string> readHead() const {
        std::string head;
        // Reads single bytes so as to stop right at the blank line. Nothing comes back if the
        // client leaves, or the socket is shut down, before that.
        for (char byte = 0; !head.ends_with("\r\n\r\n"); head += byte)
            if (::recv(number_, &byte, 1, 0) != 1)
                return std::nullopt;
        return head;
    }

    void send(std::string_view bytes, engine::Milliseconds pausePerByte = {}) const {
        while (!bytes.empty()) {
            std::this_thread::sleep_for(pausePerByte);
            // With a pause, each byte goes out in a call of its own. MSG_NOSIGNAL turns a client
            // that has gone into an error here, where SIGPIPE would end the program. A call may
            // send less than asked, hence the loop.
            const auto sent = ::send(number_, bytes.data(), pausePerByte.count() ? 1 : bytes.size(), MSG_NOSIGNAL);
            if (sent < 0)
                return;
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
    }

    /// Also wakes a thread that waits on it.
    void hangUp() const { ::shutdown(number_, SHUT_RDWR); }

private:
    int number_;
};

LoopbackServer::LoopbackServer()
    : listener_(std::make_unique<Socket>(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))), port_(listener_->listen()),
      acceptor_([this](std::stop_token stop) { accept(stop); }) {}

// Stands here because `Socket` is complete only in this file. `acceptor_` is the last member, so
// it is stopped and joined before anything that its thread uses goes away.
LoopbackServer::~LoopbackServer() = default;

std::string LoopbackServer::url(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}{}", port_, path);
}

void LoopbackServer::serve(const std::string& path, Reply reply) {
    const std::scoped_lock lock(mutex_);
    replies_[path] = std::move(reply);
}

void LoopbackServer::resume() {
    const std::scoped_lock lock(mutex_);
    // Stays set, so later replies don't stand still either.
    resumed_ = true;
    changed_.notify_all();
}

std::vector<Request> LoopbackServer::requests() const {
    const std::scoped_lock lock(mutex_);
    return requests_;
}

void LoopbackServer::accept(std::stop_token stop) {
    // `accept` blocks without regard to the stop token; the shutdown makes it return. If the stop
    // came first, the callback runs at once.
    const std::stop_callback wake(stop, [this] { listener_->hangUp(); });
    std::vector<std::jthread> connections;
    // Each thread owns its client, so the connection closes when the answer is done. Leaving this
    // function stops and joins all the threads in `connections`.
    while (!stop.stop_requested())
        if (auto client = listener_->accept())
            connections.emplace_back([this, client = std::move(client)](std::stop_token own) { answer(*client, own); });
}

void LoopbackServer::answer(const Socket& client, std::stop_token stop) {
    const std::stop_callback wake(stop, [&] { client.hangUp(); });
    const auto head = client.readHead();
    if (!head)
        return;
    // A copy, so a later `serve` doesn't change a reply that is under way.
    const auto reply = record(*head);
    if (reply.silent && !standStill(stop))
        return;

    client.send(reply.raw.value_or(headOf(reply)));
    // The cut comes before the stall. For the body `abcdef`, cut after 4 and stalled after 2, `ab`
    // goes out, `cd` follows on `resume`, and then the connection closes.
    const auto body = std::string_view(reply.body).substr(0, reply.cutAfter.value_or(std::string_view::npos));
    const auto early = body.substr(0, reply.stallAfter.value_or(std::string_view::npos));
    client.send(early, reply.pausePerByte);
    if (reply.stallAfter && standStill(stop))
        client.send(body.substr(early.size()), reply.pausePerByte);
}

// From `GET /001.zip?v=2 HTTP/1.1` the target is `/001.zip?v=2`, and the reply is looked up under
// `/001.zip`. The request is recorded before any byte of the reply is sent, so a client that has
// its answer finds it in `requests`.
Reply LoopbackServer::record(const std::string& head) {
    const auto start = head.find(' ') + 1;
    const auto target = head.substr(start, head.find(' ', start) - start);
    const std::scoped_lock lock(mutex_);
    requests_.push_back({.target = target, .head = head});
    const auto found = replies_.find(target.substr(0, target.find('?')));
    return found != replies_.end() ? found->second : Reply{.status = 404, .body = "Not found"};
}

// True once resumed, false if the stop came first. The wait gives up the lock, so other
// connections go on meanwhile.
bool LoopbackServer::standStill(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    return changed_.wait(lock, stop, [this] { return resumed_; });
}

} // namespace tests
