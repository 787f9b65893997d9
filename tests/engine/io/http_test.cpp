/*
 * Downloads files and fetches answers from servers on loopback, and checks the events, the errors
 * and what lies in the temporary folder afterwards. Transfers starts a download with start(), and
 * its events reach `events` when the inbox is delivered, which finish() and reach() do while they
 * wait. A test sets up a reply, often one that stalls, breaks off or stays silent, and then looks
 * at the last event and at the folder. That folder holds "001.zip" with "old" at the start, so a
 * failed transfer must leave just that. SelfSignedServer runs the openssl program for the one case
 * that needs real encryption.
 */
#include "engine/io/http.h"
#include "tests/support/net/background.h"
#include "tests/support/net/loopback_server.h"
#include "tests/support/sandbox.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace engine {
namespace {

using namespace testing;
using tests::Reply;
using tests::Tree;
using Phase = DownloadEvent::Phase;

/// Starts a program whose errors nobody reads, its output going to `output` or nowhere. Returns its id, or 0.
pid_t spawn(std::vector<std::string> words, int output = -1) {
    // The pointers lead into `words`, which must live until the program has started; argv ends
    // with a null pointer.
    std::vector<char*> argv;
    for (auto& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in this order in the child. Stderr must lead to /dev/null before stdout is
    // made a copy of it.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    if (output < 0)
        posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
    else
        posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    pid_t child = 0;
    // The id is not to be relied on after a failure, so it is put back to 0.
    if (posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        child = 0;
    posix_spawn_file_actions_destroy(&actions);
    return child;
}

/// Runs a program to its end. True when it ends well.
bool succeeds(std::vector<std::string> words) {
    const pid_t child = spawn(std::move(words));
    int status = 0;
    // An id of 0 must not reach waitpid(), which would then wait for any child of the process
    // group.
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// An https server on loopback whose certificate is signed by nobody but itself, though it names the right host.
class SelfSignedServer {
public:
    // Whatever fails, the constructor just returns or finds no port. `port_` stays 0 then, and
    // listens() says so.
    explicit SelfSignedServer(const std::filesystem::path& folder) {
        std::filesystem::create_directories(folder);
        const auto key = (folder / "key.pem").string();
        const auto certificate = (folder / "certificate.pem").string();
        // Made close-on-exec, so that the child gets the writing end only as its stdout. If it
        // held the reading end as well, that end would outlive ours.
        int ends[2];
        if (!succeeds({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                       "-days", "2", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key,
                       "-out", certificate}) ||
            ::pipe2(ends, O_CLOEXEC) != 0)
            return;
        // Port 0 lets the system choose a free one. Our copy of the writing end is closed right
        // after this; otherwise getline() would wait for ever if the program died without a word.
        server_ = spawn({"openssl", "s_server", "-www", "-accept", "127.0.0.1:0", "-cert", certificate, "-key", key},
                        ends[1]);
        ::close(ends[1]);
        // It names the port that it took in a line such as "ACCEPT 127.0.0.1:41235". The pipe stays open, since it
        // writes such a line after every connection.
        announcements_ = ::fdopen(ends[0], "r");
        char* line = nullptr;
        std::size_t room = 0;
        // Ends with the port or with the end of the output. For the line above, the text after the
        // last colon is "41235" and a newline, where atoi() stops.
        while (server_ > 0 && port_ == 0 && ::getline(&line, &room, announcements_) > 0)
            if (const std::string_view text = line; text.starts_with("ACCEPT "))
                port_ = std::atoi(line + text.rfind(':') + 1);
        std::free(line);
    }
    ~SelfSignedServer() {
        // The server is stopped and waited for before the pipe is closed, so it leaves no dead
        // process behind and does not write into a closed pipe.
        if (server_ > 0 && ::kill(server_, SIGTERM) == 0)
            ::waitpid(server_, nullptr, 0);
        if (announcements_)
            std::fclose(announcements_);
    }

    bool listens() const { return port_ > 0; }
    std::string url() const { return fmt::format("https://127.0.0.1:{}/", port_); }

private:
    pid_t server_ = 0;
    std::FILE* announcements_ = nullptr;
    int port_ = 0;
};

struct Transfers : Test, tests::Sandbox, tests::Mailroom {
    Transfers() { write(book, "old"); }

    // The Http object is a temporary and gone when this returns, so the transfer has to go on
    // without it. The events of an earlier download are dropped here.
    Task start(const std::string& url, Http::Headers headers = {}) {
        events.clear();
        const auto note = [this](const DownloadEvent& event) { events.push_back(event); };
        return Http(files, inbox, timeouts).download(url, book, note, std::move(headers));
    }

    // Delivers until the last event is a final one. If none comes, the expectation fails, and an
    // empty event keeps the caller from reading the back of an empty list.
    DownloadEvent finish() {
        const auto over = [](Phase phase) { return phase == Phase::ended || phase == Phase::error; };
        EXPECT_TRUE(deliverUntil([&] { return !events.empty() && over(events.back().phase); }));
        return events.empty() ? DownloadEvent{} : events.back();
    }

    // Waits for this exact count in the last event. It suits a reply that stalls there, since the
    // count then stands still.
    bool reach(std::int64_t bytes) {
        return deliverUntil([&] { return !events.empty() && events.back().bytesTransferred == bytes; });
    }

    DownloadEvent downloadFrom(const std::string& url) {
        const auto task = start(url);
        return finish();
    }

    DownloadEvent download(Reply reply) {
        server.serve("/book", std::move(reply));
        return downloadFrom(server.url("/book"));
    }

    HttpResponse get(const std::string& url) {
        std::optional<HttpResponse> response;
        const auto task = Http(files, inbox).get(url, [&](const HttpResponse& answer) { response = answer; });
        EXPECT_TRUE(deliverUntil([&] { return response.has_value(); }));
        return response.value_or(HttpResponse{});
    }

    // Checks the folder along with the event: the old file is intact and no partial one lies
    // beside it.
    void expectError(const DownloadEvent& event, const std::string& reason) {
        EXPECT_EQ(event.phase, Phase::error) << reason;
        EXPECT_THAT(event.error, HasSubstr(reason));
        EXPECT_EQ(temporary(), untouched) << reason;
    }

    Tree temporary() const { return tests::treeOf(files.root(Folder::temporary)); }

    const File book{"001.zip", Folder::temporary};
    const Tree untouched{{"001.zip", "old"}};
    const std::string large = std::string(3'000'000, 'x');
    // An hour each, so that a test meets just the limit it shortens.
    Http::Timeouts timeouts{.connection = 1h, .answer = 1h, .standstill = 1h};
    tests::LoopbackServer server;
    std::vector<DownloadEvent> events;
};

TEST_F(Transfers, DownloadBeginsProgressesAndOnlyThenReplacesTheFile) {
    server.serve("/book", {.body = large, .stallAfter = 1000});
    const auto task = start(server.url("/book"), {"X-Shelf: 2"});
    ASSERT_TRUE(reach(1000));
    EXPECT_THAT(events.front(), FieldsAre(Phase::began, 200, 0, 3'000'000, ""));
    // The new bytes are kept elsewhere until the body is complete.
    EXPECT_EQ(files.read(book), "old");

    events.clear();
    server.resume();
    // Watches the file without touching the inbox, so the steps up to 3,000,000 bytes pile up
    // there and arrive as a single progress event.
    ASSERT_TRUE(tests::eventually([&] { return files.read(book) == large; }));
    finish();
    EXPECT_THAT(events, ElementsAre(FieldsAre(Phase::progress, 200, 3'000'000, 3'000'000, ""),
                                    FieldsAre(Phase::ended, 200, 3'000'000, 3'000'000, "")));
    EXPECT_EQ(temporary().size(), 1u);
    EXPECT_THAT(server.requests().at(0).head, AllOf(StartsWith("GET /book "), HasSubstr("X-Shelf: 2\r\n")));
}

TEST_F(Transfers, DownloadBeginsOnceAfterRedirectsAndNeedsNoLength) {
    server.serve("/moved", {.status = 301, .body = "See elsewhere", .location = server.url("/here")});
    server.serve("/here", {.body = "tale", .announcesLength = false});
    // Two hops, the first to a path and the second to a full address. The text sent along with the
    // 301 is not counted: the 4 bytes are those of "tale".
    EXPECT_THAT(download({.status = 302, .location = "/moved"}), FieldsAre(Phase::ended, 200, 4, std::nullopt, ""));
    EXPECT_THAT(events, Contains(FieldsAre(Phase::began, 200, 0, std::nullopt, "")));
    EXPECT_THAT(events, Contains(Field(&DownloadEvent::phase, Phase::began)).Times(1));
    EXPECT_EQ(files.read(book), "tale");
}

TEST_F(Transfers, DownloadEndsWithAnyStatusButKeepsOnlyABodyThatIsTheFile) {
    // Status, body, and what the file holds afterwards. A 302 without a location leads nowhere and
    // counts as the answer itself; an empty 200 is a valid empty file. The file carries over from
    // case to case, so those that expect "old" come first.
    const std::tuple<int, const char*, const char*> cases[] = {
        {404, "page", "old"}, {500, "page", "old"}, {304, "", "old"}, {302, "new", "new"}, {200, "", ""}};
    for (const auto& [status, body, kept] : cases) {
        EXPECT_THAT(download({.status = status, .body = body}), FieldsAre(Phase::ended, status, _, _, ""));
        EXPECT_EQ(temporary(), (Tree{{"001.zip", kept}})) << status;
    }
}

TEST_F(Transfers, BrokenAnswersAreErrorsAndKeepTheOldFile) {
    // The chunked reply lacks its closing chunk of size 0, and the one after it stops before the
    // blank line that ends the headers. "/book" sends the client back to itself. The last two try
    // to lead out of http, to a local file and to ftp.
    const std::pair<Reply, const char*> cases[] = {
        {{.body = large, .cutAfter = 70'000}, "partial"},
        {{.raw = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\ntale\r\n"}, "partial"},
        {{.raw = "HTTP/1.1 200 OK\r\nServer: tired\r\n"}, "cut short"},
        {{.raw = ""}, "nothing"},
        {{.status = 302, .location = "/book"}, "redirects"},
        {{.status = 302, .location = "file://" + files.path(book).string()}, "protocol"},
        {{.status = 302, .location = "ftp://127.0.0.1:1/book"}, "protocol"},
    };
    for (const auto& [reply, reason] : cases)
        expectError(download(reply), reason);
    expectError(downloadFrom(tests::noServer), "connect");
    expectError(downloadFrom("file://" + files.path(book).string()), "protocol");
}

TEST_F(Transfers, AServerWhoseCertificateNobodyVouchesForIsRefused) {
    const SelfSignedServer server(folder / "tls");
    // A missing openssl program fails here, not as a puzzling error below.
    ASSERT_TRUE(server.listens());
    expectError(downloadFrom(server.url()), "certificate");
    EXPECT_THAT(get(server.url()), FieldsAre(0, IsEmpty(), Optional(HasSubstr("certificate"))));
}

TEST_F(Transfers, FullDiskIsAnError) {
    // The limit lies below the 3,000,000 bytes of the body, so the writing fails partway.
    const tests::FullDisk disk(1'000'000);
    expectError(download({.body = large}), "too large");
}

TEST_F(Transfers, EachWaitHasItsOwnLimit) {
    timeouts = {.connection = 50ms, .answer = 1h, .standstill = 1h};
    // substr(4) drops "http" and keeps "://" and the rest, so the client speaks TLS to a server
    // that knows only plain http.
    expectError(downloadFrom("https" + server.url().substr(4)), "Timeout"); // The handshake gets no reply.
    timeouts = {.connection = 1h, .answer = 50ms, .standstill = 1h};
    expectError(download({.silent = true}), "does not answer");
    timeouts = {.connection = 1h, .answer = 1h, .standstill = 50ms};
    // The headers have come, so the limit for the answer is met, and the wait for the first byte
    // of the body counts as a standstill. The next case stops after 2 of 4 bytes.
    expectError(download({.body = "tale", .stallAfter = 0}), "stands still");
    expectError(download({.body = "tale", .stallAfter = 2}), "stands still");
}

TEST_F(Transfers, SlowBodyOutlastsEveryLimit) {
    timeouts = {.connection = 1s, .answer = 1s, .standstill = 1s};
    // 60 bytes at 20 ms make 1.2 s, longer than any of the limits, but no single pause comes near
    // one.
    EXPECT_EQ(download({.body = std::string(60, 'x'), .pausePerByte = 20ms}).phase, Phase::ended);
}

TEST_F(Transfers, StalledDownloadEndsWithItsTaskAndLeavesNothing) {
    server.serve("/book", {.body = large, .stallAfter = 1000});
    auto task = start(server.url("/book"));
    ASSERT_TRUE(reach(1000));
    events.clear();
    task.cancel();
    // Whatever the worker had already sent must not come out of the inbox after the cancel.
    inbox.deliver();
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(temporary(), untouched);
}

TEST_F(Transfers, EndingAnEarlierDownloadSparesALaterOneOfTheSameFile) {
    server.serve("/first", {.body = "first", .stallAfter = 1});
    // The two stall at different counts, so reach(2) cannot be met by the first download.
    server.serve("/second", {.body = "second", .stallAfter = 2});
    auto first = start(server.url("/first"));
    ASSERT_TRUE(reach(1));
    const auto second = start(server.url("/second"));
    ASSERT_TRUE(reach(2));
    // Both write for the same file name. Cleaning up after the first must not take away what the
    // second has gathered.
    first.cancel();
    server.resume();
    EXPECT_EQ(finish().phase, Phase::ended);
    EXPECT_EQ(temporary(), (Tree{{"001.zip", "second"}}));
}

TEST_F(Transfers, GetSendsTheQueryAsItIsAndBringsTheAnswer) {
    server.serve("/ask.php", {.body = "{}"});
    // "+", "/" and "=" must reach the server unescaped and unchanged.
    EXPECT_THAT(get(server.url("/ask.php?Name=+/8=&Score=MQ==")), FieldsAre(200, "{}", std::nullopt));
    EXPECT_EQ(server.requests().at(0).target, "/ask.php?Name=+/8=&Score=MQ==");
    // A 404 is an answer like any other, with status and body and no error.
    EXPECT_THAT(get(server.url("/other")), FieldsAre(404, "Not found", std::nullopt));
}

TEST_F(Transfers, GetBringsNoPartOfAFailedAnswer) {
    server.serve("/cut", {.body = "tale", .cutAfter = 2});
    // One byte over the limit, and with no length announced it can be noticed only while reading.
    server.serve("/endless", {.body = std::string(Http::longestResponse + 1, 'x'), .announcesLength = false});
    for (const std::string& url : {server.url("/cut"), server.url("/endless"), std::string("no address")})
        EXPECT_THAT(get(url), FieldsAre(0, IsEmpty(), Ne(std::nullopt))) << url;
}

} // namespace
} // namespace engine
