// What the curl and the page-turn engine need in a test's resource folder.
#pragma once

#include "tests/support/engine/test_engine.h"

namespace tests {

/// The mask, opaque on its left three quarters, and the shadow strip, dark at its left edge.
inline void writeCurlResources(const TestEngine& test) {
    engine::Bitmap mask({2560, 800});
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < 1920; ++x)
            mask.pixels()[static_cast<std::size_t>(y) * 2560 + x] = engine::black.pixel();
    test.writePng(engine::File{"imgAdd/mask.png"}, mask);
    test.writePng(engine::File{"imgAdd/shadow.png"}, {8, 40}, engine::Color{0, 0, 0, 0.5f});
}

} // namespace tests
