#pragma once
// Runs work(i) for every i in [0, count) on `threads` threads (the caller's among them), each taking the next
// index as it comes free. The system may refuse to start a thread; the work then goes on with the threads
// that did start, at least the caller's own, and the answer says so.
#include <atomic>
#include <cstddef>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace solver {

struct ThreadsStarted {
    int count = 1;        // the caller's thread among them
    std::string refusal;  // why the system refused the next one; empty when all asked for started
};

template <class Work>
ThreadsStarted ParallelFor(size_t count, int threads, Work&& work) {
    std::atomic<size_t> next{0};
    auto run = [&] {
        for (size_t i; (i = next++) < count;) work(i);
    };
    ThreadsStarted started;
    std::vector<std::thread> pool;
    pool.reserve(threads > 1 ? static_cast<size_t>(threads - 1) : 0);
    for (int t = 1; t < threads; ++t) {
        try {
            pool.emplace_back(run);
        } catch (const std::system_error& e) {
            started.refusal = e.what();
            break;
        }
        ++started.count;
    }
    run();
    for (auto& t : pool) t.join();
    return started;
}

}  // namespace solver
