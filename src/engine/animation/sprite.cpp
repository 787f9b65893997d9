/*
 * Shows one frame of a sheet at a time, worked out from the clock whenever it is asked for.
 * Loading writes out each sequence as a list of frame numbers, and checks the cells against the
 * sheet before it takes the pixels. From then on `elapsed` gives the time played, `stepsTaken`
 * turns it into steps, and `frame` turns those into a number in the sheet. `bitmap` cuts that
 * frame out and keeps the cut until the frame or the size changes.
 */
#include "engine/animation/sprite.h"

#include "engine/display/display.h"

namespace engine {

namespace {

bool liesOn(Size sheet, const ImageSheet::Cell& cell) {
    return cell.x >= 0 && cell.y >= 0 && cell.width >= 1 && cell.height >= 1 && cell.x + cell.width <= sheet.width &&
           cell.y + cell.height <= sheet.height;
}

/// Lists the frames of a run. False if the sheet lacks a frame of the sequence.
bool writeOut(Sequence& sequence, int sheetFrames) {
    const auto exists = [&](int frame) { return frame >= 1 && frame <= sheetFrames; };
    if (sequence.frames.empty() && exists(sequence.start)) {
        // Of 10 frames, a start at 8 leaves 3. A count of 3 lists 8, 9 and 10; a count of 4 lists
        // nothing, and the sequence fails below instead of being cut short.
        const int left = sheetFrames - sequence.start + 1;
        const int count = sequence.count.value_or(left);
        for (int step = 0; step < count && count <= left; ++step)
            sequence.frames.push_back(sequence.start + step);
    }
    return !sequence.frames.empty() && std::ranges::all_of(sequence.frames, exists);
}

std::int64_t stepsPerPass(const Sequence& sequence) {
    const auto frames = std::ssize(sequence.frames);
    // A bounce shows its two end frames once in a pass: 4 frames take 6 steps. The lower bound of
    // 1 keeps a bounce of a single frame from dividing by zero in `frame`.
    return std::max<std::int64_t>(sequence.loopDirection == LoopDirection::bounce ? 2 * frames - 2 : frames, 1);
}

} // namespace

ImageSheet ImageSheet::grid(File file, Size frame, int across, int down) {
    ImageSheet sheet{std::move(file)};
    for (int line = 0; line < down; ++line)
        for (int place = 0; place < across; ++place)
            sheet.frames.push_back({frame.width * static_cast<float>(place), frame.height * static_cast<float>(line),
                                    frame.width, frame.height});
    return sheet;
}

Sprite::Sprite(Display& display, ImageSheet sheet, std::vector<Sequence> sequences)
    : Shape(display, {}), sheet_(std::move(sheet)), sequences_(std::move(sequences)) {
    // The default sequence runs through the whole sheet once. With it, `current_` has a sequence
    // to point at.
    if (sequences_.empty())
        sequences_.emplace_back();
    if (load()) {
        const auto& first = sheet_.frames[static_cast<std::size_t>(frame() - 1)];
        width = first.width;
        height = first.height;
    }
}

bool Sprite::load() {
    const auto refuse = [&](std::string_view reason) {
        display().log("Cannot use the sheet {}: {}", sheet_.file.name, reason);
        return false;
    };
    for (auto& sequence : sequences_)
        if (!writeOut(sequence, static_cast<int>(sheet_.frames.size())))
            return refuse(fmt::format("it lacks frames for the sequence \"{}\"", sequence.name));

    const auto whole = sheet_.size == Size{} ? display().pictures.naturalSize(sheet_.file) : sheet_.size;
    if (!whole)
        return false;
    // `cutOut` divides by this size. The check that follows ensures that it is at least 1 each
    // way.
    sheet_.size = *whole;
    if (!std::ranges::all_of(sheet_.frames, std::bind_front(liesOn, *whole)))
        return refuse("a frame lies outside it");
    // This comes last because `loaded` goes by it: after any failure above, it is still null.
    sheetPixels_ = display().pictures.get(sheet_.file, PixelSize::of(*whole, 1));
    return loaded();
}

bool Sprite::setSequence(std::string_view wanted) {
    const auto found = std::ranges::find(sequences_, wanted, &Sequence::name);
    if (found == sequences_.end()) {
        display().log("A sprite of {} has no sequence \"{}\"", sheet_.file.name, wanted);
        return false;
    }
    current_ = static_cast<std::size_t>(found - sequences_.begin());
    playedBefore_ = 0ms;
    playingSince_.reset();
    return true;
}

void Sprite::play() {
    // The time has to be taken before the start is replaced, as `elapsed` reads both. Played from
    // 1000 to 1400 ms and again from 2000 ms, the sprite has 500 ms behind it at 2100 ms.
    playedBefore_ = isOver() ? 0ms : elapsed();
    playingSince_ = display().scheduler.now();
}

void Sprite::pause() {
    playedBefore_ = elapsed();
    playingSince_.reset();
}

Milliseconds Sprite::elapsed() const {
    return playedBefore_ + (playingSince_ ? display().scheduler.now() - *playingSince_ : 0ms);
}

std::int64_t Sprite::stepsTaken() const {
    const auto& playing = sequences_[current_];
    // Multiplying first keeps the fractions that a whole-number division would drop: with 4 steps
    // in 1000 ms, 600 ms gives step 2. A pass of 0 ms counts as 1 ms, to avoid dividing by zero.
    return playing.time ? elapsed() * stepsPerPass(playing) / std::max(*playing.time, 1ms) : elapsed() * 60 / 1s;
}

bool Sprite::isOver() const {
    const auto& playing = sequences_[current_];
    return playing.loopCount > 0 && stepsTaken() >= playing.loopCount * stepsPerPass(playing);
}

int Sprite::frame() const {
    const auto& playing = sequences_[current_];
    if (!loaded())
        return 0;
    // A bounce comes to rest where it began, a forward run on its last frame.
    if (isOver())
        return playing.loopDirection == LoopDirection::bounce ? playing.frames.front() : playing.frames.back();
    const auto step = stepsTaken() % stepsPerPass(playing);
    // When 4 frames bounce, step 4 becomes 6 - 4 = 2 and step 5 becomes 1, so the indices run 0,
    // 1, 2, 3, 2, 1.
    const bool onTheWayBack = step >= std::ssize(playing.frames);
    return playing.frames[static_cast<std::size_t>(onTheWayBack ? stepsPerPass(playing) - step : step)];
}

const SharedBitmap& Sprite::bitmap() {
    const auto wanted = display().pixelsFor(size());
    // A cut of frame 0 means that there is none yet. Real frames start at 1, so the first
    // comparison already holds then, and the null bitmap is not asked for its size.
    if (const int shown = frame(); loaded() && (shown != cut_.frame || cut_.bitmap->size() != wanted))
        cut_ = {shown, std::make_shared<Bitmap>(cutOut(sheet_.frames[static_cast<std::size_t>(shown - 1)], wanted))};
    return cut_.bitmap;
}

// The sheet is held at its own size or twice that, so that no frame's edge falls inside a pixel.
Bitmap Sprite::cutOut(const ImageSheet::Cell& cell, PixelSize wanted) {
    if (!sharpened_ && static_cast<float>(wanted.width) > cell.width) {
        // Set before the attempt, so that a failed one is not repeated at every cut. The pixels at
        // hand then stay in use.
        sharpened_ = true;
        if (auto sharper = display().pictures.get(sheet_.file, PixelSize::of(sheet_.size, 2)))
            sheetPixels_ = std::move(sharper);
    }
    const auto toPixels = Transform::placing({}, 0, static_cast<float>(sheetPixels_->width()) / sheet_.size.width,
                                             static_cast<float>(sheetPixels_->height()) / sheet_.size.height);
    const Box box{cell.x, cell.y, cell.x + cell.width, cell.y + cell.height};
    const auto area = PixelRect::covering(Box::around(toPixels(box.corners())));
    auto cut = sheetPixels_->cropped(area);
    return cut.size() == wanted ? std::move(cut) : cut.resized(wanted);
}

} // namespace engine
