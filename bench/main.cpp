/*
 * Lets the benchmark library take its own flags out of argv before the offscreen application sees
 * them, then runs the registered benchmarks.
 */
#include <benchmark/benchmark.h>

#include "support/offscreen_application.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const auto application = sonavel::MakeOffscreenApplication(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
