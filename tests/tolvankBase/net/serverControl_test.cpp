/*
 * Has ServerControl fetch archives from a loopback server and checks the log, the documents folder
 * and the number of callbacks. The fixture's fetch serves a reply, starts the transfer and returns
 * only when an ending has been logged, so the checks after it see the final state.
 */
#include "tests/support/app/book_shell.h"
#include "tests/support/net/loopback_server.h"
#include "tests/support/net/zip_builder.h"
#include "tolvankBase/net/serverControl.h"

#include <fstream>

namespace tolvank {
namespace {

using tests::Reply;

struct ZipHelper : testing::Test, tests::BookShell {
    /// Until the transfer, and the unpacking if any, have said how they ended.
    void settle() {
        // The unzip event is in the list because an archive without files never logs that all is
        // unpacked, and the wait would run out. The whole log is searched, so a second fetch in
        // one test must clear the lines first or this returns at once.
        ASSERT_TRUE(deliverUntil([&] {
            return logged("all zip is upZipped") + logged("Network error") + logged("Unzip error") +
                       logged("event.name: unzip") >
                   0;
        }));
    }
    void fetch(Reply reply, Http::Headers headers = {}) {
        server.serve("/pages.zip", std::move(reply));
        helper.zipHandle({.url = server.url("/pages.zip"),
                          .fileName = "pages.zip",
                          .headers = std::move(headers),
                          .onUnzipped = [this] { ++done; }});
        settle();
    }
    bool unpacked(const std::string& name) const {
        return std::filesystem::exists(engine.files.path({name, Folder::documents}));
    }

    tests::LoopbackServer server;
    ServerControl helper{context};
    int done = 0;
};

const std::string archive = tests::zipOf({{"effect/"}, {"effect/b1_w1.mp3", "word"}, {"images/p3.png", "page"}});

TEST_F(ZipHelper, UnpacksIntoTheDocumentsAndCallsBackAtTheLastFile) {
    fetch({.body = archive}, {"X-Book: 1"});
    // The archive holds two files but the callback has run once, so it belongs to the archive and
    // not to each file.
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(unpacked("effect/b1_w1.mp3"));
    EXPECT_TRUE(unpacked("images/p3.png"));
    EXPECT_EQ(logged("Progress Phase: began"), 1);
    EXPECT_THAT(server.requests().at(0).head, testing::HasSubstr("X-Book: 1"));
}

TEST_F(ZipHelper, FailuresAreLoggedAndNothingIsUnpacked) {
    struct Case {
        Reply reply;
        const char* line;
    };
    // The 404 and 500 replies carry a good archive, so it is the status alone that keeps it from
    // being unpacked.
    for (const auto& [reply, line] : {Case{{.status = 404, .body = archive}, "Network error - download failed 404"},
                                      Case{{.status = 500, .body = archive}, "Network error - download failed 500"},
                                      Case{{.body = archive, .cutAfter = 10}, "Network error - download failed"},
                                      Case{{.body = "not a zip"}, "Unzip error"}}) {
        lines.clear();
        fetch(reply);
        EXPECT_EQ(logged(line), 1) << line;
        EXPECT_EQ(done, 0) << line;
        EXPECT_FALSE(unpacked("effect/b1_w1.mp3")) << line;
    }
}

TEST_F(ZipHelper, AnArchiveOfNoFilesNeverCallsBack) {
    fetch({.body = tests::zipOf({{"effect/"}})});
    EXPECT_EQ(done, 0);
    EXPECT_EQ(logged("all zip is upZipped"), 0);
}

TEST_F(ZipHelper, AnArchiveThatWouldReplaceTheSettingsIsRefused) {
    const auto before = context.settings.read();
    // The harmless file comes first in the archive. The callback must not run even though only the
    // second entry is refused.
    fetch({.body = tests::zipOf({{"effect/b1_w1.mp3", "word"}, {settingsFileName, "{}"}})});
    EXPECT_EQ(logged("Unzip error"), 1);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(context.settings.read().voice, before.voice);
}

} // namespace
} // namespace tolvank
