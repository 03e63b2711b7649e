/*
 * Splits a range of indices into batches, runs them through TBB, and remembers the main thread.
 * ParallelSum gives each batch its own slot, so the workers need no lock.
 */
#include "engine/core/parallel.h"

#include <numeric>
#include <thread>
#include <vector>

#include <oneapi/tbb/parallel_for.h>

namespace engine {
namespace {

const std::thread::id mainThread = std::this_thread::get_id();

// Rounds up: 10 items in batches of 4 give 9 / 4 + 1 = 3. The batch size must be at least 1.
int BatchCount(int count, int batchSize) { return count > 0 ? (count - 1) / batchSize + 1 : 0; }

}  // namespace

bool IsMainThread() { return std::this_thread::get_id() == mainThread; }

void ParallelFor(int count, int batchSize, const std::function<void(int, int)>& work) {
    const int batches = BatchCount(count, batchSize);
    if (batches == 1) return work(0, count);
    tbb::parallel_for(0, batches,
                      [&](int batch) { work(batch * batchSize, std::min(count, (batch + 1) * batchSize)); });
}

float ParallelSum(int count, int batchSize, const std::function<float(int, int)>& work) {
    std::vector<float> sums(BatchCount(count, batchSize));
    ParallelFor(count, batchSize, [&](int begin, int end) { sums[begin / batchSize] = work(begin, end); });
    // Adding in index order keeps the float rounding the same from run to run.
    return std::accumulate(sums.begin(), sums.end(), 0.f);
}

}  // namespace engine
