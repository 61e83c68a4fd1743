/*
 * Rebuilds the stored objects in a throwaway document with a single page and renders that page to
 * an image. The objects come from the store's records, so its entries and their PastedCopy
 * pointers stay as they are.
 */
#include "framework/app/clipboard_picture.h"

#include "framework/app/clipboard_objects.h"
#include "framework/document/document.h"
#include "framework/document/document_page.h"
#include "framework/document/page_images.h"

#include <QtGlobal>

#include <exception>

namespace tsx {

QImage ClipboardPicture(TAfxClipboard& clipboard, int heightLimit, int widthLimit)
{
  if (!clipboard.HasClipboardObjects()) return {};
  try {
    // A document of the program's own class, outside the document list, holds fresh copies
    // while the page-image code draws them.
    const TAfxClass* cls = GetDocumentClasses().document;
    if (!cls) cls = &TAfxDocument::StaticClass();
    std::unique_ptr<TAfxPersistent> made(cls->create());
    if (!made->IsA(TAfxDocument::StaticClass())) return {};
    std::unique_ptr<TAfxDocument> doc(static_cast<TAfxDocument*>(made.release()));
    doc->UndoEnabled = false;
    const TAfxClass* pageClass = GetDocumentClasses().page;
    doc->AddPage(TAfxDocumentPage::CreateNew(
        pageClass ? *pageClass : TAfxDocumentPage::StaticClass(), nullptr));
    // The page has to be there before the read, which hands FirstPage() to the objects that the
    // copied ones own. Adding directly rather than through AddPastedObjects leaves out the paste
    // offset and the renumbering of pasted symbols.
    for (auto& obj : clipboard.ReadClipboardObjects(*doc))
      doc->AddObjectToPage(doc->FirstPage(), std::move(obj));
    QImage picture;
    DrawPageImage(*doc, picture, heightLimit, widthLimit);
    return picture;
  } catch (const std::exception& e) {
    qWarning("Copy: no picture of the copied objects: %s", e.what());
    return {};
  }
}

} // namespace tsx
