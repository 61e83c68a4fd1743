// A full page of mixed board and circuit objects (65,535: tracks, pads, texts and symbols with
// their identifier and value labels): saving and loading it, storing and restoring its undo
// image, and freeing the page an undo replaced. These are what every file command and every
// editing command pays on a large design.
#include "bench_main.h"
#include "drawing/drawing_module.h"
#include "drawing/shapes/rectangle_obj.h"
#include "drawing/text/text_obj.h"
#include "framework/document/document.h"
#include "framework/document/undo_buffer.h"
#include "pcb/circuit/numbering.h"
#include "pcb/circuit/symbol_obj.h"
#include "pcb/copper/pcb_defaults.h"
#include "pcb/copper/pcb_pad.h"
#include "pcb/copper/track_obj.h"
#include "pcb/pcb_module.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

namespace tsx {
namespace {

constexpr int Pitch = 300; // document units between the cells of the pattern

// Each cell of the pattern holds two tracks, two pads, a text and a symbol with its two labels
// (eight page objects); the page is filled up to its last object with tracks.
TAfxDocument* MakeFullPage()
{
  InitDocumentModule();
  static const bool registered = (InitDrawingModule(), InitPcbModule(), true);
  (void)registered;
  ResetPcbDefaults();
  InitComponentNumbering();
  TAfxDocument* doc = TAfxDocument::CreateNew();
  doc->AddPage(TAfxDocumentPage::CreateNew(TAfxDocumentPage::StaticClass(), nullptr));
  TAfxDocumentPage* page = doc->FirstPage();
  const auto add = [&](std::unique_ptr<TAfxDocumentObj> o) {
    return doc->AddObjectToPage(page, std::move(o));
  };
  const auto track = [&](TPoint a, TPoint b) {
    auto t = CreateTrackBetween(a, b);
    t->RecalcBounds(nullptr, true, 0);
    add(std::move(t));
  };
  for (int cell = 0; page->Objects.size() + 8 <= MaxPageObjects; ++cell) {
    const TPoint at{(cell % 100) * Pitch, (cell / 100) * Pitch};
    track(at, {at.x + 200, at.y});
    track(at, {at.x, at.y + 200});
    for (int k = 0; k < 2; ++k) {
      auto pad = std::make_unique<TPCBPadObj>();
      pad->CreatePadAt({at.x + 100 * k, at.y + 100});
      add(std::move(pad));
    }
    auto text = std::make_unique<TAfxTextObj>();
    text->CreateText({at.x, at.y + 150, at.x + 120, at.y + 190}, "Text " + std::to_string(cell));
    add(std::move(text));
    auto s = std::make_unique<TAfxSymbolObj>();
    s->CreateRect({at.x, at.y, at.x + 200, at.y + 100});
    auto body = std::make_unique<TAfxRectangleObj>();
    body->CreateRectangle({0, 0}, {200, 100});
    s->AppendChild(std::move(body));
    s->UpdateFromChildren();
    s->SymbolId = "::RES";
    s->Prefix = "R";
    s->Number = int16_t(cell % 30000 + 1);
    s->Value = "4K7";
    auto* symbol = static_cast<TAfxSymbolObj*>(add(std::move(s)));
    UpdateSymbolIdentifier(*symbol); // its identifier and value labels join the page
  }
  while (page->Objects.size() < MaxPageObjects)
    track({0, 0}, {int(page->Objects.size() % 1000) * 10, 500});
  return doc;
}

void FreeDocument(TAfxDocument* doc)
{
  delete doc;
  FreeDeferredReleases();
}

void BM_SaveFullPage(benchmark::State& state)
{
  TAfxDocument* doc = MakeFullPage();
  QTemporaryDir dir;
  const std::string path = QDir(dir.path()).filePath("bench.zqz").toStdString();
  for (auto _ : state)
    doc->SaveToFile(path, "", true, 0, false);
  state.counters["objects"] = double(doc->FirstPage()->Objects.size());
  FreeDocument(doc);
}
BENCHMARK(BM_SaveFullPage)->Unit(benchmark::kMillisecond);

void BM_LoadFullPage(benchmark::State& state)
{
  TAfxDocument* doc = MakeFullPage();
  QTemporaryDir dir;
  const std::string path = QDir(dir.path()).filePath("bench.zqz").toStdString();
  doc->SaveToFile(path, "", true, 0, false);
  FreeDocument(doc);
  for (auto _ : state) {
    TAfxDocument* loaded = TAfxDocument::LoadFromFile(path, {});
    benchmark::DoNotOptimize(loaded);
    state.PauseTiming();
    if (!loaded || loaded->FirstPage()->Objects.size() != MaxPageObjects)
      state.SkipWithError("the page did not load whole");
    FreeDocument(loaded);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadFullPage)->Unit(benchmark::kMillisecond);

void BM_StoreFullPageUndo(benchmark::State& state)
{
  TAfxDocument* doc = MakeFullPage();
  for (auto _ : state)
    StoreUndo(doc, "Move");
  FreeDocument(doc);
}
BENCHMARK(BM_StoreFullPageUndo)->Unit(benchmark::kMillisecond);

void BM_RestoreFullPageUndo(benchmark::State& state)
{
  TAfxDocument* doc = MakeFullPage();
  StoreUndo(doc, "Move");
  for (auto _ : state) {
    PerformUndo(doc->UndoBuffer);
    state.PauseTiming();
    FreeDeferredReleases();
    state.ResumeTiming();
  }
  FreeDocument(doc);
}
BENCHMARK(BM_RestoreFullPageUndo)->Unit(benchmark::kMillisecond);

// What the undo above leaves for idle time, and what closing the document costs: freeing the
// page that went, symbols and all.
void BM_FreeReplacedFullPage(benchmark::State& state)
{
  TAfxDocument* doc = MakeFullPage();
  StoreUndo(doc, "Move");
  for (auto _ : state) {
    state.PauseTiming();
    PerformUndo(doc->UndoBuffer);
    state.ResumeTiming();
    FreeDeferredReleases();
  }
  FreeDocument(doc);
}
BENCHMARK(BM_FreeReplacedFullPage)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tsx

int main(int argc, char** argv)
{
  return tsx::RunBenchmarks(argc, argv);
}
