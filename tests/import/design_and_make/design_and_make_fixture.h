#pragma once
// The Design-and-Make import's tests: the shipped part libraries installed from the build's
// program folder, exchange files written by hand into a folder of the test's own, the import run
// with its messages recorded, and the new document walked for what it holds.
#include "exchange_bytes.h"

#include "drawing/drawing_module.h"
#include "drawing/groups/group_obj.h"
#include "drawing/shapes/polygon_obj.h"
#include "drawing/shapes/rectangle_obj.h"
#include "drawing/text/text_obj.h"
#include "framework/app/message_box.h"
#include "framework/app/program_files.h"
#include "framework/document/document.h"
#include "framework/document/document_page.h"
#include "framework/view/document_view.h"
#include "import/design_and_make/design_and_make_import.h"
#include "import/design_and_make/import_part_items.h"
#include "import/exchange/exchange_block_kinds.h"
#include "library/manager/library_manager.h"
#include "pcb/circuit/pin_obj.h"
#include "pcb/circuit/symbol_obj.h"
#include "pcb/circuit/wire_obj.h"
#include "pcb/copper/board_outline.h"
#include "pcb/copper/pcb_pad.h"
#include "pcb/pcb_module.h"
#include "shell/document/tdocument.h"
#include "support/shipped_libraries.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <string>
#include <vector>

namespace tsx {

template <class T> std::vector<T*> Objects(TAfxDocument& doc)
{
  std::vector<T*> out;
  for (auto& o : doc.FirstPage()->Objects)
    if (auto* t = dynamic_cast<T*>(o.get())) out.push_back(t);
  return out;
}
// The texts of the text objects on the page, in page order.
inline std::vector<std::string> Texts(TAfxDocument& doc)
{
  std::vector<std::string> out;
  for (TAfxTextObj* t : Objects<TAfxTextObj>(doc))
    out.push_back(t->Text);
  return out;
}

// The symbol IDs the library item of a block kind holds, in its order.
inline std::vector<std::string> ItemSymbolIds(bool circuit, const std::string& kind)
{
  std::vector<std::string> out;
  int index = 0;
  if (!FindPartLibraryItem(circuit, kind, index)) return out;
  TAfxLibrary* lib = FindLibraryByFileName(PartLibraryName(circuit));
  auto item = ReadLibraryItemDocument(*lib->Items[size_t(index)], "symbol", true);
  if (!item) return out;
  for (auto& o : item->FirstPage()->Objects)
    if (auto* g = dynamic_cast<TAfxCustomGroupObj*>(o.get()))
      for (auto& c : g->Children)
        if (auto* s = dynamic_cast<TAfxSymbolObj*>(c.get())) out.push_back(s->SymbolId);
  return out;
}
// How many wires the circuit item of a block kind holds: the block's own wiring.
inline size_t ItemWireCount(const std::string& kind)
{
  int index = 0;
  if (!FindPartLibraryItem(true, kind, index)) return 0;
  TAfxLibrary* lib = FindLibraryByFileName(PartLibraryName(true));
  auto item = ReadLibraryItemDocument(*lib->Items[size_t(index)], "symbol", true);
  size_t n = 0;
  if (item)
    for (auto& o : item->FirstPage()->Objects)
      if (auto* g = dynamic_cast<TAfxCustomGroupObj*>(o.get()))
        for (auto& c : g->Children)
          n += dynamic_cast<TWireObj*>(c.get()) ? 1 : 0;
  return n;
}
// The import's own wires of the circuit diagram (links, rails, supplies), in the order it drew
// them: they follow the wiring the blocks brought, which comes first on the page.
inline std::vector<TWireObj*> ImportWires(TAfxDocument& doc, const TPlainExchangeFile& f)
{
  size_t blockWires = 0;
  for (const TPlainBlock& b : f.blocks)
    if (b.kind != 0) blockWires += ItemWireCount(ExchangeBlockKindName(b.kind));
  std::vector<TWireObj*> out = Objects<TWireObj>(doc);
  out.erase(out.begin(), out.begin() + long(std::min(blockWires, out.size())));
  return out;
}
// Pin n's offset from the system-block point in the block item (document units).
inline TPoint ItemPinOffset(bool circuit, const std::string& kind, int n)
{
  int index = 0;
  if (!FindPartLibraryItem(circuit, kind, index)) return MissingPinPosition;
  TAfxLibrary* lib = FindLibraryByFileName(PartLibraryName(circuit));
  auto item = ReadLibraryItemDocument(*lib->Items[size_t(index)], "symbol", true);
  for (auto& o : item->FirstPage()->Objects)
    if (auto* g = dynamic_cast<TAfxGroupObj*>(o.get())) {
      const TPoint origin = SymbolPinPositionByKind(*g, pkSystemBlock, 0);
      const TPoint p = SymbolPinPositionByKind(*g, pkPcb, int16_t(n));
      return {p.x - origin.x, p.y - origin.y};
    }
  return MissingPinPosition;
}

class DesignAndMakeFixture : public testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(folder.isValid());
    messages.clear();
    kinds.clear();
    ASSERT_TRUE(LoadShippedLibraries())
        << LibraryFolder() << " is missing: the build writes the libraries beside the programs";
    previousBox_ = SetMessageBoxHandler(
        [this](const std::string& text, TMessageKind kind, TMessageButtons, int32_t, int, int) {
          messages.push_back(text);
          kinds.push_back(kind);
          return int16_t(mrOk);
        });
  }
  void TearDown() override
  {
    SetMessageBoxHandler(previousBox_);
    while (!DocState().DocumentList.empty()) {
      TAfxDocument* doc = DocState().DocumentList.back();
      doc->Modified = false;
      if (!doc->Views.empty())
        doc->Views.front()->Release();
      else
        delete doc;
    }
    ResetLibraryManager();
    FreeDeferredReleases();
    SetProgramFolder("");
  }

  std::string Write(const TPlainExchangeFile& f, const char* name = "design.zqx")
  {
    const std::string path = folder.filePath(name).toStdString();
    EXPECT_TRUE(WriteBytes(path, ScrambledBytes(f)));
    return path;
  }
  bool Exists(const std::string& path) const { return QFile::exists(QString::fromStdString(path)); }
  int Documents() const { return int(DocState().DocumentList.size()); }
  TAfxDocument* Imported() const
  {
    return DocState().DocumentList.empty() ? nullptr : DocState().DocumentList.back();
  }

  QTemporaryDir folder;
  std::vector<std::string> messages;
  std::vector<TMessageKind> kinds;

private:
  TMessageBoxHandler previousBox_;
};

} // namespace tsx
