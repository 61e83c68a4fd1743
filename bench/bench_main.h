#pragma once
// The one main of every benchmark program: a GUI application object on the offscreen platform
// (unless another is asked for; a QApplication where widgets are measured), then Google
// Benchmark's run. A flag neither Qt nor Google
// Benchmark takes ends the program with the usage and exit code 2.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

namespace tsx {

template <class TApplication = QGuiApplication> int RunBenchmarks(int argc, char** argv)
{
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  TApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  // A flag the library does not take is refused with the usage, never silently ignored.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    benchmark::PrintDefaultHelp();
    return 2;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

} // namespace tsx
