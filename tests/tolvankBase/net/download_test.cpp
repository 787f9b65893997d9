/*
 * Runs the whole app against a loopback server, from the tap on a book's card through the transfer
 * and the unpacking to the reader or back to the shelf. The tests follow it through the log, the
 * current scene and the files in the documents folder. A failed book must leave nothing behind,
 * keep the child's settings and recordings, and let the next tap succeed. The fixture's helpers
 * build on each other: tap first, then settle, then wait out the delay before the scene changes.
 */
#include "tests/support/app/test_app.h"
#include "tests/support/net/background.h"
#include "tests/support/net/loopback_server.h"
#include "tests/support/net/zip_builder.h"
#include "textData/file_names.h"
#include "tolvankBase/net/downloadData.h"

#include <nlohmann/json.hpp>

namespace tolvank {
namespace {

using testing::HasSubstr;
using tests::Reply;
using tests::ZipEntry;

constexpr auto bookPath = "/venmoravq/VQ/split/quillomar/001.zip";
const std::string presence = textData::presenceFile(1);

/// A book as another zip program might pack it.
std::string bookZip(bool deflated = true, bool folders = true) {
    std::vector<ZipEntry> entries;
    if (folders)
        for (const char* folder : {"effect/", "effect/books/", "effect/books/ch/", "effect/books/en/"})
            entries.push_back({folder});
    // The presence file is packed first, yet the download test expects it to be the last one
    // unpacked. The order of unpacking therefore cannot simply be that of the archive.
    entries.push_back({presence, std::string(4000, 'c'), deflated});
    entries.push_back({"effect/books/en/001_1.mp3", std::string(4000, 'e'), deflated});
    return tests::zipOf(entries);
}

struct BookDownload : testing::Test {
    // The standstill limit is short so that a stalled transfer fails soon. A fixture that needs a
    // stall to last passes its own limits.
    explicit BookDownload(Http::Timeouts timeouts = {.connection = 2s, .answer = 2s, .standstill = 600ms})
        : app({.servers = {server.url(), server.url()}, .timeouts = timeouts}) {
        app.wait(1000ms);
    }

    /// Taps the first card and waits for the scene to be shown.
    void tapTheBook() {
        app.tap("shalve_1_card_1_notReadyToRead");
        app.wait(1300ms);
        ASSERT_EQ(app.scene(), downloadDataScene);
    }

    /// Until the transfer and the unpacking have said how they ended.
    void settle() {
        // The log keeps the endings of earlier downloads, so the wait is for one more than there
        // were on entry. An ending logged before this call does not count.
        const int ended = endings();
        ASSERT_TRUE(app.deliverUntil([&] { return endings() > ended; }));
        app.wait(20ms);
    }
    int endings() const {
        return app.logged("unzip has been ended") + app.logged("Network error - download failed") +
               app.logged("Unzip error");
    }

    /// What the child has in the documents folder, other than the settings.
    tests::Tree books() const {
        auto tree = tests::treeOf(app.document(""));
        // A recording such as 3_1.wav is left out along with the settings and the marker, because
        // the failure tests put one there and then compare the rest with an empty tree.
        std::erase_if(tree, [](const auto& entry) {
            return entry.first == settingsFileName || entry.first == markerFileName || entry.first.starts_with("3_");
        });
        return tree;
    }

    /// Serves a good book and shows that the next tap installs it and opens the reader.
    void expectTheNextTapWorks() {
        // After a failure test this path still holds the bad reply, so the good archive has to be
        // served before the tap.
        server.serve(bookPath, {.body = bookZip()});
        tapTheBook();
        settle();
        app.wait(1100ms);
        EXPECT_EQ(app.scene(), "page_2");
        EXPECT_TRUE(std::filesystem::exists(app.document(presence)));
    }

    // Must stay above app: members are built in the order of their declaration, and the
    // constructor passes the server's address to app. It also makes app go first on destruction,
    // while the server still exists.
    tests::LoopbackServer server;
    tests::TestApp app;
};

TEST_F(BookDownload, FetchesUnpacksAndOpensTheReaderAfterASecond) {
    const std::string archive = bookZip();
    // The server holds the body back until resume, which gives the test time to see 0%. The pause
    // for each byte then stretches the transfer, so that progress can be seen before the end.
    server.serve(bookPath, {.body = archive, .stallAfter = 0, .pausePerByte = 1ms});
    // The prompt is opened before the tap so that the test can see it outlast the change to the
    // download scene and close when the reader opens.
    app.context.pop.app_leave_check();
    tapTheBook();
    EXPECT_TRUE(app.context.pop.showing()) << "the exit prompt stays over the scene";
    app.wait(20ms);
    EXPECT_EQ(app.text("indi_txt"), "Fetching your book (0%)");
    server.resume();
    ASSERT_TRUE(app.deliverUntil([&] { return app.logged("Download progress: ") > 0; }));
    app.wait(20ms);
    // How far the transfer has come by now depends on timing, so only the form of the text is
    // checked.
    EXPECT_THAT(app.text("indi_txt"), testing::MatchesRegex(R"(Fetching your book \([0-9]+%\))"));

    settle();
    EXPECT_EQ(app.text("indi_txt"), "Bookshelf is filled with full books.");
    EXPECT_EQ(app.logged(fmt::format("unzip : {}", presence)), 1);
    EXPECT_EQ(app.lines[app.lines.size() - 2], fmt::format("unzip : {}", presence)) << "the first Chinese clip last";
    EXPECT_EQ(app.context.settings.read().dataDownloaded, true);
    // settle has already waited 20 ms after the ending, so this makes 990 ms, and the 40 ms below
    // make 1030. The two checks stand on either side of the one second.
    app.wait(970ms);
    EXPECT_EQ(app.scene(), downloadDataScene);
    app.wait(40ms);
    EXPECT_EQ(app.scene(), "page_2");
    EXPECT_FALSE(app.context.pop.showing()) << "closed before the reader opens";
    EXPECT_EQ(app.context.library.current.book_check(), 1);
    EXPECT_EQ(app.engine.files.read({"001.zip", Folder::temporary}), archive) << "the archive stays";
    app.back();
    EXPECT_EQ(app.scene(), "page_1");
    EXPECT_FALSE(app.find("shalve_1_card_1_notReadyToReadMark"));
}

TEST_F(BookDownload, ArchivesOfOtherZipProgramsInstall) {
    // The pairs are deflated and folders; both true is the default archive that other tests use.
    // The length is announced only for the deflated one, so the two stored archives also cover a
    // body of unknown size.
    for (const auto& [deflated, folders] : {std::pair{false, false}, {true, false}, {false, true}}) {
        // Without this the presence file of the round before would satisfy the check below, even
        // if nothing had been unpacked.
        std::filesystem::remove_all(app.document("effect"));
        app.context.navigation.toMain();
        app.wait(1000ms);
        server.serve(bookPath, {.body = bookZip(deflated, folders), .announcesLength = deflated});
        tapTheBook();
        settle();
        EXPECT_TRUE(std::filesystem::exists(app.document(presence))) << deflated << folders;
        app.wait(1100ms);
        EXPECT_EQ(app.scene(), "page_2");
    }
}

TEST_F(BookDownload, WithoutASizeTheBarStaysEmptyUntilItIsFullWhileUnpacking) {
    // The server halts after 100 bytes, and the progress line awaited below carries that same 100.
    // The text still says 0%, since a share cannot be worked out without a total.
    server.serve(bookPath, {.body = bookZip(), .announcesLength = false, .stallAfter = 100});
    tapTheBook();
    ASSERT_TRUE(app.deliverUntil([&] { return app.logged("Download progress: 100") > 0; }));
    app.wait(20ms);
    EXPECT_EQ(app.text("indi_txt"), "Fetching your book (0%)");
    EXPECT_EQ(app.find("down_bar")->x, -477);
    server.resume();
    settle();
    EXPECT_TRUE(std::filesystem::exists(app.document(presence)));
}

struct Failure {
    // GoogleTest finds this function by argument-dependent lookup and prints the name of the case
    // instead of the raw bytes of the struct.
    friend void PrintTo(const Failure& failure, std::ostream* out) { *out << failure.what; }

    // Also becomes the suffix of the test's name, so it must be unique in the suite and made only
    // of letters, digits and underscores.
    std::string what;
    Reply reply;
    std::string logLine;
    bool alert; ///< The no-network alert, for three seconds; otherwise straight back to the shelf.
};

class FailedDownload : public BookDownload, public testing::WithParamInterface<Failure> {};

TEST_P(FailedDownload, EndsOnTheShelfWithNothingInstalledAndTheNextTapWorks) {
    const auto& failure = GetParam();
    server.serve(bookPath, failure.reply);
    // Written before the attempt so that there is a recording to lose. The case whose archive
    // carries its own 3_1.wav must not overwrite it.
    app.write({"3_1.wav", Folder::documents}, "the child's voice");
    const auto settingsBefore = app.savedSettings();
    tapTheBook();
    settle();
    EXPECT_GE(app.logged(failure.logLine), 1);
    EXPECT_EQ(books(), tests::Tree{}) << "nothing of the book is installed";
    EXPECT_EQ(app.engine.files.read({"3_1.wav", Folder::documents}), "the child's voice");
    EXPECT_EQ(app.savedSettings(), settingsBefore);
    if (failure.alert) {
        EXPECT_TRUE(app.find("alert"));
        // With the 20 ms of settle this makes 2990 ms, and the next wait makes 3030, on either
        // side of the three seconds of the alert.
        app.wait(2970ms);
        EXPECT_EQ(app.scene(), downloadDataScene);
        app.wait(40ms);
        EXPECT_FALSE(app.find("alert"));
    }
    EXPECT_EQ(app.scene(), "page_1");
    EXPECT_TRUE(app.find("shalve_1_card_1_notReadyToReadMark"));
    app.back();
    EXPECT_TRUE(app.context.pop.showing()) << "Back asks whether to leave";
    // The prompt is put away and given time to go before the shelf is used again for the next tap.
    app.context.pop.pop_hide();
    app.wait(400ms);
    expectTheNextTapWorks();
}

const std::string htmlPage = "<!doctype html><title>Welcome</title><p>Our new shop is open!";

// Failures of the transfer show the alert, and failures of the unpacking go straight back to the
// shelf. The archives that reach for the child's files or outside the folder also hold a harmless
// presence file, so the test shows that one bad entry keeps the good ones out too. The redirect
// leads to its own path and so never arrives, and the stall relies on the fixture's limit of 600
// ms.
INSTANTIATE_TEST_SUITE_P(
    BadInput, FailedDownload,
    testing::Values(
        Failure{"missing", {.status = 404, .body = "no"}, "Network error - download failed404", true},
        Failure{"broken", {.status = 500, .body = "oops"}, "Network error - download failed500", true},
        Failure{"redirectLoop", {.status = 302, .location = bookPath}, "Network error", true},
        Failure{"cutShort", {.body = bookZip(), .cutAfter = 300}, "Network error", true},
        Failure{"stall", {.body = bookZip(), .stallAfter = 300}, "Network error", true},
        Failure{"html", {.body = htmlPage}, "Unzip error", false},
        Failure{"damaged",
                {.body = tests::zipOf({{presence, std::string(5000, 'c'), true, S_IFREG, true}})},
                "Unzip error",
                false},
        Failure{"escapes", {.body = tests::zipOf({{"../../outside.txt", "x"}, {presence, "c"}})}, "Unzip error", false},
        Failure{"replacesTheSettings",
                {.body = tests::zipOf({{presence, "c"}, {settingsFileName, "{}"}})},
                "Unzip error",
                false},
        Failure{
            "replacesTheMarker", {.body = tests::zipOf({{presence, "c"}, {markerFileName, ""}})}, "Unzip error", false},
        Failure{"replacesARecording",
                {.body = tests::zipOf({{presence, "c"}, {"3_1.wav", "noise"}})},
                "Unzip error",
                false}),
    [](const testing::TestParamInfo<Failure>& test) { return test.param.what; });

// Letter case does not matter, and a damaged copy kept beside the settings is covered too. The
// match is not a plain prefix, since jsonDataFile.jsonl is let through. A recording's name counts
// only at the top of the folder: 3_1.wav is refused, effect/3_1.wav is not.
TEST(ChildData, IsTheSettingsWhatTheyKeepBesideThemTheirMarkerAndTheRecordingsInEitherCase) {
    for (const auto& [path, refused] : std::vector<std::pair<std::string, bool>>{{settingsFileName, true},
                                                                                 {"JSONDATAFILE.JSON", true},
                                                                                 {"StartJsonCheck.TXT", true},
                                                                                 {"3_1.wav", true},
                                                                                 {"100_5.AIF", true},
                                                                                 {"jsonDataFile.json.damaged-2", true},
                                                                                 {"jsonDataFile.jsonl", false},
                                                                                 {"effect/3_1.wav", false},
                                                                                 {"effect/books/ch/003_1.mp3", false}})
        EXPECT_EQ(touchesChildData(path), refused) << path;
}

TEST_F(BookDownload, NoServerGivesTheAlert) {
    // A second app is needed because the servers are given at construction, and the fixture's app
    // already has the loopback one.
    tests::TestApp offline({.servers = {tests::noServer, tests::noServer}});
    offline.wait(1000ms);
    offline.tap("shalve_1_card_1_notReadyToRead");
    offline.wait(1300ms);
    ASSERT_TRUE(offline.deliverUntil([&] { return offline.logged("Network error - download failed") > 0; }));
    offline.wait(20ms);
    EXPECT_TRUE(offline.find("alert"));
    offline.wait(3000ms);
    EXPECT_EQ(offline.scene(), "page_1");
}

TEST_F(BookDownload, AFullDiskLosesNothing) {
    // Small to send, large to unpack.
    server.serve(bookPath,
                 {.body = tests::zipOf({{"effect/big.bin", std::string(4'000'000, 0), true}, {presence, "c", true}})});
    const auto settingsBefore = app.savedSettings();
    {
        // The limit lies below the 4,000,000 zero bytes to unpack but far above their compressed
        // size, so the archive arrives and the unpacking fails. The inner block lifts the limit
        // before the last step, which needs room to install a book.
        const tests::FullDisk disk(1'000'000);
        tapTheBook();
        settle();
    }
    EXPECT_EQ(app.logged("Unzip error"), 1);
    EXPECT_EQ(books(), tests::Tree{});
    EXPECT_EQ(app.savedSettings(), settingsBefore);
    EXPECT_EQ(app.scene(), "page_1");
    expectTheNextTapWorks();
}

/// A server that stops sending is given a minute before the transfer gives up.
struct PatientDownload : BookDownload {
    // Both limits are far longer than the test allows for quitting, so the stalled transfer cannot
    // end by its own timeout in that time.
    PatientDownload() : BookDownload({.connection = 2s, .answer = 60s, .standstill = 60s}) {}
};

TEST_F(PatientDownload, LeavingTheAppDuringADownloadDoesNotWaitForTheServer) {
    server.serve(bookPath, {.body = bookZip(), .stallAfter = 10});
    tapTheBook();
    // Quitting before the transfer has started would not show that an open one is given up.
    ASSERT_TRUE(app.deliverUntil([&] { return app.logged("Download starting") > 0; }));
    const auto before = std::chrono::steady_clock::now();
    app.quit();
    EXPECT_LT(std::chrono::steady_clock::now() - before, 10s) << "far less than the minute of the stalled transfer";
    EXPECT_FALSE(std::filesystem::exists(app.document(presence)));
}

} // namespace
} // namespace tolvank
