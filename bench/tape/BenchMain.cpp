/*
 * Runs the registered benchmarks inside a live QApplication and prints their timings and ratios
 * through RatioReporter.
 */
#include <QApplication>
#include <benchmark/benchmark.h>
#include <iostream>

#include "RatioReporter.h"

// Widgets need an application; offscreen unless the caller chose a platform.
int main(int argc, char** argv) {
  // Qt picks its platform plugin while QApplication is constructed, so the variable has to be set
  // before that.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  std::cout << "Qt platform: " << QGuiApplication::platformName().toStdString() << "\n";
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  t406::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
