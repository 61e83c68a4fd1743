/*
 * Keeps the supplier database as a tree: the database owns items, each item owns its components,
 * and the same three levels are saved to and loaded from a stream. Each Load reads its fields in
 * exactly the order Store writes them, so the two must change together. Lookups ignore case and
 * accept a symbol id with or without its link prefix. The editing functions work on the owned
 * lists directly, and an item's DefaultComponent is an index into its list that removal has to
 * keep in step.
 */
#include "bom/database/bom_database.h"

#include "framework/stream/stream_primitives.h"
#include "platform/ascii_case.h"

#include <algorithm>

namespace tsx {

namespace {

// Shortens a text to the limit that Load passes for the same field; a text that already fits is
// returned whole.
std::string Cut(const std::string& text, size_t length)
{
  return text.size() > length ? text.substr(0, length) : text;
}

// A list count: a negative 16-bit count reads as none.
int ReadListCount(TStream& s)
{
  const int16_t count = int16_t(ReadStreamWord(s));
  return count > 0 ? count : 0;
}

template <class T, class List> void ReadOwnedList(TStream& s, List& list)
{
  const int count = ReadListCount(s);
  for (int i = 0; i < count; ++i) {
    // An entry or component that reads as nil would leave a hole in the list.
    if (!ReadStreamObjectInto<T>(s, list, true)) throw EAfxFileLoadFailed();
  }
}

// Entries beyond the first 32767 are left out of the stream, and the count written is the capped
// one, so it matches the objects that follow.
template <class List> void WriteOwnedList(TStream& s, const List& list)
{
  // The dialogs keep lists far shorter; a count past 16 signed bits would read back as none.
  const size_t count = std::min<size_t>(list.size(), 0x7FFF);
  WriteStreamWord(s, uint16_t(count));
  for (size_t i = 0; i < count; ++i)
    WriteStreamObjectCopy(s, list[i].get());
}

} // namespace

void TBoMDatabaseComponent::Load(TStream& s)
{
  TAfxPersistent::Load(s);
  Supplier = ReadCompactString(s, BoMSupplierLength);
  StockCode = ReadCompactString(s, BoMStockCodeLength);
  UnitCost = ReadStreamCost(s);
  Notes = ReadCompactString(s, BoMNotesLength);
}

void TBoMDatabaseComponent::Store(TStream& s)
{
  TAfxPersistent::Store(s);
  WriteCompactString(s, Cut(Supplier, BoMSupplierLength));
  WriteCompactString(s, Cut(StockCode, BoMStockCodeLength));
  WriteStreamCost(s, UnitCost);
  WriteCompactString(s, Cut(Notes, BoMNotesLength));
}

void TBoMDatabaseItem::Load(TStream& s)
{
  TAfxPersistent::Load(s);
  SymbolId = ReadCompactString(s, BoMSymbolIdLength);
  Name = ReadCompactString(s, BoMItemNameLength);
  // The cast restores the sign: an index of -1 is stored as 65535 and comes back as -1.
  DefaultComponent = int16_t(ReadStreamWord(s));
  ReadOwnedList<TBoMDatabaseComponent>(s, Components);
}

void TBoMDatabaseItem::Store(TStream& s)
{
  TAfxPersistent::Store(s);
  WriteCompactString(s, Cut(SymbolId, BoMSymbolIdLength));
  WriteCompactString(s, Cut(Name, BoMItemNameLength));
  WriteStreamWord(s, uint16_t(DefaultComponent));
  WriteOwnedList(s, Components);
}

void TBoMDatabase::Load(TStream& s)
{
  TAfxPersistent::Load(s);
  // The magic number and version are checked before anything else is read, and the version must
  // match exactly, so an older or newer one is refused too.
  if (uint32_t(ReadStreamLong(s)) != BoMDatabaseMagic) throw EAfxFileLoadFailed();
  if (ReadStreamWord(s) != BoMDatabaseVersion) throw EAfxFileLoadFailed();
  Title = ReadCompactString(s, BoMDatabaseTitleLength);
  ReadOwnedList<TBoMDatabaseItem>(s, Entries);
}

void TBoMDatabase::Store(TStream& s)
{
  TAfxPersistent::Store(s);
  WriteStreamLong(s, int32_t(BoMDatabaseMagic));
  WriteStreamWord(s, BoMDatabaseVersion);
  WriteCompactString(s, Cut(Title, BoMDatabaseTitleLength));
  WriteOwnedList(s, Entries);
}

// Both halves are upper-cased, so "abc" with "x1" gives "ABC:X1" and spellings that differ only in
// case share a key.
std::string ComponentKey(const TBoMDatabaseComponent& component)
{
  return UpperCaseKey(component.Supplier) + ":" + UpperCaseKey(component.StockCode);
}

std::string ComponentDisplayText(const TBoMDatabaseComponent& component)
{
  return component.Supplier + " " + component.StockCode;
}

// Removes one prefix at the very start, matched with case; any other id comes back unchanged.
std::string DropSymbolIdLink(const std::string& symbolId)
{
  const std::string prefix = SymbolIdLinkPrefix;
  return symbolId.rfind(prefix, 0) == 0 ? symbolId.substr(prefix.size()) : symbolId;
}

// The prefix is dropped from the id sought but not from the stored ones. The first match wins, and
// the pointer stays owned by the database.
TBoMDatabaseItem* FindDatabaseItem(const TBoMDatabase& db, const std::string& symbolId)
{
  const std::string id = DropSymbolIdLink(symbolId);
  for (const auto& entry : db.Entries)
    if (CompareIgnoringCase(entry->SymbolId, id) == 0) return entry.get();
  return nullptr;
}

bool DatabaseItemExists(const TBoMDatabase& db, const std::string& symbolId)
{
  return FindDatabaseItem(db, symbolId) != nullptr;
}

bool IsSymbolIDAvailable(const TBoMDatabase& db, const std::string& newId, const std::string& oldId)
{
  // An item may keep its own id, even with changed case; without this test it would be found in
  // the database and block itself.
  if (CompareIgnoringCase(newId, oldId) == 0) return true;
  return !DatabaseItemExists(db, newId);
}

// The comparison is exact, so the key must come from ComponentKey or already be in its upper-case
// form.
TBoMDatabaseComponent* FindComponentByKey(const TBoMDatabaseItem& item, const std::string& key)
{
  for (const auto& c : item.Components)
    if (ComponentKey(*c) == key) return c.get();
  return nullptr;
}

// Does not look for a duplicate id; IsSymbolIDAvailable answers that beforehand. The reference
// stays valid while the list grows, because the list holds pointers to the items.
TBoMDatabaseItem& AddDatabaseItem(TBoMDatabase& db, std::unique_ptr<TBoMDatabaseItem> item)
{
  db.Entries.push_back(std::move(item));
  return *db.Entries.back();
}

// Destroys the item, so pointers to it or its components end here; a pointer not in the list
// removes nothing.
void RemoveDatabaseItem(TBoMDatabase& db, const TBoMDatabaseItem* item)
{
  std::erase_if(db.Entries, [item](const auto& e) { return e.get() == item; });
}

TBoMDatabaseComponent& AddDatabaseComponent(TBoMDatabaseItem& item,
                                            std::unique_ptr<TBoMDatabaseComponent> component)
{
  item.Components.push_back(std::move(component));
  return *item.Components.back();
}

void RemoveDatabaseComponent(TBoMDatabaseItem& item, const TBoMDatabaseComponent* component)
{
  const auto it = std::find_if(item.Components.begin(), item.Components.end(),
                               [component](const auto& c) { return c.get() == component; });
  if (it == item.Components.end()) return;
  const auto index = int(it - item.Components.begin());
  item.Components.erase(it);
  // Entries after the removed one move down by one. With default 2, removing index 0 makes it 1,
  // still the same component; removing index 3 leaves it at 2.
  if (index < item.DefaultComponent) --item.DefaultComponent;
}

void CopyDatabaseComponent(const TBoMDatabaseComponent& source, TBoMDatabaseComponent& target)
{
  target.Supplier = source.Supplier;
  target.StockCode = source.StockCode;
  target.UnitCost = source.UnitCost;
  target.Notes = source.Notes;
}

void CopyDatabaseItem(const TBoMDatabaseItem& source, TBoMDatabaseItem& target)
{
  // Copying an item onto itself would otherwise clear the very list that is about to be read.
  if (&source == &target) return;
  target.SymbolId = source.SymbolId;
  target.Name = source.Name;
  target.DefaultComponent = source.DefaultComponent;
  target.Components.clear();
  for (const auto& c : source.Components) {
    // Each component is duplicated, so later edits to one item leave the other alone.
    auto copy = std::make_unique<TBoMDatabaseComponent>();
    CopyDatabaseComponent(*c, *copy);
    target.Components.push_back(std::move(copy));
  }
}

void RegisterBoMDatabaseClasses()
{
  // The static initialiser runs once, so repeated calls do not register the classes again.
  static const bool registered = [] {
    RegisterStreamClass(BoMDatabaseClassId, TBoMDatabase::StaticClass());
    RegisterStreamClass(BoMDatabaseItemClassId, TBoMDatabaseItem::StaticClass());
    RegisterStreamClass(BoMDatabaseComponentClassId, TBoMDatabaseComponent::StaticClass());
    return true;
  }();
  (void)registered;
}

} // namespace tsx
