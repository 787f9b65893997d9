// Ownership of what a C library hands out.
#pragma once

#include <memory>

namespace engine {

template <auto release>
struct Releaser {
    void operator()(auto* pointer) const { release(pointer); }
};

/// For example `CPointer<cairo_t, cairo_destroy>`.
template <typename T, auto release>
using CPointer = std::unique_ptr<T, Releaser<release>>;

} // namespace engine
