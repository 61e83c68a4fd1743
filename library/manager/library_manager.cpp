/*
 * Keeps the loaded libraries in one shared state, reads them from the library folder and looks up
 * libraries, items and item documents. OpenLibraryFile puts each readable library into
 * AllLibraries, which owns it. BuildListedLibraries derives the sorted lists of plain pointers
 * from there and has to run again whenever a library is added or removed or its title, category or
 * Shown flag changes. The item look-ups search only those listed libraries, so they miss a hidden
 * one or one added since the last rebuild.
 */
#include "library/manager/library_manager.h"

#include "framework/app/afx_hook.h"
#include "framework/app/menu_text.h"
#include "framework/app/message_box.h"
#include "framework/app/path_utils.h"
#include "framework/app/program_files.h"
#include "framework/app/progress.h"
#include "framework/app/wait_cursor.h"
#include "framework/document/document.h"
#include "library/file/item_record.h"
#include "library/file/library_file.h"
#include "library/manager/item_symbol_name.h"
#include "library/manager/library_messages.h"
#include "platform/ascii_case.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace tsx {

// Created on the first call and shared by all callers, so a change made through the reference is
// seen everywhere.
TLibraryManagerState& LibraryState()
{
  static TLibraryManagerState state;
  return state;
}

// The plain pointers and the lists holding them are cleared before AllLibraries frees the
// libraries, so none of them dangles in between.
void ResetLibraryManager()
{
  auto& st = LibraryState();
  st.CurrentLibrary = nullptr;
  st.SelectedItem = nullptr;
  st.ListedLibraries.clear();
  for (auto& list : st.CategoryLists)
    list.clear();
  st.AllLibraries.clear();
  st.CurrentCategory = AllCategories;
  st.LockUpdate = false;
  st.IconStyle = isTextOnly;
  st.ApplyingOptions = false;
}

// ---- Where libraries live ----------------------------------------------------------------------

std::string LibraryFolder()
{
  return FindFileIgnoringCase(ProgramFolder(), "LIBRARY");
}

// The name "Parts" gives "Parts.LIB" inside the library folder. Nothing is checked or created
// here.
std::string LibraryFilePath(const std::string& name)
{
  return LibraryFolder() + "/" + name + ".LIB";
}

// ---- Start-up and lists ------------------------------------------------------------------------

namespace {

bool IsLibraryFileName(const QString& name)
{
  // The length test turns away a file called just ".lib", which has no name before the extension.
  return name.endsWith(".lib", Qt::CaseInsensitive) && name.size() > 4;
}

// The file's first bytes (as many as a header and index can take) and its length, or the reason
// it could not be read now.
bool ReadFileHead(const std::string& path, std::vector<uint8_t>& bytes, int64_t& size,
                  std::string& reason)
{
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) {
    reason = file.errorString().toStdString();
    return false;
  }
  size = file.size();
  // Reads no more than LibraryIndexReadSize bytes, so loading does not pull whole libraries into
  // memory. The full length is handed back separately for the header check.
  const QByteArray data = file.read(std::min<int64_t>(size, LibraryIndexReadSize));
  if (file.error() != QFileDevice::NoError) {
    reason = file.errorString().toStdString();
    return false;
  }
  bytes.assign(data.begin(), data.end());
  return true;
}

} // namespace

// Reads the header and index and adds the library to AllLibraries only if both are accepted. The
// lists are not rebuilt here; that is left to the caller. With `offerRemoval` the user may delete
// an invalid file, otherwise it is just reported.
TAfxLibrary* OpenLibraryFile(const std::string& path, bool offerRemoval)
{
  auto library = std::make_unique<TAfxLibrary>();
  library->FilePath = path;
  // The name as the messages show it: upper case, its ampersands doubled.
  const std::string shown = DoubleAmpersands(UpperCaseKey(StripFolder(path)));
  std::vector<uint8_t> bytes;
  int64_t size = 0;
  std::string reason;
  if (!ReadFileHead(path, bytes, size, reason)) {
    // Busy or not permitted: that may pass, so the file is only reported.
    ReportLibraryError("Unable to read library file '" + shown + "' (" + reason +
                       "). It has not been loaded.");
    return nullptr;
  }
  try {
    ReadLibraryHeaderFrom(*library, bytes, size);
  } catch (const ETsxError& e) {
    if (!offerRemoval) {
      ReportLibraryError("Invalid library file '" + shown + "'. " + e.what());
      return nullptr;
    }
    std::string text = "Invalid library file '" + shown + "'. ";
    // For a file that is not a library at all the general sentence is enough; other errors add
    // their own detail.
    if (!dynamic_cast<const ENotALibrary*>(&e)) text += std::string(e.what()) + " ";
    if (AskLibraryQuestion(text + "Do you wish to remove this library?", mbYes | mbNo, 0,
                           mkError) == mrYes)
      QFile::remove(QString::fromStdString(path));
    return nullptr;
  }
  // The plain pointer stays valid after the move, because the vector owns the object through a
  // unique_ptr and may grow without moving it.
  TAfxLibrary* raw = library.get();
  LibraryState().AllLibraries.push_back(std::move(library));
  return raw;
}

// Goes through the folder in name order, hidden and system files included. A file that fails to
// open takes up no place under the limit, and the loop ends at the limit so that the message
// appears once.
void LoadAllLibraries()
{
  ApplicationHook().ShowLibraryStatus("Reading libraries...");
  const QDir dir(QString::fromStdString(LibraryFolder()));
  const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
  for (const QString& entry : entries) {
    if (!IsLibraryFileName(entry)) continue;
    if (LibraryState().AllLibraries.size() >= size_t(MaxLibraries)) {
      ReportLibraryError("Too many libraries found. One or more libraries have not been loaded.");
      break;
    }
    OpenLibraryFile(dir.filePath(entry).toStdString(), true);
  }
}

// Reorders the owning list itself. Only the unique_ptrs move, so plain pointers to the libraries
// remain valid, but positions in AllLibraries do not.
void RefreshLibraryTitles()
{
  auto& all = LibraryState().AllLibraries;
  std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) {
    return CompareIgnoringCase(a->Title, b->Title) < 0;
  });
}

void BuildListedLibraries()
{
  auto& st = LibraryState();
  st.ListedLibraries.clear();
  for (const auto& library : st.AllLibraries)
    if (library->Shown) st.ListedLibraries.push_back(library.get());
  std::stable_sort(st.ListedLibraries.begin(), st.ListedLibraries.end(),
                   [](const TAfxLibrary* a, const TAfxLibrary* b) {
                     return CompareIgnoringCase(a->Title, b->Title) < 0;
                   });
  // Each category list is filled from the sorted list and so is in title order too. A library
  // whose category is out of range appears in ListedLibraries alone.
  for (int16_t c = 0; c < LibraryCategoryCount; ++c) {
    auto& list = st.CategoryLists[size_t(c)];
    list.clear();
    for (TAfxLibrary* library : st.ListedLibraries)
      if (library->Category == c) list.push_back(library);
  }
}

// A category outside 0 to LibraryCategoryCount - 1 stands for all listed libraries. The reference
// is to the shared list, so its content changes with the next BuildListedLibraries.
const std::vector<TAfxLibrary*>& LibrariesOfCategory(int16_t category)
{
  auto& st = LibraryState();
  if (category < 0 || category >= LibraryCategoryCount) return st.ListedLibraries;
  return st.CategoryLists[size_t(category)];
}

// More than a query: when the lock is on, it also shows the message. Commands call it as their
// guard and simply return on true.
bool IsLibraryLocked()
{
  if (!LibraryState().LockUpdate) return false;
  ShowMessageBox("The library is locked. No changes can be made to it.", mkError, mbCancel | mbHelp,
                 LibraryLockedHelp);
  return true;
}

void SetLibraryLock(bool on)
{
  LibraryState().LockUpdate = on;
}

bool HasListedLibraries()
{
  return !LibraryState().ListedLibraries.empty();
}

// All three must hold: an open document, an active one and a listed library to receive it.
bool CanAddToLibrary()
{
  return !DocState().DocumentList.empty() && ActiveDocument() && HasListedLibraries();
}

// ---- Look-ups ----------------------------------------------------------------------------------

TAfxLibraryItem* FindLibraryItemBySymbolId(const std::string& symbol)
{
  // Items made from a document without a symbol have an empty symbol name, so an empty search
  // would match one of them.
  if (symbol.empty()) return nullptr;
  // Symbol IDs compare exactly, as the circuit symbols and the import aliases write them.
  for (TAfxLibrary* library : LibraryState().ListedLibraries)
    for (const auto& item : library->Items)
      if (item->SymbolName == symbol) return item.get();
  return nullptr;
}

// Gives the library's file name key and the item's index in it, and leaves both outputs untouched
// when nothing is found. A negative maxLength means no limit; with 8, a key of 11 bytes is cut to
// its first 8.
bool FindLibraryItemBySymbol(const std::string& symbol, std::string& libraryName, int maxLength,
                             int& itemIndex)
{
  TAfxLibraryItem* item = FindLibraryItemBySymbolId(symbol);
  if (!item) return false;
  libraryName = item->Library->FileNameKey();
  if (maxLength >= 0 && libraryName.size() > size_t(maxLength))
    libraryName.resize(size_t(maxLength));
  itemIndex = item->Library->IndexOf(item);
  return true;
}

namespace {
TAfxLibrary* FindByFileName(const std::vector<TAfxLibrary*>& list, const std::string& name)
{
  // Folder, extension and letter case do not count: "x/Parts.lib" is searched for as "PARTS".
  const std::string key = UpperCaseKey(StripExtension(StripFolder(name)));
  for (TAfxLibrary* library : list)
    if (library->FileNameKey() == key) return library;
  return nullptr;
}
} // namespace

TAfxLibrary* FindListedLibraryByFileName(const std::string& name)
{
  return FindByFileName(LibraryState().ListedLibraries, name);
}

// Unlike FindListedLibraryByFileName, this also finds libraries that are not shown.
TAfxLibrary* FindLibraryByFileName(const std::string& name)
{
  std::vector<TAfxLibrary*> all;
  for (const auto& library : LibraryState().AllLibraries)
    all.push_back(library.get());
  return FindByFileName(all, name);
}

// Loads the item's record as a document, starting at its offset in the library file. The caller
// owns the result and must expect null, as load exceptions are caught here.
std::unique_ptr<TAfxDocument> ReadLibraryItemDocument(const TAfxLibraryItem& item,
                                                      const std::string& caption, bool silent)
{
  if (!item.Library) return nullptr;
  auto& st = DocState();
  const bool showErrors = st.ShowLoadErrors;
  if (silent) st.ShowLoadErrors = false;
  // Puts the shared ShowLoadErrors flag back on every way out, including an exception. Without it
  // one silent read would hide the errors of later loads.
  struct TRestore
  {
    bool value;
    ~TRestore() { DocState().ShowLoadErrors = value; }
  } restore{showErrors};
  TAfxDocument::TLoadOptions o;
  o.caption = caption;
  o.setFileName = false;
  o.startOffset = item.Offset;
  try {
    return std::unique_ptr<TAfxDocument>(TAfxDocument::LoadFromFile(item.Library->FilePath, o));
  } catch (const std::exception&) {
    return nullptr;
  }
}

// Cuts the first symbol's ID to MaxSymbolName bytes for storing with the item; a document without
// a symbol gives an empty name.
std::string DocumentSymbolName(TAfxDocument& document)
{
  std::string name = FirstSymbolIdOf(document);
  if (name.size() > MaxSymbolName) name.resize(MaxSymbolName);
  return name;
}

// ---- Options ([Library] of CONFIG.INI) --------------------------------------------------------

} // namespace tsx
