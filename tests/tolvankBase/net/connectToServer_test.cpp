/*
 * Sends requests from ConnectToServer to a loopback server and judges them by the targets the
 * server recorded and the lines the client logged. The fixture's helper serves one reply, asks,
 * and returns once a response or a network error has been logged. Answers arrive later than the
 * call, so a test may look at the log only after that wait.
 */
#include "tests/support/app/book_shell.h"
#include "tests/support/net/loopback_server.h"
#include "tolvankBase/net/connectToServer.h"

namespace tolvank {
namespace {

using testing::HasSubstr;
using testing::Not;

const UserScore mina{.Name = "Mina", .Password = "s3cret!", .Device = "tablet", .Score = "42"};

struct ScoreClient : testing::Test, tests::BookShell {
    void ask(AskKind kind, tests::Reply reply) {
        // The reply is put under all three scripts, so a caller need not match a path to the kind.
        for (const auto* script : {"/scores/handOverDataToServer.php", "/scores/putUser.php", "/scores/getData.php"})
            server.serve(script, reply);
        // Lines of an earlier request stay in the log. Searching from this index keeps a second
        // ask in the same test from ending at once on the first one's answer.
        const int before = static_cast<int>(lines.size());
        client.ask_toServer(kind, mina);
        ASSERT_TRUE(deliverUntil([&] {
            return std::any_of(lines.begin() + before, lines.end(), [](const std::string& line) {
                return line.starts_with("in RESPONSE") || line.starts_with("Network error");
            });
        }));
    }

    tests::LoopbackServer server;
    ConnectToServer client{context, server.url("/scores/")};
};

TEST_F(ScoreClient, EachKindSendsItsScriptAndItsFieldsInBase64InTheirOrder) {
    struct Case {
        AskKind kind;
        const char* target;
    };
    // Base64 of "Mina", "tablet", "42" and "s3cret!".
    for (const auto& [kind, target] :
         {Case{AskKind::handOverDataToServer,
               "/scores/handOverDataToServer.php?Name=TWluYQ==&Device=dGFibGV0&Score=NDI=&Password=czNjcmV0IQ=="},
          Case{AskKind::putUser, "/scores/putUser.php?Name=TWluYQ==&Password=czNjcmV0IQ=="},
          Case{AskKind::getData, "/scores/getData.php?Name=TWluYQ==&Password=czNjcmV0IQ=="}}) {
        ask(kind, {.body = R"({"log":"inValid"})"});
        EXPECT_EQ(server.requests().back().target, target);
    }
    EXPECT_EQ(logged("log is not valid"), 3);
}

TEST_F(ScoreClient, AValidAnswerIsLoggedButNeverThePassword) {
    ask(AskKind::getData, {.body = R"({"log":"valid","Name":"Mina","Device":"tablet","Score":"42"})"});
    EXPECT_EQ(logged("sever say-------------------\nName : Mina\nDevice : tablet\nScore : 42\n"), 1);
    for (const auto& line : lines) {
        EXPECT_THAT(line, Not(HasSubstr("s3cret!")));
        // The padding is left out, so the encoded password is found with or without its two equals
        // signs.
        EXPECT_THAT(line, Not(HasSubstr("czNjcmV0IQ")));
    }
}

TEST_F(ScoreClient, AnAnswerThatIsNotTheExpectedJsonIsOnlyLogged) {
    struct Case {
        tests::Reply reply;
        const char* line;
    };
    // The body [1, 2] parses as JSON but is no object, and with its status 500 it gets the same
    // line as the HTML page. The last case lacks Device and Score, yet is still printed, with
    // (none) standing for the missing device.
    for (const auto& [reply, line] : {Case{{.body = "<html>oops</html>"}, "the answer is not JSON"},
                                      Case{{.status = 500, .body = "[1, 2]"}, "the answer is not JSON"},
                                      Case{{.body = R"({"log":"maybe"})"}, "neither valid nor inValid"},
                                      Case{{.body = R"({"log":"valid","Name":"Mina"})"}, "Device : (none)"}}) {
        // Emptied so that the count of 1 below belongs to this case alone; two cases expect the
        // same line.
        lines.clear();
        ask(AskKind::getData, reply);
        EXPECT_EQ(logged(line), 1) << line;
    }
}

TEST_F(ScoreClient, NoServerIsANetworkError) {
    ConnectToServer nobody{context, std::string(tests::noServer) + "/"};
    nobody.ask_toServer(AskKind::putUser, mina);
    ASSERT_TRUE(deliverUntil([&] { return logged("Network error!") > 0; }));
    for (const auto& line : lines)
        EXPECT_THAT(line, Not(HasSubstr("czNjcmV0IQ")));
}

} // namespace
} // namespace tolvank
