/*
 * Hands out decoded pictures by file and size: one that is still shown, else the result of a
 * reading ahead, else one decoded on the spot. Shown pictures are held weakly, so their users keep
 * them alive. Only `load` runs on other threads, and it touches no member but the files, so the
 * two collections need no lock.
 */
#include "engine/paint/pictures.h"

#include "engine/paint/png.h"

namespace engine {

namespace {

File sharperVariant(const File& file) {
    auto name = file.name;
    return {name.insert(std::min(name.rfind('.'), name.size()), "@2"), file.folder};
}

SharedBitmap load(const Files& files, const File& file, PixelSize size) {
    const auto plain = files.read(file);
    const auto plainSize = plain ? pngSize(*plain) : std::nullopt;
    if (!plainSize)
        return nullptr;

    std::optional<Bitmap> bitmap;
    // One side too small is enough. If the sharper file is missing or does not decode, the plain
    // one is enlarged after all.
    if (size.width > plainSize->width || size.height > plainSize->height)
        if (const auto sharper = files.read(sharperVariant(file)))
            bitmap = decodePng(*sharper, size);
    if (!bitmap)
        bitmap = decodePng(*plain, size);
    return bitmap ? std::make_shared<Bitmap>(std::move(*bitmap)) : nullptr;
}

} // namespace

std::optional<Size> Pictures::naturalSize(const File& file) const {
    if (const auto content = files_.read(file))
        if (const auto size = pngSize(*content))
            return Size{static_cast<float>(size->width), static_cast<float>(size->height)};
    complain(file);
    return std::nullopt;
}

SharedBitmap Pictures::get(const File& file, PixelSize size) {
    const Key key{file.folder, file.name, size};
    if (const auto known = shown_.find(key); known != shown_.end())
        if (auto bitmap = known->second.lock())
            return bitmap;

    SharedBitmap bitmap;
    if (const auto reading = std::ranges::find(readings_, key, &Reading::key); reading != readings_.end()) {
        // Waits if the reading is not done yet. A future gives its result only once, so the entry
        // has to go.
        bitmap = reading->result.get();
        readings_.erase(reading);
    } else {
        bitmap = load(files_, file, size);
    }
    if (!bitmap)
        complain(file);

    std::erase_if(shown_, [](const auto& entry) { return entry.second.expired(); });
    // After a failure this entry is empty and counts as expired, so the next `get` tries the file
    // again.
    shown_[key] = bitmap;
    return bitmap;
}

void Pictures::readAhead(const File& file, PixelSize size) {
    Key key{file.folder, file.name, size};
    if (std::ranges::find(readings_, key, &Reading::key) != readings_.end())
        return;
    // New readings go to the back, so the first is the oldest. Letting go of a future from
    // `std::async` waits for its thread, so this may block.
    if (readings_.size() == mostReadings)
        readings_.erase(readings_.begin());
    readings_.push_back(
        {std::move(key), std::async(std::launch::async, load, std::cref(files_), file, size), scheduler_.now()});
    if (!dropping_.pending())
        dropping_ = scheduler_.after(readingLife, [this] { dropStale(); });
}

void Pictures::dropStale() {
    const auto stale = [&](Reading& reading) {
        return scheduler_.now() - reading.asked >= readingLife &&
               reading.result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    };
    std::erase_if(readings_, stale);
    if (readings_.empty())
        return;
    // One that is still being read is looked at again a little later.
    const auto oldest = std::ranges::min_element(readings_, {}, &Reading::asked)->asked;
    // Asked for at 1 s and looked at 3 s, the oldest has 1 s left; if it is overdue, the wait is
    // 300 ms.
    dropping_ =
        scheduler_.after(std::max(oldest + readingLife - scheduler_.now(), readingLife / 10), [this] { dropStale(); });
}

void Pictures::complain(const File& file) const {
    log_("cannot read the picture {}", file.name);
}

} // namespace engine
