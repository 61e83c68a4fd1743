// The board outline round a converted layout: the margin the options ask for, on the placement
// grid, and never beyond the co-ordinates a layout holds; and the page grown to hold it all.
#include "import/make_pcb/make_pcb_state.h"
#include "import/make_pcb/numbering_and_board.h"
#include "make_pcb_fixture.h"

namespace tsx {
namespace {

class MakePcbBoard : public MakePcbFixture
{
};

TEST_F(MakePcbBoard, TheBoardKeepsItsMarginOnTheGridAndWithinTheLayout)
{
  struct TCase
  {
    const char* name;
    TRect objects;
    int16_t margin;
    TRect board;
  };
  const TCase cases[] = {
      // 46 + 2 x 91 = 228 out, then each corner to the nearest multiple of 91.40.
      {"margin 1", {1371, 1371, 2000, 1800}, 1, {1188, 1188, 2193, 2010}},
      // 501 out.
      {"margin 4", {1371, 1371, 2000, 1800}, 4, {914, 914, 2467, 2285}},
      // The right edge would lie at 32812.
      {"at the layout's edge", {32000, -32600, 32700, -32000}, 0, {31898, -32721, 32767, -31898}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<TAfxDocument> layout(TAfxDocument::CreateNew());
    layout->AddPage(TAfxDocumentPage::CreateNew(TAfxDocumentPage::StaticClass(), nullptr));
    layout->AddObject(CreateVazarAdiro(c.objects));
    TMakePcbState state;
    state.Pcb = layout.get();
    state.ConvertedCount = 1;
    state.Options.BoardMargin = c.margin;
    AddConversionVazarAdiro(state);
    const std::vector<TAfxDocumentObj*> objects = [&] {
      std::vector<TAfxDocumentObj*> out;
      for (auto& o : layout->FirstPage()->Objects)
        out.push_back(o.get());
      return out;
    }();
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects.back()->Bounds, c.board);
  }
}

TEST_F(MakePcbBoard, ThePageGrowsInWholeInchesToHoldTheLayoutAndNeverShrinks)
{
  struct TCase
  {
    const char* name;
    TRect objects;
    TPoint page;
    bool fitsPrinter;
  };
  const TCase cases[] = {
      {"inside the paper", {1371, 1371, 5000, 5000}, {7560, 10692}, true},
      // 12000 + 914 = 12914 up to 15 inches; the height stays.
      {"wider than the paper", {1371, 1371, 12000, 5000}, {13710, 10692}, false},
      {"lower than the paper", {1371, 1371, 5000, 11000}, {7560, 12796}, false},
      // Never more than a layout holds.
      {"at the layout's edge", {1371, 1371, 32767, 32000}, {32767, 32767}, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<TAfxDocument> layout(TAfxDocument::CreateNew());
    layout->AddPage(TAfxDocumentPage::CreateNew(TAfxDocumentPage::StaticClass(), nullptr));
    layout->PageFitsPrinter = true;
    layout->SetPageSize({7560, 10692}, {100, 200, 7460, 10492});
    layout->AddObject(CreateVazarAdiro(c.objects));
    TMakePcbState state;
    state.Pcb = layout.get();
    FitPageToLayoutObjects(state);
    EXPECT_EQ(layout->PageSize, c.page);
    EXPECT_EQ(layout->PageFitsPrinter, c.fitsPrinter);
    EXPECT_EQ(layout->Margins, (TRect{100, 200, 7460 + c.page.x - 7560, 10492 + c.page.y - 10692}))
        << "the printable margins stay as wide";
  }
}

} // namespace
} // namespace tsx
