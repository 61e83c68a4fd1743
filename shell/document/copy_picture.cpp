// Copy as picture: the active view's selection on the system clipboard as the selected picture
// itself, or as a bitmap drawn at the view's zoom and as a metafile.
#include "framework/app/private_clipboard.h"
#include "framework/app/wait_cursor.h"
#include "framework/document/drawing_state.h"
#include "framework/document/page_images.h"
#include "platform/canvas_raster.h"
#include "platform/exceptions.h"
#include "platform/muldiv.h"
#include "shell/document/object_kinds.h"
#include "shell/document/tdocument.h"
#include "shell/document/tdocument_view.h"
#include "shell/services/drawing_services.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <algorithm>
#include <memory>
#include <optional>

namespace tsx {

namespace {

bool HasClipboard()
{
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

bool OnVisibleLayer(TAfxDocumentObj& o, TAfxDocumentView& view)
{
  for (int layer = 0; layer < LayerCount; ++layer)
    if (view.IsLayerVisible(layer) && o.IsOnLayer(&view, layer)) return true;
  return false;
}

// The selected objects on the view's visible layers, each grown by a quarter of its line width;
// nothing when none is shown.
std::optional<TRect> SelectionBounds(TAfxDocumentView& view)
{
  std::optional<TRect> bounds;
  for (auto& o : view.Page->Objects) {
    if (!view.IsSelected(o.get()) || !OnVisibleLayer(*o, view)) continue;
    const int grow = MulDiv(o->GetLineWidth(&view), 1, 4);
    const TRect r = InflateRect(o->Bounds, grow, grow);
    // A line's empty rectangle counts too.
    bounds = bounds ? TRect{std::min(bounds->left, r.left), std::min(bounds->top, r.top),
                            std::max(bounds->right, r.right), std::max(bounds->bottom, r.bottom)}
                    : r;
  }
  return bounds;
}

// Drawn through a print view that shows what the view shows, with the union's top-left corner at
// pixel (0, 0). A null image when nothing is shown.
QImage SelectionBitmap(TDocument& doc, TDocumentView& view)
{
  const std::optional<TRect> bounds = SelectionBounds(view);
  if (!bounds) return {};
  std::unique_ptr<TAfxDocumentView> made = TAfxDocumentView::CreatePrintView();
  auto* print = dynamic_cast<TDocumentView*>(made.get());
  if (!print) {
    qWarning("Copy as picture: the view class is not the program's; no bitmap");
    return {};
  }
  print->SetDisplaySettings(view.DisplaySettings());
  print->Zoom = view.Zoom;
  print->DrawMode = view.DrawMode;
  print->Document = &doc;
  print->Page = view.Page;
  PageImageOrigin() = bounds->TopLeft();

  QImage image(MulDiv(bounds->Width(), view.Zoom, 1000) + 1,
               MulDiv(bounds->Height(), view.Zoom, 1000) + 1, QImage::Format_RGB32);
  if (image.isNull()) throw ETsxError("There is not enough memory to copy the picture.");
  TRasterCanvas canvas(image);
  canvas.SetPenWidth(0);
  canvas.SetPenColor(print->PageColour);
  canvas.SetBrushStyle(bsSolid);
  canvas.SetBrushColor(print->PageColour);
  canvas.FillRect({0, 0, image.width(), image.height()});

  TDrawingState& ds = DrawingState();
  ds.Printing = false;
  for (int layer = 0; layer < LayerCount; ++layer) {
    if (!print->IsLayerVisible(layer)) continue;
    ds.DrawingLayer = layer;
    for (auto& o : view.Page->Objects) {
      if (!view.IsSelected(o.get()) || !o->IsOnLayer(print, layer)) continue;
      ds.ClipRect = o->Bounds;
      print->SetDefaultPens(canvas);
      o->Draw(canvas, print, print->DrawMode, print->DocToScreen(o->Bounds), layer);
    }
  }
  return image;
}

// What the clipboard keeps of the program's own copy: everything but the pictures it replaces.
// The copy is known by the mark of this process, not by the system's word on who owns the
// clipboard, which some platforms never give.
void KeepOwnFormats(QMimeData& into)
{
  const QMimeData* held = QGuiApplication::clipboard()->mimeData();
  if (!held || !ClipboardOffersPrivateFormat()) return;
  for (const QString& format : held->formats())
    if (!format.startsWith(QLatin1String("image/")) &&
        format != QLatin1String("application/x-qt-image"))
      into.setData(format, held->data(format));
}

} // namespace

void TDocument::CopyPictureAsBitmap(bool forceRender, bool skipBitmap, bool skipMetafile)
{
  auto* view = dynamic_cast<TDocumentView*>(ActiveDocumentView());
  if (!view || view->Document != this || !view->Page || view->Page->Objects.empty()) return;
  if (view->Selection.empty() || !HasClipboard()) return;
  TWaitCursorScope wait;
  if (!forceRender && view->Selection.size() == 1 &&
      ObjectKindOf(*view->Selection.front()) == TObjectKind::Picture) {
    // The picture joins the program's own copy (Edit > Copy made it just before) rather than
    // replacing it: a paste here still gives the object, another program gets the picture.
    auto data = std::make_unique<QMimeData>();
    KeepOwnFormats(*data);
    if (DrawingServices().AddPictureData(*view->Selection.front(), *data))
      QGuiApplication::clipboard()->setMimeData(data.release());
    return;
  }
  // Everything is made before the clipboard changes: a failure leaves it as it was.
  QImage bitmap;
  if (!skipBitmap) bitmap = SelectionBitmap(*this, *view);
  std::unique_ptr<TAfxMetafile> metafile;
  if (!skipMetafile) metafile = CreateMetafile(*this, true);
  const bool withMetafile = metafile && !metafile->Empty();
  if (bitmap.isNull() && !withMetafile) return;
  auto data = std::make_unique<QMimeData>();
  KeepOwnFormats(*data);
  if (!bitmap.isNull()) data->setImageData(bitmap);
  if (withMetafile) {
    const std::vector<uint8_t> bytes = metafile->SaveToBytes();
    data->setData(QLatin1String(MetafileMimeType),
                  QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
  }
  QGuiApplication::clipboard()->setMimeData(data.release());
}

void TDocument::CopyPicture(bool forceRender)
{
  CopyPictureAsBitmap(forceRender, false, true);
}

} // namespace tsx
