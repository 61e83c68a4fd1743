#pragma once
// Libraries of the tests' own for the parts bin: each item's document holds boxes and a link
// object that points at the first box, so a placed item shows whether its links came with it.
// The libraries are installed in the library manager and listed; everything is freed after.
#include "framework/document/document.h"
#include "framework/document/document_page.h"
#include "framework/document/test_objects.h"
#include "library/library_test_files.h"
#include "library/manager/library_manager.h"
#include "library/parts_bin/item_caches.h"
#include "library/parts_bin/parts_bin.h"
#include "library/parts_bin/parts_bin_display.h"

#include <string>
#include <vector>

namespace tsx {

struct TTestItem
{
  std::string name;
  std::string description;
  std::vector<TRect> boxes; // an item without boxes has an empty page
};

class PartsBinFixture : public LibraryFolderFixture
{
protected:
  void SetUp() override
  {
    LibraryFolderFixture::SetUp();
    RegisterTestClasses();
    ResetLibraryManager();
    ResetPartsBin();
    InstallPartsBinServices();
    ItemCacheState() = TItemCacheState{};
  }
  void TearDown() override
  {
    InstallPartsBinDisplay(nullptr);
    ResetPartsBin();
    ResetLibraryManager();
    ItemCacheState() = TItemCacheState{};
  }

  // The record of an item's document, as the document writer stores it.
  std::vector<uint8_t> ItemRecord(const TTestItem& wanted)
  {
    TDocFixture f;
    TAfxDocumentObj* first = nullptr;
    for (const TRect& r : wanted.boxes) {
      TAfxDocumentObj* box = f.Add<TTestBoxObj>(r, 14);
      if (!first) first = box;
    }
    if (first) {
      auto* link = f.Add<TTestLinkObj>(OffsetRect(first->Bounds, 0, 100), 14);
      link->Target = first;
    }
    const std::string path = PathOf("record-" + std::to_string(records_++) + ".zqz");
    f.doc->SaveToFile(path, "", false, 0, false);
    return FileBytes(path);
  }

  // A library file with the items, installed and listed.
  TAfxLibrary& AddLibrary(const std::string& file, const std::string& title, int16_t category,
                          const std::vector<TTestItem>& items)
  {
    std::unique_ptr<TAfxLibrary> lib = NewLibrary(file, title);
    lib->Category = category;
    for (const TTestItem& wanted : items) {
      TAfxLibraryItem& item = AppendLibraryRecord(*lib, ItemRecord(wanted), "");
      item.Name = wanted.name;
      item.Description = wanted.description;
    }
    WriteLibraryHeader(*lib, false);
    TAfxLibrary& added = *lib;
    LibraryState().AllLibraries.push_back(std::move(lib));
    BuildListedLibraries();
    return added;
  }

  // Items named "<prefix>1" .. "<prefix>n", each a box of its own size.
  static std::vector<TTestItem> Items(const std::string& prefix, int n)
  {
    std::vector<TTestItem> items;
    for (int i = 1; i <= n; ++i)
      items.push_back({prefix + std::to_string(i), "", {{0, 0, 100 * i, 50}}});
    return items;
  }

private:
  int records_ = 0;
};

} // namespace tsx
