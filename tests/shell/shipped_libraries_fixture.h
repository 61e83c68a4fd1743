#pragma once
// The libraries the build lays out beside the programs, opened as the program opens them, and
// their items' documents as the program loads them (kept until the test ends).
#include "drawing/drawing_module.h"
#include "drawing/groups/group_obj.h"
#include "framework/app/program_files.h"
#include "framework/document/document.h"
#include "framework/document/document_page.h"
#include "library/manager/library_manager.h"
#include "pcb/circuit/pin_obj.h"
#include "pcb/circuit/symbol_obj.h"
#include "pcb/pcb_module.h"
#include "shell/document/tdocument.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>

#include <memory>
#include <set>
#include <vector>

namespace tsx {

class ShippedLibrariesFixture : public testing::Test
{
protected:
  void SetUp() override
  {
    InitDocumentModule();
    RegisterShellDocumentClasses();
    InitDrawingModule();
    InitPcbModule();
    ResetLibraryManager();
    SetProgramFolder(QCoreApplication::applicationDirPath().toStdString());
    const QDir folder(QString::fromStdString(LibraryFolder()));
    ASSERT_TRUE(folder.exists())
        << LibraryFolder() << " is missing: the build writes the libraries beside the programs";
    for (const QString& name : folder.entryList({"*.LIB"}, QDir::Files, QDir::Name))
      ASSERT_NE(OpenLibraryFile(folder.filePath(name).toStdString(), false), nullptr)
          << name.toStdString();
    BuildListedLibraries();
  }
  void TearDown() override
  {
    documents.clear();
    ResetLibraryManager();
    FreeDeferredReleases();
    SetProgramFolder("");
  }

  // The item's document as the program loads it; kept until the test ends.
  TAfxDocument* Load(const TAfxLibraryItem& item)
  {
    auto doc = ReadLibraryItemDocument(item, "symbol", true);
    if (!doc) return nullptr;
    documents.push_back(std::move(doc));
    return documents.back().get();
  }
  // The first object of the item's page, as the class looked for; nil otherwise.
  template <class T> T* FirstObject(const TAfxLibraryItem& item)
  {
    TAfxDocument* doc = Load(item);
    if (!doc || !doc->FirstPage() || doc->FirstPage()->Objects.empty()) return nullptr;
    return dynamic_cast<T*>(doc->FirstPage()->Objects.front().get());
  }
  std::vector<TAfxSymbolObj*> Symbols(const TAfxLibraryItem& item)
  {
    std::vector<TAfxSymbolObj*> out;
    if (TAfxDocument* doc = Load(item))
      for (auto& o : doc->FirstPage()->Objects)
        if (auto* s = dynamic_cast<TAfxSymbolObj*>(o.get())) out.push_back(s);
    return out;
  }
  static std::set<int> PinNumbers(const TAfxCustomGroupObj& group, bool circuit)
  {
    std::set<int> out;
    for (auto& c : group.Children)
      if (auto* pin = dynamic_cast<TPinObj*>(c.get()))
        if (circuit ? pin->IsCircuitPin() : pin->PinKind == pkPcb) out.insert(pin->PinNumber);
    return out;
  }

  std::vector<std::unique_ptr<TAfxDocument>> documents;
};

} // namespace tsx
