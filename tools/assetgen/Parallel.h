#pragma once
#include <functional>

namespace assetgen {

// Runs fn(0) .. fn(count - 1) on up to `threads` worker threads; rethrows the first failure.
void ParallelFor(int count, int threads, const std::function<void(int)>& fn);

}  // namespace assetgen
