/*
 * Records, plays and deletes one slot inside the running host program, then inspects the files
 * this leaves behind. The launch callback builds a book and puts the steps on the engine's timers,
 * the last of which asks the program to exit so that host::run returns. What the steps observe
 * goes into locals of the test, which outlive the run. The audio checks compare peaks, so they
 * show that sound got through, not that it is undistorted.
 */
#include "host/host.h"
#include "tests/support/sandbox.h"
#include "tolvankBase/bars/recorderBox.h"
#include "tolvankBase/services/shared_context.h"

#include <CLI/CLI.hpp>
#include <gmock/gmock.h>
#include <sndfile.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

namespace tolvank {
namespace {

using namespace std::chrono_literals;

/// The slots in the real program, whose sound goes through SDL's disk driver: the microphone reads a tone from one
/// file, and what the loudspeaker plays is written to another.
struct SlotsOnDevice : testing::Test, tests::Sandbox {
    SlotsOnDevice() {
        writeTone(microphone, 3s);
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILEIN", microphone.c_str(), 1);
        ::setenv("SDL_DISKAUDIOFILE", speaker.c_str(), 1);
        // The environment has to be complete before host::run, where SDL opens its devices.
        options.folders = roots();
    }
    // The variables belong to the whole process; left set, they would send the sound of later
    // tests to the disk driver too.
    ~SlotsOnDevice() override {
        for (const char* name : {"SDL_VIDEODRIVER", "SDL_AUDIODRIVER", "SDL_DISKAUDIOFILEIN", "SDL_DISKAUDIOFILE"})
            ::unsetenv(name);
    }

    /// Mono 16-bit samples at the engine's rate, as the host opens the microphone.
    static void writeTone(const std::filesystem::path& path, Milliseconds length) {
        std::ofstream file(path, std::ios::binary);
        // Multiplying first keeps the integer division exact: at 48000 samples a second, 3000 ms
        // give 144000 samples.
        const auto count = length.count() * engine::sampleRate / 1000;
        for (std::int64_t i = 0; i < count; ++i) {
            // 8000 of 32768 is a peak of about 0.24, which is why the test can ask for more than
            // 0.2.
            const auto sample = static_cast<std::int16_t>(8000 * std::sin(2 * 3.14159 * 440 * i / engine::sampleRate));
            file.write(reinterpret_cast<const char*>(&sample), sizeof sample);
        }
    }

    /// The loudest sample of a recording, from 0 to 1.
    float peakOf(const engine::File& file) const {
        SF_INFO info{};
        SNDFILE* sound = sf_open(files.path(file).c_str(), SFM_READ, &info);
        // Tells a file that cannot be opened from a silent one, whose peak is 0.
        if (!sound)
            return -1;
        // A frame holds one sample for each channel, and sf_readf_float counts in frames, so the
        // buffer needs the product.
        std::vector<float> samples(static_cast<std::size_t>(info.frames * info.channels));
        sf_readf_float(sound, samples.data(), info.frames);
        sf_close(sound);
        float peak = 0;
        for (float sample : samples)
            peak = std::max(peak, std::abs(sample));
        return peak;
    }

    /// The loudest of what the loudspeaker played, which the driver wrote as 32-bit floats.
    float peakPlayed() const {
        std::ifstream file(speaker, std::ios::binary);
        float peak = 0;
        // Ends at the first read that cannot fill a whole float, so a cut-off last sample is not
        // counted.
        for (float sample = 0; file.read(reinterpret_cast<char*>(&sample), sizeof sample);)
            peak = std::max(peak, std::abs(sample));
        return peak;
    }

    std::filesystem::path microphone = folder / "microphone.raw";
    std::filesystem::path speaker = folder / "speaker.raw";
    // Declared before options, which is constructed from it.
    CLI::App commandLine{"", "quillomar"};
    host::Options options{commandLine};
};

TEST_F(SlotsOnDevice, RecordPlayAndForgetAReading) {
    struct Book {
        explicit Book(engine::Engine& engine) : engine(engine) {
            context.book.curPage = 5;
            context.book.recordAvailHowmany = 3;
        }

        engine::Engine& engine;
        Ref<Group> holder = engine.display.stage()->add<Group>();
        // The box below is given parts of this context, so the context must be built before it
        // and, by the reverse order of destruction, outlives it.
        SharedContext context{engine, engine.display.stage()->add<Group>()};
        RecorderBox box{
            {engine, context.settings, context.recordings, context.book, context.TBT, context.pop, context.back},
            *holder};
        // Declared after the box, so the timers are destroyed before the box their steps refer to.
        std::vector<Timer> steps;
        std::vector<TapeStatus> seen;
    };
    std::vector<TapeStatus> seen;
    // Starts on a language, so that an empty value at the end can only have come from the saved
    // settings.
    std::optional<Language> tapeAfterDelete = Language::ko;
    testing::internal::CaptureStdout(); // The driver and the missing pictures say so.
    testing::internal::CaptureStderr();
    const int code = host::run(options, "Quillomar", [&](engine::Engine& engine) -> host::Launch {
        auto book = std::make_shared<Book>(engine);
        auto& box = book->box;
        const auto at = [&, book = book.get()](Milliseconds time, std::function<void()> step) {
            book->steps.push_back(engine.scheduler.after(time, std::move(step)));
        };
        at(100ms, [&box] {
            box.load();
            box.tap(1);
        });
        // Stops the recording begun at 100 ms, which makes it about 800 ms long.
        at(900ms, [&box] { box.tap(1); });
        at(1000ms, [&box, &seen] {
            seen.push_back(box.slot(1).tape_status);
            box.tap(1);
            seen.push_back(box.slot(1).tape_status);
        });
        // The playback begun at 1000 ms should be over near 1800 ms, so this step leaves it ample
        // time. It holds a plain pointer, since a shared one would hold on to the very book that
        // keeps the step's timer.
        at(2600ms, [&, book = book.get()] {
            seen.push_back(box.slot(1).tape_status);
            box.deleteTape(1);
            // Pages are looked up by number, but the slots of a page count from 0: slot 1 is
            // at(0).
            tapeAfterDelete = book->context.settings.read(pictureBookIdentity).tapes[5].at(0);
            engine.device.exitRequested = true;
        });
        // The local pointer ends with this callback; the returned one keeps the box and its timers
        // alive during the run.
        return book;
    });

    // Both captures end before the ASSERT, which leaves the test at once when it fails.
    testing::internal::GetCapturedStdout();
    const auto errors = testing::internal::GetCapturedStderr();
    ASSERT_EQ(code, EXIT_SUCCESS) << errors;
    EXPECT_THAT(seen, testing::ElementsAre(TapeStatus::waitToPlay, TapeStatus::nowPlaying, TapeStatus::waitToPlay))
        << "the playback ended by itself";
    // The name is made of page 5 and slot 1.
    const engine::File recording{"t_5_1.wav", engine::Folder::documents};
    EXPECT_GT(peakOf(recording), 0.2f) << "the microphone's tone is in the recording";
    EXPECT_GT(peakPlayed(), 0.2f) << "and the loudspeaker played it";
    EXPECT_EQ(tapeAfterDelete, std::nullopt);
    EXPECT_TRUE(files.exists(recording)) << "the file stays until the next recording";
}

} // namespace
} // namespace tolvank
