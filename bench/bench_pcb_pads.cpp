// A board of 2,000 pads and 5,000 tracks: moving one pad (its followers found among every track
// and net of the page) and repainting the board at 100 %.
#include "bench_main.h"
#include "framework/document/document.h"
#include "framework/document/move_broadcasts.h"
#include "framework/view/document_view.h"
#include "pcb/copper/pad_classes.h"
#include "pcb/copper/pcb_defaults.h"
#include "pcb/copper/pcb_layers.h"
#include "pcb/copper/pcb_pad.h"
#include "pcb/copper/track_classes.h"
#include "pcb/copper/track_obj.h"

#include <benchmark/benchmark.h>

namespace tsx {
namespace {

constexpr int PadCount = 2000;
constexpr int TrackCount = 5000;
constexpr int Pitch = 300; // document units between pad centres

// 50 columns of 40 pads; each track joins a pad to its right or lower neighbour, so every pad
// has tracks that follow it.
struct TBenchBoard
{
  TAfxDocument* doc;
  TAfxDocumentView* view; // owned by the document
  std::vector<TPCBPadObj*> pads;
  TBenchBoard()
  {
    InitDocumentModule();
    static const bool registered = (RegisterTrackClasses(), RegisterPadClasses(), true);
    (void)registered;
    ResetPcbDefaults();
    doc = TAfxDocument::CreateNew();
    doc->AddPage(TAfxDocumentPage::CreateNew(TAfxDocumentPage::StaticClass(), nullptr));
    doc->PageSize = {16000, 13000};
    view = new TAfxDocumentView;
    view->ViewPort->SetClientSize(1024, 768);
    view->LayerVisible.fill(true);
    doc->AttachView(view);
    view->SetPage(doc->FirstPage());
    view->Activate();
    const auto centre = [](int i) {
      return TPoint{(i % 50) * Pitch + 500, (i / 50) * Pitch + 500};
    };
    for (int i = 0; i < PadCount; ++i) {
      auto pad = std::make_unique<TPCBPadObj>();
      pad->CreatePadAt(centre(i));
      pads.push_back(
          static_cast<TPCBPadObj*>(doc->AddObjectToPage(doc->FirstPage(), std::move(pad))));
    }
    for (int t = 0; t < TrackCount; ++t) {
      const int i = t % (PadCount - 50);
      const TPoint a = centre(i), b = centre(t < PadCount ? i + 1 : i + 50);
      auto track = CreateTrackBetween(a, b);
      track->RecalcBounds(nullptr, true, 0);
      doc->AddObjectToPage(doc->FirstPage(), std::move(track));
    }
    doc->Modified = false;
  }
  ~TBenchBoard()
  {
    doc->Modified = false;
    delete doc;
  }
};

void BM_MovePadWithFollowers(benchmark::State& state)
{
  TBenchBoard board;
  TPCBPadObj* pad = board.pads[1025];
  int step = 1;
  for (auto _ : state) {
    board.view->Select(pad, false);
    RememberObjectBounds();
    pad->SetBounds(OffsetRect(pad->Bounds, 10 * step, 0), board.view);
    NotifySelectionMoved(false);
    step = -step;
  }
}
BENCHMARK(BM_MovePadWithFollowers)->Unit(benchmark::kMillisecond);

void BM_RepaintBoardAt100(benchmark::State& state)
{
  TBenchBoard board;
  board.view->SetZoom(100);
  for (auto _ : state) {
    board.view->InvalidateAll();
    board.view->UpdateNow();
  }
}
BENCHMARK(BM_RepaintBoardAt100)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tsx

int main(int argc, char** argv)
{
  return tsx::RunBenchmarks(argc, argv);
}
