#pragma once
// What the conversion benchmarks share: the shipped libraries beside the program installed as the
// program installs them, messages other than the expected closing one printed, the progress
// panel's pause skipped, and the layouts each run made closed again.
#include "drawing/drawing_module.h"
#include "framework/app/message_box.h"
#include "framework/app/program_files.h"
#include "framework/document/document.h"
#include "library/manager/library_manager.h"
#include "pcb/conversion/conversion_progress.h"
#include "pcb/pcb_module.h"
#include "router/router_module.h"
#include "shell/document/tdocument.h"

#include <QCoreApplication>

#include <cstdio>
#include <string>
#include <vector>

namespace tsx {

// False when no library lies beside the program.
inline bool InstallShippedLibraries(const std::string& closingMessage)
{
  InitDocumentModule();
  RegisterShellDocumentClasses();
  InitDrawingModule();
  InitPcbModule();
  InitRouterModule();
  ResetLibraryManager();
  SetProgramFolder(QCoreApplication::applicationDirPath().toStdString());
  LoadAllLibraries();
  BuildListedLibraries();
  SetMessageBoxHandler(
      [closingMessage](const std::string& text, TMessageKind, TMessageButtons, int32_t, int, int) {
        if (text != closingMessage) std::fprintf(stderr, "%s\n", text.c_str());
        return int16_t(mrCancel);
      });
  SetConversionPause([](int) {});
  return !LibraryState().ListedLibraries.empty();
}

// Every open document but `kept` (nil: all of them).
inline void CloseDocumentsExcept(const TAfxDocument* kept)
{
  std::vector<TAfxDocument*> docs = DocState().DocumentList;
  for (TAfxDocument* doc : docs) {
    if (doc == kept) continue;
    if (!doc->Views.empty())
      doc->Views.front()->Release();
    else
      delete doc;
  }
  FreeDeferredReleases();
}

} // namespace tsx
