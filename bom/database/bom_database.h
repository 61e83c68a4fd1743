#pragma once
// The component supplier database: entries that tie a symbol ID to the components that can be
// bought for it, each with supplier, stock code, unit cost and notes. An entry owns its
// components and the database owns its entries; all three are stored with the object stream.
#include "framework/stream/persistent.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tsx {

constexpr uint16_t BoMDatabaseClassId = 199, BoMDatabaseItemClassId = 198,
                   BoMDatabaseComponentClassId = 197;
// What the file's database record begins with; a file with any other pair is refused.
constexpr uint32_t BoMDatabaseMagic = 0x01292CD8;
constexpr uint16_t BoMDatabaseVersion = 1;
// Field limits in characters (bytes of Windows-1252).
constexpr size_t BoMDatabaseTitleLength = 80, BoMItemNameLength = 40, BoMSymbolIdLength = 32,
                 BoMSupplierLength = 20, BoMStockCodeLength = 20, BoMNotesLength = 40;
// A symbol ID that begins with this refers to the entry of the symbol's PCB counterpart.
constexpr const char* SymbolIdLinkPrefix = "::";

class TBoMDatabaseComponent : public TAfxPersistent
{
  TSX_PERSISTENT(TBoMDatabaseComponent, TAfxPersistent)
public:
  TBoMDatabaseComponent() = default;
  void Load(TStream& s) override;
  void Store(TStream& s) override;

  std::string Supplier;  // at most 20
  std::string StockCode; // at most 20
  int32_t UnitCost = 0;  // hundredths of the currency unit
  std::string Notes;     // at most 40
};

class TBoMDatabaseItem : public TAfxPersistent
{
  TSX_PERSISTENT(TBoMDatabaseItem, TAfxPersistent)
public:
  TBoMDatabaseItem() = default;
  void Load(TStream& s) override;
  void Store(TStream& s) override;

  std::string Name;     // at most 40
  std::string SymbolId; // at most 32
  int16_t DefaultComponent = 0;
  std::vector<std::unique_ptr<TBoMDatabaseComponent>> Components;
};

class TBoMDatabase : public TAfxPersistent
{
  TSX_PERSISTENT(TBoMDatabase, TAfxPersistent)
public:
  TBoMDatabase() = default;
  void Load(TStream& s) override;
  void Store(TStream& s) override;

  std::string Title; // at most 80; only a loaded file gives one
  std::vector<std::unique_ptr<TBoMDatabaseItem>> Entries;
};

// The upper-case supplier, ":" and the upper-case stock code: what a symbol stores as its choice.
std::string ComponentKey(const TBoMDatabaseComponent& component);
// Supplier, one blank, stock code.
std::string ComponentDisplayText(const TBoMDatabaseComponent& component);
// The ID without its linking prefix.
std::string DropSymbolIdLink(const std::string& symbolId);

// The first entry whose symbol ID equals the given one without regard to case, the linking
// prefix dropped first; nil when there is none.
TBoMDatabaseItem* FindDatabaseItem(const TBoMDatabase& db, const std::string& symbolId);
bool DatabaseItemExists(const TBoMDatabase& db, const std::string& symbolId);
// True when the IDs are equal without regard to case, else only when no entry has newId.
bool IsSymbolIDAvailable(const TBoMDatabase& db, const std::string& newId,
                         const std::string& oldId);
// The first component whose key equals key exactly (keys are upper case); nil when none.
TBoMDatabaseComponent* FindComponentByKey(const TBoMDatabaseItem& item, const std::string& key);

TBoMDatabaseItem& AddDatabaseItem(TBoMDatabase& db, std::unique_ptr<TBoMDatabaseItem> item);
void RemoveDatabaseItem(TBoMDatabase& db, const TBoMDatabaseItem* item);
TBoMDatabaseComponent& AddDatabaseComponent(TBoMDatabaseItem& item,
                                            std::unique_ptr<TBoMDatabaseComponent> component);
// Keeps the default on the same component when one before it goes.
void RemoveDatabaseComponent(TBoMDatabaseItem& item, const TBoMDatabaseComponent* component);
void CopyDatabaseComponent(const TBoMDatabaseComponent& source, TBoMDatabaseComponent& target);
// The target's components are replaced by fresh copies of the source's.
void CopyDatabaseItem(const TBoMDatabaseItem& source, TBoMDatabaseItem& target);

// Registers the three stream classes; later calls do nothing.
void RegisterBoMDatabaseClasses();

} // namespace tsx
