/*
 * Runs the content server on a thread of its own and fetches archives over HTTP as an app would. A
 * request makes the server pack the book if it has no current archive, and the recorded picture
 * requests show how often that happened. A small tale fills four parts with pictures, so each
 * packing adds four requests to the record.
 */
#include "press/archive/server.h"
#include "press/archive/zip.h"
#include "tests/press/archive/plain_pictures.h"
#include "tests/press/support/workshop.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <future>
#include <thread>

namespace press {
namespace {

struct Serving : testing::Test, tests::Workshop {
    Serving() {
        writeTale(8, tests::smallTale);
        thread = std::jthread([this] { server.serve(); });
    }
    // Must come before the members are destroyed: the thread joins in its own destructor and would
    // wait for ever while serve() runs.
    ~Serving() override { server.stop(); }

    httplib::Result get(const std::string& path) {
        httplib::Client client("127.0.0.1", server.port());
        // The book is packed while the client waits for its answer, which can take long.
        client.set_read_timeout(60);
        return client.Get(path);
    }

    tests::PlainPictures pictures;
    Packer packer{sources, folder / "served", folder / "cache", pictures.illustrate()};
    // Port 0 lets the system choose a free one; get() asks the server which it became.
    ContentServer server{packer, sources, 0};
    // Declared last, so it is joined first, while the server it uses still exists.
    std::jthread thread;
};

TEST_F(Serving, PacksABookWhenFirstAskedForAndOnceForTwoRequests) {
    EXPECT_THAT(server.address(), testing::StartsWith("http://127.0.0.1:"));
    auto first = std::async(std::launch::async, [&] { return get("/venmoravq/VQ/split/quillomar/007.zip"); });
    auto second = std::async(std::launch::async, [&] { return get("/venmoravq/VQ/split/quillomar/007.zip"); });
    const auto one = first.get(), other = second.get();
    ASSERT_TRUE(one && other);
    EXPECT_EQ(one->status, 200);
    EXPECT_EQ(one->get_header_value("Content-Length"), std::to_string(one->body.size()));
    EXPECT_EQ(one->body, other->body);
    EXPECT_EQ(one->body, readWhole(folder / "served/venmoravq/VQ/split/quillomar/007.zip"));
    EXPECT_EQ(pictures.asked().size(), 4u); // Parts 2 to 5, once.
    EXPECT_FALSE(unzipped(one->body).empty());
}

TEST_F(Serving, PacksAgainWhenTheTaleHasChanged) {
    const auto before = get("/venmoravq/VQ/split/quillomar/008.zip");
    writeTale(8, tests::smallTaleWith("Good night.", "Sleep tight."));
    const auto after = get("/venmoravq/VQ/split/quillomar/008.zip");
    ASSERT_TRUE(before && after);
    EXPECT_EQ(after->status, 200);
    EXPECT_NE(after->body, before->body);
    // Four requests for each of the two packings.
    EXPECT_EQ(pictures.asked().size(), 8u);
}

TEST_F(Serving, ServesTheEffectsAndNothingElse) {
    const auto effects = get("/quillomar/sound/effect.zip");
    ASSERT_TRUE(effects);
    EXPECT_EQ(effects->status, 200);
    EXPECT_EQ(unzipped(effects->body).size(), 5u);
    for (const auto* path : {"/venmoravq/VQ/split/quillomar/009.zip", "/venmoravq/VQ/split/quillomar/000.zip",
                             "/venmoravq/VQ/split/quillomar/", "/", "/served/.packed", "/../007.yaml"}) {
        const auto answer = get(path);
        ASSERT_TRUE(answer) << path;
        EXPECT_EQ(answer->status, 404) << path;
    }
}

// The tale exists but cannot be read, so the answer is 500 and not the 404 of an unknown book.
TEST_F(Serving, AFaultyTaleIsAnErrorAndNoArchive) {
    writeTale(9, "origin: [");
    const auto answer = get("/venmoravq/VQ/split/quillomar/009.zip");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 500);
}

} // namespace
} // namespace press
