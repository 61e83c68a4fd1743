#pragma once
// A document with one small page shown in a small screen view, helpers to read its window
// image, and small object kinds that draw or log what the view asks of them.
#include "framework/document/test_objects.h"
#include "framework/view/document_view.h"
#include "platform/canvas.h"

#include <QImage>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tsx {

constexpr TColor PageWhite = 0x00FFFFFF;
constexpr TColor DeskGrey = 0x00808080;
constexpr TColor GridBlue = 0x00FF0000;

inline QRgb Rgb(TColor c)
{
  return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// A view that records its selection notifications.
class TRecordingView : public TAfxDocumentView
{
public:
  std::vector<std::pair<bool, size_t>> Notified;
  void SelectionChanged(bool notEmpty, const std::vector<TAfxDocumentObj*>& list) override
  {
    Notified.emplace_back(notEmpty, list.size());
    TAfxDocumentView::SelectionChanged(notEmpty, list);
  }
};

// The default page: 1000 x 800 units, at 100 per cent 100 x 80 pixels, centred in a window of
// 200 x 150 at (49, 34).
struct TViewFixture : TDocFixture
{
  TRecordingView* view; // owned by the document
  explicit TViewFixture(TPoint pageSize = {1000, 800}, int width = 200, int height = 150,
                        bool showPage = true)
  {
    doc->PageSize = pageSize;
    doc->Margins = {};
    view = new TRecordingView;
    view->ViewPort->SetClientSize(width, height);
    view->ShowPage = showPage;
    view->PageColour = PageWhite;
    view->DeskColour = DeskGrey;
    view->LayerVisible.fill(true);
    doc->AttachView(view);
    view->SetPage(&page());
  }
  // Repaints the whole window and answers a copy of its image.
  QImage Repaint()
  {
    view->InvalidateAll();
    view->UpdateNow();
    return Image();
  }
  QImage Image() const { return view->ViewPort->Surface.Image().copy(); }
};

// The pixels of one colour in an image.
inline std::set<std::pair<int, int>> PixelsOf(const QImage& image, TColor colour)
{
  std::set<std::pair<int, int>> found;
  const QRgb want = Rgb(colour);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) == want) found.emplace(x, y);
  return found;
}

// Where two pixel sets differ, for a readable failure.
inline std::string PixelSetDifference(const std::set<std::pair<int, int>>& expected,
                                      const std::set<std::pair<int, int>>& actual)
{
  std::string out;
  int shown = 0;
  for (const auto& p : expected)
    if (!actual.count(p) && shown++ < 12)
      out += " missing (" + std::to_string(p.first) + "," + std::to_string(p.second) + ")";
  for (const auto& p : actual)
    if (!expected.count(p) && shown++ < 24)
      out += " extra (" + std::to_string(p.first) + "," + std::to_string(p.second) + ")";
  return out;
}

// An object that fills its screen rectangle with a colour and logs the layers it was drawn on;
// with Layers set it lies on exactly those layers (its Layer is then the every-layer value).
class TTestFillObj : public TAfxDocumentObj
{
  TSX_PERSISTENT(TTestFillObj, TAfxDocumentObj)
public:
  TColor Colour = 0x000000FF;
  std::vector<int> Layers;
  std::vector<int> DrawnOn;
  std::vector<std::string>* DefaultLog = nullptr;
  std::string Name;
  void Draw(TCanvas& canvas, TAfxDocumentView*, uint8_t, const TRect& r, int layer) override
  {
    DrawnOn.push_back(layer);
    canvas.SetBrushStyle(bsSolid);
    canvas.SetBrushColor(Colour);
    canvas.FillRect(NormalizeRect(r));
  }
  bool IsOnLayer(TAfxDocumentView* view, int layer) override
  {
    if (Layers.empty()) return TAfxDocumentObj::IsOnLayer(view, layer);
    for (int l : Layers)
      if (l == layer) return true;
    return false;
  }
  THandleSet GetHandles() override { return BoxHandles(); }
  void SetAsDefault() override
  {
    if (DefaultLog) DefaultLog->push_back(Name);
  }
};

} // namespace tsx
