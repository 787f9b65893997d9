/*
 * Samples gather in `waiting_` and go to libsndfile in batches, from `write` once enough have come
 * and from `close` for the rest. The first error stays in `failure_`, which stops all later
 * writing.
 */
#include "engine/audio/sound_writer.h"

#include "engine/audio/frames.h"

namespace engine {

namespace {

constexpr Frames mostUnwritten = std::chrono::floor<Frames>(200ms); // All that a killed program loses.

int containerFor(const std::filesystem::path& path) {
    return path.extension() == ".aif" || path.extension() == ".aiff" ? SF_FORMAT_AIFF : SF_FORMAT_WAV;
}

} // namespace

SoundWriter::SoundWriter(const Files& files, const File& file) {
    // Made under another name and then renamed, so a failed opening leaves the earlier file
    // untouched. The container is still chosen by the final name, as the draft ends in ".new".
    const File draft{file.name + ".new", file.folder};
    std::error_code ignored; // Opening the file fails too.
    std::filesystem::create_directories(files.path(file).parent_path(), ignored);

    SF_INFO format{.samplerate = sampleRate, .channels = 1, .format = containerFor(file.name) | SF_FORMAT_PCM_16};
    file_.reset(sf_open(files.path(draft).c_str(), SFM_WRITE, &format));
    if (!file_ || sf_error(file_.get()) != SF_ERR_NO_ERROR)
        failure_ = sf_strerror(file_.get());
    else if (const auto error = files.rename(draft, file))
        failure_ = error.message();

    if (failure_.empty())
        sf_command(file_.get(), SFC_SET_UPDATE_HEADER_AUTO, nullptr, SF_TRUE);
    else
        std::ignore = files.remove(draft);
}

void SoundWriter::write(std::span<const std::int16_t> samples) {
    waiting_.insert(waiting_.end(), samples.begin(), samples.end());
    if (Frames(waiting_.size()) >= mostUnwritten)
        flush();
}

void SoundWriter::close() {
    flush();
    if (file_)
        sf_write_sync(file_.get());
    file_.reset();
}

void SoundWriter::flush() {
    if (failure_.empty() && sf_write_short(file_.get(), waiting_.data(), std::ssize(waiting_)) < std::ssize(waiting_))
        failure_ = sf_strerror(file_.get());
    // Cleared after a failure too, or the samples would pile up for as long as the recording ran.
    waiting_.clear();
}

} // namespace engine
