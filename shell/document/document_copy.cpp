#include "shell/document/document_copy.h"

#include "framework/document/document.h"
#include "platform/exceptions.h"

namespace tsx {

bool SaveDocumentCopy(TAfxDocument& doc, const std::string& fileName, const std::string& caption)
{
  // Storing the view's settings on the way may mark the document; the copy is not the
  // document's own save, so its state stays.
  const bool modified = doc.Modified;
  bool written = true;
  try {
    doc.SaveToFile(fileName, caption, false, 0, true);
  } catch (const EAbort&) {
    written = false; // the writer has told the user
  }
  doc.Modified = modified;
  return written;
}

} // namespace tsx
