// Repainting a whole 1024 x 768 view: a page of 10,000 rectangles, all in sight or mostly outside
// the window, and a full-page grid of dotted lines or of crosses and dots at half size.
#include "bench_main.h"
#include "framework/document/document.h"
#include "framework/view/document_view.h"
#include "platform/canvas.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

namespace tsx {
namespace {

constexpr int ObjectCount = 10000;

// A rectangle drawn in its layer's colours, as the drawing kinds draw theirs.
class TBenchRectObj : public TAfxDocumentObj
{
  TSX_PERSISTENT(TBenchRectObj, TAfxDocumentObj)
public:
  void Draw(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode, const TRect& r, int) override
  {
    SetPenColor(0, canvas, view, mode);
    SetPenWidth(1, canvas, view, mode);
    SetBrushColor(0x0000FFFF, canvas, view, mode);
    DrawRect(r, canvas);
  }
};

struct TBenchView
{
  TAfxDocument* doc;
  TAfxDocumentView* view; // owned by the document
  TBenchView(TPoint pageSize, int zoom, int objects)
  {
    InitDocumentModule();
    doc = TAfxDocument::CreateNew();
    doc->AddPage(TAfxDocumentPage::CreateNew(TAfxDocumentPage::StaticClass(), nullptr));
    doc->PageSize = pageSize;
    doc->Margins = {};
    view = new TAfxDocumentView;
    view->ViewPort->SetClientSize(1024, 768);
    view->ShowPage = true;
    view->PageColour = 0x00FFFFFF;
    view->DeskColour = 0x00808080;
    view->LayerVisible.fill(true);
    doc->AttachView(view);
    view->SetPage(doc->FirstPage());
    view->SetZoom(zoom);
    for (int i = 0; i < objects; ++i) {
      auto o = std::make_unique<TBenchRectObj>();
      const int x = (i % 100) * 300, y = (i / 100) * 300;
      o->CreateRect({x, y, x + 200, y + 100});
      o->Layer = int16_t(i % 18);
      doc->AddObjectToPage(doc->FirstPage(), std::move(o));
    }
  }
  ~TBenchView()
  {
    delete doc;
    FreeDeferredReleases();
  }
  void Repaint()
  {
    view->InvalidateAll();
    view->UpdateNow();
  }
};

// Zoom 25: the whole page of 30,000 units is 750 pixels and every object is drawn.
void BM_RepaintAllObjectsInSight(benchmark::State& state)
{
  TBenchView b({30000, 30000}, 25, ObjectCount);
  for (auto _ : state)
    b.Repaint();
  state.counters["objects/s"] = benchmark::Counter(double(ObjectCount) * double(state.iterations()),
                                                   benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RepaintAllObjectsInSight)->Unit(benchmark::kMillisecond);

// Zoom 100: the window shows a corner of the page; the rest is left out by the clip test.
void BM_RepaintObjectsMostlyOutOfSight(benchmark::State& state)
{
  TBenchView b({30000, 30000}, 100, ObjectCount);
  for (auto _ : state)
    b.Repaint();
}
BENCHMARK(BM_RepaintObjectsMostlyOutOfSight)->Unit(benchmark::kMillisecond);

// The program's inch grid (914 units, 10 divisions) over a page that fills the window at 50 %.
void BM_RepaintGrid(benchmark::State& state)
{
  TBenchView b({20000, 15000}, 50, 0);
  b.view->GridVisible = true;
  b.view->GridStyle = uint8_t(state.range(0));
  b.view->GridSpacingX = b.view->GridSpacingY = 914;
  b.view->GridDivisionsX = b.view->GridDivisionsY = 10;
  for (auto _ : state)
    b.Repaint();
}
BENCHMARK(BM_RepaintGrid)->ArgName("style")->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

// The page and desk alone, for comparison with the grids.
void BM_RepaintEmptyPage(benchmark::State& state)
{
  TBenchView b({20000, 15000}, 50, 0);
  for (auto _ : state)
    b.Repaint();
}
BENCHMARK(BM_RepaintEmptyPage)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tsx

int main(int argc, char** argv)
{
  return tsx::RunBenchmarks(argc, argv);
}
