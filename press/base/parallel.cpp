/*
 * Shares out indices to threads through one atomic counter, with the caller working alongside, and
 * throws a failure on once all threads have ended.
 */
#include "press/base/parallel.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace press {

std::size_t coreCount() {
    // Those that the program may use, which `taskset` may have narrowed.
    cpu_set_t cores;
    if (::sched_getaffinity(0, sizeof cores, &cores) == 0)
        return std::max(1, CPU_COUNT(&cores));
    return std::max(1u, std::thread::hardware_concurrency());
}

void inParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    // One slot for each index, so that no lock is needed.
    std::vector<std::exception_ptr> failures(count);
    const auto takeTurns = [&] {
        for (auto index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (...) {
                failures[index] = std::current_exception();
                // Whoever draws a number next gets at least count and stops.
                next = count;
            }
        }
    };

    std::vector<std::jthread> threads;
    // The 1 is the calling thread: 3 items on 8 cores start two threads.
    while (threads.size() + 1 < std::min(count, coreCount()))
        threads.emplace_back(takeTurns);
    takeTurns();
    // Joins the threads, so that the failures can be read.
    threads.clear();

    for (const auto& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}

} // namespace press
