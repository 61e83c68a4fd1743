/*
 * Turns text into filled polygon shapes and gathers the shapes of each text into a group.
 * TextOutlineShapes walks the characters with a pen and only builds objects; GroupShapes then
 * makes them members of a new group and hands that to the document. The entry points differ in
 * what surrounds these two steps: whether the text is deleted, an undo step stored and the result
 * selected. Outlining comes first, so a text that yields no shapes leaves the document untouched.
 */
#include "drawing/groups/convert_text.h"

#include "drawing/groups/group_obj.h"
#include "drawing/outline/character_outline.h"
#include "drawing/shapes/relative_frame.h"
#include "drawing/shapes/text_shape_obj.h"
#include "drawing/text/text_obj.h"
#include "drawing/text/text_style.h"
#include "framework/app/message_box.h"
#include "framework/app/wait_cursor.h"
#include "framework/document/document.h"
#include "framework/document/undo_buffer.h"
#include "framework/view/afx_tool.h"
#include "framework/view/document_view.h"

#include <algorithm>

namespace tsx {

namespace {

// Each spline segment of the outline becomes two strokes.
constexpr int ConvertTextPrecision = 2;
// Where the first character starts, from the text's bottom-left.
constexpr TPoint ConvertTextPenOffset{-10, -40};
// Passed over without an outline and without moving the pen.
constexpr uint8_t SkippedCharacter = 127;

// One converter, made on first use and kept for all later calls. It still holds the last text's
// font, so TextOutlineShapes sets font and precision before outlining.
TTTFToVectorConverter& Converter()
{
  static TTTFToVectorConverter converter;
  return converter;
}

TRect Union(const TRect& a, const TRect& b)
{
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

} // namespace

std::vector<std::unique_ptr<TAfxPolyPolygonObj>> TextOutlineShapes(const TAfxTextObj& text)
{
  std::vector<std::unique_ptr<TAfxPolyPolygonObj>> shapes;
  TTTFToVectorConverter& conv = Converter();
  TFont font;
  font.name = text.FontName;
  font.bold = text.FontStyle & fsBold;
  font.italic = text.FontStyle & fsItalic;
  font.underline = text.FontStyle & fsUnderline;
  font.strikeout = text.FontStyle & fsStrikeOut;
  conv.SetFont(font);
  conv.SetPrecision(ConvertTextPrecision);
  const TPoint start{text.Bounds.left + ConvertTextPenOffset.x,
                     text.Bounds.bottom + ConvertTextPenOffset.y};
  TPoint pen = start;
  // The outlines take the size the text is drawn at.
  const int size = DrawnFontSize(text.FontSize);
  // Not joined with the first shape: a union with this zero rectangle would stretch the frame to
  // the document's origin.
  TRect frame;
  for (const char ch : text.Text) {
    const auto c = uint8_t(ch);
    if (c == SkippedCharacter) continue;
    if (c == '\t') {
      // On to the drawn text's next tab stop, which has no outline.
      constexpr int stop = TextTabStopPixels * TextUnitsPerPixel;
      // Whole stops passed, plus one. With stops 100 apart, a pen 250 past the start moves to 300,
      // and one exactly at 300 moves to 400.
      pen.x = start.x + ((pen.x - start.x) / stop + 1) * stop;
      continue;
    }
    const TCharacterOutline outline = OutlineCharacter(conv, c, size, pen);
    // The pen moves before the test for an empty outline, so that a space still takes up its
    // width.
    pen.x += outline.Advance;
    if (outline.Polygons.empty()) continue;
    auto shape = std::make_unique<TAfxPolyPolygonObj>();
    shape->CreateTextShape(pen, pen);
    for (const std::vector<TPoint>& polygon : outline.Polygons) {
      // Sizes always add up to the points: a polygon that would not fit whole is left out.
      const int n = int(polygon.size());
      if (shape->PointCount + n > MaxTextShapePoints || shape->PolygonCount >= MaxTextShapePolygons)
        break;
      shape->AddPolygonSize(n);
      for (TPoint p : polygon)
        shape->AddPoint(p);
    }
    // Reached with no points when even the first polygon was too large: the character is dropped,
    // but its width stays in the line.
    if (shape->PointCount == 0) continue;
    shape->UpdateBoundsFromPoints();
    // The group of the shapes holds no larger a frame: the characters beyond it are left out.
    const TRect widened = shapes.empty() ? shape->Bounds : Union(frame, shape->Bounds);
    if (!FitsFrame(widened)) break;
    frame = widened;
    shape->Layer = text.Layer;
    shape->PenStyle = 0;
    shape->PenWidth = 0;
    shape->PenColour = shape->BrushColour = text.TextColour;
    shape->BrushStyle = 0;
    shapes.push_back(std::move(shape));
  }
  return shapes;
}

namespace {

// Takes over the shapes, whose rectangles are still in document coordinates, and returns a group
// that the document owns.
TAfxGroupObj* GroupShapes(TAfxDocument& doc,
                          std::vector<std::unique_ptr<TAfxPolyPolygonObj>> shapes,
                          TAfxDocumentView* view, bool select)
{
  if (shapes.empty()) return nullptr;
  TRect bounds = shapes.front()->Bounds;
  for (const auto& s : shapes)
    bounds = Union(bounds, s->Bounds);
  auto group = std::make_unique<TAfxGroupObj>();
  group->CreateRect(bounds);
  for (auto& s : shapes) {
    // Members are stored relative to the group's top-left: with the group at left 100, a shape at
    // 160 to 190 becomes 60 to 90.
    s->Bounds = OffsetRect(s->Bounds, -bounds.left, -bounds.top);
    group->AppendChild(std::move(s));
  }
  group->UpdateGroupPivot();
  // Needs the members in place, since the group's line width is taken from the widest of them.
  group->UpdateFromChildren();
  TAfxGroupObj* raw = group.get();
  doc.AddObject(std::move(group));
  if (select && view) raw->Select(view, true);
  return raw;
}

} // namespace

TAfxGroupObj* ConvertTextObject(TAfxTextObj& text, TAfxDocumentView* view, bool select)
{
  if (!text.Document) return nullptr;
  return GroupShapes(*text.Document, TextOutlineShapes(text), view, select);
}

TAfxGroupObj* ConvertTextObjectToOutlines(TAfxTextObj& text)
{
  TAfxGroupObj* group = ConvertTextObject(text, nullptr, false);
  if (!group) return nullptr;
  // The text goes only once its group stands in the document.
  text.Delete();
  if (TAfxDocumentView* view = ActiveDocumentView()) view->ContentsChanged();
  return group;
}

void ConvertTextToOutlines()
{
  TAfxDocumentView* view = ActiveDocumentView();
  if (!view || !view->Document || view->Selection.empty()) return;
  const std::vector<TAfxDocumentObj*> selection = view->Selection;
  // Everything is outlined before the document changes.
  std::vector<std::pair<TAfxTextObj*, std::vector<std::unique_ptr<TAfxPolyPolygonObj>>>> made;
  bool anyText = false;
  {
    // The inner block ends the wait cursor before the message below can be shown.
    TWaitCursorScope wait;
    for (TAfxDocumentObj* o : selection) {
      auto* text = dynamic_cast<TAfxTextObj*>(o);
      if (!text) continue;
      anyText = true;
      auto shapes = TextOutlineShapes(*text);
      if (!shapes.empty()) made.emplace_back(text, std::move(shapes));
    }
  }
  // A selection without any text ends silently; the message is for texts that gave no shapes.
  if (!anyText) return;
  if (made.empty()) {
    ShowMessageBox("The selected text has no characters that can be converted into outlines.",
                   mkInformation, mbOK);
    return;
  }
  TWaitCursorScope wait;
  // Each group is added to the selection below, so the old one must be gone for the groups alone
  // to remain.
  view->ClearSelection();
  if (TAfxTool* tool = CurrentTool()) tool->Reset();
  // Stored after the checks and before the first change: a command that converts nothing leaves no
  // undo step, and this single step covers all the texts.
  StoreUndo(view->Document, "Convert Text");
  for (auto& [text, shapes] : made) {
    GroupShapes(*view->Document, std::move(shapes), view, true);
    text->DeleteWith(nullptr);
  }
  view->NotifySelectionChanged();
  view->ContentsChanged();
}

} // namespace tsx
