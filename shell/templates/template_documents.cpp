/*
 * Turns a template file into a new document and a document into a template file, using the general
 * loading and copying functions with settings suited to templates.
 */
#include "shell/templates/template_documents.h"

#include "framework/app/parts_bin_refresh.h"
#include "framework/document/document.h"
#include "platform/exceptions.h"
#include "shell/document/document_copy.h"
#include "shell/templates/template_list.h"

namespace tsx {

TAfxDocument* NewFromTemplate(const TTemplateItem& item)
{
  // Holds back parts bin refreshes during the load. The destructor resumes them on each way out,
  // including exceptions other than EAbort, which travel on to the caller.
  struct TPartsBinPaused
  {
    TPartsBinPaused() { SuspendPartsBinRefresh(); }
    ~TPartsBinPaused() { LeavePartsBinSuspend(); }
  } paused;
  TAfxDocument::TLoadOptions options;
  options.caption = "template '" + item.Title + "'";
  options.showProgress = true;
  options.setFileName = false;
  options.clearSummary = true;
  options.createView = true;
  try {
    return TAfxDocument::LoadFromFile(item.FileName, options);
  } catch (const EAbort&) {
    return nullptr; // the load has told the user
  }
}

bool WriteTemplate(TAfxDocument& doc, const std::string& path)
{
  return SaveDocumentCopy(doc, path, "template " + doc.Title);
}

} // namespace tsx
