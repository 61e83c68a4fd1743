/*
 * Runs the insert command in two halves: the first drives the open dialog and its hooks, the
 * second checks the name, builds the picture, adds it to the document and selects it in the active
 * view. The picture is complete before undo is stored, so a failed read leaves no empty undo step
 * behind.
 */
#include "drawing/shapes/picture_insert.h"

#include "drawing/shapes/picture_obj.h"
#include "framework/app/afx_hook.h"
#include "framework/app/file_dialog.h"
#include "framework/app/message_box.h"
#include "framework/app/progress.h"
#include "framework/document/document.h"
#include "framework/document/undo_buffer.h"
#include "framework/view/document_view.h"
#include "platform/exceptions.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace tsx {

void InsertPicture(TAfxDocument& doc)
{
  std::unique_ptr<TFileDialog> dialog = CreateOpenDialog();
  dialog->Ctl3D = true;
  dialog->Title = "Insert Picture";
  dialog->Filter = "All Graphic files|*.bmp;*.wmf|Bitmaps (*.bmp)|*.bmp|Metafiles (*.wmf)|*.wmf";
  dialog->Options = fdHideReadOnly | fdShowHelp | fdPathMustExist | fdFileMustExist;
  dialog->HelpContext = InsertPictureHelpContext;
  ApplicationHook().BeforeOpenDialog(dialog->Widget(), "ClipArt", "");
  ShowStatusText("Select the graphic file to be placed in the circuit");
  const bool chosen = dialog->Execute();
  // Cleared before the answer is looked at, so the prompt goes away after a cancel too.
  ShowStatusText("");
  if (!chosen) return;
  // Lets waiting repaints run before the file is read.
  QCoreApplication::processEvents();
  ApplicationHook().AfterOpenDialog(dialog->Widget(), "ClipArt", "");
  InsertPictureFile(doc, dialog->FileName);
}

TStdPictureObj* InsertPictureFile(TAfxDocument& doc, const std::string& fileName)
{
  // Only the last suffix counts, in either case: "plan.old.bmp" passes as BMP, while a name
  // without a dot has an empty suffix and is refused.
  const QString extension = QFileInfo(QString::fromStdString(fileName)).suffix().toUpper();
  if (extension != "BMP" && extension != "WMF") {
    ShowMessageBox("Unknown graphic file format. Only .BMP or .WMF files can be imported.", mkError,
                   mbCancel);
    return nullptr;
  }
  std::unique_ptr<TStdPictureObj> made;
  try {
    made = CreatePictureFromFile(fileName);
  } catch (const std::exception& e) {
    qWarning("Insert Picture: %s", e.what());
    ShowMessageBox("Unable to import graphic file", mkError, mbCancel);
    ApplicationHook().ObjectEdited();
    throw EAbort();
  }
  // Stored after the picture is made but before it is added, so that undo returns to the document
  // without it.
  StoreUndo(&doc, "Picture");
  // Taken before the move, which leaves the owning pointer empty; from then on the document owns
  // the picture.
  TStdPictureObj* picture = made.get();
  doc.AddObject(std::move(made));
  // Without an active view the picture is still added and returned, but not selected.
  if (TAfxDocumentView* view = ActiveDocumentView()) {
    const int layer = picture->Layer;
    if (!view->IsLayerVisible(layer) &&
        ShowMessageBox("The picture has been placed automatically on the Graphic Backdrop layer "
                       "which is currently hidden. Do you wish to display it now?",
                       mkQuestion, mbYes | mbNo) == mrYes) {
      view->SetLayerVisible(layer, true);
      view->UpdateLayerControls();
      view->SaveDocumentSettings();
    }
    picture->Select(view, true);
    view->NotifySelectionChanged();
  }
  ApplicationHook().ObjectEdited();
  return picture;
}

} // namespace tsx
