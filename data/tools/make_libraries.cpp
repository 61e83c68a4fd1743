// Writes the component libraries that ship with the program from their readable sources, through
// the program's own objects, document writer and library writer. Needs no display.
//
//   make_libraries <source folder> <LIBRARY folder>
//
// Every "*.txt" of the source folder is read (see data/library/libraries.txt for the statements);
// a source the tool cannot use stops it with the file, line and reason, before any library is
// touched.
#include "data/tools/library_builder.h"
#include "drawing/drawing_module.h"
#include "framework/document/document.h"
#include "pcb/pcb_module.h"
#include "shell/document/tdocument.h"

#include <QGuiApplication>

#include <cstdio>
#include <exception>

namespace tsx {
namespace {

int Run(const std::string& sources, const std::string& folder)
{
  InitDocumentModule();
  RegisterShellDocumentClasses();
  InitDrawingModule();
  InitPcbModule();
  int result = 0;
  try {
    const TLibrarySet set = ReadLibrarySources(sources);
    const int items = WriteLibraries(set, folder);
    std::printf("make_libraries: %zu libraries, %d items\n", set.Libraries.size(), items);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_libraries: %s\n", e.what());
    result = 1;
  }
  FreeDeferredReleases();
  return result;
}

} // namespace
} // namespace tsx

int main(int argc, char** argv)
{
  // Texts measure themselves with the font files: a GUI application, on no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_libraries <source folder> <LIBRARY folder>\n");
    return 2;
  }
  return tsx::Run(argv[1], argv[2]);
}
