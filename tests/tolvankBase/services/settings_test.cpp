/*
 * Runs the settings store on real files in a sandbox and compares what it returns with what is on
 * disk. start() stands for a launch of the app, and saved() parses the file afresh, so the two
 * views can differ while a write is held back. The cases go through a first run, restarts,
 * senseless values, broken or missing files and a full disk. The last one works a layer lower,
 * where two UseJson objects share a single file.
 */
#include "tests/support/net/background.h"
#include "tests/support/sandbox.h"
#include "tolvankBase/services/settings.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

namespace tolvank {
namespace {

const File settingsFile{settingsFileName, Folder::documents};

struct SettingsStore : testing::Test, tests::Sandbox {
    // Plants the marker beside the content, so that the next start() looks like a later run and
    // not like the first.
    void earlierRunLeft(std::string_view content) const {
        write(settingsFile, content);
        write({markerFileName, Folder::documents}, "1");
    }

    // A missing file or broken JSON throws here, which fails the test.
    Json saved() const { return Json::parse(files.read(settingsFile).value()); }
    // Each call builds a new Settings, so only what reached the disk carries over from one to the
    // next.
    Settings start(std::string_view deviceLanguage = "en") { return {files, log, deviceLanguage}; }

    // Tells a replaced file from one rewritten in place: writing into the same file keeps its
    // inode, while putting a new file in its place changes it.
    ino_t inode() const {
        struct stat status {};
        ::stat(files.path(settingsFile).c_str(), &status);
        return status.st_ino;
    }
};

TEST_F(SettingsStore, FirstRunWritesEveryDefault) {
    start("ko");
    // The whole object is compared, so a key too many fails as well. An empty record is stored as
    // 0 and an untouched history entry as [0,0], a hundred of each.
    const Json wanted{{"page_1", ""},
                      {"projectName", "tolvank"},
                      {"first", 1},
                      {"voice", "ko"},
                      {"naration_up", "ko"},
                      {"naration_down", "en"},
                      {"nowReading", 1},
                      {"effectDownloaded", 1},
                      {"dataDownloaded", 1},
                      {"record_data", std::vector(100, 0)},
                      {"history_data", std::vector(100, std::vector{0, 0})}};
    EXPECT_EQ(saved(), wanted);
    EXPECT_EQ(files.read({markerFileName, Folder::documents}), "1");
}

TEST_F(SettingsStore, VoiceStartsAsTheDeviceSpeaksAndThenStays) {
    for (const auto& [device, voice] : {std::pair{"zh", "ch"}, {"vi", "vi"}, {"fr", "en"}, {"vn", "en"}}) {
        earlierRunLeft("{}");
        start(device);
        // The second start has another device language, but the file holds a voice by now and that
        // one must stay.
        start("ko");
        EXPECT_EQ(saved()["voice"], voice) << device;
    }
    // Eight starts give four lines, one for each pass, because the second start of a pass finds a
    // voice already chosen.
    EXPECT_EQ(logged("no avail lan so set default lan"), 4);
}

TEST_F(SettingsStore, KeepsItsFileFormat) {
    auto settings = start();
    auto record = settings.read();
    // Entries count from 1 and the JSON array from 0, so record_data[7] is looked for at index 6
    // and history_data[100] at index 99.
    record.record_data[7] = RecordSet{.howMany = 1, .orderSet = {2, 1, 3, 4, 5}, .nameSet = {{{}, {3, 7}}}};
    record.history_data[100].quizOpened = true;
    settings.put(setting::record_data, record.record_data);
    settings.put(setting::history_data, record.history_data);
    // Languages are stored as numbers with 0 for none: ko, nothing, ch becomes [3,0,1] under the
    // key t_4.
    settings.put(setting::tapes, {{4, {Language::ko, std::nullopt, Language::ch}}});

    EXPECT_EQ(saved()["record_data"][6].dump(),
              R"({"howMany":1,"orderSet":[2,1,3,4,5],"nameSet":[{"s":0,"e":0},{"s":3,"e":7},{"s":0,"e":0},)"
              R"({"s":0,"e":0},{"s":0,"e":0}]})");
    EXPECT_EQ(saved()["history_data"][99].dump(), "[0,1]");
    EXPECT_EQ(saved()["tapes"].dump(), R"({"t_4":[3,0,1]})");
    EXPECT_EQ(saved()["project"], "venmora");

    const auto next = start().read();
    EXPECT_EQ(next.record_data.values, record.record_data.values);
    EXPECT_EQ(next.history_data.values, record.history_data.values);
    EXPECT_EQ(next.tapes.at(4).front(), Language::ko);
}

TEST_F(SettingsStore, ReplacesOnlyWhatMakesNoSense) {
    // Each value is judged by itself. The voice that is no language falls back to the device's ko,
    // 101 lies beyond the hundred entries and becomes 1, and the string "0" gives way to the
    // default, while naration_up is sound and stays.
    earlierRunLeft(R"({"voice": "../../x", "naration_up": "vi", "nowReading": 101, "effectDownloaded": "0",
        "history_data": [[1, 1], 7, [2, 1]], "tapes": {"t_2": [9, 2], "t_x": [1], "t_3": 1}, "pairs": 1.5, "theirs": [1],
        "record_data": [{"howMany": 6, "orderSet": [1, 2, 3, 4, 5]}, {"howMany": 1, "orderSet": [1, 1, 3, 4, 5]},
                        {"howMany": 2, "orderSet": [5, 4, 3, 2, 1], "nameSet": [{"s": "x", "e": 4}]}]})");
    auto settings = start("ko");
    const auto record = settings.read();
    EXPECT_EQ(saved()["voice"], "ko");
    EXPECT_EQ(record.naration_up, Language::vi);
    EXPECT_EQ(record.nowReading, 1);
    EXPECT_TRUE(record.effectDownloaded);
    // The 7 is no pair and becomes an empty entry. In [2, 1] only the 2 is dropped, so the second
    // flag survives.
    EXPECT_THAT(std::span(record.history_data.values).first(3),
                testing::ElementsAre(History{true, true}, History{}, History{false, true}));
    // Record 1 claims six items where there are five, and record 2 has the 1 twice in its order,
    // so both are emptied.
    EXPECT_FALSE(record.record_data[1] || record.record_data[2]);
    // A bad start "x" turns into 0 while its end 4 and the rest of the record are kept.
    EXPECT_EQ(record.record_data[3], (RecordSet{2, {5, 4, 3, 2, 1}, {{{0, 4}}}}));
    EXPECT_EQ(record.tapes, (Tapes{{2, {std::nullopt, Language::en}}}));
    EXPECT_EQ(settings.readNumber("pairs", screenIdentity), std::nullopt);
    // A key that the store does not know must survive the rewriting.
    EXPECT_EQ(saved()["theirs"], Json{1});
    EXPECT_EQ(saved()["record_data"].size(), 100u);
}

TEST_F(SettingsStore, KeepsDamagedFilesAndGoesOn) {
    earlierRunLeft(R"({"voice": "vi", "nowRea)");
    auto settings = start();
    // Nothing is picked out of the cut-off text: its voice was vi, yet the default en is stored.
    EXPECT_EQ(saved()["voice"], "en");

    settings.put(setting::nowReading, 42);
    // Valid JSON that is not an object counts as damaged too, and the value in memory carries on.
    write(settingsFile, "[]");
    EXPECT_EQ(settings.read().nowReading, 42);
    ASSERT_FALSE(files.remove(settingsFile));
    EXPECT_EQ(settings.read().nowReading, 42);

    EXPECT_EQ(saved()["nowReading"], 42);
    EXPECT_EQ(files.read({"jsonDataFile.json.damaged-1", Folder::documents}), R"({"voice": "vi", "nowRea)");
    EXPECT_EQ(files.read({"jsonDataFile.json.damaged-2", Folder::documents}), "[]");
    // Three lines but two copies: the cut-off text, the list and the removed file are each logged,
    // and a file that is gone leaves nothing to keep.
    EXPECT_EQ(logged("jsonDataFile.json is"), 3);
}

TEST_F(SettingsStore, ALostMarkerLosesNothingElse) {
    write(settingsFile, R"({"nowReading": 64})");
    EXPECT_EQ(start().read().nowReading, 64);
}

TEST_F(SettingsStore, GoesOnFromTheMirrorWhileTheDiskIsFull) {
    auto settings = start();
    const auto before = saved();
    {
        // The disk is full only within these braces; both puts fail there, and the read is
        // answered from memory.
        const tests::FullDisk full(100);
        settings.put(setting::nowReading, 9);
        settings.put(setting::voice, Language::ch);
        EXPECT_EQ(settings.read().nowReading, 9);
    }
    // This has to come before the next read, which writes the values held back. A failed write
    // must leave the old file as it was.
    EXPECT_EQ(saved(), before);
    EXPECT_EQ(logged("cannot write jsonDataFile.json"), 1);

    settings.read();
    EXPECT_EQ(saved()["nowReading"], 9);
    EXPECT_EQ(saved()["voice"], "ch");
}

TEST_F(SettingsStore, IsReplacedWholeAndOnlyWhenItChanges) {
    auto settings = start();
    settings.read();
    const auto first = inode();
    // The default is 1 already, so this put changes nothing and must not touch the file.
    settings.put(setting::nowReading, 1);
    EXPECT_EQ(inode(), first);
    settings.put(setting::nowReading, 2);
    EXPECT_NE(inode(), first);
}

TEST_F(SettingsStore, TheFileWinsOverTheMirrorWhichFillsItsGaps) {
    UseJson ours(files, log);
    ours.plan();
    EXPECT_EQ(saved().dump(), R"({"page_1":""})");
    ours.put("a", 1);
    // A second object changes the file behind the first one's back. The first still remembers a as
    // 1, but its next put must return the file's 2.
    UseJson(files, log).put("a", 2);
    EXPECT_EQ(ours.put("b", 3), R"({"page_1":"","a":2,"b":3})");

    ours.away();
    // After away() a read gives an empty object, yet the next put still returns the earlier keys,
    // so away() is no deletion.
    EXPECT_EQ(ours.read(), Json::object());
    EXPECT_EQ(ours.put("b", 4), R"({"page_1":"","a":2,"b":4})");
}

} // namespace
} // namespace tolvank
