#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/start_up.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    const QApplication application(argc, argv);
    sonavel::InitializeApplication();
    benchmark::RunSpecifiedBenchmarks();
}
