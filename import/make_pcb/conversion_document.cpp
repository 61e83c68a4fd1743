#include "import/make_pcb/conversion_document.h"

#include "framework/app/default_document.h"
#include "framework/app/main_window_redraw.h"
#include "framework/app/message_box.h"
#include "framework/app/progress.h"
#include "framework/app/wait_cursor.h"
#include "framework/document/document.h"
#include "framework/view/document_view.h"
#include "import/make_pcb/conversion_layout.h"
#include "import/make_pcb/make_pcb_shell_service.h"
#include "import/make_pcb/make_pcb_state.h"
#include "platform/exceptions.h"

#include <QtGlobal>

#include <algorithm>
#include <cstdint>

namespace tsx {

namespace {

constexpr size_t CaptionLength = 80;

} // namespace

TAfxDocument* CreateDocumentFromDefault()
{
  TWaitCursorScope wait;
  if (TAfxDocument* loaded = LoadDefaultDocument(false)) return loaded;
  ShowImportError("Unable to use the default document");
  TAfxDocument* doc = nullptr;
  try {
    doc = TAfxDocument::CreateNew();
    const TDocumentClasses classes = GetDocumentClasses();
    const TAfxClass& pageClass = classes.page ? *classes.page : TAfxDocumentPage::StaticClass();
    doc->AddPage(TAfxDocumentPage::CreateNew(pageClass, nullptr));
    return doc;
  } catch (const std::exception& e) {
    qWarning("New document failed: %s", e.what());
    delete doc;
    ShowImportError("Unable to create new document");
    throw EAbort();
  }
}

TAfxDocumentView* CreateConversionView(TAfxDocument& document)
{
  TAfxDocumentView* view = nullptr;
  try {
    const TDocumentClasses classes = GetDocumentClasses();
    const TAfxClass& cls = classes.view ? *classes.view : TAfxDocumentView::StaticClass();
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
      delete view;
      delete &document;
    }
    ShowImportError("Unable to create new document view");
    throw EAbort();
  }
}

void CreateConversionDocument(TMakePcbState& state)
{
  const std::string title = state.Circuit ? state.Circuit->GetFileTitle() : std::string();
  CreateLayoutDocument(state, "Untitled from " + title, state.Components.size() + 7);
}

void CreateLayoutDocument(TConversionLayout& layout, const std::string& caption,
                          size_t progressMax)
{
  StepProgressWithText("Creating document");
  layout.Pcb = nullptr;
  layout.PcbView = nullptr;
  TAfxDocument* doc = CreateDocumentFromDefault();
  doc->DisplayTitle = caption.substr(0, CaptionLength);
  {
    BeginMdiClientFreeze();
    struct TThaw
    {
      ~TThaw() { EndMdiClientFreeze(); }
    } thaw;
    layout.PcbView = CreateConversionView(*doc);
  }
  layout.Pcb = doc;
  doc->UpdateAllViewCaptions();
  UpdateMainWindowNow();
  BeginProgress("Converting to PCB");
  SetProgressMax(int16_t(std::min<size_t>(progressMax, INT16_MAX)));
  layout.Placement = TPlacementState{};
}

} // namespace tsx
