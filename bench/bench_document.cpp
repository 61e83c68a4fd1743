// Save and load of a document of 10,000 objects, and storing and restoring an undo image of its
// page: the costs every file command and every editing command pays.
#include "bench_main.h"
#include "framework/document/document.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

namespace tsx {
namespace {

// Measures file and undo costs on a synthetic page of plain rectangles. Each benchmark builds its
// own document through MakeDocument before its loop, so construction is never timed, and must
// delete it itself. Deleting is followed by FreeDeferredReleases, except for the source document
// of the load benchmark, whose first release comes inside the loop.
constexpr int ObjectCount = 10000;

TAfxDocument* MakeDocument()
{
  InitDocumentModule();
  TAfxDocument* doc = TAfxDocument::CreateNew();
  doc->AddPage(TAfxDocumentPage::CreateNew(TAfxDocumentPage::StaticClass(), nullptr));
  for (int i = 0; i < ObjectCount; ++i) {
    auto o = std::make_unique<TAfxDocumentObj>();
    // Lays the objects out as 100 columns by 100 rows on a 300-unit pitch. Object 250 lands at x =
    // 50 * 300 = 15000, y = 2 * 300 = 600, and its 200 by 100 rectangle leaves a gap to every
    // neighbour.
    const int x = (i % 100) * 300, y = (i / 100) * 300;
    o->CreateRect({x, y, x + 200, y + 100});
    o->Layer = int16_t(i % 18);
    doc->AddObjectToPage(doc->FirstPage(), std::move(o));
  }
  return doc;
}

void BM_SaveDocument(benchmark::State& state)
{
  TAfxDocument* doc = MakeDocument();
  QTemporaryDir dir;
  const std::string path = QDir(dir.path()).filePath("bench.zqz").toStdString();
  for (auto _ : state)
    doc->SaveToFile(path, "", true, 0, false);
  delete doc;
  FreeDeferredReleases();
}
BENCHMARK(BM_SaveDocument)->Unit(benchmark::kMillisecond);

void BM_LoadDocument(benchmark::State& state)
{
  TAfxDocument* doc = MakeDocument();
  QTemporaryDir dir;
  const std::string path = QDir(dir.path()).filePath("bench.zqz").toStdString();
  doc->SaveToFile(path, "", true, 0, false);
  delete doc;
  for (auto _ : state) {
    TAfxDocument* loaded = TAfxDocument::LoadFromFile(path, {});
    benchmark::DoNotOptimize(loaded);
    // Destroying the loaded document stays outside the timing, so only reading is measured.
    state.PauseTiming();
    delete loaded;
    FreeDeferredReleases();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadDocument)->Unit(benchmark::kMillisecond);

void BM_StoreUndo(benchmark::State& state)
{
  TAfxDocument* doc = MakeDocument();
  for (auto _ : state)
    StoreUndo(doc, "Move");
  delete doc;
  FreeDeferredReleases();
}
BENCHMARK(BM_StoreUndo)->Unit(benchmark::kMillisecond);

void BM_RestoreUndo(benchmark::State& state)
{
  TAfxDocument* doc = MakeDocument();
  // One image is stored up front, and every iteration passes the same UndoBuffer to PerformUndo.
  StoreUndo(doc, "Move");
  for (auto _ : state) {
    PerformUndo(doc->UndoBuffer);
    state.PauseTiming();
    FreeDeferredReleases();
    state.ResumeTiming();
  }
  delete doc;
  FreeDeferredReleases();
}
BENCHMARK(BM_RestoreUndo)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tsx

int main(int argc, char** argv)
{
  return tsx::RunBenchmarks(argc, argv);
}
