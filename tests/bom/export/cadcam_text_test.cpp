// The CAD/CAM text of small boards against text worked by hand.
#include "export_fixture.h"

#include "bom/export/cadcam_text.h"
#include "drawing/shapes/polygon_obj.h"
#include "drawing/shapes/rectangle_obj.h"
#include "drawing/text/text_obj.h"
#include "drawing/text/text_style.h"
#include "pcb/circuit/symbol_obj.h"
#include "pcb/copper/board_outline.h"
#include "pcb/copper/pcb_layers.h"
#include "pcb/copper/track_obj.h"

#include <gtest/gtest.h>

namespace tsx {
namespace {

// The time is passed in, so the output does not depend on the clock. Header repeats this text
// literally in its created key; change both together.
constexpr const char* When = "27/12/2026, 06:00:00";

// The header and the document object's keys for the fixture's document.
std::string Header(const std::string& origin = "(+00000,+00000)")
{
  // The document object is left open here: each test appends its objects, indented by two spaces,
  // and the closing end. The apostrophe in O'Neil is doubled, as in every quoted value, and an
  // empty comment still gets its pair of quotes.
  return "; Tessarix CAD/CAM output\r\n"
         "; Board, copper, components and copper-layer graphics; units of 0.001 inch\r\n"
         ";\r\n"
         "object document\r\n"
         "  format = 100\r\n"
         "  creator = 'Tessarix 2.70d (11 May 2001)'\r\n"
         "  created = '27/12/2026, 06:00:00'\r\n"
         "  name = 'Board 1'\r\n"
         "  title = 'Lamp'\r\n"
         "  author = 'A. O''Neil'\r\n"
         "  comments = ''\r\n"
         "  origin = " +
         origin + "\r\n";
}

// Gives the document the title, summary title and author that Header expects. The comparisons are
// on whole strings, so a change to any of these values has to be made in Header too.
struct CadCamText_ : ::testing::Test
{
  TExportFixture f;
  void SetUp() override
  {
    f.doc->DisplayTitle = "Board 1";
    f.doc->SetSummary("Lamp", "A. O'Neil", "");
  }
};

TEST_F(CadCamText_, AnEmptyDocumentIsTheHeaderAndEnd)
{
  const std::string text = CadCamText(*f.doc, When);
  // The text ends in a zero byte. It is appended as a counted string because a zero inside a plain
  // literal would end the literal and drop out of the comparison.
  EXPECT_EQ(text, Header() + "end\r\n" + std::string(1, '\0'));
}

// One object of each kind is placed on the page, and the text must list them in page order.
// Positions are in document units, about 914 to the inch, and come out in thou rounded to tens:
// 457 becomes +00500 and 91 becomes +00100. Pad sizes, holes and track widths are already in thou
// and are only rounded.
TEST_F(CadCamText_, SmallBoardGivesTheHandWorkedText)
{
  // The rectangle is given by its edges but written as position and size: the width 1828 becomes
  // +02000 and the height 1371 becomes +01500.
  f.doc->AddObjectToPage(&f.page(), CreateVazarAdiro({91, 91, 91 + 1828, 91 + 1371}));
  auto track = CreateTrackBetween({457, 457}, {914, 457});
  track->Layer = ComponentLayer;
  track->Width = 40;
  // Width was assigned straight to the field, so the bounds are worked out again after it.
  track->RecalcBounds(nullptr, true, 0);
  f.doc->AddObjectToPage(&f.page(), std::move(track));
  // A via is written as an ordinary pad object. Its centre is at 500 thou and it is 50 wide, so
  // its left edge is 500 - 25 = 475, written as +00480; the top is 1000 - 25 = 975, written as
  // +00980.
  f.AddPad<TViaObj>({457, 914}, psRoundPad, 50, 20);
  auto edge = TExportFixture::MakePad({1371, 914}, psEdgeConnectorPad, 60, 0);
  // Written as pad.edgetype. An edge connector also uses the key type in place of pad.type and,
  // having no hole, gets no pad.hole line.
  edge->Orientation = 2;
  edge->SetPadAttributes(true, psEdgeConnectorPad, 60, 60, 0, false);
  f.doc->AddObjectToPage(&f.page(), std::move(edge));
  // Two equal boxes go in but the expected text has one rectangle, with layer 0 for the solder
  // side: graphics on the silk layer are left out.
  for (const int16_t layer : {SolderLayer, FrontSilkLayer}) {
    auto box = std::make_unique<TAfxRectangleObj>();
    box->CreateRectangle({1828, 183}, {2742, 640});
    box->Layer = layer;
    // A pen width of 2 is written as +00020; the polygon test has 4 giving +00040.
    box->PenWidth = 2;
    box->PenStyle = 0;
    // The stored number and the written one differ: hollow is 1 here and 0 in shape.fill, while
    // solid is 0 here and 1 there.
    box->BrushStyle = 1; // hollow
    f.doc->AddObjectToPage(&f.page(), std::move(box));
  }
  auto symbol = std::make_unique<TAfxSymbolObj>();
  symbol->CreateRect({0, 0, 400, 400});
  // The apostrophe checks that names inside a symbol are quoted too: it comes out as 'Res''or'.
  symbol->Name = "Res'or";
  symbol->Identifier = "R1";
  symbol->Value = "10k";
  symbol->AppendChild(TExportFixture::MakePad({200, 200}, psRoundPad, 80, 40));
  symbol->UpdateFromChildren();
  // Moves the symbol 914 units right of the frame its pad was placed in, after UpdateFromChildren
  // has settled that frame. The writer must add the shift: the pad's centre is at 914 + 200 = 1114
  // units, about 1220 thou, and half of 80 less gives left = +01180.
  symbol->Bounds = {914, 0, 1314, 400};
  f.doc->AddObjectToPage(&f.page(), std::move(symbol));

  // The symbol has no position of its own in the text; its pads carry page positions and sit one
  // level deeper, indented by two more spaces.
  EXPECT_EQ(CadCamText(*f.doc, When), Header() +
                                          "  object board\r\n"
                                          "    left = +00100\r\n"
                                          "    top = +00100\r\n"
                                          "    width = +02000\r\n"
                                          "    height = +01500\r\n"
                                          "  end\r\n"
                                          "  object track\r\n"
                                          "    layer = 1\r\n"
                                          "    track.width = +00040\r\n"
                                          "    object nodes\r\n"
                                          "      count = 2\r\n"
                                          "      node = (+00500,+00500)\r\n"
                                          "      node = (+01000,+00500)\r\n"
                                          "    end\r\n"
                                          "  end\r\n"
                                          "  object pad\r\n"
                                          "    left = +00480\r\n"
                                          "    top = +00980\r\n"
                                          "    width = +00050\r\n"
                                          "    height = +00050\r\n"
                                          "    layer = 2\r\n"
                                          "    pad.type = 0\r\n"
                                          "    pad.hole = +00020\r\n"
                                          "  end\r\n"
                                          "  object pad\r\n"
                                          "    left = +01470\r\n"
                                          "    top = +00970\r\n"
                                          "    width = +00060\r\n"
                                          "    height = +00060\r\n"
                                          "    layer = 2\r\n"
                                          "    type = 3\r\n"
                                          "    pad.edgetype = 2\r\n"
                                          "  end\r\n"
                                          "  object rectangle\r\n"
                                          "    left = +02000\r\n"
                                          "    top = +00200\r\n"
                                          "    width = +01000\r\n"
                                          "    height = +00500\r\n"
                                          "    layer = 0\r\n"
                                          "    line.width = +00020\r\n"
                                          "    line.style = 0\r\n"
                                          "    shape.fill = 0\r\n"
                                          "  end\r\n"
                                          "  object symbol\r\n"
                                          "    name = 'Res''or'\r\n"
                                          "    id = 'R1'\r\n"
                                          "    value = '10k'\r\n"
                                          "    object pad\r\n"
                                          "      left = +01180\r\n"
                                          "      top = +00180\r\n"
                                          "      width = +00080\r\n"
                                          "      height = +00080\r\n"
                                          "      layer = 2\r\n"
                                          "      pad.type = 0\r\n"
                                          "      pad.hole = +00040\r\n"
                                          "    end\r\n"
                                          "  end\r\n"
                                          "end\r\n" +
                                          std::string(1, '\0'));
}

TEST_F(CadCamText_, PositionsCountFromThePageOrigin)
{
  f.page().Origin = {91, 183};
  // The pad is one thou wide, so its corner practically coincides with its centre, one unit left
  // of the origin. That unit is about one thou and rounds to zero, which must be written with a
  // plus sign and not as -00000.
  f.AddPad({90, 183}, psSquarePad, 1, 0);
  const std::string text = CadCamText(*f.doc, When);
  // Only the beginning is compared, up to the origin line; the pad is looked for separately below.
  EXPECT_EQ(text.substr(0, Header("(+00100,+00200)").size()), Header("(+00100,+00200)"));
  // One unit left of the origin is written as +00000.
  EXPECT_NE(text.find("    left = +00000\r\n    top = +00000\r\n"), std::string::npos) << text;
}

// Covers the two kinds the small board lacks. A polygon is written as a line object with a node
// list, and a text carries its frame, its font and its quoted contents.
TEST_F(CadCamText_, ClosedPolygonsRepeatTheirFirstNodeAndTextsAreQuoted)
{
  auto polygon = std::make_unique<TAfxPolygonObj>();
  polygon->CreatePolygon({457, 457}, {914, 457});
  polygon->AddNode({914, 914});
  polygon->AddNode({457, 914});
  // AddNode extends the outline beyond the two points it was created with, so the bounds are taken
  // from the nodes once all four are in.
  polygon->UpdateBoundsFromNodes();
  // Four corners are placed but count is 5: the closing edge is expressed by writing the first
  // node again at the end.
  polygon->SetClosed(true);
  polygon->Layer = ComponentLayer;
  polygon->PenWidth = 4;
  polygon->PenStyle = 2;
  polygon->BrushStyle = 0; // solid
  f.doc->AddObjectToPage(&f.page(), std::move(polygon));
  auto text = std::make_unique<TAfxTextObj>();
  // The frame is 914 by 183 units, written as width +01000 and height +00200.
  text->CreateRect({914, 914, 1828, 1097});
  text->Layer = SolderLayer;
  text->FontName = "Arial";
  text->FontSize = 12;
  // Bold and italic together give font.style = 3.
  text->FontStyle = fsBold | fsItalic | fsUnderline; // underline is not written
  text->Text = "Bob's board";
  f.doc->AddObjectToPage(&f.page(), std::move(text));

  EXPECT_EQ(CadCamText(*f.doc, When), Header() +
                                          "  object line\r\n"
                                          "    layer = 1\r\n"
                                          "    line.width = +00040\r\n"
                                          "    line.style = 2\r\n"
                                          "    shape.fill = 1\r\n"
                                          "    object nodes\r\n"
                                          "      count = 5\r\n"
                                          "      node = (+00500,+00500)\r\n"
                                          "      node = (+01000,+00500)\r\n"
                                          "      node = (+01000,+01000)\r\n"
                                          "      node = (+00500,+01000)\r\n"
                                          "      node = (+00500,+00500)\r\n"
                                          "    end\r\n"
                                          "  end\r\n"
                                          "  object text\r\n"
                                          "    left = +01000\r\n"
                                          "    top = +01000\r\n"
                                          "    width = +01000\r\n"
                                          "    height = +00200\r\n"
                                          "    layer = 0\r\n"
                                          "    font.name = 'Arial'\r\n"
                                          "    font.size = 12\r\n"
                                          "    font.style = 3\r\n"
                                          "    text = 'Bob''s board'\r\n"
                                          "  end\r\n"
                                          "end\r\n" +
                                          std::string(1, '\0'));
}

TEST(CadCamQuote, DoublesEveryApostrophe)
{
  EXPECT_EQ(CadCamQuote(""), "''");
  EXPECT_EQ(CadCamQuote("it's"), "'it''s'");
  // Two apostrophes become four, and the enclosing pair makes six.
  EXPECT_EQ(CadCamQuote("''"), "''''''");
}

} // namespace
} // namespace tsx
