/*
 * Builds zip archives in memory, unpacks them into a sandbox and compares whole folder trees with
 * what should be there. An archive is installed completely or not at all, so most refusals go
 * through one helper that takes a snapshot before and after. Entries are first unpacked into a
 * folder named .unpacking inside the target and then moved into place, which the tests observe
 * through a file watch and a killed process. The last test runs the same work as tasks whose
 * results arrive through an inbox.
 */
#include "engine/io/zip.h"
#include "tests/support/net/background.h"
#include "tests/support/net/zip_builder.h"
#include "tests/support/sandbox.h"

#include <gmock/gmock.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace testing;
using tests::Tree;
using tests::treeOf;
using tests::ZipEntry;
using tests::zipOf;

struct Unzipping : Test, tests::Sandbox {
    // Gives the target an old file from the start, so that a half-done install would show as "new"
    // in place of "old".
    Unzipping() { write({"books/kept.txt", Folder::documents}, "old"); }

    Unzipped extract(const std::string& bytes, const UnzipOptions& options = {}, std::stop_token stop = {}) {
        write(archive, bytes);
        return extractZip(files.path(archive), documents, options, stop);
    }

    /// Nothing may change anywhere in the sandbox, inside the target or outside.
    void expectRefused(const std::string& bytes, const std::string& reason, const UnzipOptions& options = {},
                       std::stop_token stop = {}) {
        // The archive is written before the snapshot, so that it does not count as a change
        // itself.
        write(archive, bytes);
        const auto before = treeOf(folder.path());
        EXPECT_THAT(extractZip(files.path(archive), documents, options, stop),
                    FieldsAre(IsEmpty(), Optional(HasSubstr(reason))));
        // Compared inside EXPECT_TRUE so that a failure prints the reason and not two trees that
        // may hold megabytes.
        EXPECT_TRUE(treeOf(folder.path()) == before) << reason;
    }

    const File archive{"001.zip", Folder::temporary};
    const fs::path documents = files.root(Folder::documents);
    const ZipEntry good{"books/kept.txt", "new"};
    const std::string large = std::string(2'000'000, 'x');
};

TEST_F(Unzipping, InstallsWhatAnyZipProgramMakes) {
    // Paths are normalised before use: backslashes separate folders, and "./bare//x/../토끼.txt"
    // becomes "bare/토끼.txt" without a folder x being made. An existing file is replaced.
    const auto result = extract(zipOf({{"./"},
                                       {"films/"},
                                       {"films/001 - Image Sequence/1.png", large, true},
                                       {"films\\windows.png", "stored"},
                                       {"./bare//x/../토끼.txt", "", true},
                                       {"empty/"},
                                       good}));
    // The result lists files in archive order and leaves out folders, even the empty one that gets
    // created.
    EXPECT_THAT(result, FieldsAre(ElementsAre("films/001 - Image Sequence/1.png", "films/windows.png", "bare/토끼.txt",
                                              "books/kept.txt"),
                                  std::nullopt));
    const Tree expected{{"bare/", ""},
                        {"bare/토끼.txt", ""},
                        {"books/", ""},
                        {"books/kept.txt", "new"},
                        {"empty/", ""},
                        {"films/", ""},
                        {"films/001 - Image Sequence/", ""},
                        {"films/001 - Image Sequence/1.png", large},
                        {"films/windows.png", "stored"}};
    EXPECT_TRUE(treeOf(documents) == expected);
    EXPECT_THAT(extract(zipOf({})), FieldsAre(IsEmpty(), std::nullopt));
}

TEST_F(Unzipping, MovesTheChosenFileInLast) {
    // Non-blocking, so that the read below fails instead of hanging if nothing was moved. The
    // watch covers the target folder itself but not its subfolders, hence the entries without
    // folders.
    const int watcher = ::inotify_init1(IN_NONBLOCK);
    ::inotify_add_watch(watcher, documents.c_str(), IN_MOVED_TO);
    // The chosen name is matched against the normalised path, so "two" finds the entry "./two".
    EXPECT_THAT(extract(zipOf({{"one"}, {"./two"}, {"three"}}), {.last = "two"}).files,
                ElementsAre("one", "three", "two"));
    std::string moves(4096, '\0');
    EXPECT_GT(::read(watcher, moves.data(), moves.size()), 0);
    ::close(watcher);
    // The kernel queues events in the order of the moves, so a later name sits further into the
    // buffer. The upper bound rules out npos, which find returns for a missing name.
    EXPECT_THAT(moves.find("two"), AllOf(Gt(moves.find("three")), Lt(moves.size())));
}

TEST_F(Unzipping, OneBadEntryRefusesTheWholeArchive) {
    // A link out of the target: following it for "door/outside" would write into the resources
    // folder.
    fs::create_directory_symlink(files.root(Folder::resources), documents / "door");
    std::string deep;
    for (int level = 0; level < 40; ++level)
        deep += "a/";
    // Each entry is paired with a part of the error it must cause. "a/../../documents/back" is
    // refused although it ends inside the target, because it leaves it on the way. The entry
    // "short" holds 4 bytes but claims 9, and the second "books/kept.txt" clashes with the first
    // one in the archive, not with the file on disk.
    const std::pair<ZipEntry, const char*> cases[] = {
        {{folder / "outside"}, "absolute"},
        {{"C:\\outside"}, "absolute"},
        {{"../outside"}, "not in the target"},
        {{"a/../../documents/back"}, "not in the target"},
        {{"a/..\\..\\outside"}, "not in the target"},
        {{"../"}, "not in the target"},
        {{""}, "not in the target"},
        {{deep}, "too deep"},
        {{.name = "link", .content = "..", .type = S_IFLNK}, "link or a device"},
        {{.name = "device", .type = S_IFCHR}, "link or a device"},
        {{.name = "stored", .content = "tale", .wrongChecksum = true}, "CRC"},
        {{.name = "deflated", .content = large, .deflated = true, .wrongChecksum = true}, "CRC"},
        {{.name = "short", .content = "tale", .deflated = true, .claimedSize = 9}, "wrong size"},
        {good, "exists"},
        {{"books"}, "in its place"},
        {{"."}, "in its place"},
        {{"books/kept.txt/inner"}, "in its place"},
        {{"door/outside"}, "in its place"},
        {{".unpacking/inner"}, "in its place"},
    };
    for (const auto& [entry, reason] : cases) {
        SCOPED_TRACE(entry.name);
        // Two good entries come first, so that there is already something to undo when the bad one
        // is met.
        expectRefused(zipOf({good, {"fresh/file"}, entry}), reason);
    }
    // The first entry makes "both" a file, so the second cannot use it as a folder.
    expectRefused(zipOf({{"both"}, {"both/inner"}}), "exists");
}

TEST_F(Unzipping, RefusesWhatIsCutShortOrNoArchive) {
    const auto whole = zipOf({good, {"more", "tale", true}});
    // Tries each shorter prefix, from no bytes to one byte less than the whole. The empty reason
    // matches whatever the error says, but there must be one.
    for (std::size_t size = 0; size < whole.size(); ++size)
        expectRefused(whole.substr(0, size), "");
    expectRefused("<html><body>Please sign in to this network.</body></html>", "format");
    EXPECT_TRUE(extractZip(folder / "absent.zip", documents).error);
}

TEST_F(Unzipping, LimitsHoldWhateverTheArchiveClaims) {
    // The contents add up to 3 + 2 + 1 = 6 bytes in 3 entries. Both limits are inclusive: 5 bytes
    // or 2 entries refuse the archive, while 6 and 3 at the end of this test let it through.
    const auto three = zipOf({good, {"b", "12"}, {"c", "3", true}});
    expectRefused(three, "too large", {.mostBytes = 5});
    expectRefused(three, "too many entries", {.mostEntries = 2});
    // One entry, but it needs the three folders a, a/b and a/b/c, which are held to the same limit
    // of 2.
    expectRefused(zipOf({{"a/b/c/file"}}), "too many folders", {.mostEntries = 2});
    // The limit applies to the bytes that really come out, 2,000,000 here, and not to the claimed
    // size of 1.
    expectRefused(zipOf({{.name = "bomb", .content = large, .deflated = true, .claimedSize = 1}}), "too large",
                  {.mostBytes = 1000});
    EXPECT_EQ(extract(three, {.mostBytes = 6, .mostEntries = 3}).error, std::nullopt);
}

TEST_F(Unzipping, CallerRefusesAPathHoweverItIsSpelt) {
    // The callback compares with one exact spelling, so it must be given normalised paths. It must
    // also be asked about parent folders, or "settings/a/b" would get through.
    const UnzipOptions options{.refuses = [](std::string_view path) { return path == "settings"; }};
    for (const auto* name : {"settings", "./settings", "a/../settings", "a\\..\\settings", "settings/", "settings/a/b"})
        expectRefused(zipOf({good, {name}}), "no archive may", options);
    // The same name deeper down is a different path and stays allowed.
    EXPECT_EQ(extract(zipOf({{"a/settings"}}), options).error, std::nullopt);
}

TEST_F(Unzipping, FullDiskOrAStopChangesNothing) {
    const auto bytes = zipOf({good, {"large", large, true}});
    std::stop_source source;
    // Uses the question about "large" as a hook: the stop is requested after the first entry was
    // handled and before the large one is finished.
    const auto stopMidway = [&](std::string_view path) {
        if (path == "large")
            source.request_stop();
        return false;
    };
    expectRefused(bytes, "stopped", {.refuses = stopMidway}, source.get_token());

    // The archive still fits under this limit because a run of one letter deflates to very little;
    // the 2,000,000 bytes unpacked from it do not.
    const tests::FullDisk disk(1'000'000);
    expectRefused(bytes, "File too large");
}

TEST_F(Unzipping, ClearsWhatAKilledRunLeftBehind) {
    const auto die = [](std::string_view path) { return path == "fatal" && std::raise(SIGKILL) != 0; };
    // The kill happens in a child process that works on the same sandbox, so what it left on disk
    // can be examined here.
    EXPECT_EXIT(extract(zipOf({good, {"stray"}, {"fatal"}}), {.refuses = die}), KilledBySignal(SIGKILL), "");
    EXPECT_THAT(treeOf(documents), IsSupersetOf({Pair("books/kept.txt", "old"), Pair(".unpacking/stray", "")}));
    // The next run has to remove the leftover .unpacking folder, or "stray" would remain beside
    // the new file.
    EXPECT_EQ(extract(zipOf({good})).error, std::nullopt);
    EXPECT_EQ(treeOf(documents), (Tree{{"books/", ""}, {"books/kept.txt", "new"}}));
}

TEST_F(Unzipping, TasksIntoOneFolderTakeTurns) {
    // Declared before the tasks, so that the inbox outlives them.
    tests::Mailroom mail;
    std::vector<std::size_t> counts;
    std::vector<Task> tasks;
    for (const std::string name : {"a", "b", "c"}) {
        const File zip{name + ".zip", Folder::temporary};
        write(zip, zipOf({{"books/" + name + "1", large}, {"books/" + name + "2", large}}));
    }
    for (const auto* name : {"a.zip", "b.zip", "c.zip"})
        tasks.push_back(unzip(files, mail.inbox, {name, Folder::temporary}, {},
                              [&](const Unzipped& result) { counts.push_back(result.files.size()); }));
    ASSERT_TRUE(mail.deliverUntil([&] { return counts.size() == 3; }));
    EXPECT_THAT(counts, Each(2));
    // Six new files, two from each archive, and the kept one.
    EXPECT_EQ(treeOf(documents / "books").size(), 7u);
}

} // namespace
} // namespace engine
