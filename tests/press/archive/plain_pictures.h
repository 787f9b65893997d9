// Pictures of one colour in place of a tale's scenes, which record what was asked of them.
#pragma once

#include "press/archive/packer.h"

#include <mutex>

namespace tests {

class PlainPictures {
public:
    press::Illustrate illustrate();

    /// The part and the count of pictures of each request, sorted.
    std::vector<std::pair<int, int>> asked() const;
    void forget();

private:
    mutable std::mutex lock_;
    std::vector<std::pair<int, int>> asked_;
};

} // namespace tests
