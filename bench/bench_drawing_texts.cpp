// Repainting a 1024 x 768 view at zoom 100 that shows 2,000 text objects (ten characters each,
// Arial 10), measuring texts as the text tool and the import do, and outlining a long text.
#include "bench_main.h"
#include "bench_polygon_page.h"
#include "drawing/drawing_module.h"
#include "drawing/outline/character_outline.h"
#include "drawing/text/text_obj.h"
#include "framework/document/document.h"
#include "framework/view/document_view.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace tsx {
namespace {

constexpr int TextCount = 2000;

struct TBenchTexts
{
  TAfxDocument* doc;
  TAfxDocumentView* view; // owned by the document
  explicit TBenchTexts(int count = TextCount)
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
    // 40 columns of 50 rows fill the page.
    for (int i = 0; i < count; ++i) {
      auto t = std::make_unique<TAfxTextObj>();
      const int x = (i % 40) * 256, y = (i / 40) * 150;
      t->CreateText({x, y, x + 1, y + 1}, "R" + std::to_string(1000 + i) + " 4k7");
      auto* added = static_cast<TAfxTextObj*>(doc->AddObjectToPage(doc->FirstPage(), std::move(t)));
      added->UpdateBounds();
      added->UpdateLineCache();
    }
  }
  ~TBenchTexts()
  {
    delete doc;
    FreeDeferredReleases();
  }
};

void BM_RepaintTwoThousandTexts(benchmark::State& state)
{
  TBenchTexts b;
  for (auto _ : state) {
    b.view->InvalidateAll();
    b.view->UpdateNow();
  }
}
BENCHMARK(BM_RepaintTwoThousandTexts)->Unit(benchmark::kMillisecond);

// The page the drawing objects are judged by: the 2,000 texts and, beside each, a filled
// twelve-sided polygon.
void BM_RepaintTwoThousandTextsAndPolygons(benchmark::State& state)
{
  TBenchTexts b;
  AddBenchPolygons(*b.doc, TextCount);
  for (auto _ : state) {
    b.view->InvalidateAll();
    b.view->UpdateNow();
  }
}
BENCHMARK(BM_RepaintTwoThousandTextsAndPolygons)->Unit(benchmark::kMillisecond);

// The same view without texts: the page, its shadow and the desk alone, for comparison.
void BM_RepaintEmptyTextPage(benchmark::State& state)
{
  TBenchTexts b(0);
  for (auto _ : state) {
    b.view->InvalidateAll();
    b.view->UpdateNow();
  }
}
BENCHMARK(BM_RepaintEmptyTextPage)->Unit(benchmark::kMillisecond);

void BM_MeasureText(benchmark::State& state)
{
  TAfxTextObj t;
  t.CreateText({0, 0, 1, 1}, "R1000 4k7");
  for (auto _ : state) {
    t.UpdateBounds();
    benchmark::DoNotOptimize(t.Bounds);
  }
}
BENCHMARK(BM_MeasureText)->Unit(benchmark::kMicrosecond);

// The outlines of a 200-character text at 10 points, character by character as Convert Text
// asks for them (precision 2).
void BM_OutlineTwoHundredCharacters(benchmark::State& state)
{
  std::string text;
  for (int i = 0; i < 200; ++i)
    text += char('A' + i % 58);
  TTTFToVectorConverter conv;
  conv.SetPrecision(2);
  for (auto _ : state) {
    TPoint pen{0, 0};
    size_t polygons = 0;
    for (char c : text) {
      const TCharacterOutline o = OutlineCharacter(conv, uint8_t(c), 10, pen);
      pen.x += o.Advance;
      polygons += o.Polygons.size();
    }
    benchmark::DoNotOptimize(polygons);
  }
}
BENCHMARK(BM_OutlineTwoHundredCharacters)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tsx

int main(int argc, char** argv)
{
  return tsx::RunBenchmarks(argc, argv);
}
