/*
 * Each running recording is a shared take in `takes_`, to which the caller's Recording holds only
 * a weak pointer. Samples reach `write` from `feed` while the microphone listens, or as silence
 * from `advance` while it does not. Every take in the list leaves it through `finish`, whether
 * stopped, failed or cut off by the destructor.
 */
#include "engine/audio/recorder.h"

#include "engine/audio/sound_writer.h"
#include "engine/base/log.h"

#include <utility>

namespace engine {

struct Recording::Take {
    Take(Recorder& by, const Files& files, const File& file) : recorder(by), name(file.name), writer(files, file) {}

    Recorder& recorder;
    std::string name;
    SoundWriter writer;
};

Recording& Recording::operator=(Recording&& other) noexcept {
    if (this != &other) {
        stop();
        take_ = std::move(other.take_);
    }
    return *this;
}

void Recording::stop() {
    // The lock gives nothing once the take is finished, so a second stop, or one after the
    // Recorder is gone, never touches `recorder`.
    if (const auto take = take_.lock())
        take->recorder.finish(take);
}

Recorder::~Recorder() {
    // Emptied first, so that `finish` finds no `close` to call.
    microphone = {};
    while (!takes_.empty())
        finish(takes_.back());
}

Recording Recorder::start(const File& file) {
    const auto take = std::make_shared<Take>(*this, files_, file);
    if (!take->writer.failure().empty()) {
        logFailure(*take);
        return {};
    }
    // Takes share one open microphone; after a failed opening, the next start tries again.
    if (!listening_)
        listening_ = microphone.open && microphone.open();
    if (!listening_)
        log_("There is no microphone: the recording {} will be silent", file.name);
    takes_.push_back(take);
    return Recording(take);
}

void Recorder::feed(std::span<const std::int16_t> samples) {
    if (listening_)
        write(samples);
}

void Recorder::advance(Milliseconds by) {
    if (!listening_ && !takes_.empty() && by > 0ms)
        write(std::vector<std::int16_t>(static_cast<std::size_t>(clock_.advance(by).count())));
}

void Recorder::write(std::span<const std::int16_t> samples) {
    // Walks a copy, because `finish` erases from `takes_`.
    for (const auto& take : std::vector(takes_)) {
        take->writer.write(samples);
        if (!take->writer.failure().empty())
            finish(take);
    }
}

void Recorder::finish(std::shared_ptr<Take> take) { // NOLINT(performance-unnecessary-value-param)
    std::erase(takes_, take);
    if (takes_.empty() && std::exchange(listening_, false) && microphone.close)
        microphone.close();
    // Closing writes the remaining samples and may itself fail, so the failure is checked only
    // afterwards.
    take->writer.close();
    if (!take->writer.failure().empty())
        logFailure(*take);
}

void Recorder::logFailure(const Take& take) const {
    log_("Cannot write the recording {}: {}", take.name, take.writer.failure());
}

} // namespace engine
