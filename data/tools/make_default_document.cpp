// Writes a document of the program's own class described by a small INI file, through the
// program's own document writer: the new-document template (an empty page with the built-in
// display settings), the sample board and the templates that ship. Needs no display.
//
//   make_default_document <description.ini> <output file>
//
// Besides [Page] and [Summary], sections [Object1], [Object2], ... in order each describe one
// object by its Kind and its points in document units (1/36 mm):
//   Kind=Board     Rect=left,top,right,bottom
//   Kind=Pad|Via   At=x,y
//   Kind=Track|Net|Line|Rectangle|Ellipse   From=x,y  To=x,y
//   Kind=Text      Rect=left,top,right,bottom  Text=...
// and optionally Layer=0..17 where the object does not go on its kind's own layer. An optional
// [Settings] section changes the built-in display settings: ActiveLayer=0..17 and
// HiddenLayers=n,n,... (layers shown by default that the document hides).
#include "drawing/drawing_module.h"
#include "drawing/shapes/line_obj.h"
#include "drawing/shapes/rectangle_obj.h"
#include "drawing/text/text_obj.h"
#include "framework/document/document.h"
#include "pcb/copper/board_outline.h"
#include "pcb/copper/net_obj.h"
#include "pcb/copper/pcb_pad.h"
#include "pcb/copper/pcb_via.h"
#include "pcb/copper/track_obj.h"
#include "pcb/pcb_module.h"
#include "platform/ini_file.h"
#include "shell/document/tdocument.h"

#include <QGuiApplication>
#include <QFileInfo>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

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

// The numbers of a key such as "12,34", each of 0..max.
bool ReadNumberList(const TIniFile& ini, const std::string& section, const std::string& key,
                    int max, std::vector<int>& out)
{
  out.clear();
  std::stringstream text(ini.ReadString(section, key, ""));
  std::string part;
  while (std::getline(text, part, ',')) {
    try {
      size_t used = 0;
      const int v = std::stoi(part, &used);
      if (used != part.size() || v < 0 || v > max) return false;
      out.push_back(v);
    } catch (const std::exception&) {
      return false;
    }
  }
  return true;
}

// The numbers of a key such as "12,34": exactly count of them, each inside the page's range.
bool ReadNumbers(const TIniFile& ini, const std::string& section, const std::string& key,
                 size_t count, std::vector<int>& out)
{
  return ReadNumberList(ini, section, key, MaxPageUnits, out) && out.size() == count;
}

// The [Settings] section on the document's display settings; false for a value out of range.
bool ApplySettings(const TIniFile& ini, TDocument& doc)
{
  const int active = ini.ReadInteger("Settings", "ActiveLayer", doc.Settings.ActiveLayer);
  std::vector<int> hidden;
  if (active < 0 || active >= LayerCount ||
      !ReadNumberList(ini, "Settings", "HiddenLayers", LayerCount - 1, hidden))
    return false;
  doc.Settings.ActiveLayer = int16_t(active);
  for (int layer : hidden)
    doc.Settings.LayerVisible[size_t(layer)] = 0;
  return true;
}

// One described object, made as the program's own commands make it; nil for a description the
// tool does not understand.
std::unique_ptr<TAfxDocumentObj> MakeObject(const TIniFile& ini, const std::string& section)
{
  const std::string kind = ini.ReadString(section, "Kind", "");
  std::vector<int> a, b;
  if (kind == "Board" && ReadNumbers(ini, section, "Rect", 4, a))
    return CreateVazarAdiro(NormalizeRect(TRect{a[0], a[1], a[2], a[3]}));
  if ((kind == "Pad" || kind == "Via") && ReadNumbers(ini, section, "At", 2, a)) {
    std::unique_ptr<TPCBPadObj> pad =
        kind == "Pad" ? std::make_unique<TPCBPadObj>() : std::make_unique<TViaObj>();
    pad->CreatePadAt({a[0], a[1]});
    return pad;
  }
  if (kind == "Text" && ReadNumbers(ini, section, "Rect", 4, a)) {
    auto text = std::make_unique<TAfxTextObj>();
    text->CreateText(NormalizeRect(TRect{a[0], a[1], a[2], a[3]}),
                     ini.ReadString(section, "Text", ""));
    text->UpdateBounds();
    return text;
  }
  if (!ReadNumbers(ini, section, "From", 2, a) || !ReadNumbers(ini, section, "To", 2, b))
    return nullptr;
  const TPoint from{a[0], a[1]}, to{b[0], b[1]};
  if (kind == "Track") {
    auto track = CreateTrackBetween(from, to);
    track->RecalcBounds(nullptr, true, 0);
    return track;
  }
  if (kind == "Net") return CreateNetBetween(from, to);
  if (kind == "Line") {
    auto line = std::make_unique<TAfxLineObj>();
    line->CreateLine(from, to);
    return line;
  }
  if (kind == "Rectangle") {
    auto shape = std::make_unique<TAfxRectangleObj>();
    shape->CreateRectangle(from, to);
    return shape;
  }
  if (kind == "Ellipse") {
    auto shape = std::make_unique<TAfxEllipseObj>();
    shape->CreateEllipse(from, to);
    return shape;
  }
  return nullptr;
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
  InitDrawingModule();
  InitPcbModule();
  std::unique_ptr<TAfxDocument> doc(TAfxDocument::CreateNew());
  doc->AddPage(TAfxDocumentPage::CreateNew(TAfxDocumentPage::StaticClass(), nullptr));
  doc->SetPageSize(size, margins);
  for (int i = 1; ini.SectionExists("Object" + std::to_string(i)); ++i) {
    const std::string section = "Object" + std::to_string(i);
    std::unique_ptr<TAfxDocumentObj> object = MakeObject(ini, section);
    if (!object) {
      std::fprintf(stderr, "make_default_document: %s: [%s] is not an object this tool makes\n",
                   source.c_str(), section.c_str());
      return 1;
    }
    const int layer = ini.ReadInteger(section, "Layer", -1);
    if (layer >= LayerCount) {
      std::fprintf(stderr, "make_default_document: %s: [%s] Layer must be 0..%d\n",
                   source.c_str(), section.c_str(), LayerCount - 1);
      return 1;
    }
    if (layer >= 0) object->Layer = int16_t(layer);
    doc->AddObjectToPage(doc->FirstPage(), std::move(object));
  }
  auto* document = dynamic_cast<TDocument*>(doc.get());
  if (!document || !ApplySettings(ini, *document)) {
    std::fprintf(stderr, "make_default_document: %s: [Settings] needs layers of 0..%d\n",
                 source.c_str(), LayerCount - 1);
    return 1;
  }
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
  // Texts measure themselves with the font files: a GUI application, on no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_default_document <description.ini> <output file>\n");
    return 2;
  }
  return tsx::Run(argv[1], argv[2]);
}
