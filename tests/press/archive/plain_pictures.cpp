/*
 * Answers each request with as many small identical PNGs as seconds were asked for, and notes the
 * request under a lock.
 */
#include "tests/press/archive/plain_pictures.h"

#include "press/base/png.h"

#include <algorithm>

namespace tests {

press::Illustrate PlainPictures::illustrate() {
    return [this](const press::Tale&) {
        return press::TalePictures{.ofPart = [this](int part, int seconds) {
            {
                // Parts may be asked for from several threads at once; the pictures are encoded
                // after the lock is released.
                const std::scoped_lock lock(lock_);
                asked_.emplace_back(part, seconds);
            }
            return std::vector<std::string>(seconds, press::encodePng(press::makeSurface(8, 6)));
        }};
    };
}

std::vector<std::pair<int, int>> PlainPictures::asked() const {
    const std::scoped_lock lock(lock_);
    auto sorted = asked_;
    std::ranges::sort(sorted);
    return sorted;
}

void PlainPictures::forget() {
    const std::scoped_lock lock(lock_);
    asked_.clear();
}

} // namespace tests
