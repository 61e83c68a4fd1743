#pragma once
// The program's document classes and drawing modules, and the component libraries the build lays
// out beside the running test or benchmark program, loaded as the program loads them at start-up.
#include "drawing/drawing_module.h"
#include "framework/app/program_files.h"
#include "framework/document/document.h"
#include "library/manager/library_manager.h"
#include "pcb/pcb_module.h"
#include "router/router_module.h"
#include "shell/document/tdocument.h"

#include <QCoreApplication>

namespace tsx {

// False when no library lies beside the program.
inline bool LoadShippedLibraries()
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
  return !LibraryState().ListedLibraries.empty();
}

} // namespace tsx
