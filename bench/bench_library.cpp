// Start-up reading of the component libraries: every library file's header and index (the items
// stay on disk), then the listed libraries by category. The shipped libraries when the program
// folder has them; always a stand-in set of the same order of size.
#include "bench_main.h"
#include "framework/app/program_files.h"
#include "library/file/library_file.h"
#include "library/manager/library_manager.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

namespace tsx {
namespace {

// 30 libraries of 60 items of 3 KB: more than the program ships.
constexpr int StandInLibraries = 30, StandInItems = 60, StandInRecord = 3000;

void LoadOnce(benchmark::State& state)
{
  for (auto _ : state) {
    ResetLibraryManager();
    LoadAllLibraries();
    BuildListedLibraries();
    benchmark::DoNotOptimize(LibraryState().ListedLibraries.data());
  }
  size_t items = 0;
  for (const auto& library : LibraryState().AllLibraries)
    items += library->Items.size();
  state.counters["libraries"] = double(LibraryState().AllLibraries.size());
  state.counters["items"] = double(items);
  ResetLibraryManager();
}

void BM_LoadShippedLibraries(benchmark::State& state)
{
  SetProgramFolder("");
  if (QDir(QString::fromStdString(LibraryFolder()))
          .entryList({"*.LIB", "*.lib"}, QDir::Files)
          .isEmpty()) {
    state.SkipWithError("no LIBRARY folder beside the program (build the data first)");
    return;
  }
  LoadOnce(state);
}

void BM_LoadStandInLibraries(benchmark::State& state)
{
  QTemporaryDir dir;
  QDir(dir.path()).mkpath("LIBRARY");
  SetProgramFolder(dir.path().toStdString());
  const std::vector<uint8_t> record(StandInRecord, 0x5A);
  for (int l = 0; l < StandInLibraries; ++l) {
    TAfxLibrary library;
    library.FilePath = LibraryFilePath("L" + std::to_string(l));
    library.Title = "Library " + std::to_string(l);
    library.Category = int16_t(l % LibraryCategoryCount);
    WriteLibraryHeader(library, true);
    for (int i = 0; i < StandInItems; ++i)
      AppendLibraryRecord(library, record, "ID:" + std::to_string(l) + "." + std::to_string(i));
  }
  LoadOnce(state);
  SetProgramFolder("");
}

BENCHMARK(BM_LoadShippedLibraries)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadStandInLibraries)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tsx

int main(int argc, char** argv)
{
  return tsx::RunBenchmarks(argc, argv);
}
