// Repainting a 1024 x 768 view at zoom 100 that shows 2,000 closed, filled polygons of twelve
// nodes or 10,000 of unlike shapes, and converting a 200-character text into outlines.
#include "bench_main.h"
#include "bench_polygon_page.h"
#include "drawing/drawing_module.h"
#include "drawing/groups/convert_text.h"
#include "drawing/shapes/text_shape_obj.h"
#include "drawing/text/text_obj.h"
#include "framework/document/document.h"
#include "framework/view/document_view.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace tsx {
namespace {

constexpr int PolygonCount = 2000;

struct TBenchPage
{
  TAfxDocument* doc;
  TAfxDocumentView* view; // owned by the document
  TBenchPage()
  {
    InitDocumentModule();
    InitDrawingModule();
    doc = TAfxDocument::CreateNew();
    doc->AddPage(TAfxDocumentPage::CreateNew(TAfxDocumentPage::StaticClass(), nullptr));
    doc->PageSize = {10240, 7680};
    doc->Margins = {};
    view = new TAfxDocumentView;
    view->ViewPort->SetClientSize(1024, 768);
    view->ShowPage = true;
    view->PageColour = 0x00FFFFFF;
    view->DeskColour = 0x00808080;
    view->LayerVisible.fill(true);
    doc->AttachView(view);
    view->SetPage(doc->FirstPage());
    view->SetZoom(100);
  }
  ~TBenchPage()
  {
    delete doc;
    FreeDeferredReleases();
  }
};

void BM_RepaintTwoThousandPolygons(benchmark::State& state)
{
  TBenchPage b;
  AddBenchPolygons(*b.doc, PolygonCount);
  for (auto _ : state) {
    b.view->InvalidateAll();
    b.view->UpdateNow();
  }
}
BENCHMARK(BM_RepaintTwoThousandPolygons)->Unit(benchmark::kMillisecond);

// 10,000 filled, outlined polygons no two of which have the same shape: more shapes than a
// repaint keeps the pixels of, so that most are traced again on every repaint.
void BM_RepaintTenThousandUnlikePolygons(benchmark::State& state)
{
  TBenchPage b;
  constexpr int Count = 10000, Nodes = 12;
  for (int i = 0; i < Count; ++i) {
    const int cx = (i % 100) * 102 + 51, cy = (i / 100) * 77 + 38;
    const int rx = 60 + i % 101, ry = 30 + (i / 101) % 99;
    auto p = std::make_unique<TAfxPolygonObj>();
    p->CreatePolygon({cx + rx, cy}, {cx + rx, cy});
    p->NodeCount = 0;
    for (int n = 0; n < Nodes; ++n) {
      const double a = 2 * M_PI * n / Nodes;
      p->AddNode({cx + int(rx * std::cos(a)), cy + int(ry * std::sin(a))});
    }
    p->UpdateBoundsFromNodes();
    p->Closed = 1;
    p->BrushColour = 0x00C0C0C0;
    p->Layer = 14;
    b.doc->AddObjectToPage(b.doc->FirstPage(), std::move(p));
  }
  for (auto _ : state) {
    b.view->InvalidateAll();
    b.view->UpdateNow();
  }
}
BENCHMARK(BM_RepaintTenThousandUnlikePolygons)->Unit(benchmark::kMillisecond);

void BM_ConvertTwoHundredCharacters(benchmark::State& state)
{
  TBenchPage b;
  std::string text;
  while (text.size() < 200)
    text += "The quick brown fox jumps over the lazy dog 0123456789 ";
  text.resize(200);
  auto t = std::make_unique<TAfxTextObj>();
  t->CreateText({0, 0, 1, 1}, text);
  t->FontName = "Arial";
  t->FontSize = 10;
  auto* added = static_cast<TAfxTextObj*>(b.doc->AddObjectToPage(b.doc->FirstPage(), std::move(t)));
  for (auto _ : state)
    benchmark::DoNotOptimize(TextOutlineShapes(*added));
}
BENCHMARK(BM_ConvertTwoHundredCharacters)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tsx

int main(int argc, char** argv)
{
  return tsx::RunBenchmarks(argc, argv);
}
