// Insert > Copy as Bitmap and Copy as Metafile: the selection turned into a picture object of
// itself, by way of the system clipboard, which keeps the picture for other programs.
#include "drawing/shapes/picture_obj.h"
#include "framework/app/afx_hook.h"
#include "framework/app/main_window_redraw.h"
#include "framework/app/message_box.h"
#include "framework/app/private_clipboard.h"
#include "framework/document/document.h"
#include "framework/document/undo_buffer.h"
#include "framework/view/document_view.h"
#include "shell/main_window/selection_commands.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <vector>

namespace tsx {

namespace {

// The active view when it has a document and a selection to draw; the commands are silent
// otherwise, as their menu items are disabled then.
TAfxDocumentView* PictureSourceView()
{
  if (DocumentWindowCount() <= 0) return nullptr;
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return nullptr;
  TAfxDocumentView* view = ActiveDocumentView();
  if (!view || !view->Document || !view->Page || view->Selection.empty()) return nullptr;
  return view;
}

// A metafile drawn on a screen of 120 dots per inch is shown at the size it was drawn.
constexpr int MetafileScaleNumerator = 100;
constexpr int MetafileScaleDenominator = 120;

} // namespace

void CopyAsBitmapCommand()
{
  TAfxDocumentView* view = PictureSourceView();
  if (!view) return;
  view->Document->CopyPicture(true);
  ApplicationHook().PasteBitmap(view);
}

void CopyAsMetafileCommand()
{
  TAfxDocumentView* view = PictureSourceView();
  if (!view) return;
  TAfxDocument* doc = view->Document;
  doc->CopyPictureAsBitmap(true, true, false);
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  const QByteArray held = data ? data->data(QLatin1String(MetafileMimeType)) : QByteArray();
  // Nothing of the selection is shown: nothing was drawn, and nothing is pasted.
  if (held.isEmpty()) return;
  // Made before the undo step: a metafile that can't be read changes nothing.
  std::unique_ptr<TStdPictureObj> picture =
      CreatePictureFromMetafileScaled(std::vector<uint8_t>(held.begin(), held.end()),
                                      MetafileScaleNumerator, MetafileScaleDenominator);
  StoreUndo(doc, "Paste");
  const int16_t layer = picture->Layer; // the hook's picture layer
  TAfxDocumentObj* added = doc->AddObjectToPage(view->Page, std::move(picture));
  if (!view->IsLayerVisible(layer) &&
      ShowMessageBox("The picture has been placed automatically on the Graphic Design layer which "
                     "is currently hidden. Do you wish to display it now?",
                     mkQuestion, mbYes | mbNo) == mrYes) {
    view->SetLayerVisible(layer, true);
    view->RepaintForm();
    view->UpdateLayerControls();
  }
  view->Select(added, false);
  view->NotifySelectionChanged();
  // The clipboard ends with a bitmap of the new picture in place of the metafile.
  doc->CopyPicture(true);
}

} // namespace tsx
