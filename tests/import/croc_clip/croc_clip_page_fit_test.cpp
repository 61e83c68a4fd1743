// Where an imported circuit ends up as a whole: every part, label and connection on the board
// and on the page, which grows for a circuit larger than the paper; a circuit larger than a layout
// holds is placed as far as it fits and the rest is reported, never placed off the page.
#include "circuit_fixture.h"
#include "croc_clip_conversion_fixture.h"
#include "import/croc_clip/circuit_analysis.h"
#include "support/croc_clip/sample_circuit.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace tsx {
namespace {

constexpr const char* Succeeded = "Crocodile Clips circuit successfully imported";

class CrocClipPageFit : public CrocClipConversionFixture
{
protected:
  // The sample circuit of `parts` components, read from its file and analysed as File > Import
  // does, then converted with the options.
  void ImportSample(int parts)
  {
    const std::string path = files.Write(SampleCircuit(parts).Write().Bytes, "sample.ckt");
    ASSERT_TRUE(AnalyseCircuit(path));
    SetImportFileName(path);
    CrocodileClipsWorkingOptions() = options;
    ImportCrocClipCircuit();
  }

  // The symbols of the layout other than the supply rails' connectors (an earth is a part).
  size_t PartSymbolCount() const
  {
    static const std::set<std::string> rails{"PWR:RAIL.POS", "PWR:RAIL.NEG", "PWR:RAIL.ZERO"};
    size_t n = 0;
    for (const TAfxSymbolObj* s : LayoutSymbols())
      n += rails.count(s->SymbolId) ? 0 : 1;
    return n;
  }
  // The packages of the sample circuit: one a part, but its AND gates (every twelfth part from
  // the ninth) share packages of four.
  static size_t SamplePackages(int parts)
  {
    const int gates = (parts + 3) / 12;
    return size_t(parts - gates + (gates + 3) / 4);
  }

  // Walks the layout: every object on the page, and every object but the board inside the
  // board's outline.
  void ExpectAllOnBoardAndPage() const
  {
    TAfxDocument* layout = Layout();
    ASSERT_NE(layout, nullptr);
    const TRect page{0, 0, layout->PageSize.x, layout->PageSize.y};
    const std::vector<TBoardObj*> boards = LayoutObjects<TBoardObj>();
    ASSERT_EQ(boards.size(), options.AutoPlace && options.AddBoard ? 1u : 0u);
    const auto inside = [](const TRect& outer, const TRect& r) {
      return r.left >= outer.left && r.top >= outer.top && r.right <= outer.right &&
             r.bottom <= outer.bottom;
    };
    for (const auto& o : layout->FirstPage()->Objects) {
      const auto* symbol = dynamic_cast<const TAfxSymbolObj*>(o.get());
      const std::string name = symbol ? SymbolName(*symbol) : "an object";
      const TRect& b = o->Bounds;
      EXPECT_TRUE(inside(page, b))
          << name << " at " << b.left << "," << b.top << " - " << b.right << "," << b.bottom
          << " off the page " << page.right << " x " << page.bottom;
      if (!boards.empty() && o.get() != boards.front())
        EXPECT_TRUE(inside(boards.front()->Bounds, b)) << name << " outside the board";
    }
  }

  TBuiltInAliasesScope aliases;
  TCircuitFiles files;
};

TEST_F(CrocClipPageFit, EverySamplePartLiesOnTheBoardAndThePage)
{
  const struct
  {
    const char* name;
    int parts;
    bool autoPlace;
    bool tracks;
  } cases[] = {
      {"24 parts", 24, true, false},          {"200 parts", 200, true, false},
      {"24 parts in rows", 24, false, false}, {"200 parts in rows, as tracks", 200, false, true},
      {"24 parts as tracks", 24, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    options.AutoPlace = c.autoPlace;
    options.ConnectionsAsNets = !c.tracks;
    ImportSample(c.parts);
    EXPECT_EQ(Texts(), std::vector<std::string>{Succeeded}) << "no part is left out";
    EXPECT_EQ(PartSymbolCount(), SamplePackages(c.parts)) << "every part is placed";
    ExpectAllOnBoardAndPage();
    EXPECT_FALSE(Layout()->PageFitsPrinter) << "the grown page stays when the printer changes";
  }
}

TEST_F(CrocClipPageFit, ASmallCircuitKeepsThePaper)
{
  const TCrocClipBaseComponentObj* a = AddPart(resistor, {0, 0}, "1k");
  const TCrocClipBaseComponentObj* b = AddPart(resistor, {100, 0}, "2k2");
  Wire(*a, 1, *b, 0);
  Convert();
  ASSERT_NE(Layout(), nullptr);
  const TPoint paper = Layout()->PageSize;
  ExpectAllOnBoardAndPage();
  EXPECT_TRUE(Layout()->PageFitsPrinter);
  EXPECT_LT(paper.x, 9000) << "the paper's own size, not grown";
}

TEST_F(CrocClipPageFit, ACircuitWiderThanThePaperGrowsThePageAndOneWiderThanALayoutIsCut)
{
  const struct
  {
    const char* name;
    int farX; // circuit units
    bool farPlaced;
  } cases[] = {
      // Thirty parts in a row stay wider than the paper when compacted; a layout holds them.
      {"wider than the paper", 3100, true},
      // Ten times 4000 lies beyond what a layout's 16-bit co-ordinates hold.
      {"wider than a layout", 4000, false},
  };
  constexpr int Row = 30;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    const TCrocClipBaseComponentObj* previous = nullptr;
    for (int i = 0; i <= Row; ++i) {
      const TCrocClipBaseComponentObj* part = AddPart(resistor, {i < Row ? 100 * i : c.farX, 0},
                                                      i < Row ? "R" + std::to_string(i) : "far");
      if (previous) Wire(*previous, 1, *part, 0);
      previous = part;
    }
    Convert();
    std::vector<std::string> expected{Succeeded};
    if (!c.farPlaced)
      expected.insert(expected.begin(), "The component 'Resistor' does not fit on the PCB "
                                        "layout. The component has been removed.");
    EXPECT_EQ(Texts(), expected);
    EXPECT_EQ(SymbolValued("far") != nullptr, c.farPlaced);
    EXPECT_EQ(PartSymbolCount(), size_t(c.farPlaced ? Row + 1 : Row));
    ExpectAllOnBoardAndPage();
    const TAfxSymbolObj* last = SymbolValued("R" + std::to_string(Row - 1));
    ASSERT_NE(last, nullptr);
    EXPECT_GT(last->Bounds.right, 7560) << "wider than an A4 page, which has grown";

    // The grown page is the layout's own: it is saved and read back as it is.
    const std::string path = files.dir.filePath("wide.zqz").toStdString();
    Layout()->SaveToFile(path, "", false, 0, false);
    TAfxDocument::TLoadOptions load;
    load.setFileName = false;
    std::unique_ptr<TAfxDocument> back(TAfxDocument::LoadFromFile(path, load));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->PageSize, Layout()->PageSize);
    EXPECT_EQ(back->Margins, Layout()->Margins);
    EXPECT_FALSE(back->PageFitsPrinter);
    ASSERT_NE(back->FirstPage(), nullptr);
    EXPECT_EQ(back->FirstPage()->Objects.size(), Layout()->FirstPage()->Objects.size());
  }
}

} // namespace
} // namespace tsx
