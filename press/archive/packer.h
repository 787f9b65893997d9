// The book archives and the effect archive, in a tree that any web server can serve as it is.
#pragma once

#include "press/base/disk.h"
#include "press/tale/tale.h"

#include <array>
#include <functional>
#include <mutex>

namespace press {

/// The pictures of one tale, as pack needs them.
struct TalePictures {
    /// The PNG files of a part that lasts so many seconds, one for each second. Called on many threads at once.
    std::function<std::vector<std::string>(int part, int seconds)> ofPart;
    /// The files on which they depend.
    std::vector<std::filesystem::path> drawings;
};

/// Reads a tale's scenes and their drawings.
using Illustrate = std::function<TalePictures(const Tale& tale)>;

/// How far a book has come, from 0 to 1.
using Progress = std::function<void(double done)>;

/// The first and the last picture of each part, by the second in which it shows: those after the part's start
/// second up to the next part's, and for the last part up to the end of its longest clip and a second. The intro has
/// none, nor has a part that ends in the second in which it starts; the last part always has some.
struct PictureSpan {
    int part = 0;
    int first = 0;
    int last = 0;
};
std::vector<PictureSpan> pictureSpansOf(const Tale& tale, engine::Milliseconds longestLastClip);

class Packer {
public:
    Packer(Sources sources, std::filesystem::path out, std::filesystem::path cache, Illustrate illustrate);

    /// Makes the book's archive unless it is there and made from the sources as they are now; returns its file. May
    /// be called on many threads: a book that is asked for again while it is being packed is packed once.
    std::filesystem::path book(int book, const Progress& progress = {});

    /// Every sound of the app that is not speech.
    std::filesystem::path effects();

private:
    std::string fingerprintOf(int book, const Tale& tale, const TalePictures& pictures) const;
    std::string packed(const std::string& name);
    void note(const std::string& name, const std::string& fingerprint);

    Sources sources_;
    std::filesystem::path out_;
    std::filesystem::path cache_;
    Illustrate illustrate_;
    std::filesystem::path ledger_;      ///< What is packed, by which fingerprint.
    std::array<std::mutex, 102> locks_; ///< One for each book, and the last for the effects.
    std::mutex ledgerLock_;
};

} // namespace press
