#pragma once
// A loaded component library (its header and index; item documents are read on demand) and one
// of its items. A library owns its items; the views that show them (tiles, the library window,
// the Library menu entry) are links that the views clear themselves.
#include "framework/stream/persistent.h"

#include <QPointer>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QImage;

namespace tsx {

class TAfxDocument;
class TAfxLibrary;
class TAfxLibraryControl;
class TAfxLibraryForm;

// The two generations of the file layout, told apart by the format code.
constexpr uint16_t LibraryFormatFirst = 11927;  // old, no symbol-name table
constexpr uint16_t LibraryFormatSecond = 11928; // old, 41-byte symbol names
constexpr uint16_t LibraryFormatNew = 11929;
constexpr uint16_t LibrarySecondCode = 906;
constexpr const char* LibrarySignature = "TESSRXLIB";
// Where the items' slots begin.
constexpr int32_t NewLibraryDataStart = 12288;
constexpr int32_t OldLibraryDataStart = 65536;

// Library categories (and item groups); their names come from the hook.
constexpr int16_t LibraryCategoryCount = 5;
constexpr int16_t AllCategories = -1;
// Text limits of the header and the index.
constexpr size_t MaxLibraryTitle = 40, MaxLibraryAuthor = 40, MaxLibraryDescription = 255;
constexpr size_t MaxItemName = 32, MaxItemDescription = 32, MaxSymbolName = 32;

class TAfxLibraryItem : public TAfxPersistent
{
  TSX_PERSISTENT(TAfxLibraryItem, TAfxPersistent)

public:
  TAfxLibraryItem();
  ~TAfxLibraryItem() override;

  TAfxLibrary* Library = nullptr; // the owner
  int32_t Offset = 0;
  int32_t SlotSize = 0;
  std::string Name;
  std::string Description;
  std::string SymbolName;
  int16_t Group = 0;
  // The tiles showing the item in its library window and in the parts bin; links.
  TAfxLibraryControl* WindowTile = nullptr;
  TAfxLibraryControl* PartsBinTile = nullptr;
  // The parts bin's caches (least recently used goes first).
  std::unique_ptr<QImage> Thumbnail;
  int32_t ThumbnailStamp = 0;
  std::unique_ptr<TAfxDocument> Document;
  int32_t DocumentStamp = 0;

  // The group as drawn: 0 when outside 0..4.
  int16_t ShownGroup() const;
  // Releases the cached document and thumbnail.
  void ReleaseCaches();
};

class TAfxLibrary : public TAfxPersistent
{
  TSX_PERSISTENT(TAfxLibrary, TAfxPersistent)

public:
  // A new-format library with no items: what New Library makes before its header is written.
  TAfxLibrary();
  // Frees the items; tells the library window (when one shows it) that its library is gone.
  ~TAfxLibrary() override;

  bool NewFormat = true;
  std::string FilePath;
  std::vector<std::unique_ptr<TAfxLibraryItem>> Items;
  TAfxLibraryForm* Window = nullptr; // link; the window clears it
  // Its entry on the Library menu; clears itself when the menu goes (before or after the window).
  QPointer<QAction> MenuItem;
  std::string Signature = LibrarySignature;
  uint16_t FormatCode = LibraryFormatNew;
  uint16_t SecondCode = LibrarySecondCode;
  uint16_t Reserved = 0;
  std::string Title;
  std::string Author;
  std::string Description;
  int16_t Category = 0;
  bool Shown = true;
  bool ShownEdited = true; // the value being edited in the options dialog
  bool ShownBefore = true; // the value before the last options change
  int32_t DataEnd = NewLibraryDataStart;

  // The file name without folder and extension, upper-cased (a to z only).
  std::string FileNameKey() const;
  // The file name without folder, as on disk.
  std::string FileName() const;
  int32_t DataStart() const { return NewFormat ? NewLibraryDataStart : OldLibraryDataStart; }
  // -1 when the item is not one of this library's.
  int IndexOf(const TAfxLibraryItem* item) const;
  TAfxLibraryItem* ItemAt(int index) const;
};

} // namespace tsx
