// veltra-bench: the benchmarks of VeltraSoft, run inside a Qt application.
#include "generated_database.h"
#include "store/local_time_zone.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>
#include <cstring>

namespace {

// Machine-read output (JSON, CSV) stays parsable: the memory line then goes to stderr.
bool consoleFormat(int argc, char* argv[]) {
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], "--benchmark_format=", 19) == 0 &&
        std::strcmp(argv[i] + 19, "console") != 0)
      return false;
  return true;
}

void printPeakMemory(std::FILE* out) {
  rusage usage{};
  if (getrusage(RUSAGE_SELF, &usage) == 0) // ru_maxrss is in kilobytes on Linux
    std::fprintf(out, "Peak memory: %ld MB\n", (usage.ru_maxrss + 512) / 1024);
}

} // namespace

int main(int argc, char* argv[]) {
  veltra::store::readLocalTimeZoneOnce(); // as the program does
  // Reports paint text, which takes a GUI application; no window is ever shown.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  const bool console = consoleFormat(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  veltra::bench::runBenchmarksEndActions();
  benchmark::Shutdown();
  printPeakMemory(console ? stdout : stderr);
  return 0;
}
