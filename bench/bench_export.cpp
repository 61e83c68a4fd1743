// A board of 2,000 drilled pads and vias in four hole sizes, 1,000 tracks between them and a board
// outline: its NC drill file and its CAD/CAM text.
#include "bench_main.h"
#include "bom/export/cadcam_text.h"
#include "bom/export/nc_drill.h"
#include "framework/document/document.h"
#include "framework/document/document_page.h"
#include "framework/view/document_view.h"
#include "pcb/copper/board_outline.h"
#include "pcb/copper/pad_classes.h"
#include "pcb/copper/pcb_defaults.h"
#include "pcb/copper/pcb_pad.h"
#include "pcb/copper/pcb_via.h"
#include "pcb/copper/track_obj.h"

#include <benchmark/benchmark.h>

namespace tsx {
namespace {

// Builds a board once per benchmark run and times turning it into text, so the page setup in the
// TDrillBoard constructor is not measured. Both benchmarks only generate the text in memory and
// write no file. The drill export also takes the view, which has every layer made visible, while
// the CAD/CAM export works from the document alone.
constexpr int HoleCount = 2000;
constexpr int Pitch = 150; // document units between hole centres

struct TDrillBoard
{
  TAfxDocument* doc;
  TAfxDocumentView* view; // owned by the document
  TDrillBoard()
  {
    InitDocumentModule();
    // The static initialiser registers the pad classes once per process, however many boards are
    // constructed.
    static const bool registered = (RegisterPadClasses(), true);
    (void)registered;
    ResetPcbDefaults();
    doc = TAfxDocument::CreateNew();
    doc->AddPage(TAfxDocumentPage::CreateNew(TAfxDocumentPage::StaticClass(), nullptr));
    doc->PageSize = {16000, 13000};
    view = new TAfxDocumentView;
    view->LayerVisible.fill(true);
    doc->AttachView(view);
    view->SetPage(doc->FirstPage());
    TAfxDocumentPage* page = doc->FirstPage();
    // Holes fill 50 columns by 40 rows, with centres from 300 to 7650 across and 300 to 6150 down,
    // so the outline, reaching 7900 by 6400, encloses them all.
    doc->AddObjectToPage(page, CreateVazarAdiro({200, 200, 50 * Pitch + 400, 40 * Pitch + 400}));
    const auto centre = [](int i) {
      return TPoint{(i % 50) * Pitch + 300, (i / 50) * Pitch + 300};
    };
    for (int i = 0; i < HoleCount; ++i) {
      std::unique_ptr<TPCBPadObj> pad;
      if (i % 10 == 9)
        pad = std::make_unique<TViaObj>();
      else
        pad = std::make_unique<TPCBPadObj>();
      pad->CreatePadAt(centre(i));
      // The hole size cycles through 20, 28, 36 and 44. Vias fall on odd indices, so they get only
      // 28 or 44: hole 9 gets 28, hole 19 gets 44.
      pad->SetPadAttributes(true, psRoundPad, 70, 70, int16_t(20 + 8 * (i % 4)), true);
      doc->AddObjectToPage(page, std::move(pad));
    }
    for (int t = 0; t < HoleCount / 2; ++t) {
      // Joins holes in separate pairs, 0 with 1, 2 with 3 and so on. As a row holds an even 50,
      // each pair shares a row: track 24 joins holes 48 and 49, and track 25 starts the next row
      // at hole 50.
      auto track = CreateTrackBetween(centre(2 * t), centre(2 * t + 1));
      track->RecalcBounds(nullptr, true, 0);
      doc->AddObjectToPage(page, std::move(track));
    }
    doc->Modified = false;
  }
  ~TDrillBoard()
  {
    doc->Modified = false;
    delete doc;
  }
};

void BM_NcDrillOf2000Holes(benchmark::State& state)
{
  TDrillBoard board;
  for (auto _ : state)
    benchmark::DoNotOptimize(NcDrillText(*board.doc, board.view));
}
BENCHMARK(BM_NcDrillOf2000Holes)->Unit(benchmark::kMillisecond);

void BM_CadCamTextOf2000Holes(benchmark::State& state)
{
  TDrillBoard board;
  for (auto _ : state)
    benchmark::DoNotOptimize(CadCamText(*board.doc, "now"));
}
BENCHMARK(BM_CadCamTextOf2000Holes)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tsx

int main(int argc, char** argv)
{
  return tsx::RunBenchmarks(argc, argv);
}
