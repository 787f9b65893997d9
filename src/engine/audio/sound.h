// A loaded sound, ready to be played by the mixer.
#pragma once

#include "engine/audio/frames.h"
#include "engine/io/files.h"

#include <memory>
#include <vector>

namespace engine {

/// A cheap shared handle. A channel keeps the sound that it plays, so a handle may be dropped at any time.
class Sound {
public:
    /// Rounded up: once this much time has passed, the sound has ended.
    Milliseconds length() const { return std::chrono::ceil<Milliseconds>(data_->length); }
    const File& file() const { return data_->file; }

private:
    friend class Mixer;
    friend class Voice;

    struct Data {
        File file;
        Frames length;             // Never zero.
        std::vector<float> stereo; // Empty if the sound is streamed.
    };

    explicit Sound(Data data) : data_(std::make_shared<const Data>(std::move(data))) {}

    bool streamed() const { return data_->stereo.empty(); }

    std::shared_ptr<const Data> data_;
};

} // namespace engine
