// Work spread over the machine's cores.
#pragma once

#include <cstddef>
#include <functional>
#include <iterator>

namespace press {

/// The cores on which this program may run.
std::size_t coreCount();

/// Calls `work` with 0 to `count` - 1, starting them in that order. After an exception nothing more is started, and
/// the exception of the lowest index is thrown on.
void inParallel(std::size_t count, const std::function<void(std::size_t index)>& work);

void forEachInParallel(auto&& items, auto&& work) {
    inParallel(std::size(items), [&](std::size_t index) { work(items[index]); });
}

} // namespace press
