// The archives served on this machine: a book is packed when it is first asked for, and again when it has changed.
#pragma once

#include "press/archive/packer.h"

#include <atomic>
#include <memory>

namespace httplib {
class Server;
}

namespace press {

class ContentServer {
public:
    /// Listens on the loopback address; port 0 takes any free port.
    ContentServer(Packer& packer, const Sources& sources, int port);
    ~ContentServer();

    int port() const { return port_; }
    std::string address() const;

    /// Answers until `stop`, on many threads.
    void serve();
    /// From any thread, once `serve` has been called.
    void stop();

private:
    std::unique_ptr<httplib::Server> server_;
    int port_;
    std::atomic<bool> serving_ = false;
};

} // namespace press
