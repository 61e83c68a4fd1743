/*
 * Walks the first page once and turns its placed objects into indented text blocks. One writer
 * holds the growing text, the nesting depth and the page origin: CadCamText writes the document's
 * header keys into it, and three visitor callbacks then add single objects and open and close
 * group blocks. Each Open needs a matching End, because the depth sets the indentation of the
 * lines that follow.
 */
#include "bom/export/cadcam_text.h"

#include "bom/export/output_numbers.h"
#include "bom/export/placed_objects.h"
#include "drawing/shapes/line_obj.h"
#include "drawing/shapes/polygon_obj.h"
#include "drawing/shapes/rectangle_obj.h"
#include "drawing/text/text_obj.h"
#include "drawing/text/text_style.h"
#include "framework/app/version_text.h"
#include "framework/document/document.h"
#include "framework/document/document_page.h"
#include "pcb/circuit/symbol_obj.h"
#include "pcb/copper/board_outline.h"
#include "pcb/copper/pcb_pad.h"
#include "pcb/copper/track_obj.h"

#include <vector>

namespace tsx {

namespace {

constexpr uint8_t HollowFillStyle = 1;

class TCadCamWriter
{
public:
  explicit TCadCamWriter(TPoint origin) : origin_(origin) {}

  // Comments start at the left margin whatever the depth; an empty text gives a bare ";" without a
  // trailing space.
  void Comment(const std::string& text) { text_ += text.empty() ? ";\r\n" : "; " + text + "\r\n"; }
  void Open(const std::string& kind)
  {
    Line("object " + kind);
    ++depth_;
  }
  void End()
  {
    // The depth drops before the line is written, so "end" lines up with its "object" line. The
    // test keeps a surplus End from making the depth negative, which Line would turn into a huge
    // count of spaces.
    if (depth_ > 0) --depth_;
    Line("end");
  }
  void Key(const std::string& key, const std::string& value) { Line(key + " = " + value); }
  std::string Point(TPoint p) const
  {
    // With the origin at (457,0), the point (1371,457) lies 914 and 457 units away and is written
    // as "(+01000,+00500)".
    return "(" + CadCamCoordinate(p.x - origin_.x) + "," + CadCamCoordinate(p.y - origin_.y) + ")";
  }
  void Box(const TRect& r)
  {
    // Only the corner is shifted by the origin; width and height are differences, in which the
    // origin cancels out.
    Key("left", CadCamCoordinate(r.left - origin_.x));
    Key("top", CadCamCoordinate(r.top - origin_.y));
    Key("width", CadCamCoordinate(r.Width()));
    Key("height", CadCamCoordinate(r.Height()));
  }
  void Nodes(const std::vector<TPoint>& points)
  {
    Open("nodes");
    Key("count", std::to_string(points.size()));
    for (const TPoint p : points)
      Key("node", Point(p));
    End();
  }
  // The zero byte counts in the string's size, so a caller that copies by size carries it along.
  std::string Finish() { return text_ + '\0'; }

private:
  void Line(const std::string& line)
  {
    text_ += std::string(size_t(depth_) * 2, ' ') + line + "\r\n";
  }

  TPoint origin_;
  int depth_ = 0;
  std::string text_;
};

// Layers 4, 8 and 9 are numbered 0, 1 and 2 in the text; any other layer gives an empty value.
std::string LayerValue(int layer)
{
  switch (layer) {
  case 4:
    return "0";
  case 8:
    return "1";
  case 9:
    return "2";
  default:
    return "";
  }
}

bool OnCopperLayer(const TAfxDocumentObj& o)
{
  const int layer = o.GetLayer();
  return layer == 4 || layer == 8 || layer == 9;
}

void WritePad(TCadCamWriter& w, const TPCBPadObj& pad, const TRect& r)
{
  w.Open("pad");
  w.Box(r);
  w.Key("layer", LayerValue(pad.GetLayer()));
  if (pad.Style == psEdgeConnectorPad) {
    w.Key("type", "3");
    // An orientation above 3 leaves the edge type out.
    if (pad.Orientation <= 3) w.Key("pad.edgetype", std::to_string(pad.Orientation));
  } else {
    w.Key("pad.type", std::to_string(pad.Style));
  }
  if (pad.HasHole) w.Key("pad.hole", CadCamLength(pad.Hole));
  w.End();
}

void WriteShapeStyle(TCadCamWriter& w, const TAfxDrawingObj& shape, bool fill)
{
  // Each step of pen width counts as 10 thousandths of an inch, so a width of 3 is written as
  // "+00030".
  w.Key("line.width", CadCamLength(10 * int32_t(shape.PenWidth)));
  w.Key("line.style", std::to_string(shape.PenStyle));
  if (fill) w.Key("shape.fill", shape.BrushStyle == HollowFillStyle ? "0" : "1");
}

// The order of the tests matters: tracks, pads and boards come before the layer test and are
// written on any layer, the other kinds only on a copper layer. A kind that matches no branch
// writes nothing. Positions come from r, the placed rectangle, because a group member's own bounds
// need not be where it appears on the page.
void WriteObject(TCadCamWriter& w, TAfxDocumentObj& o, const TRect& r)
{
  if (auto* track = dynamic_cast<TPCBTrackObj*>(&o)) {
    w.Open("track");
    w.Key("layer", LayerValue(track->GetLayer()));
    w.Key("track.width", CadCamLength(track->Width));
    std::vector<TPoint> nodes;
    for (int i = 0; i < track->Path.NodeCount; ++i)
      nodes.push_back(track->Path.NodeIn(r, i));
    w.Nodes(nodes);
    w.End();
  } else if (auto* pad = dynamic_cast<TPCBPadObj*>(&o)) {
    WritePad(w, *pad, r);
  } else if (dynamic_cast<TBoardObj*>(&o)) {
    w.Open("board");
    w.Box(r);
    w.End();
  } else if (!OnCopperLayer(o)) {
    return;
  } else if (auto* line = dynamic_cast<TAfxLineObj*>(&o)) {
    w.Open("line");
    w.Key("layer", LayerValue(line->GetLayer()));
    WriteShapeStyle(w, *line, false);
    w.Nodes({LineStartPoint(*line, r, false, false), LineEndPoint(*line, r, false, false)});
    w.End();
  } else if (dynamic_cast<TAfxRectangleObj*>(&o) || dynamic_cast<TAfxEllipseObj*>(&o)) {
    auto& shape = static_cast<TAfxDrawingObj&>(o);
    w.Open(dynamic_cast<TAfxRectangleObj*>(&o) ? "rectangle" : "ellipse");
    w.Box(r);
    w.Key("layer", LayerValue(shape.GetLayer()));
    WriteShapeStyle(w, shape, true);
    w.End();
  } else if (auto* polygon = dynamic_cast<TAfxPolygonObj*>(&o)) {
    w.Open("line");
    w.Key("layer", LayerValue(polygon->GetLayer()));
    WriteShapeStyle(w, *polygon, polygon->Closed != 0);
    std::vector<TPoint> nodes;
    for (int i = 0; i < polygon->NodeCount; ++i)
      nodes.push_back(polygon->PlaceNode(i, r));
    // A closed polygon is written as a line that returns to its start, so three corners give four
    // nodes. The test for an empty list guards front().
    if (polygon->Closed && !nodes.empty()) nodes.push_back(nodes.front());
    w.Nodes(nodes);
    w.End();
  } else if (auto* text = dynamic_cast<TAfxTextObj*>(&o)) {
    w.Open("text");
    w.Box(r);
    w.Key("layer", LayerValue(text->GetLayer()));
    w.Key("font.name", CadCamQuote(text->FontName));
    w.Key("font.size", std::to_string(text->FontSize));
    // Only the bold and italic bits are written; other style bits are masked out.
    w.Key("font.style", std::to_string(text->FontStyle & (fsBold | fsItalic)));
    w.Key("text", CadCamQuote(text->Text));
    w.End();
  }
}

// Leaves the block open, so that the group's members are written inside it after the symbol's own
// keys.
void OpenGroup(TCadCamWriter& w, TAfxCustomGroupObj& group)
{
  auto* symbol = dynamic_cast<TAfxSymbolObj*>(&group);
  if (!symbol) {
    w.Open("group");
    return;
  }
  w.Open("symbol");
  w.Key("name", CadCamQuote(symbol->Name.empty() ? "(Unamed Symbol)" : symbol->Name));
  w.Key("id", CadCamQuote(symbol->Identifier));
  w.Key("value", CadCamQuote(symbol->Value));
}

} // namespace

// The text it's becomes 'it''s', and an empty text becomes ''.
std::string CadCamQuote(const std::string& text)
{
  std::string out = "'";
  for (const char c : text) {
    out += c;
    if (c == '\'') out += c;
  }
  return out + "'";
}

std::string CadCamText(TAfxDocument& doc, const std::string& createdText)
{
  TAfxDocumentPage* page = doc.FirstPage();
  // A document without a page gets a zero origin and a document block with nothing but its header
  // keys.
  const TPoint origin = page ? page->Origin : TPoint{};
  TCadCamWriter w(origin);
  w.Comment("Tessarix CAD/CAM output");
  w.Comment("Board, copper, components and copper-layer graphics; units of 0.001 inch");
  w.Comment("");
  w.Open("document");
  w.Key("format", "100");
  w.Key("creator", CadCamQuote(std::string("Tessarix ") + GetVersionText()));
  w.Key("created", CadCamQuote(createdText));
  std::string title, author, comments;
  doc.GetSummary(title, author, comments);
  w.Key("name", CadCamQuote(doc.GetDisplayTitle()));
  w.Key("title", CadCamQuote(title));
  w.Key("author", CadCamQuote(author));
  w.Key("comments", CadCamQuote(comments));
  // The origin is written unshifted, as the base from which the object coordinates are measured.
  w.Key("origin", "(" + CadCamCoordinate(origin.x) + "," + CadCamCoordinate(origin.y) + ")");
  // All three callbacks write to the same writer. The begin and end calls come in pairs around a
  // group's members, so an inner group's block is closed before the outer one.
  if (page)
    VisitPlacedObjects(*page, {[&w](TAfxDocumentObj& o, const TRect& r) { WriteObject(w, o, r); },
                               [&w](TAfxCustomGroupObj& g, const TRect&) { OpenGroup(w, g); },
                               [&w](TAfxCustomGroupObj&) { w.End(); }});
  w.End();
  return w.Finish();
}

} // namespace tsx
