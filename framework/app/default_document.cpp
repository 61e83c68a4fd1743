/*
 * Loads the default document with load-error messages switched off and the parts bin refresh
 * suspended, both only while the call runs. A std::exception from the load becomes a logged
 * warning and a null result.
 */
#include "framework/app/default_document.h"

#include "framework/app/parts_bin_refresh.h"
#include "framework/app/program_files.h"
#include "framework/document/document.h"

#include <QtGlobal>

#include <exception>

namespace tsx {

TAfxDocument* LoadDefaultDocument(bool createView)
{
  // Declared outside the try, so both return paths restore the settings. showErrors takes the old
  // value in its initialiser, before the constructor body clears it.
  struct TQuietLoad
  {
    bool showErrors = DocState().ShowLoadErrors;
    TQuietLoad()
    {
      DocState().ShowLoadErrors = false;
      SuspendPartsBinRefresh();
    }
    ~TQuietLoad()
    {
      DocState().ShowLoadErrors = showErrors;
      LeavePartsBinSuspend();
    }
  } quiet;
  TAfxDocument::TLoadOptions options;
  options.caption = "default document";
  options.setFileName = false;
  options.addToRecent = false;
  options.createView = createView;
  try {
    return TAfxDocument::LoadFromFile(FindFileIgnoringCase(ProgramFolder(), DefaultDocumentName),
                                      options);
  } catch (const std::exception& e) {
    qWarning("Default document not used: %s", e.what());
    return nullptr;
  }
}

} // namespace tsx
