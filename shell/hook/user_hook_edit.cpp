// The hook's Edit commands: the bill of materials' share in undo, cut, copy and paste, and
// pasting text, bitmaps and metafiles from other programs as objects of the program.
#include "framework/app/message_box.h"
#include "framework/app/private_clipboard.h"
#include "framework/document/afx_metafile.h"
#include "framework/document/document.h"
#include "framework/document/undo_buffer.h"
#include "framework/stream/persistent.h"
#include "framework/view/document_view.h"
#include "platform/text_codec.h"
#include "shell/hook/hook_access.h"
#include "shell/hook/user_hook.h"
#include "shell/services/bom_services.h"
#include "shell/services/drawing_services.h"

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace tsx {

namespace {
constexpr const char* PasteCaption = "Paste";
constexpr size_t MaxPastedLines = 32;
constexpr size_t MaxPastedLineLength = 255;
constexpr const char* HiddenPictureLayerQuestion =
    "The picture has been placed automatically on the Graphic Design layer which is currently "
    "hidden. Do you wish to display it now?";

void RefreshActiveBillOfMaterials()
{
  if (TAfxDocument* doc = ActiveDocument()) BomServices().RefreshBillOfMaterials(*doc);
}

// Where pasted objects go: the view's top-left visible point on its grid, never negative.
TPoint InsertOrigin(const TAfxDocumentView& view)
{
  // The window's corner (0, 0) is turned into document units and then snapped. Either step can
  // give a negative value, so the clamp comes last: (-10, 40) becomes (0, 40).
  TPoint p = view.ScreenToDoc(TPoint{0, 0});
  view.SnapPointToGrid(p);
  return {std::max(p.x, 0), std::max(p.y, 0)};
}

bool IsLineBreak(unsigned char c)
{
  // A tab splits a line just as a line feed does. The parameter is unsigned because a byte above
  // 127 in a signed char would be negative and count as a break.
  return c < 32 || c == 127;
}

// Text lines of the clipboard as the paste takes them: split at every control character, empty
// lines left out, each line cut at 255 characters, at most 32 lines.
std::vector<std::string> PastedTextLines(const std::string& text)
{
  std::vector<std::string> lines;
  std::string line;
  auto finish = [&] {
    // "R1", tab, "C2", carriage return, line feed gives two lines, "R1" and "C2": the empty piece
    // between the last two characters is left out. Once 32 lines are held, later ones are dropped.
    if (!line.empty() && lines.size() < MaxPastedLines)
      lines.push_back(line.substr(0, MaxPastedLineLength));
    line.clear();
  };
  for (const char c : text) {
    if (IsLineBreak(static_cast<unsigned char>(c)))
      finish();
    else
      line.push_back(c);
  }
  // The last line often has no break after it and would be lost without this call.
  finish();
  return lines;
}

// The picture on the picture layer as the only selected object, offering to show the layer when
// the view hides it.
void PastePicture(TAfxDocumentView& view, std::unique_ptr<TAfxDocumentObj> picture, int16_t layer)
{
  // No picture objects, or no picture in the data: nothing is pasted.
  if (!picture) return;
  TAfxDocument* doc = view.GetDocument();
  // Stored before the page changes, so that undo brings back the state without the picture.
  StoreUndo(doc, PasteCaption);
  picture->Layer = layer;
  // The page takes ownership of the picture; the pointer returned is what the selection below
  // uses.
  TAfxDocumentObj* added = doc->AddObjectToPage(doc->FirstPage(), std::move(picture));
  // The question comes up only for a hidden layer. Answering no still leaves the picture pasted
  // and selected.
  if (!view.IsLayerVisible(layer) &&
      ShowMessageBox(HiddenPictureLayerQuestion, mkQuestion, mbYes | mbNo) == mrYes) {
    view.SetLayerVisible(layer, true);
    view.UpdateLayerControls();
    view.RepaintForm();
  }
  view.Select(added, false);
  view.NotifySelectionChanged();
}
} // namespace

void UpdateAcceptedPasteFormats()
{
  TDrawingServices& drawing = DrawingServices();
  TForeignFormats formats = ffNone;
  // Each format is tested by making a trial object and looking only at whether one came back; the
  // object is discarded at once and reaches no document.
  if (drawing.CreateText(TRect{}, "A")) formats |= ffText;
  QImage pixel(1, 1, QImage::Format_RGB32);
  pixel.fill(Qt::white);
  if (drawing.CreatePictureFromBitmap(pixel)) formats |= ffBitmap;
  TAfxMetafile empty;
  // A size of 1 by 1 keeps the trial metafile from having no extent.
  empty.Width = empty.Height = 1;
  const std::vector<uint8_t> bytes = empty.SaveToBytes();
  if (drawing.CreatePictureFromMetafile(
          QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()))))
    formats |= ffMetafile;
  SetAcceptedForeignFormats(formats);
}

void TUserHook::EditUndo()
{
  TAfxDocument* doc = ActiveDocument();
  // With no stored image there is nothing to undo, and the bill of materials needs no refresh.
  if (!doc || !doc->UndoBuffer.HasImage()) return;
  TAfxHook::EditUndo();
  RefreshActiveBillOfMaterials();
}

void TUserHook::ReservedP()
{
  TAfxHook::ReservedP();
  RefreshActiveBillOfMaterials();
}

void TUserHook::EditCut()
{
  TAfxDocumentView* view = ActiveDocumentView();
  if (view && ShowsBillOfMaterials(view)) {
    // Cut does the same as copy here: the list is made from the circuit, so nothing is removed
    // from it.
    BomServices().CopyBillOfMaterials(*view);
    return;
  }
  TAfxHook::EditCut();
}

void TUserHook::EditCopy()
{
  TAfxDocumentView* view = ActiveDocumentView();
  if (view && ShowsBillOfMaterials(view)) {
    BomServices().CopyBillOfMaterials(*view);
    return;
  }
  TAfxHook::EditCopy();
  // Asked for again, so the pointer fetched before the base call is not relied on after it.
  view = ActiveDocumentView();
  if (view && !view->Selection.empty() && view->GetDocument())
    view->GetDocument()->CopyPicture(false);
}

void TUserHook::EditPaste()
{
  // The bill of materials takes no pasted objects, so the command ends before the clipboard is
  // looked at.
  if (ShowsBillOfMaterials(ActiveDocumentView())) return;
  TAfxHook::EditPaste();
  RefreshActiveBillOfMaterials();
}

bool TUserHook::ReservedG(int16_t a, int16_t b, int16_t c, int16_t d)
{
  TAfxDocumentView* view = ActiveDocumentView();
  // Identifiers are unsigned 16-bit values passed as signed ones: -32768 stands for 32768. Without
  // the cast those above 32767 would not be found.
  const TAfxClass* cls = StreamClassById(uint16_t(a));
  if (!view || !cls) return TAfxHook::ReservedG(a, b, c, d);
  return ClassAccessShows(view->QueryClassAccess(*cls));
}

void TUserHook::PasteText(TAfxDocumentView* view)
{
  TAfxDocument* doc = view ? view->GetDocument() : nullptr;
  TAfxDocumentPage* page = doc ? doc->FirstPage() : nullptr;
  if (!page) return;
  const std::vector<std::string> lines =
      PastedTextLines(QStringToString(QGuiApplication::clipboard()->text()));
  const TPoint origin = InsertOrigin(*view);
  int top = origin.y;
  bool made = false;
  for (const std::string& line : lines) {
    // The rectangle is only a starting point without width or height; UpdateTextBounds gives the
    // text its real size once it is on the page.
    std::unique_ptr<TAfxDocumentObj> text =
        DrawingServices().CreateText(TRect{origin.x, top, origin.x, top}, line);
    // Without text objects nothing is pasted, and no undo step is stored for it.
    if (!text) break;
    // Runs for the first object only, so one undo step takes back the whole paste and the old
    // selection is cleared once. The lines that follow add to the new selection.
    if (!made) {
      StoreUndo(doc, PasteCaption);
      view->ClearSelection();
    }
    TAfxDocumentObj* added = doc->AddObjectToPage(page, std::move(text));
    if (!made) RestoreDefaultTool();
    made = true;
    DrawingServices().UpdateTextBounds(*added);
    added->Select(view, true);
    // Uses the bounds just updated, so the lines stack without overlapping: a text ending at 52
    // puts the next one at 53.
    top = added->Bounds.bottom + 1;
  }
  if (made) view->NotifySelectionChanged();
}

void TUserHook::PasteBitmap(TAfxDocumentView* view)
{
  TAfxDocument* doc = view ? view->GetDocument() : nullptr;
  if (!doc || !doc->FirstPage()) return;
  const QImage bitmap = QGuiApplication::clipboard()->image();
  // The clipboard may hold no image; leaving here means no undo step is stored.
  if (bitmap.isNull()) return;
  PastePicture(*view, DrawingServices().CreatePictureFromBitmap(bitmap), GetPictureLayer());
}

void TUserHook::PasteMetafile(TAfxDocumentView* view)
{
  TAfxDocument* doc = view ? view->GetDocument() : nullptr;
  if (!doc || !doc->FirstPage()) return;
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  // Missing clipboard data is treated like an empty metafile, and both end the paste on the next
  // line.
  const QByteArray metafile = data ? data->data(MetafileMimeType) : QByteArray();
  if (metafile.isEmpty()) return;
  PastePicture(*view, DrawingServices().CreatePictureFromMetafile(metafile), GetPictureLayer());
}

} // namespace tsx
