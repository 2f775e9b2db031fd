/*
 * Spreads the indexes 0 to count - 1 over a pool of threads that draw from one shared atomic
 * counter, then joins them and passes on the first exception caught.
 */
#include "tools/assetgen/Parallel.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace assetgen {

void ParallelFor(int count, int threads, const std::function<void(int)>& fn) {
    std::atomic<int> next{0};
    std::exception_ptr failure;
    std::mutex failureLock;
    auto worker = [&] {
        for (int i = next++; i < count; i = next++) {
            try {
                fn(i);
            } catch (...) {
                // Later exceptions are dropped, and the loop goes on with the remaining indexes.
                std::lock_guard<std::mutex> lock(failureLock);
                if (!failure) failure = std::current_exception();
            }
        }
    };
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) pool.emplace_back(worker);
    for (auto& t : pool) t.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace assetgen
