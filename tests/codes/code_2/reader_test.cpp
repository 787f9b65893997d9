/*
 * Plays books in the reader scene of a whole test app on the test clock, and checks the clips,
 * subtitles, pictures, recordings and saved settings against the book's own text. Most tests begin
 * with read(), which loads that text, puts the book's files in place if they are absent and opens
 * the reader. untilPart() then runs the clock to a part, and the waits after it count from that
 * part's start. The clip length given to read() sets the pace, since a part lasts its clip and one
 * second more. The last test checks the subtitle rows alone, without the scene.
 */
#include "codes/code_2/subtitle_rows.h"
#include "tests/support/app/test_app.h"
#include "tests/support/full_disk.h"
#include "textData/book_text.h"
#include "textData/file_names.h"

#include <nlohmann/json.hpp>

namespace app {
namespace {

using tests::FullDisk;

using textData::narrationFile;

constexpr Point studyPicture{640, 267};

// A plain bool, so that a test can accept either of two neighbouring pictures where a matcher
// would fail on the first.
bool near(tests::Rgb shown, tests::Rgb wanted) {
    return tests::colorDistance(shown, wanted) <= 2;
}

/// The clip without its Xing or Info frame, as some encoders leave a variable-rate file.
std::string withoutLengthHeader(std::string mp3) {
    std::size_t start = 0;
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(mp3.at(at)); };
    // An ID3 tag gives its size in four bytes of seven bits each, without its own ten: the bytes
    // 0, 0, 2, 1 make 257, and the first frame starts at 267.
    if (mp3.starts_with("ID3"))
        start = 10 + (byte(6) << 21 | byte(7) << 14 | byte(8) << 7 | byte(9));
    const int version = byte(start + 1) >> 3 & 3; // 3 for MPEG 1, 2 for MPEG 2, 0 for MPEG 2.5
    // Kilobits per second for Layer III, by the upper four bits of the header's third byte. The
    // index 15 is not a valid rate, and at() throws on it.
    constexpr std::array mpeg1Rates{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    constexpr std::array mpeg2Rates{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    constexpr std::array sampleRates{44100, 48000, 32000};
    const int bitRate = (version == 3 ? mpeg1Rates : mpeg2Rates).at(byte(start + 2) >> 4) * 1000;
    // MPEG 2 halves the rates of the table and MPEG 2.5 quarters them: 44100 becomes 22050 or
    // 11025.
    const int sampleRate = sampleRates.at(byte(start + 2) >> 2 & 3) >> (version == 3 ? 0 : version == 2 ? 1 : 2);
    // A frame holds 1152 samples in MPEG 1 and 576 otherwise; an eighth of that, 144 or 72, turns
    // bits per second into bytes per frame. At 128 kbit/s and 44100 Hz this is 417 bytes, and 418
    // with the padding bit set.
    const auto frame =
        static_cast<std::size_t>((version == 3 ? 144 : 72) * bitRate / sampleRate + (byte(start + 2) >> 1 & 1));
    const auto first = mp3.substr(start, frame);
    // Guards the premise: if the first frame held sound, cutting it would prove nothing about the
    // length header.
    EXPECT_TRUE(first.find("Xing") != std::string::npos || first.find("Info") != std::string::npos);
    // A tag before the frame stays in place.
    return mp3.erase(start, frame);
}

struct Reader : testing::Test, tests::TestApp {
    /// Opens the book on the reader, with every clip of that length.
    void read(int number, Milliseconds clip = 1500ms, int lastPicture = 0) {
        book = number;
        tale = textData::readBookText(engine.files, log, book).value();
        // Files already there are kept, so a test can install a book and alter it before calling
        // read(). For the same reason a second read() of a book does not change the length of its
        // clips.
        if (!std::filesystem::exists(document(textData::presenceFile(book))))
            installBook(book, clip, lastPicture);
        open(pageName::video, book);
        wait(1s); // The controls have faded in.
    }

    int now() const { return context.SB.autoPlayBox_now; }
    int parts() const { return tale.partCount(); }
    // Comes back at the first frame seen in the part. A failed ASSERT leaves only this helper, and
    // the test runs on.
    void untilPart(int part) {
        ASSERT_TRUE(waitUntil([&] { return now() == part; }, 2min)) << part;
    }
    // Part 1 speaks the intro, the same file for each voice; from then on the clips lag the parts
    // by one, so part 3 speaks clip 2.
    std::string clipOf(int part, Language voice = Language::en) const {
        return part == 1 ? textData::introClipFile : narrationFile(book, voice, part - 1);
    }
    /// Taps the control once it shows and has slid into place.
    void tapWhenShown(const std::string& name) {
        ASSERT_TRUE(waitUntil([&] { return static_cast<bool>(find(name)); }, 3s)) << name;
        wait(350ms);
        tap(name);
    }
    // Taken from the saved settings and not from the running scene, so it shows a change only once
    // that is saved. Book 1 is at index 0.
    Json recordSet() const { return savedSettings()["record_data"][book - 1]; }

    // clipOf(), parts() and recordSet() rest on these two, so a test that opens a book without
    // read() sets both itself.
    int book = 0;
    textData::BookText tale;
};

TEST_F(Reader, PlaysThePartsInOrderUnderBothRows) {
    read(64);
    EXPECT_EQ(playing(speak_channel), textData::introClipFile);
    EXPECT_EQ(text("ind_txt"), fmt::format("1 / {}", parts()));
    EXPECT_EQ(text("naration_text_up_1"), "");
    untilPart(2);
    wait(20ms);
    EXPECT_EQ(playing(speak_channel), clipOf(2));
    EXPECT_EQ(text("naration_text_up_1"), tale.entry(2, Language::ko).front());
    EXPECT_EQ(text("naration_text_down_1"), tale.entry(2, Language::en).front());

    // Each part starts a clip and a second after the one before.
    untilPart(3);
    const Milliseconds started = engine.scheduler.now();
    untilPart(4);
    // The default clip of 1500 ms and the second after it.
    EXPECT_LT(abs(engine.scheduler.now() - started - 2500ms), frameTime); // Seen a frame at a time.

    // A three-line entry fills the row from the top line; a one-line entry sits on the row's middle line.
    for (int part = 3; part <= parts(); ++part) {
        const auto& entry = tale.entry(part, Language::en);
        if (entry.size() != 3)
            continue;
        untilPart(part);
        wait(20ms);
        for (int line = 1; line <= 3; ++line)
            EXPECT_EQ(text(fmt::format("naration_text_down_{}", line)), entry[static_cast<std::size_t>(line - 1)]);
        break;
    }
    EXPECT_EQ(savedSettings()["history_data"][book - 1][0], 1);
    EXPECT_EQ(logged("cannot read the picture imgAdd/"), 0); // Every control of both modes has its drawing.
}

TEST_F(Reader, PicturesWaitAtTheNextPartsStartSecondAndJumpWithThePart) {
    read(5, 9s, 40);
    untilPart(4);
    const int next = tale.startSecond(5);
    // The pictures alone would now be a second and a half past the start of part 5. The
    // nine-second clip of part 4 is still speaking, so they must be held at that start second.
    wait(tale.cueStartMs(5) - tale.cueStartMs(4) + 1500ms);
    EXPECT_THAT(pixel(studyPicture.x, studyPicture.y), tests::IsColor(pictureColor(next)));

    tap("ind_r");
    untilPart(5);
    wait(1400ms);
    const tests::Rgb shown = pixel(studyPicture.x, studyPicture.y);
    // So soon after the jump either the first or the second picture after the start second may be
    // up; both are right.
    EXPECT_TRUE(near(shown, pictureColor(next + 1)) || near(shown, pictureColor(next + 2))) << std::hex << shown;
}

TEST_F(Reader, GoesOnPastPicturesThatAreMissingDamagedOrOfAnotherSize) {
    installBook(5, 9s, 0);
    book = 5;
    // The text is needed before the reader opens, because the start second of part 3 tells which
    // picture files to replace.
    tale = textData::readBookText(engine.files, log, book).value();
    const int first = tale.startSecond(3);
    tests::writeFile(document(textData::pictureFile(book, first + 1)), "not a picture");
    tests::writeFile(document(textData::pictureFile(book, first + 2)), "");
    // Drawn in the right colour but only 3 by 2 pixels, so the point sampled below shows it only
    // if it is stretched over the frame.
    tests::writeFile(document(textData::pictureFile(book, first + 3)),
                     tests::pngOf(tests::pictureOf(
                         {3, 2}, [&](int, int) { return Color::hex(static_cast<int>(pictureColor(first + 3))); })));
    open(pageName::video, book);
    wait(20ms);
    untilPart(3);
    wait(3300ms);
    // One line at least for the file that is no picture and one for the empty file; neither may
    // stop the pictures that follow.
    EXPECT_GE(logged("images is no more"), 2);
    EXPECT_THAT(pixel(studyPicture.x, studyPicture.y), tests::IsColor(pictureColor(first + 3)));
}

// Book 85's intro starts three seconds in, and so runs past the second of the book's first picture: the archive has
// no picture of the book's for those seconds, and the intro keeps its own.
TEST_F(Reader, AnIntroThatRunsPastTheFirstBookPictureKeepsTheIntroPicture) {
    read(85);
    // Without this the loop below could run over nothing and pass, should the book's cues change.
    ASSERT_GT(tale.startSecond(2), textData::firstBookPicture);
    untilPart(3);
    // A picture that was asked for and not found would leave its file name in the log.
    for (int picture = textData::firstBookPicture; picture <= tale.startSecond(2); ++picture)
        EXPECT_EQ(logged(textData::pictureFile(book, picture)), 0) << picture;
}

TEST_F(Reader, PlaysAnMp3WithoutALengthHeaderToItsEnd) {
    installBook(5);
    const File intro{textData::introClipFile};
    const Milliseconds length = engine.mixer.loadStream(intro).value().length();
    // The intro serves as a real MP3 of known length. Its cut copy becomes the clip of part 2, and
    // read() below leaves it there because the book is already present.
    tests::writeFile(document(narrationFile(5, Language::en, 1)), withoutLengthHeader(files.read(intro).value()));
    read(5);
    untilPart(2);
    const Milliseconds started = engine.scheduler.now();
    // A length guessed too short from the bit rate would have ended the clip by now.
    wait(length - 100ms);
    EXPECT_EQ(playing(speak_channel), clipOf(2));
    untilPart(3);
    // Without the header the encoder's padding is heard too: a frame or two more, never a fifth less.
    const Milliseconds gap = engine.scheduler.now() - started;
    EXPECT_GE(gap, length + 1s);
    EXPECT_LT(gap, length + 1s + 60ms);
}

TEST_F(Reader, DraggingAcrossThePictureChoosesAPartAndReleasePlaysIt) {
    read(5);
    const Box box = find("contBox_study")->contentBounds();
    const float segment = (box.right - box.left) / static_cast<float>(parts());
    press({box.left + 1, 300});
    // The part is the number of whole segments left of the finger, and at least 1: 7.5 segments
    // give part 7, while 0 and 1.5 both give part 1. One unit inside the right edge is therefore
    // still the part before the last, which comes beyond the edge. The list ends on part 10, the
    // one that the release must play.
    const struct {
        float x;
        int part;
    } cases[] = {{box.left + 1, 1},
                 {box.left + 1.5f * segment, 1},
                 {box.left + 7.5f * segment, 7},
                 {box.right - 1, parts() - 1},
                 {box.right + 50, parts()},
                 {box.left + 10.5f * segment, 10}};
    for (const auto& [x, part] : cases) {
        moveTo({x, 300});
        wait(20ms);
        EXPECT_EQ(now(), part) << x;
        EXPECT_EQ(playing(speak_channel), "");
    }
    EXPECT_EQ(text("ind_txt"), fmt::format("10 / {}", parts()));
    release();
    EXPECT_EQ(playing(speak_channel), clipOf(10));
    EXPECT_EQ(position(speak_channel), 0ms);
}

TEST_F(Reader, PauseResumeRepeatAndTheArrows) {
    read(5, 4s);
    untilPart(3);
    wait(1s);
    tap("btn_pause");
    wait(3s);
    EXPECT_EQ(playing(speak_channel), "");
    tapWhenShown("btn_resume");
    EXPECT_EQ(playing(speak_channel), clipOf(3));
    // Resuming starts the part over; it does not go on from the second at which it was paused.
    EXPECT_EQ(position(speak_channel), 0ms);

    // Repeat restarts the part every span of its cue, and ends with one more time from its beginning.
    tap("btn_repeat");
    const Milliseconds span = tale.cueStartMs(4) - tale.cueStartMs(3);
    // Ten milliseconds into the fourth run. The span is the distance between the cues, not the
    // length of the clip.
    wait(3 * span + 10ms);
    EXPECT_EQ(now(), 3);
    EXPECT_LT(position(speak_channel), std::min<Milliseconds>(span, 5s));
    tap("btn_repeat");
    EXPECT_EQ(position(speak_channel), 0ms);
    untilPart(4);

    tap("ind_r");
    // The arrows act at once, so no wait stands between the taps and the checks.
    EXPECT_EQ(now(), 5);
    tap("ind_l");
    tap("ind_l");
    EXPECT_EQ(now(), 3);
    EXPECT_EQ(playing(speak_channel), clipOf(3));
}

TEST_F(Reader, AtTheLastPartTheStartButtonPlaysFromTheTitle) {
    // Short clips bring the last part within reach of untilPart(), which gives up after two
    // minutes.
    read(5, 300ms);
    untilPart(parts());
    wait(40ms);
    EXPECT_FALSE(find("btn_pause"));
    EXPECT_FALSE(find("ind_r"));
    wait(5s);
    EXPECT_EQ(playing(speak_channel), "");
    EXPECT_EQ(now(), parts());
    tap("btn_start");
    // The intro is not spoken again: part 2 is the title.
    EXPECT_EQ(now(), 2);
    EXPECT_EQ(playing(speak_channel), clipOf(2));
}

TEST_F(Reader, FullScreenRestartsThePartInTheBigFrameWithoutSubtitles) {
    read(5, 4s, 60);
    untilPart(3);
    wait(1500ms);
    tap("btn_zoomIn");
    // The switch silences the part at once and starts it over exactly 1500 ms later.
    EXPECT_EQ(playing(speak_channel), "");
    wait(1499ms);
    EXPECT_EQ(playing(speak_channel), "");
    wait(1ms);
    EXPECT_EQ(playing(speak_channel), clipOf(3));
    // The rows are moved below the screen and not removed, so find() still returns them.
    EXPECT_GT(find("naration_text_up_1")->contentBounds().top, H);
    EXPECT_FALSE(find("btn_zoomIn"));

    // The next part's pictures come up in the big frame, which reaches further down than the small one.
    tap("ind_2_r");
    EXPECT_EQ(now(), 4);
    wait(1400ms);
    // This point lies below the small frame, so the picture's colour here shows that the big frame
    // is in use.
    const tests::Rgb big = pixel(640, 720);
    const int first = tale.startSecond(4) + 1;
    EXPECT_TRUE(near(big, pictureColor(first)) || near(big, pictureColor(first + 1))) << std::hex << big;

    tap("btn_2_zoomOut");
    wait(1500ms);
    EXPECT_EQ(playing(speak_channel), clipOf(4));
    // The rows need a little longer than the narration to be back on the screen.
    wait(400ms);
    EXPECT_LT(find("naration_text_up_1")->contentBounds().top, H);
}

TEST_F(Reader, RowLanguagesAreSavedByTheBackButtonAndNotByHome) {
    read(5);
    untilPart(2);
    // A tap on the row opens its strip of flags, which must slide in before a flag can be hit. The
    // lower row below works the same way at its own height.
    tap({640, 642});
    wait(600ms);
    tap({319, 646}); // Its flag of Vietnamese.
    wait(40ms);
    EXPECT_EQ(text("naration_text_up_1"), tale.entry(2, Language::vi).front());
    EXPECT_EQ(text("naration_text_down_1"), tale.entry(2, Language::en).front());

    tap("home");
    EXPECT_EQ(scene(), "page_1");
    // The row had already changed to Vietnamese on the screen, but leaving by Home keeps the saved
    // language.
    EXPECT_EQ(savedSettings()["naration_up"], "ko");

    open(pageName::video, book);
    wait(1s);
    tap({640, 750});
    wait(600ms);
    tap({397, 750}); // Its flag of Chinese.
    tap("btn_back");
    wait(800ms);
    EXPECT_EQ(scene(), "page_1");
    EXPECT_EQ(savedSettings()["naration_down"], "ch");
    EXPECT_EQ(playing(speak_channel), "");
}

TEST_F(Reader, TheNarrationLanguageChangesInPlace) {
    read(5, 4s);
    untilPart(3);
    wait(1100ms);
    tap("lanChoosed_2");
    wait(600ms);
    tap("lan_3");
    // The old voice goes on for 300 ms after the flag is tapped, and then the part starts over in
    // the new one.
    wait(299ms);
    EXPECT_EQ(playing(speak_channel), clipOf(3));
    wait(1ms);
    EXPECT_EQ(playing(speak_channel), clipOf(3, Language::vi));
    EXPECT_EQ(position(speak_channel), 0ms);
    // The voice and the languages of the rows are separate choices, so the lower row stays
    // English.
    EXPECT_EQ(text("naration_text_down_1"), tale.entry(3, Language::en).front());
}

TEST_F(Reader, RecordsListsPlaysBackAndDeletes) {
    read(5, 4s);
    wait(1s);
    untilPart(3);
    tap("btn_record");
    tapWhenShown("r_btn_add");
    wait(400ms);
    EXPECT_TRUE(find("r_recording_time"));
    untilPart(5);
    tap("r_btn_rec");
    wait(20ms);
    // Stopping with this button plays the new recording back at once, on its own channel and with
    // the narration silent.
    EXPECT_EQ(playing(rec_channel), "5_1.wav");
    EXPECT_EQ(playing(speak_channel), "");
    EXPECT_TRUE(waitUntil([&] { return static_cast<bool>(find("btn_resume")); }, 100ms));
    EXPECT_EQ(recordSet()["howMany"], 1);
    // The recording began in part 3 and ended in part 5. nlohmann reads a list of pairs that each
    // begin with a string as an object; the outer parentheses keep the commas from splitting the
    // macro's arguments.
    EXPECT_EQ(recordSet()["nameSet"][0], (Json{{"s", 3}, {"e", 5}}));

    // A second one; the first is then deleted, and the second moves up.
    tap("btn_record");
    tapWhenShown("r_btn_add");
    wait(2s);
    tap("btn_record");
    wait(400ms);
    EXPECT_EQ(logged("record_status_ready"), 3);
    tap("r_btn_slot_1");
    wait(400ms);
    tap("r_btn_delet");
    wait(400ms);
    EXPECT_FALSE(std::filesystem::exists(document("5_1.wav")));
    EXPECT_TRUE(std::filesystem::exists(document("5_2.wav")));
    EXPECT_EQ(recordSet()["howMany"], 1);
    // The number of the deleted recording goes to the end as the next but last free one to be
    // used, and file 2 takes the first slot under its old name. No file is renamed.
    EXPECT_EQ(recordSet()["orderSet"], (Json{2, 3, 4, 5, 1}));
}

TEST_F(Reader, ASecondTapOnDeleteWhileTheColumnSlidesAwayDeletesNothingMore) {
    read(5, 4s);
    tap("btn_record");
    for (int made = 0; made < 2; ++made) {
        tapWhenShown("r_btn_add");
        wait(1s);
        tap("btn_record"); // Back to the list.
        wait(400ms);
    }
    // With a single recording a second deletion would have nothing to take, and the test would
    // prove nothing.
    ASSERT_EQ(recordSet()["howMany"], 2);
    tap("r_btn_slot_1");
    wait(400ms);
    tap("r_btn_delet");
    wait(20ms);
    // Tapped by place, because the button is already moving. The second recording has moved up to
    // the first slot, so a tap that counted would delete it.
    tap({1208, 330}); // The delete button, a few units on its way up.
    wait(400ms);
    EXPECT_EQ(recordSet()["howMany"], 1);
    EXPECT_TRUE(std::filesystem::exists(document("5_2.wav")));
    EXPECT_EQ(logged("File removed"), 1);
}

TEST_F(Reader, LeavingInRepeatModeLetsNoPartStartUnderTheClosingCurtain) {
    read(5, 4s);
    untilPart(3);
    tap("btn_repeat");
    const Milliseconds span = tale.cueStartMs(4) - tale.cueStartMs(3);
    // The restart falls due about 100 ms after the tap on the quiz button, while the curtain takes
    // 800 ms to close.
    wait(span - 100ms); // The next restart is due within the closing curtain.
    tap("btn_quiz");
    // Looks every 10 ms, since a clip that started and was stopped again would escape a single
    // look at the end. It ends just short of the switch.
    for (auto waited = 0ms; waited < 790ms; waited += 10ms) {
        wait(10ms);
        ASSERT_EQ(playing(speak_channel), "") << waited.count();
    }
}

// A step that was due to start the part again, the end of a mode switch or the closing of the language strip, comes
// after the child has left.
TEST_F(Reader, NoDelayedRestartPlaysUnderTheClosingCurtain) {
    const struct {
        const char* name;
        std::function<void()> leaveWhileDue;
    } cases[] = {{"mode switch",
                  [&] {
                      tap("btn_zoomIn");
                      wait(1200ms); // The full-screen controls are in; the part starts again at 1500 ms.
                      tap("btn_2_back");
                  }},
                 {"language strip", [&] {
                      tap("lanChoosed_2");
                      wait(600ms);
                      tap("lan_3");
                      wait(100ms); // The part starts again in the new language at 300 ms.
                      tap("btn_back");
                  }}};
    // Both cases leave with a restart pending: 300 ms ahead after the mode switch and 200 ms ahead
    // after the flag.
    for (const auto& [name, leaveWhileDue] : cases) {
        read(5, 4s);
        untilPart(3);
        leaveWhileDue();
        for (auto waited = 0ms; waited < 790ms; waited += 10ms) {
            wait(10ms);
            ASSERT_EQ(playing(speak_channel), "") << name << " " << waited.count();
        }
        // The shelf must be back before the next case opens the reader again.
        wait(1s);
        EXPECT_EQ(scene(), "page_1") << name;
    }
}

TEST_F(Reader, AFlagTappedWhileItsBoxSlidesShutLeavesTheBoxShut) {
    read(5);
    tap({640, 642});
    wait(600ms);
    tap({170 - 4, 645}); // English, which closes the box.
    wait(100ms);
    tap({154, 645}); // Chinese, on its way out of sight.
    wait(600ms);
    // The late tap still chooses its language. What it must not do is bring the box back, whose
    // label rests left of the screen's edge at 0.
    EXPECT_EQ(text("naration_choosed_lan_up"), "Chinese");
    EXPECT_LT(find("naration_choosed_lan_up")->contentBounds().centre().x, 0);
}

TEST_F(Reader, ARecordingRunningWhenTheChildLeavesIsListedNextTime) {
    read(5, 4s);
    untilPart(3);
    tap("btn_record");
    tapWhenShown("r_btn_add");
    wait(2s);
    // Back leaves at once, without the 800 ms of the reader's own button, so the recording has to
    // be finished and listed within the call.
    EXPECT_TRUE(back());
    EXPECT_EQ(scene(), "page_1");
    EXPECT_EQ(recordSet()["howMany"], 1);
    EXPECT_GT(engine.mixer.loadStream({"5_1.wav", Folder::documents}).value().length(), 1s);

    open(pageName::video, book);
    wait(1s);
    tap("btn_record");
    tapWhenShown("r_btn_add");
    wait(1s);
    quit();
    // Quitting must save the running recording as well, so the settings are read from the file
    // that the next start will find.
    const auto saved = Json::parse(readFile(document(settingsFileName)).value());
    EXPECT_EQ(saved["record_data"][book - 1]["howMany"], 2);
}

TEST_F(Reader, AListedRecordingWhoseFileIsGoneStopsAndCanBeDeleted) {
    read(5);
    tap("btn_record");
    tapWhenShown("r_btn_add");
    wait(1s);
    tap("r_btn_rec");
    wait(100ms);
    // The list still names the recording; only its file is gone. Playing it must end in a log line
    // and the play button again, and deleting it must clear the entry though there is no file to
    // remove.
    std::filesystem::remove(document("5_1.wav"));
    tapWhenShown("r_btn_play");
    wait(40ms);
    EXPECT_EQ(logged("5_1.wav cannot be played"), 1);
    EXPECT_TRUE(find("r_btn_play"));
    tap("r_btn_delet");
    wait(40ms);
    EXPECT_EQ(recordSet()["howMany"], 0);
    EXPECT_EQ(logged("File does not exist"), 1);
}

TEST_F(Reader, AFullDiskStopsARecordingAndLeavesTheEarlierOnesWhole) {
    read(5);
    tap("btn_record");
    tapWhenShown("r_btn_add");
    wait(2s);
    tap("btn_record");
    wait(100ms);
    // The bytes are kept to show that the failed second recording does not touch the first.
    const auto earlier = readFile(document("5_1.wav")).value();
    tapWhenShown("r_btn_add");
    {
        // Declared in a block of its own, so the limit sets in while the second recording runs and
        // is gone before the checks.
        const FullDisk disk(20000);
        wait(3s);
    }
    EXPECT_GE(logged("the recording of 5 has stopped"), 1);
    // Compared within EXPECT_TRUE, so that a failure does not print two whole sound files.
    EXPECT_TRUE(readFile(document("5_1.wav")).value() == earlier);
}

TEST_F(Reader, NoBurstOfTapsAndBackPressesLeavesNarrationPlaying) {
    // The controls of both modes, the rows and their flags, the chooser, and the recording panel's columns.
    const Point places[] = {{176, 248},  {174, 333},   {171, 411},  {168, 536},  {1111, 332}, {1111, 412},
                            {1115, 536}, {640, 300},   {640, 642},  {640, 750},  {246, 645},  {61, 62},
                            {61, 139},   {1208, 142},  {1208, 219}, {1208, 279}, {1208, 343}, {41, 307},
                            {1236, 307}, {43.5f, 220}, {1236, 220}, {1236, 582}, {640, 500}};
    for (int round = 0; round < 12; ++round) {
        read(5, 2s);
        // Once the reader is left, the taps would go on to the shelf's cards.
        for (int step = 0; step < 40 && scene() == "page_2"; ++step) {
            // Both ends of between() can come up, hence the size less one.
            const auto pick = [&] { return places[engine.random.between(0, std::ssize(places) - 1)]; };
            // About one step in four drags from one control to another, which also covers presses
            // that end elsewhere.
            if (engine.random.between(0, 3) == 0)
                drag(pick(), pick(), 50ms);
            else
                tap(pick());
            wait(Milliseconds(engine.random.between(0, 400)));
        }
        // Lets a switch that the last tap began come to its end, so that the scene is settled
        // before it is looked at.
        wait(800ms);
        // The burst may have ended in the reader or gone on to another scene; one step back has to
        // lead to the shelf.
        if (scene() != "page_1") {
            EXPECT_TRUE(back());
        }
        wait(1s);
        EXPECT_EQ(scene(), "page_1");
        EXPECT_EQ(playing(speak_channel), "") << round;
        EXPECT_EQ(playing(rec_channel), "") << round;
    }
}

} // namespace
} // namespace app

namespace app {
namespace {

TEST(SubtitleRowsAlone, ARowWithoutAnEntryForThePartKeepsWhatItShows) {
    tests::TestShell shell;
    SubtitleRows rows(shell.context, Ref<Group>(shell.stage), {Language::ko, Language::en});
    // Three parts, with two Korean entries and three English ones: part 3 is the one that the
    // upper row has no text for.
    textData::BookText tale{.cues = {{0, 0}, {3, 12}, {5, 0}}};
    tale.subtitles[Language::ko] = {{""}, {"제목"}};
    tale.subtitles[Language::en] = {{""}, {"Title"}, {"one", "two", "three"}};

    rows.naration_check(tale, 2);
    EXPECT_EQ(shell.text("naration_text_up_1"), "제목");
    const float oneLine = shell.find("naration_text_up_1")->contentBounds().centre().y;
    rows.naration_check(tale, 3);
    EXPECT_EQ(shell.text("naration_text_up_1"), "제목");
    // The height must stay as well: the row may not be laid out for the three lines of the other
    // language.
    EXPECT_EQ(shell.find("naration_text_up_1")->contentBounds().centre().y, oneLine);
    EXPECT_EQ(shell.text("naration_text_down_3"), "three");
    // The middle one of three lines sits at the centre of the lower row, just as the single line
    // of the title sits at the centre of the upper one.
    EXPECT_NEAR(shell.find("naration_text_down_2")->contentBounds().centre().y, 750, 2);
    EXPECT_NEAR(oneLine, 642, 2);
}

} // namespace
} // namespace app
