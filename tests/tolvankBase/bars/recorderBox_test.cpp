/*
 * Checks the strip of recording slots on a book page, from a tap through the recorder to the saved
 * settings and the sound file. One tap action serves each slot, and its meaning depends on the
 * slot's status: it starts a recording, ends it, or plays it. The saved tapes hold one optional
 * language for each slot of a page, and load rebuilds the slots from them. Recordings also tracks
 * which slot is playing, so that only one sounds at a time.
 */
#include "tests/support/app/book_shell.h"
#include "tolvankBase/bars/recorderBox.h"

#include <gmock/gmock.h>

namespace tolvank {
namespace {

using enum textData::Language;
using testing::ElementsAre;
using testing::Optional;

struct Slots : testing::Test, tests::BookShell {
    Slots() {
        settings.put(setting::voice, ko);
        // The page and the number of slots must be set before load, which uses them to lay out the
        // strip and its saved entry.
        book.curPage = 5;
        book.recordAvailHowmany = 3;
        box.load();
    }

    // The slot must be waiting to record. On one that already has a tape, the first tap would play
    // it instead.
    void recordInto(int slot, Milliseconds length) {
        box.tap(slot);
        engine.recorder.advance(length);
        box.tap(slot);
    }
    std::vector<std::optional<Language>> tape(int page) { return settings.read(pictureBookIdentity).tapes[page]; }

    // These references must stay above box, whose initialiser uses them.
    Settings& settings = context.settings;
    PictureBook& book = context.book;
    Recordings& recordings = context.recordings;
    RecorderBox box{{engine, settings, recordings, book, context.TBT, context.pop, context.back}, stage};
};

TEST_F(Slots, AnOpenedStripWritesAnEmptyEntryAndWaitsToRecord) {
    EXPECT_THAT(tape(5), ElementsAre(std::nullopt, std::nullopt, std::nullopt));
    EXPECT_EQ(box.slot(1).tape_status, TapeStatus::waitToRecord);
    EXPECT_EQ(box.slot(1).mark, SlotMark::rec);
    EXPECT_EQ(book.ui.recin_g.size(), 3U);
}

TEST_F(Slots, ARecordingInKoreanShowsItsFlagAndIsKeptPerPage) {
    box.tap(2);
    EXPECT_EQ(box.slot(2).tape_status, TapeStatus::nowRecording);
    EXPECT_EQ(box.slot(2).flagAlpha, 0.5F);
    EXPECT_EQ(box.slot(2).sound_name, "t_5_2.wav");
    engine.recorder.advance(300ms);
    box.tap(2);
    EXPECT_EQ(box.slot(2).tape_status, TapeStatus::waitToPlay);
    EXPECT_EQ(box.slot(2).flag, ko);
    EXPECT_THAT(tape(5), ElementsAre(std::nullopt, Optional(ko), std::nullopt));

    // The same slot on another page starts empty and gets a file of its own, since the name holds
    // page and slot: t_5_2 and then t_6_2.
    book.curPage = 6;
    box.load();
    EXPECT_EQ(box.slot(2).tape_status, TapeStatus::waitToRecord);
    box.tap(2);
    EXPECT_EQ(box.slot(2).sound_name, "t_6_2.wav");
}

TEST_F(Slots, StartingToRecordStopsAndSavesAnotherRecording) {
    box.tap(1);
    engine.recorder.advance(200ms);
    // The voice changes while slot 1 is still recording. The language is taken when a recording
    // ends, so the tap on slot 3 saves slot 1 as English although it began in Korean.
    settings.put(setting::voice, en);
    box.tap(3);
    EXPECT_EQ(box.slot(1).tape_status, TapeStatus::waitToPlay);
    EXPECT_EQ(box.slot(1).flag, en) << "saved in the voice of the moment";
    EXPECT_EQ(box.slot(3).tape_status, TapeStatus::nowRecording);
    EXPECT_THAT(tape(5), ElementsAre(Optional(en), std::nullopt, std::nullopt));
}

TEST_F(Slots, PlayingOneStopsTheOtherAndAPlaybackEndsByItself) {
    recordInto(1, 400ms);
    recordInto(2, 400ms);
    box.tap(1);
    EXPECT_EQ(box.slot(1).tape_status, TapeStatus::nowPlaying);
    EXPECT_EQ(box.slot(1).mark, SlotMark::stop);
    box.tap(2);
    EXPECT_EQ(box.slot(1).tape_status, TapeStatus::waitToPlay);
    EXPECT_EQ(box.slot(1).mark, SlotMark::play);
    // Holds the number of the playing slot, with 0 for none; slots count from 1.
    EXPECT_EQ(recordings.rec_playNow_childNum, 2);
    EXPECT_TRUE(waitUntil([&] { return box.slot(2).tape_status == TapeStatus::waitToPlay; }, 1s));
    EXPECT_FALSE(box.slot(2).glow);
    EXPECT_EQ(recordings.rec_playNow_childNum, 0);
}

TEST_F(Slots, DeletingForgetsTheTapeButLeavesTheFileUntilTheNextRecording) {
    recordInto(1, 400ms);
    const File file{"t_5_1.wav", Folder::documents};
    const auto before = std::filesystem::file_size(files.path(file));
    box.deleteTape(1);
    EXPECT_EQ(box.slot(1).tape_status, TapeStatus::waitToRecord);
    EXPECT_FALSE(box.slot(1).flag);
    EXPECT_THAT(tape(5), ElementsAre(std::nullopt, std::nullopt, std::nullopt));
    EXPECT_EQ(std::filesystem::file_size(files.path(file)), before);
    // 100 ms over the earlier 400 ms: a smaller file shows that the new recording replaces the old
    // sound and is not added to it.
    recordInto(1, 100ms);
    EXPECT_LT(std::filesystem::file_size(files.path(file)), before);
}

TEST_F(Slots, AMissingRecordingIsLoggedAndTheSlotStaysReady) {
    recordInto(1, 200ms);
    std::filesystem::remove(files.path({"t_5_1.wav", Folder::documents}));
    box.tap(1);
    EXPECT_EQ(logged("no recording in t_5_1.wav"), 1);
    EXPECT_EQ(box.slot(1).tape_status, TapeStatus::waitToPlay);
    // A playback that failed must not leave the strip busy, so another slot can still record.
    box.tap(2);
    EXPECT_EQ(box.slot(2).tape_status, TapeStatus::nowRecording);
}

TEST_F(Slots, AVoiceOutsideTheBookRecordsAsEnglishAndStaysSaved) {
    settings.put(setting::voice, vi);
    recordInto(1, 200ms);
    EXPECT_EQ(box.slot(1).flag, en);
    EXPECT_THAT(tape(5), ElementsAre(Optional(en), std::nullopt, std::nullopt));
    // English is used for the tape only; the saved Vietnamese is not overwritten.
    EXPECT_EQ(settings.read(pictureBookIdentity).voice, vi);
}

TEST_F(Slots, ResetStopsAndSavesARecordingInProgress) {
    box.tap(3);
    engine.recorder.advance(200ms);
    // The reset goes through Recordings and not through the box, yet the unfinished tape must
    // reach the settings. Loading again then shows it as ready to play.
    recordings.rec_play_reset();
    EXPECT_THAT(tape(5), ElementsAre(std::nullopt, std::nullopt, Optional(ko)));
    box.load();
    EXPECT_EQ(box.slot(3).tape_status, TapeStatus::waitToPlay);
}

} // namespace
} // namespace tolvank
