// A library document's symbols added to the supplier database: new IDs become entries without
// components, in page order and inside groups; empty IDs, links and IDs with an entry (in any
// case) are passed over.
#include "bom/database/library_symbol_scan.h"

#include "../../pcb/circuit/symbol_fixture.h"
#include "drawing/groups/group_obj.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace tsx {
namespace {

// The database starts with one entry, "res:4", at index 0 and the document with one empty page, so
// entries added by a scan are found from index 1 on.
class LibrarySymbolScan : public testing::Test, TSymbolTest
{
protected:
  void SetUp() override
  {
    RegisterBoMDatabaseClasses();
    doc.reset(TAfxDocument::CreateNew());
    doc->AddPage(TAfxDocumentPage::CreateNew(TAfxDocumentPage::StaticClass(), nullptr));
    auto known = std::make_unique<TBoMDatabaseItem>();
    known->SymbolId = "res:4";
    AddDatabaseItem(db, std::move(known));
  }
  void TearDown() override
  {
    // The document goes first, so that releases put off while it is destroyed are freed here too.
    doc.reset();
    FreeDeferredReleases();
  }
  static std::unique_ptr<TAfxSymbolObj> Symbol(const std::string& name, const std::string& id)
  {
    auto s = MakeSymbol({0, 0, 100, 100});
    s->Name = name;
    s->SymbolId = id;
    return s;
  }

  std::unique_ptr<TAfxDocument> doc;
  TBoMDatabase db;
};

TEST_F(LibrarySymbolScan, NewSymbolIdsBecomeEntriesAndTheOthersArePassedOver)
{
  TAfxDocumentPage* page = doc->FirstPage();
  doc->AddObjectToPage(page, Symbol("Known resistor", "RES:4"));
  doc->AddObjectToPage(page, Symbol("Linked", "::CAP:1"));
  doc->AddObjectToPage(page, Symbol("No ID", ""));
  // At 60 characters the name is longer than BoMItemNameLength, so the cut shows in the entry.
  const std::string longName(60, 'N');
  doc->AddObjectToPage(page, Symbol(longName, "DIO:1"));
  auto group = std::make_unique<TAfxGroupObj>();
  group->CreateRect({0, 0, 100, 100});
  group->Initialize();
  // The two IDs differ only in case. The first adds an entry and the second must then find it, so
  // the scan has to compare with entries it has just added itself.
  group->AppendChild(Symbol("Transistor", "TR:1"));
  group->AppendChild(Symbol("Same transistor", "tr:1"));
  doc->AddObjectToPage(page, std::move(group));

  // Six symbols are scanned. The known ID, the link, the empty ID and the repeated transistor drop
  // out, which leaves 2 new entries and, with the fixture's own, 3 in the database.
  EXPECT_EQ(AddDocumentSymbolsToDatabase(db, *doc), 2);
  ASSERT_EQ(db.Entries.size(), 3u);
  EXPECT_EQ(db.Entries[1]->SymbolId, "DIO:1");
  EXPECT_EQ(db.Entries[1]->Name, std::string(BoMItemNameLength, 'N')) << "cut to 40";
  EXPECT_EQ(db.Entries[2]->SymbolId, "TR:1") << "the group's symbol, once";
  EXPECT_EQ(db.Entries[2]->Name, "Transistor");
  EXPECT_TRUE(db.Entries[2]->Components.empty());
  EXPECT_EQ(db.Entries[2]->DefaultComponent, 0);

  EXPECT_EQ(AddDocumentSymbolsToDatabase(db, *doc), 0) << "a second scan finds nothing new";
  EXPECT_EQ(ScanResultText(0), "Scan completed. No new symbols were found in the library.");
  EXPECT_EQ(ScanResultText(2),
            "Scan completed. 2 new symbol(s) were found and added to the database.");
}

} // namespace
} // namespace tsx
