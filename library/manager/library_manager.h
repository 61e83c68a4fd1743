#pragma once
// The library manager: every component library of the installation (header and index in
// memory), the listed ones by category, the look-ups other parts use (by file name, by symbol
// ID), and every change to library files. Changing commands report their own failures and stop;
// none raises to its caller. A library file is only ever replaced whole, once the new one is
// complete, and a damaged one is refused and left alone.
#include "library/manager/afx_library.h"
#include "library/manager/library_views.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tsx {

class TAfxDocument;
class TIniFile;

constexpr int MaxLibraries = 128;
constexpr int MaxLibraryItems = 100;
// Help contexts of the manager's questions and reports.
constexpr int32_t LibraryLockedHelp = 1509;
constexpr int32_t InstallLibraryHelp = 1602;
constexpr int32_t AddToLibraryHelp = 1604;
constexpr int32_t ExportLibraryHelp = 1610;
constexpr int32_t DeleteLibraryHelp = 1611;
constexpr int32_t UpdateItemHelp = 1618;

// Tile styles of the parts bin ([Library] IconStyle).
enum TLibraryIconStyle : int { isTextOnly = 0, isGroupIcon = 1, isThumbnail = 2 };

struct TLibraryManagerState
{
  // Every loaded library in load order (owned); re-sorted by title where a dialog lists them.
  std::vector<std::unique_ptr<TAfxLibrary>> AllLibraries;
  // The shown libraries sorted by title ignoring case, and those of each category in that order.
  std::vector<TAfxLibrary*> ListedLibraries;
  std::array<std::vector<TAfxLibrary*>, LibraryCategoryCount> CategoryLists;
  // The parts bin's: the current library (or nil), category (AllCategories or 0..4) and the
  // selected item (or nil).
  TAfxLibrary* CurrentLibrary = nullptr;
  int16_t CurrentCategory = AllCategories;
  TAfxLibraryItem* SelectedItem = nullptr;
  bool LockUpdate = false;
  int IconStyle = isTextOnly;
  // The library options are being applied (the parts bin does not offer to open meanwhile).
  bool ApplyingOptions = false;
};

TLibraryManagerState& LibraryState();
// Frees every library and resets the state to the start-up values (tests start from it too).
void ResetLibraryManager();

// The order in which libraries are listed by category: General, Circuit Diagram, PCB Layout,
// System Block, Clip Art.
constexpr std::array<int16_t, LibraryCategoryCount> CategoryListOrder{0, 2, 1, 3, 4};

// ---- Where libraries live ----------------------------------------------------------------------

// The folder LIBRARY in the program folder (found without regard to case).
std::string LibraryFolder();
// The library folder, the name and ".LIB"; never shortened.
std::string LibraryFilePath(const std::string& name);

// ---- Start-up and lists ------------------------------------------------------------------------

// Reads every *.LIB (any case) of the library folder. A file that is not a library or is damaged
// is offered for removal; one that cannot be read now (busy, no permission) is reported with its
// reason and left alone.
void LoadAllLibraries();
// Reads and adds one library file; answers the library, or nil after the report. Exposed for
// install and tests.
TAfxLibrary* OpenLibraryFile(const std::string& path, bool offerRemoval);
void BuildListedLibraries();
void RefreshLibraryTitles();
// Shows "The library is locked..." and answers true when locked.
bool IsLibraryLocked();
void SetLibraryLock(bool on);
bool HasListedLibraries();
bool CanAddToLibrary();
// The listed libraries of a category (AllCategories: all listed ones).
const std::vector<TAfxLibrary*>& LibrariesOfCategory(int16_t category);

// ---- Look-ups ----------------------------------------------------------------------------------

// The first item of the listed libraries (in list order, items in index order) whose symbol name
// equals the symbol without regard to case. On success gives the library's file name (no folder,
// no extension, upper case, cut to maxLength) and the item's index.
bool FindLibraryItemBySymbol(const std::string& symbol, std::string& libraryName, int maxLength,
                             int& itemIndex);
// The same search, answering the item (nil when none).
TAfxLibraryItem* FindLibraryItemBySymbolId(const std::string& symbol);
// By file name (folder and extension ignored, without regard to case): listed libraries only,
// and all libraries.
TAfxLibrary* FindListedLibraryByFileName(const std::string& name);
TAfxLibrary* FindLibraryByFileName(const std::string& name);

// Reads the item's document from its library file through the framework's document loader.
// Silent: no message on failure. Answers nil on failure; the caller owns the document.
std::unique_ptr<TAfxDocument> ReadLibraryItemDocument(const TAfxLibraryItem& item,
                                                      const std::string& caption, bool silent);
// The symbol name of an item made from the document: the symbol ID of its first component
// symbol, cut to 32 characters; empty without one.
std::string DocumentSymbolName(TAfxDocument& document);

// ---- Commands ----------------------------------------------------------------------------------

void NewLibraryCommand();
void InstallLibraryCommand();
// Answers true when the library is gone (its object freed).
bool DeleteLibrary(TAfxLibrary* library, bool quiet);
void ExportLibrary(TAfxLibrary* library);
void EditLibraryProperties(TAfxLibrary* library);

void AddCircuitToLibraryCommand(TAfxLibrary* target);
void AddItemToLibrary(TAfxDocument* document, TAfxLibraryItem* insertBefore, TAfxLibrary* library);
void CopyLibraryItemCommand();
void CopyItemToLibrary(TAfxDocument* document, TAfxLibraryItem* insertBefore, TAfxLibrary* library);
// Rewrites the item from the document; true when it was rewritten.
bool UpdateLibraryItem(TAfxDocument* document, TAfxLibraryItem* item, bool ask);
// Answers true when the item was deleted; the item object is then freed (do not use it again).
bool DeleteLibraryItem(TAfxLibraryItem* item);
void EditItemProperties(TAfxLibraryItem* item);
void EditSelectedItemPads(TAfxLibraryItem* item);

void ConvertLibraryToNewFormat(TAfxLibrary* library);
void ConvertAllLibrariesCommand();
void RefreshAllLibraryItemsCommand();

// Changes the shown flags of the libraries whose flag was edited (options dialog): headers of
// the changed ones are rewritten. Answers false when a rewrite failed (reported).
bool RewriteChangedLibraryHeaders();

// ---- Options ([Library] of CONFIG.INI) --------------------------------------------------------

void LoadLibraryOptions(TIniFile& config);
// Takes each library's edited shown flag (remembering the one before): a library that is hidden
// now stops being current and its window closes; the lists, menu and combo are rebuilt and a
// current library chosen again.
void ApplyLibraryAvailability();
void SaveLibraryOptions(TIniFile& config);

} // namespace tsx
