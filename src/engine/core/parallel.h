#pragma once

#include <functional>

namespace engine {

bool IsMainThread();

/// Calls `work(begin, end)` for each batch of 0..count on the worker threads, and returns when all are done.
void ParallelFor(int count, int batchSize, const std::function<void(int begin, int end)>& work);

/// The same, adding up what the batches return. The sum does not depend on which thread ran which batch.
float ParallelSum(int count, int batchSize, const std::function<float(int begin, int end)>& work);

}  // namespace engine
