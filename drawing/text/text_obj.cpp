/*
 * Keeps a text, its font and its turn, and derives the rectangle from them: UpdateBounds measures
 * the text at 96 pixels per inch, scales the extent to document units and hands it to SetBounds,
 * which also rebuilds the line cache. Draw and Print each settle on a font size in their own way,
 * then share DrawLines. Streaming goes through WriteFields and ReadFields, which must keep the
 * same field order. Reading drops the line cache, and the next Draw or Print that needs it
 * rebuilds it from Text.
 */
#include "drawing/text/text_obj.h"

#include "drawing/shapes/shape_defaults.h"
#include "drawing/text/edit_text_dialog.h"
#include "framework/app/afx_hook.h"
#include "framework/app/message_box.h"
#include "framework/document/document.h"
#include "framework/document/drawing_state.h"
#include "framework/document/page_images.h"
#include "framework/document/undo_buffer.h"
#include "framework/print/print_info.h"
#include "framework/stream/stream_primitives.h"
#include "framework/view/document_view.h"
#include "platform/canvas_raster.h"
#include "platform/glyph_outline.h"
#include "platform/muldiv.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstdlib>

namespace tsx {

namespace {

// The escapement of each quarter turn, in tenths of a degree.
constexpr int TurnEscapement[4] = {0, 2700, 1800, 900};

// A length byte and the characters, padded with zeros to capacity + 1 bytes.
void WriteFixedString(TStream& s, const std::string& v, size_t capacity)
{
  // With capacity 31, "Arial" becomes 32 bytes: the length 5, five characters and 26 zeros. A
  // longer value is cut, and capacity must stay at or below 255 for the length to fit its byte.
  std::string raw(capacity + 1, '\0');
  const size_t len = std::min(v.size(), capacity);
  raw[0] = char(uint8_t(len));
  std::copy_n(v.data(), len, raw.begin() + 1);
  s.WriteBuffer(raw.data(), int64_t(raw.size()));
}

} // namespace

void TAfxTextObj::CreateText(const TRect& r, const std::string& text)
{
  CreateRect(r);
  Text = text.substr(0, TextCapacity);
  // The list exists but is empty. Draw and Print rebuild only a missing list, so no characters
  // appear until UpdateLineCache has run.
  Lines.emplace();
  const TTextStyle& d = DefaultTextStyle();
  FontName = d.FontName.substr(0, FontNameCapacity);
  FontStyle = d.FontStyle;
  FontSize = d.FontSize;
  Alignment = d.Alignment;
  TextColour = d.TextColour;
  FillColour = ShapeDefaults().BrushColour;
  FillStyle = ShapeDefaults().BrushStyle;
  Layer = ApplicationHook().GetTextLayer();
}

TSize TAfxTextObj::MeasuredExtent() const
{
  const TFont font = TextFont(FontName, FontSize, FontStyle, ScreenPixelsPerInch);
  // A program without a window system (a build tool writing documents) measures from the font
  // file itself, as Qt's fonts need the application's font database.
  if (!QGuiApplication::instance()) {
    const auto e = GetFontFileTextExtent(font, Text + " ");
    const auto h = GetFontFileTextExtent(font, Text);
    return e && h ? TSize{e->cx, h->cy} : TSize{};
  }
  // Measured on a small screen-compatible bitmap with the same font files the views draw with.
  QImage image(8, 8, QImage::Format_RGB32);
  TRasterCanvas canvas(image);
  canvas.SetFont(font);
  return {canvas.TextWidth(Text + " "), canvas.TextHeight(Text)};
}

void TAfxTextObj::UpdateBounds()
{
  const TSize e = MeasuredExtent();
  // Whole-number arithmetic that cannot wrap; SetBounds keeps the result inside the page range.
  const int w = TextUnitsPerPixel * e.cx, h = TextUnitsPerPixel * e.cy;
  const TRect& b = Bounds;
  TRect r;
  // Turns 0 and 1 keep the top left corner, turns 2 and 3 the bottom right, and odd turns swap
  // width and height. An extent of 60 by 16 pixels gives w = 600 and h = 160, so from left 100 and
  // top 200 turn 0 reaches 700, 360 and turn 1 reaches 260, 800.
  switch (QuarterTurns & 3) {
  case 0:
    r = {b.left, b.top, b.left + w, b.top + h};
    break;
  case 1:
    r = {b.left, b.top, b.left + h, b.top + w};
    break;
  case 2:
    r = {b.right - w, b.bottom - h, b.right, b.bottom};
    break;
  default:
    r = {b.right - h, b.bottom - w, b.right, b.bottom};
    break;
  }
  SetBounds(r, nullptr);
}

void TAfxTextObj::UpdateLineCache()
{
  if (!Lines) Lines.emplace();
  Lines->clear();
  Lines->push_back(Text);
  Reserved = 0;
}

void TAfxTextObj::SetText(const std::string& text)
{
  Text = text.substr(0, TextCapacity);
  UpdateLineCache();
  UpdateBounds();
  if (Document) Document->SetModified();
  Invalidate();
}

int TAfxTextObj::ScreenFontSize(int zoom) const
{
  // Whole-number arithmetic: the product of the largest size and zoom does not fit 16 bits.
  const int product = DrawnFontSize(FontSize) * zoom;
  const int v = product / 100;
  const int ppi = ScreenPixelsPerInch;
  // At 96 pixels per inch the inner MulDiv adds nothing and v passes unchanged; a remainder then
  // costs one more point. Size 10 gives 10 at zoom 100, but at zoom 75 the product 750 gives 7,
  // less 1, so 6. Tiny results can reach -1, which TextFont raises to 1.
  return MulDiv(v, 96, MulDiv(ppi - 96, 6, 7) + 96) - (product % 100 != 0 ? 1 : 0);
}

void TAfxTextObj::WriteFields(TStream& s, bool copyForm) const
{
  if (copyForm)
    WriteOldStreamString(s, Text);
  else
    WriteCompactString(s, Text);
  WriteFixedString(s, FontName, FontNameCapacity);
  WriteStreamWord(s, uint16_t(FontSize));
  WriteStreamByte(s, FontStyle);
  WriteStreamByte(s, Reserved);
  WriteStreamColour(s, TextColour);
  WriteStreamColour(s, FillColour);
  WriteStreamByte(s, FillStyle);
}

void TAfxTextObj::ReadFields(TStream& s, bool copyForm)
{
  Text = copyForm ? ReadOldStreamString(s, TextCapacity) : ReadCompactString(s, TextCapacity);
  FontName = ReadStreamString(s, FontNameCapacity);
  FontSize = int16_t(ReadStreamWord(s));
  FontStyle = ReadStreamByte(s);
  Reserved = ReadStreamByte(s);
  TextColour = ReadStreamColour(s);
  FillColour = ReadStreamColour(s);
  FillStyle = ReadStreamByte(s);
  // Alignment is not in the stream, so a text that is read back is left aligned whatever this
  // object held before.
  Alignment = 0;
  Lines.reset();
}

void TAfxTextObj::Load(TStream& s)
{
  TAfxDocumentObj::Load(s);
  ReadFields(s, false);
}

void TAfxTextObj::Store(TStream& s)
{
  TAfxDocumentObj::Store(s);
  WriteFields(s, false);
}

void TAfxTextObj::StoreCopy(TStream& s)
{
  TAfxDocumentObj::StoreCopy(s);
  WriteFields(s, true);
}

void TAfxTextObj::LoadCopy(TStream& s)
{
  TAfxDocumentObj::LoadCopy(s);
  ReadFields(s, true);
}

void TAfxTextObj::Draw(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode, const TRect& r,
                       int layer)
{
  if (PageImageState().DrawingPageImage) return;
  if (!Lines) UpdateLineCache();
  // Outside normal mode, or when a side is at most one unit long, DrawRect takes the place of the
  // background and the characters.
  if (mode != dmNormal || std::abs(r.right - r.left) <= 1 || std::abs(r.bottom - r.top) <= 1) {
    DrawRect(r, canvas);
    return;
  }
  const bool horizontal = (QuarterTurns & 1) == 0;
  const int zoom = view ? view->Zoom : 100;
  TFont font;
  if (PageImageState().MakingMetafile) {
    font = TextFont(FontName, MulDiv(DrawnFontSize(FontSize), zoom, 100), FontStyle,
                    ScreenPixelsPerInch);
  } else {
    const int requested = ScreenFontSize(zoom);
    const std::string& first = Lines->empty() ? Text : Lines->front();
    const int available = horizontal ? std::abs(r.right - r.left) : std::abs(r.bottom - r.top);
    const TCanvasState& cs = canvas.State();
    // The mapping mode and extents belong to the key because they can change what the canvas
    // measures for the same font.
    TFitKey key{requested,    available,      FontStyle, cs.mapMode,
                cs.windowExt, cs.viewportExt, FontName,  first};
    if (!fit_ || !(fit_->key == key)) fit_ = TFit{key, FittedSize(canvas, requested, available)};
    const int size = fit_->size;
    font = TextFont(FontName, size, FontStyle, ScreenPixelsPerInch);
  }
  const int l = std::clamp<int>(Layer, 0, LayerCount - 1); // the text's own layer decides
  DrawLines(canvas, view, r, font, DrawingState().LayerKeepsObjectColours[size_t(l)], true);
}

int TAfxTextObj::FittedSize(TCanvas& canvas, int size, int available) const
{
  const std::string& first = Lines && !Lines->empty() ? Lines->front() : Text;
  const auto widthAt = [&](int s) {
    canvas.SetFont(TextFont(FontName, s, FontStyle, ScreenPixelsPerInch));
    return canvas.TextWidth(first);
  };
  const int full = widthAt(size);
  // A width equal to the available length counts as too wide. Returning at 2 or below also keeps
  // the clamp's lower limit, 2, from exceeding size - 1.
  if (size <= 2 || full < available) return size;
  // The largest smaller size that fits, never below 2: start from the proportional guess so that
  // a far too wide text costs a few measurements, not one per point.
  int s = std::clamp(int(int64_t(size) * available / std::max(1, full)), 2, size - 1);
  // With size 20, a width of 300 and 150 available, the guess is 10. If 10 measures 152, this loop
  // steps down to 9; had 10 fitted, the next loop would try 11 and upwards. At 2 the search stops
  // even if the text is still too wide.
  while (s > 2 && widthAt(s) >= available)
    --s;
  while (s + 1 < size && widthAt(s + 1) < available)
    ++s;
  return s;
}

void TAfxTextObj::DrawToPicture(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode,
                                const TRect& r, int layer)
{
  Draw(canvas, view, mode, r, layer);
}

void TAfxTextObj::Print(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode, const TRect& r,
                        TAfxPrintInfo* job, int layer)
{
  if (!Lines) UpdateLineCache();
  const TRatio& scale = DrawingState().PrintScale;
  const int size = MulDiv(DrawnFontSize(FontSize), scale.numerator, scale.denominator);
  const int ppi =
      job && job->DeviceResolution.y > 1 ? job->DeviceResolution.y : ScreenPixelsPerInch;
  // The rectangle is normalised because DrawLines picks its starting corner by left, top, right
  // and bottom. Printing neither fits the size to the rectangle nor clips to it.
  DrawLines(canvas, view, NormalizeRect(r), TextFont(FontName, size, FontStyle, ppi), true, false);
}

void TAfxTextObj::DrawLines(TCanvas& canvas, TAfxDocumentView* view, const TRect& r,
                            const TFont& baseFont, bool fill, bool clip)
{
  const int level = canvas.SaveDC();
  const size_t layer = size_t(std::clamp<int>(Layer, 0, LayerCount - 1));
  if (fill && FillColour != clNone) {
    canvas.SetPenMode(pmCopy);
    canvas.SetBrushColor(FillColour);
    // FillStyle may be any byte from a stream; a value above bsDiagCross is not cast, and the
    // brush keeps the style it has.
    if (FillStyle <= bsDiagCross) canvas.SetBrushStyle(TBrushStyle(FillStyle));
    canvas.SetPenStyle(psClear);
    canvas.Rectangle(r.left, r.top, r.right, r.bottom);
  }
  if (Lines && !Lines->empty()) {
    const bool ownColours = DrawingState().LayerKeepsObjectColours[layer];
    TFont font = baseFont;
    // With no view there are no layer colours to take, so the text's own colour is used then too.
    font.color = ownColours || !view ? TextColour : view->LayerColours[layer];
    canvas.SetBrushStyle(bsClear);
    canvas.SetBkMode(bkTransparent);
    canvas.SetTextAlign((Alignment == taTextCentre  ? taCenter
                         : Alignment == taTextRight ? taRight
                                                    : taLeft) |
                        taTop);
    // The starting corner moves with the turn so that left-aligned text runs inside the rectangle:
    // turn 1 starts at the top right and runs down, turn 3 at the bottom left and runs up.
    const int q = QuarterTurns & 3;
    const int x = (q == 0 || q == 3) ? r.left : r.right;
    const int y = (q == 0 || q == 1) ? r.top : r.bottom;
    font.escapement = TurnEscapement[q];
    canvas.SetFont(font);
    // Only a second line needs the line height (and a measurement).
    const int lineHeight = Lines->size() > 1 ? canvas.TextHeight(Lines->front()) : 0;
    // Every line is clipped to the same rectangle; the clip goes with the level restored below.
    if (clip) canvas.IntersectClipRect(NormalizeRect(r));
    for (size_t i = 0; i < Lines->size(); ++i)
      canvas.TextOut(x, y + int(i) * lineHeight, (*Lines)[i]);
  }
  canvas.RestoreDC(level);
}

void TAfxTextObj::SetBounds(const TRect& r, TAfxDocumentView* view)
{
  TAfxDocumentObj::SetBounds(r, view);
  UpdateLineCache();
}

void TAfxTextObj::FreeData()
{
  Lines.reset();
  TAfxDocumentObj::FreeData();
}

THandleSet TAfxTextObj::GetHandles()
{
  return {hcBottomRight, hcBottomLeft, hcTopRight, hcTopLeft};
}

TPoint TAfxTextObj::GetHandleDirection(THandleCode code)
{
  // Each handle box sits 4 pixels beyond its corner, outside the text.
  const TPoint d = TAfxDocumentObj::GetHandleDirection(code);
  return {d.x * -4, d.y * -4};
}

void TAfxTextObj::EditItem()
{
  if (LabelOwner) {
    LabelOwner->EditLabel(this);
    return;
  }
  // The dialog works on a copy, so cancelling leaves Text untouched.
  std::string text = Text;
  if (!EditTextDialog(text, TextCapacity)) return;
  if (!text.empty()) {
    TAfxDocumentView* view = ActiveDocumentView();
    if (view) view->DrawSelectionHandles();
    SetText(text);
    if (view) view->DrawSelectionHandles();
    return;
  }
  // An empty answer is never stored: any reply but Yes leaves the old text in place.
  if (ShowMessageBox("No text was entered. Do you wish to delete this item?", mkQuestion,
                     mbYes | mbNo) != mrYes)
    return;
  StoreUndo(Document, "Delete");
  Delete(); // frees this object
}

void TAfxTextObj::SelectPasted(TAfxDocumentView* view)
{
  // A label is not selected by itself after a paste.
  if (!LabelOwner) TAfxDocumentObj::SelectPasted(view);
}

} // namespace tsx
