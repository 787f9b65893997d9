// Picture files, each decoded and scaled once for the size at which it shows, and shared while anybody shows it.
#pragma once

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/paint/bitmap.h"
#include "engine/time/scheduler.h"

#include <future>
#include <map>
#include <tuple>

namespace engine {

/// A picture that is missing or damaged gives one log line and an empty result. Nothing is kept of a picture once
/// nobody shows it, but a reading ahead that waits for its `get`.
class Pictures {
public:
    Pictures(const Files& files, const Log& log, Scheduler& scheduler)
        : files_(files), log_(log), scheduler_(scheduler) {}

    /// The size of the plain file, at one content unit per pixel.
    std::optional<Size> naturalSize(const File& file) const;

    /// Takes the "@2" variant, if there is one, when the plain file would have to be enlarged.
    SharedBitmap get(const File& file, PixelSize size);

    /// Only the latest so many readings ahead are kept: enough for the large pictures of a screen to be read side by
    /// side.
    static constexpr std::size_t mostReadings = 8;
    /// A reading ahead that no `get` has taken by then is let go.
    static constexpr Milliseconds readingLife = 3s;

    /// Reads the picture on another thread, for a `get` that is to follow.
    void readAhead(const File& file, PixelSize size);
    /// The readings ahead that wait for their `get`, done or not.
    std::size_t readingsAhead() const { return readings_.size(); }

private:
    using Key = std::tuple<Folder, std::string, PixelSize>;

    struct Reading {
        Key key;
        std::future<SharedBitmap> result;
        Milliseconds asked;
    };

    void complain(const File& file) const;
    /// Lets go of the readings that have outlived `readingLife`, once they are done, and comes back while any is left.
    void dropStale();

    const Files& files_;
    const Log& log_;
    Scheduler& scheduler_;
    std::map<Key, std::weak_ptr<const Bitmap>> shown_;
    std::vector<Reading> readings_;
    Timer dropping_;
};

} // namespace engine
