/*
 * Serves the effect archive and the book archives over HTTP on the loopback address, letting the
 * packer make or find the file while the request waits. The constructor sets up the routes and
 * binds the port, so the address is known before serve begins to answer. serve then blocks its
 * thread until stop is called from another. The packer is held by reference and must outlive the
 * server.
 */
#include "press/archive/server.h"

#include "press/tale/tale_file.h"
#include "textData/file_names.h"

#include <fmt/core.h>
#include <httplib.h>

#include <thread>

namespace press {

namespace {

constexpr auto loopback = "127.0.0.1";

void sendFile(httplib::Response& response, const std::filesystem::path& file) {
    response.set_content(readWhole(file), "application/zip");
}

} // namespace

ContentServer::ContentServer(Packer& packer, const Sources& sources, int port)
    : server_(std::make_unique<httplib::Server>()) {
    auto& server = *server_;
    // Only the names that the app asks for; the server answers any other path with 404.
    server.Get(
        fmt::format("/{}", textData::effectArchivePath),
        [&packer](const httplib::Request&, httplib::Response& response) { sendFile(response, packer.effects()); });
    const auto shelf = std::filesystem::path(textData::bookArchivePath(1)).parent_path().string();
    // Doubled braces are fmt's escape, so the pattern asks for exactly three digits, which stoi
    // can always hold. "007" becomes book 7; "000" matches but is turned away below.
    server.Get(fmt::format("/{}/([0-9]{{3}})\\.zip", shelf),
               [&packer, tales = sources.tales](const httplib::Request& request, httplib::Response& response) {
                   const int book = std::stoi(request.matches[1]);
                   if (book < 1 || book > textData::bookCount || !std::filesystem::exists(taleFile(tales, book)))
                       response.status = 404;
                   else
                       sendFile(response, packer.book(book));
               });
    server.set_exception_handler(
        [](const httplib::Request& request, httplib::Response& response, const std::exception_ptr& fault) {
            try {
                std::rethrow_exception(fault);
            } catch (const std::exception& error) {
                // The reason goes to the terminal of the press; the client learns only the status
                // 500.
                fmt::print(stderr, "{}: {}\n", request.path, error.what());
            }
            response.status = 500;
        });
    server.set_logger([](const httplib::Request& request, const httplib::Response& response) {
        fmt::print(stderr, "{} {} {}\n", request.method, request.path, response.status);
    });

    // Both ways of binding end in the port or -1, as bind_to_port tells only whether it succeeded.
    port_ = port == 0 ? server.bind_to_any_port(loopback) : (server.bind_to_port(loopback, port) ? port : -1);
    if (port_ < 0)
        throw Fault(fmt::format("cannot listen on {}:{}", loopback, port));
}

// Defined here, where httplib::Server is complete, because the header only declares it and
// unique_ptr must be able to delete it.
ContentServer::~ContentServer() = default;

std::string ContentServer::address() const {
    return fmt::format("http://{}:{}", loopback, port_);
}

void ContentServer::serve() {
    // Set before the blocking call, so that stop can tell that the server is about to run and wait
    // for it.
    serving_ = true;
    server_->listen_after_bind();
}

void ContentServer::stop() {
    // A server that has not begun to listen would not hear of it.
    while (serving_ && !server_->is_running())
        std::this_thread::yield();
    server_->stop();
}

} // namespace press
