// A picture that steps through the frames of an image sheet.
#pragma once

#include "engine/base/duration.h"
#include "engine/display/shape.h"

namespace engine {

/// One picture file that holds many frames. They are numbered from 1.
struct ImageSheet {
    /// By its top-left corner.
    struct Cell {
        float x = 0;
        float y = 0;
        float width = 0;
        float height = 0;
    };

    File file;
    std::vector<Cell> frames;
    Size size; ///< Of the whole sheet, in the units of its frames. Without one, the file's.

    /// Frames of one size that lie edge to edge, line by line.
    static ImageSheet grid(File file, Size frame, int across, int down = 1);
};

/// A pass that bounces goes to the last frame and back to the first.
enum class LoopDirection { forward, bounce };

struct Sequence {
    std::string name;
    std::vector<int> frames; ///< Without them, `count` frames from `start` on.
    int start = 1;
    std::optional<int> count;         ///< Without one, up to the end of the sheet.
    std::optional<Milliseconds> time; ///< Of one pass. Without one, 60 frames a second.
    int loopCount = 1;                ///< 0: for ever.
    LoopDirection loopDirection = LoopDirection::forward;
};

/// Stands at the beginning of its first sequence, at that frame's size; every frame fills its box. It reads its frame
/// off the clock, and so needs no timer.
class Sprite : public Shape {
public:
    Sprite(Display& display, ImageSheet sheet, std::vector<Sequence> sequences);

    /// False when the picture is missing or damaged, or lacks a frame: the log names it, and the sprite shows nothing.
    bool loaded() const { return sheetPixels_ != nullptr; }

    /// Stops at the beginning of that sequence. False, after a log line, if there is none of that name.
    bool setSequence(std::string_view wanted);
    /// Goes on from where it stands, or from the beginning if the sequence is over.
    void play();
    void pause();

    const std::string& sequence() const { return sequences_[current_].name; }
    /// The number in the sheet of the frame that shows.
    int frame() const;
    bool isPlaying() const { return playingSince_ && !isOver(); }

private:
    struct Cut {
        int frame = 0;
        SharedBitmap bitmap;
    };

    bool load();
    Milliseconds elapsed() const;
    /// How many times the frame has changed since the sequence began.
    std::int64_t stepsTaken() const;
    bool isOver() const;
    const SharedBitmap& bitmap() override;
    Bitmap cutOut(const ImageSheet::Cell& cell, PixelSize wanted);

    ImageSheet sheet_;
    std::vector<Sequence> sequences_; // Each with its frames written out.
    std::size_t current_ = 0;
    Milliseconds playedBefore_{0};
    std::optional<Milliseconds> playingSince_;
    SharedBitmap sheetPixels_;
    bool sharpened_ = false;
    Cut cut_;
};

} // namespace engine
