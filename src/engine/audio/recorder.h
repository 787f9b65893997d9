// Records the microphone into sound files.
#pragma once

#include "engine/audio/frames.h"
#include "engine/io/files.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace engine {

class Log;

/// Owns a recording, which stops when this is destroyed or assigned to. It may outlive its Recorder.
class [[nodiscard]] Recording {
public:
    Recording() = default;
    Recording(Recording&&) noexcept = default;
    Recording& operator=(Recording&& other) noexcept;
    ~Recording() { stop(); }

    /// The file is complete from then on. Harmless when nothing is being recorded.
    void stop();
    /// False also when the file could not be made or could take no more, which the log has been told.
    bool isRecording() const { return !take_.expired(); }

private:
    friend class Recorder;
    struct Take;

    explicit Recording(std::weak_ptr<Take> take) : take_(std::move(take)) {}

    std::weak_ptr<Take> take_;
};

/// Belongs to the app's thread.
class Recorder {
public:
    struct Microphone {
        std::function<bool()> open; // Tells whether it worked.
        std::function<void()> close;
    };

    Recorder(const Files& files, const Log& log) : files_(files), log_(log) {}
    Recorder(const Recorder&) = delete;
    /// Completes the files of running recordings, but leaves the microphone to its owner, who may be gone.
    ~Recorder();

    /// Replaces the file: AIFF for ".aif" and ".aiff", otherwise WAV. It is readable even if the program is killed.
    Recording start(const File& file);

    /// Mono samples at `sampleRate`. They count only while the microphone is open.
    void feed(std::span<const std::int16_t> samples);
    /// Records silence if there is no microphone, and does nothing if there is one.
    void advance(Milliseconds by);

    /// Filled by the host. It is open only while something records.
    Microphone microphone;

private:
    friend class Recording;
    using Take = Recording::Take;

    void write(std::span<const std::int16_t> samples);
    /// Takes the take by value: the caller may hand in the very pointer that finishing erases.
    void finish(std::shared_ptr<Take> take); // NOLINT(performance-unnecessary-value-param)
    void logFailure(const Take& take) const;

    const Files& files_;
    const Log& log_;
    std::vector<std::shared_ptr<Take>> takes_;
    bool listening_ = false;
    FrameCounter clock_;
};

} // namespace engine
