/*
 * Runs the benchmarks chosen on the command line with the engine's log switched off; an unknown
 * argument ends in failure.
 */
#include <benchmark/benchmark.h>

#include "engine/core/log.h"

int main(int argc, char** argv) {
    engine::Log::SetOutputEnabled(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
