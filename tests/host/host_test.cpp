/*
 * Runs the host's whole main loop in the test's process, with a window that shows nothing and no
 * sound device, and looks at what a run leaves behind: exit code, printed text, recording and
 * frame log. Each test hands run() a launch function, which sets up the engine and returns the
 * object that lives as long as the app, or a refusal. A run ends by a signal, by exitRequested or
 * by a failure to start. The folders come from the sandbox and must be set in the options before
 * run() is called.
 */
#include "engine/display/rect.h"
#include "engine/engine.h"
#include "host/host.h"
#include "tests/support/sandbox.h"

#include <CLI/CLI.hpp>
#include <gmock/gmock.h>
#include <sndfile.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <ranges>

namespace host {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

/// SDL's window without a screen, and a sound driver that does not exist: no loudspeaker and no microphone.
struct Running : testing::Test, tests::Sandbox {
    // SDL reads these variables when it starts its video and audio, so they must be set before
    // run(). The destructor clears them for the tests that follow in the same process.
    Running() {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "nothing", 1);
        options.folders = roots();
    }
    ~Running() override {
        ::unsetenv("SDL_VIDEODRIVER");
        ::unsetenv("SDL_AUDIODRIVER");
    }

    /// Runs with the standard streams caught.
    int runCaught(const std::function<Launch(engine::Engine&)>& launch) {
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int code = run(options, "Quillomar", launch);
        errors = testing::internal::GetCapturedStderr();
        output = testing::internal::GetCapturedStdout();
        return code;
    }

    // Rounds to the nearest millisecond: at 44100 Hz, 4433 frames last 100.52 ms and give 101,
    // where plain division would give 100. A file that cannot be opened gives -1 ms, which no
    // recording can last, and its sample rate of zero is never divided by.
    engine::Milliseconds lengthOf(const engine::File& file) const {
        SF_INFO info{};
        SNDFILE* sound = sf_open(files.path(file).c_str(), SFM_READ, &info);
        sf_close(sound);
        return sound ? engine::Milliseconds((info.frames * 1000 + info.samplerate / 2) / info.samplerate) : -1ms;
    }

    // Must stay above options, which is built from it.
    CLI::App commandLine{"", "quillomar"};
    Options options{commandLine};
    std::string output;
    std::string errors;
};

TEST_F(Running, SigtermEndsTheProgramWellAndCompletesARunningRecording) {
    /// Tells the engine's time when it ends, before its recording.
    struct App {
        // A destructor's body runs before the members are destroyed, so the time is read while the
        // recording is still open.
        ~App() { *endedAt = engine.scheduler.now(); }

        engine::Engine& engine;
        // Points into the test, because the app is gone by the time the result is compared.
        engine::Milliseconds* endedAt;
        engine::Recording recording;
        engine::Timer ending;
    };
    const engine::File take{"7_1.wav", engine::Folder::documents};
    engine::Milliseconds endedAt{0};
    const int code = runCaught([&](engine::Engine& engine) -> Launch {
        auto app = std::make_shared<App>(engine, &endedAt);
        app->recording = engine.recorder.start(take);
        // The signal is raised from within a frame, while the scheduler runs its timers.
        app->ending = engine.scheduler.after(100ms, [] { std::raise(SIGTERM); });
        return app;
    });

    EXPECT_EQ(code, EXIT_SUCCESS) << errors;
    EXPECT_EQ(errors, "");
    // The frame in which the signal came is lived to its end. Up to a fifth of a second of sound reaches the file
    // only when the recording is closed.
    EXPECT_GE(endedAt, 100ms);
    // The recording starts with the app at engine time zero, so its length must equal the time at
    // the end, with no sound lost at the close.
    EXPECT_EQ(lengthOf(take), endedAt);
    EXPECT_FALSE(files.exists({take.name + ".new", take.folder}));
    EXPECT_THAT(output, HasSubstr("There is no sound device"));
    EXPECT_THAT(output, HasSubstr("There is no microphone: the recording 7_1.wav will be silent"));
}

TEST_F(Running, AnAppThatAsksToExitEndsAtOnce) {
    const int code = runCaught([](engine::Engine& engine) -> Launch {
        // Set during the launch, before the loop has run a frame. Any shared object will do as the
        // app.
        engine.device.exitRequested = true;
        return std::make_shared<int>();
    });
    EXPECT_EQ(code, EXIT_SUCCESS);
}

TEST_F(Running, TheFrameLogHasALineForEachFrameShown) {
    options.frameLog = folder / "frames.txt";
    // Taken before the run, as a lower bound for the first time in the log.
    const auto before = std::chrono::system_clock::now();
    struct App {
        engine::Timer ending;
    };
    const int code = runCaught([](engine::Engine& engine) -> Launch {
        engine.display.stage()->add<engine::Rect>(engine::Frame{50, 50, 40, 40}, engine::white);
        auto app = std::make_shared<App>();
        app->ending = engine.scheduler.after(100ms, [&engine] { engine.device.exitRequested = true; });
        return app;
    });
    ASSERT_EQ(code, EXIT_SUCCESS) << errors;

    std::ifstream log(options.frameLog);
    std::vector<std::array<long long, 3>> frames;
    // Reads three numbers at a time and stops at the first line that lacks one.
    for (std::array<long long, 3> line{}; log >> line[0] >> line[1] >> line[2];)
        frames.push_back(line);
    // The window's first frame and one for each sixtieth of a second until the app asked to exit.
    ASSERT_GE(frames.size(), 6u);
    // The log's first column counts microseconds since the epoch of the system clock.
    const auto start = std::chrono::duration_cast<std::chrono::microseconds>(before.time_since_epoch()).count();
    EXPECT_GE(frames.front()[0], start);
    // The second column is a span that ends at the frame's own time. It may not reach back past
    // the time of the frame before: after a frame at 1000, one at 1500 can have taken at most 500.
    for (std::size_t k = 1; k < frames.size(); ++k)
        EXPECT_GE(frames[k][0], frames[k - 1][0] + frames[k][1]) << "frame " << k;
    // The rectangle is painted once, on the first frame; nothing changes after it.
    EXPECT_EQ(frames.front()[2], 1);
    EXPECT_TRUE(std::ranges::all_of(frames | std::views::drop(1), [](const auto& line) { return line[2] == 0; }));
}

TEST_F(Running, WhatCannotStartSaysWhyInOneLineAndFails) {
    const std::function<void(Running&)> noDisplay = [](Running&) { ::setenv("SDL_VIDEODRIVER", "nothing", 1); };
    const std::function<void(Running&)> noResources = [](Running& test) {
        test.options.folders.resources = test.folder / "nowhere";
    };
    // No folder can be made beneath a plain file, not even by root, whom missing permissions would
    // not stop.
    const std::function<void(Running&)> documentsInAFile = [](Running& test) {
        tests::writeFile(test.folder / "file", "");
        test.options.folders.documents = test.folder / "file/documents";
    };
    const std::function<void(Running&)> frameLogInAFile = [](Running& test) {
        tests::writeFile(test.folder / "file", "");
        test.options.frameLog = test.folder / "file/frames.txt";
    };
    const std::pair<std::function<void(Running&)>, const char*> cases[] = {
        {noDisplay, "quillomar: there is no display"},
        {frameLogInAFile, "quillomar: cannot write the frame log"},
        {noResources, "quillomar: there is no resource folder at"},
        {documentsInAFile, "quillomar: cannot make the folder"},
    };
    // Each case spoils one thing and the end of the loop restores it, so that the next case fails
    // for its own reason alone. The launch function must not be reached in any of them.
    for (const auto& [spoil, reason] : cases) {
        spoil(*this);
        bool launched = false;
        const int code = runCaught([&](engine::Engine&) -> Launch {
            launched = true;
            return std::make_shared<int>();
        });
        EXPECT_EQ(code, EXIT_FAILURE);
        EXPECT_THAT(errors, testing::StartsWith(reason));
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
        EXPECT_FALSE(launched);
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        options.folders = roots();
        options.frameLog.clear();
    }

    // Here the launch itself is reached and refuses; its text is printed in the same form, after
    // the program's name.
    EXPECT_EQ(runCaught([](engine::Engine&) -> Launch { return Refusal{"the library is damaged"}; }), EXIT_FAILURE);
    EXPECT_EQ(errors, "quillomar: the library is damaged\n");
}

} // namespace
} // namespace host
