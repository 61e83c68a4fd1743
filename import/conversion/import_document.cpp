/*
 * Makes the document a conversion fills, then its view, each under a wait cursor. A std::exception
 * in either building step is logged, shown in a message box and turned into EAbort once the pieces
 * made so far are freed. CreateImportView also frees the document it was given, so a caller must
 * not use it after that failure.
 */
#include "import/conversion/import_document.h"

#include "framework/app/default_document.h"
#include "framework/app/wait_cursor.h"
#include "framework/document/document.h"
#include "framework/document/document_page.h"
#include "framework/view/document_view.h"
#include "import/conversion/import_message.h"
#include "import/make_pcb/make_pcb_shell_service.h"
#include "platform/exceptions.h"

#include <QtGlobal>

#include <memory>

namespace tsx {

TAfxDocument* CreateImportDocument(const std::string& unusableDefault)
{
  TWaitCursorScope wait;
  if (TAfxDocument* loaded = LoadDefaultDocument(false)) return loaded;
  ShowImportMessage(unusableDefault);
  TAfxDocument* doc = nullptr;
  try {
    doc = TAfxDocument::CreateNew();
    const TDocumentClasses classes = GetDocumentClasses();
    // Without a registered page class the framework's own is used.
    const TAfxClass& pageClass = classes.page ? *classes.page : TAfxDocumentPage::StaticClass();
    doc->AddPage(TAfxDocumentPage::CreateNew(pageClass, nullptr));
    return doc;
  } catch (const std::exception& e) {
    qWarning("New document failed: %s", e.what());
    // Still null when CreateNew itself threw, which delete accepts.
    delete doc;
    ShowImportMessage("Unable to create new document");
    throw EAbort();
  }
}

TAfxDocumentView* CreateImportView(TAfxDocument& document)
{
  TWaitCursorScope wait;
  TAfxDocumentView* view = nullptr;
  try {
    const TDocumentClasses classes = GetDocumentClasses();
    const TAfxClass& cls = classes.view ? *classes.view : TAfxDocumentView::StaticClass();
    // Owned here until the class check passes, so an object of the wrong class is freed by the
    // throw.
    std::unique_ptr<TAfxPersistent> made(cls.create());
    if (!made || !made->IsA(TAfxDocumentView::StaticClass()))
      throw ETsxError("Not a document view class");
    view = static_cast<TAfxDocumentView*>(made.release());
    document.AttachView(view);
    if (DocState().ScreenViewCreated) DocState().ScreenViewCreated(view);
    view->SetPage(document.FirstPage());
    MakePcbShellService().MaximiseView(*view);
    view->Activate();
    return view;
  } catch (const std::exception& e) {
    qWarning("New view failed: %s", e.what());
    // The document goes with its last view.
    if (view && view->Document) {
      view->Release();
    } else {
      // No attached view will take the document with it, so both are deleted here; view may be
      // null.
      delete view;
      delete &document;
    }
    ShowImportMessage("Unable to create new document view");
    throw EAbort();
  }
}

} // namespace tsx
