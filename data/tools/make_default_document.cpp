// Writes the new-document template: a document of the program's own class with one empty page,
// the built-in display settings and the page described by a small INI file, through the
// program's own document writer. Needs no display.
//
//   make_default_document <description.ini> <output file>
#include "framework/document/document.h"
#include "platform/ini_file.h"
#include "shell/document/tdocument.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <memory>
#include <string>

namespace tsx {
namespace {

constexpr int MaxPageUnits = 32767; // a page size is stored in 16 bits

// The description's page, checked so that a mistyped number fails the build instead of
// shipping a template the program refuses or draws wrongly.
bool ReadPage(const TIniFile& ini, TPoint& size, TRect& margins, bool& fitsPrinter)
{
  size = {ini.ReadInteger("Page", "Width", 0), ini.ReadInteger("Page", "Height", 0)};
  margins = {ini.ReadInteger("Page", "MarginLeft", 0), ini.ReadInteger("Page", "MarginTop", 0),
             ini.ReadInteger("Page", "MarginRight", 0), ini.ReadInteger("Page", "MarginBottom", 0)};
  fitsPrinter = ini.ReadBool("Page", "FitsPrinter", true);
  const auto inside = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
  return inside(size.x, 1, MaxPageUnits) && inside(size.y, 1, MaxPageUnits) &&
         inside(margins.left, 0, size.x) && inside(margins.right, 0, size.x - margins.left) &&
         inside(margins.top, 0, size.y) && inside(margins.bottom, 0, size.y - margins.top);
}

int Run(const std::string& source, const std::string& target)
{
  if (!QFileInfo::exists(QString::fromStdString(source))) {
    std::fprintf(stderr, "make_default_document: %s not found\n", source.c_str());
    return 1;
  }
  const TIniFile ini(source);
  TPoint size;
  TRect margins;
  bool fitsPrinter = true;
  if (!ReadPage(ini, size, margins, fitsPrinter)) {
    std::fprintf(stderr,
                 "make_default_document: %s: [Page] needs Width and Height of 1..%d and "
                 "margins inside the page\n",
                 source.c_str(), MaxPageUnits);
    return 1;
  }

  InitDocumentModule();
  RegisterShellDocumentClasses();
  std::unique_ptr<TAfxDocument> doc(TAfxDocument::CreateNew());
  doc->AddPage(TAfxDocumentPage::CreateNew(TAfxDocumentPage::StaticClass(), nullptr));
  doc->SetPageSize(size, margins);
  doc->PageFitsPrinter = fitsPrinter;
  doc->SetSummary(ini.ReadString("Summary", "Title", ""), ini.ReadString("Summary", "Author", ""),
                  ini.ReadString("Summary", "Comments", ""));
  int result = 0;
  try {
    doc->SaveToFile(target, "", false, 0, false);
  } catch (const std::exception&) {
    std::fprintf(stderr, "make_default_document: cannot write %s\n", target.c_str());
    result = 1;
  }
  doc.reset();
  FreeDeferredReleases();
  return result;
}

} // namespace
} // namespace tsx

int main(int argc, char** argv)
{
  QCoreApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_default_document <description.ini> <output file>\n");
    return 2;
  }
  return tsx::Run(argv[1], argv[2]);
}
