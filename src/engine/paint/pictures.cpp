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
    if (size.width > plainSize->width || size.height > plainSize->height)
        if (const auto sharper = files.read(sharperVariant(file)))
            bitmap = decodePng(*sharper);
    if (!bitmap)
        bitmap = decodePng(*plain);
    if (!bitmap)
        return nullptr;
    return std::make_shared<Bitmap>(bitmap->size() == size ? std::move(*bitmap) : bitmap->resized(size));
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
        bitmap = reading->result.get();
        readings_.erase(reading);
    } else {
        bitmap = load(files_, file, size);
    }
    if (!bitmap)
        complain(file);

    std::erase_if(shown_, [](const auto& entry) { return entry.second.expired(); });
    shown_[key] = bitmap;
    return bitmap;
}

void Pictures::readAhead(const File& file, PixelSize size) {
    Key key{file.folder, file.name, size};
    if (std::ranges::find(readings_, key, &Reading::key) != readings_.end())
        return;
    if (readings_.size() == mostReadings)
        readings_.erase(readings_.begin());
    readings_.push_back({std::move(key), std::async(std::launch::async, load, std::cref(files_), file, size)});
}

void Pictures::complain(const File& file) const {
    log_("cannot read the picture {}", file.name);
}

} // namespace engine
