// The manager's commands on whole libraries: new, install, delete, export, properties and the
// conversion to the new format.
#include "framework/app/afx_hook.h"
#include "framework/app/file_dialog.h"
#include "framework/app/menu_text.h"
#include "framework/app/path_utils.h"
#include "framework/app/program_files.h"
#include "framework/app/progress.h"
#include "framework/app/wait_cursor.h"
#include "library/file/library_file.h"
#include "library/manager/library_file_errors.h"
#include "library/manager/library_manager.h"
#include "library/manager/library_messages.h"
#include "platform/ascii_case.h"
#include "platform/byte_stream.h"
#include "platform/text_codec.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace tsx {

namespace {

constexpr const char* LibraryFilter = "PCB Library (*.LIB)|*.LIB";

// The lists are rebuilt before the views are told, so that the views do not work from pointers to
// a library that has left AllLibraries.
void ListsChanged(bool rebuildTiles)
{
  BuildListedLibraries();
  PartsBinViews().ListsChanged(rebuildTiles);
}

// Copies a file whole; the destination is replaced only once the copy is complete.
bool CopyFileSafely(const std::string& from, const std::string& to, std::string& reason)
{
  // The source is read into memory in full before the destination is opened. An unreadable source
  // therefore leaves the destination alone, and both paths may name the same file.
  QFile in(QString::fromStdString(from));
  if (!in.open(QIODevice::ReadOnly)) {
    reason = in.errorString().toStdString();
    return false;
  }
  const QByteArray bytes = in.readAll();
  // readAll reports no failure through its result and can return only part of the data, so the
  // error state has to be checked before the bytes are used.
  if (in.error() != QFileDevice::NoError) {
    reason = in.errorString().toStdString();
    return false;
  }
  TSafeFileStream out(to, false);
  out.WriteBuffer(bytes.constData(), bytes.size());
  try {
    out.Commit();
  } catch (const EStreamWriteError& e) {
    reason = e.Reason;
    return false;
  }
  return true;
}

// Moves the library out of the owning list before erasing its slot, so the object survives and the
// caller decides when it is freed. Gives null when the library is not in the list.
std::unique_ptr<TAfxLibrary> TakeLibrary(TAfxLibrary* library)
{
  auto& all = LibraryState().AllLibraries;
  for (auto it = all.begin(); it != all.end(); ++it) {
    if (it->get() != library) continue;
    std::unique_ptr<TAfxLibrary> taken = std::move(*it);
    all.erase(it);
    return taken;
  }
  return nullptr;
}

// Lets go of a library whose file is gone or replaced: the views first, then the object.
void DropLibrary(TAfxLibrary* library)
{
  // The selected item belongs to its library and would dangle once the library is freed, so it is
  // cleared first.
  auto& st = LibraryState();
  if (st.SelectedItem && st.SelectedItem->Library == library) {
    PartsBinViews().ClearItemSelection();
    st.SelectedItem = nullptr;
  }
  // The combo makes its first library current when it is rebuilt without one.
  if (st.CurrentLibrary == library) st.CurrentLibrary = nullptr;
  if (library->Window) LibraryWindows().CloseWindow(*library);
  // Keeps the object alive to the end of the function. By then ListsChanged has rebuilt the lists
  // without it, so no list points to a freed library.
  std::unique_ptr<TAfxLibrary> taken = TakeLibrary(library);
  ListsChanged(true);
}

} // namespace

// Writes the header of an empty library, adds the library to the lists, makes it current and then
// opens its window and properties. Cancelling the properties keeps the library under its first
// title.
void NewLibraryCommand()
{
  if (IsLibraryLocked()) return;
  auto& st = LibraryState();
  if (st.AllLibraries.size() >= size_t(MaxLibraries)) {
    ReportLibraryError("Unable to create a new library: only " + std::to_string(MaxLibraries) +
                       " libraries are allowed");
    return;
  }
  std::string name;
  if (!LibraryWindows().AskNewLibraryName(name) || name.empty()) return;
  auto library = std::make_unique<TAfxLibrary>();
  QDir().mkpath(QString::fromStdString(LibraryFolder()));
  library->FilePath = LibraryFilePath(name);
  // The name "Parts" gives the title "Untitled - Parts.LIB", cut to MaxLibraryTitle bytes.
  library->Title = ("Untitled - " + StripFolder(library->FilePath)).substr(0, MaxLibraryTitle);
  // The file comes first: a library that could not be written is not listed.
  if (!RunLibraryFileChange(*library, "Creation cancelled.",
                            [&] { WriteLibraryHeader(*library, true); }))
    return;
  // Taken before the move below, which leaves `library` empty.
  TAfxLibrary* made = library.get();
  st.AllLibraries.push_back(std::move(library));
  // The new library must be in the lists before it is made current.
  ListsChanged(false);
  ShowLibraryInfo("Library successfully created");
  PartsBinViews().SetCurrentLibrary(made, true);
  LibraryWindows().OpenWindow(*made);
  EditLibraryProperties(made);
}

// Checks the chosen file, copies it into the library folder and opens the copy. Everything that
// can be refused or found invalid is settled before the copy, so stopping there leaves the
// installed libraries unchanged.
void InstallLibraryCommand()
{
  if (IsLibraryLocked()) return;
  auto& st = LibraryState();
  std::unique_ptr<TFileDialog> dialog = CreateOpenDialog();
  dialog->Title = "Install Library";
  dialog->DefaultExt = "LIB";
  dialog->Filter = LibraryFilter;
  dialog->HelpContext = InstallLibraryHelp;
  dialog->Options = fdHideReadOnly | fdShowHelp | fdPathMustExist | fdFileMustExist;
  ApplicationHook().BeforeOpenDialog(dialog->Widget(), "Library", "LibraryInstall");
  if (!dialog->Execute()) return;
  ApplicationHook().AfterOpenDialog(dialog->Widget(), "Library", "LibraryInstall");
  const std::string source = dialog->FileName;
  const std::string fileName = StripFolder(source);

  // The same name in any case is the same library.
  QDir().mkpath(QString::fromStdString(LibraryFolder()));
  // If PARTS.LIB is present and parts.lib is chosen, this finds the existing path, so the copy
  // goes over that file instead of beside it.
  const std::string destination = FindFileIgnoringCase(LibraryFolder(), fileName);
  TAfxLibrary* replaced = nullptr;
  if (QFileInfo::exists(QString::fromStdString(destination))) {
    if (AskLibraryQuestion("Library name '" + DoubleAmpersands(NativeTextToString(fileName)) +
                               "' already in use. Do you wish to replace the existing library?",
                           mbYes | mbNo | mbHelp, InstallLibraryHelp) != mrYes)
      return;
    replaced = FindListedLibraryByFileName(fileName);
    if (!replaced || IsLibraryLocked()) return;
  }
  // A replacement does not raise the number of libraries, so it is allowed even when the limit has
  // been reached.
  if (!replaced && st.AllLibraries.size() >= size_t(MaxLibraries)) {
    ShowMessageBox("Unable to install library: only " + std::to_string(MaxLibraries) +
                       " libraries are allowed",
                   mkInformation, mbCancel);
    return;
  }

  // The chosen file must be a sound library before anything in the library folder changes.
  TAfxLibrary probe;
  probe.FilePath = source;
  std::string reason;
  try {
    ReadLibraryHeader(probe);
  } catch (const ETsxError& e) {
    // A text here also makes the copy below be skipped, and it becomes the end of the final
    // report.
    reason = e.what();
  }
  TAfxLibrary* installed = nullptr;
  {
    TWaitCursorScope wait;
    ShowStatusText("Installing library...");
    // The old file is replaced only by a complete copy, so a failed copy leaves it as it was.
    if (reason.empty() && CopyFileSafely(source, destination, reason)) {
      // The old object describes the file that was just overwritten. It goes before the new one is
      // opened, so that one path is not held by two libraries.
      if (replaced) DropLibrary(replaced);
      installed = OpenLibraryFile(destination, false);
    }
    ShowStatusText("");
  }
  if (!installed) {
    ReportLibraryError(reason.empty() ? "Unable to install library"
                                      : "Unable to install library: " + reason);
    return;
  }
  PartsBinViews().ClearItemSelection();
  // OpenLibraryFile adds to AllLibraries only, so the lists must be rebuilt before the library is
  // made current.
  ListsChanged(false);
  PartsBinViews().SetCurrentLibrary(installed, true);
  ShowLibraryInfo("Library successfully installed");
  LibraryWindows().OpenWindow(*installed);
}

// `quiet` leaves out the question and the success message, but a lock or a file that cannot be
// removed is still reported.
bool DeleteLibrary(TAfxLibrary* library, bool quiet)
{
  if (!library || IsLibraryLocked()) return false;
  if (!quiet && AskLibraryQuestion("Are you sure you wish to delete library '" +
                                       DoubleAmpersands(library->Title) + "'?",
                                   mbYes | mbNo | mbHelp, DeleteLibraryHelp) != mrYes)
    return false;
  {
    TWaitCursorScope wait;
    PartsBinViews().ClearItemSelection();
    QFile file(QString::fromStdString(library->FilePath));
    // A file that is already missing counts as deleted, so its entry can still be dropped. If
    // removal fails, the library stays loaded and listed.
    if (file.exists() && !file.remove()) {
      ReportLibraryError("Unable to delete library file '" +
                         NativeTextToString(UpperCaseKey(library->FileName())) + "' (" +
                         file.errorString().toStdString() + ").");
      return false;
    }
    DropLibrary(library);
  }
  if (!quiet) ShowLibraryInfo("Library successfully deleted");
  return true;
}

// Does not ask for the lock, since the library is only read. The copy is made from the file on
// disk, not from the object in memory.
void ExportLibrary(TAfxLibrary* library)
{
  if (!library) return;
  std::unique_ptr<TFileDialog> dialog = CreateSaveDialog();
  dialog->Title = "Export Library";
  dialog->DefaultExt = "LIB";
  dialog->Filter = LibraryFilter;
  dialog->FilterIndex = 1;
  dialog->FileName = library->FileName();
  dialog->HelpContext = ExportLibraryHelp;
  dialog->Options = fdOverwritePrompt | fdHideReadOnly | fdShowHelp | fdPathMustExist;
  ApplicationHook().BeforeSaveDialog(dialog->Widget(), "Library", "LibraryExport");
  if (!dialog->Execute()) return;
  ApplicationHook().AfterSaveDialog(dialog->Widget(), "Library", "LibraryExport");
  std::string reason;
  bool copied = false;
  {
    TWaitCursorScope wait;
    ShowStatusText("Exporting library...");
    copied = CopyFileSafely(library->FilePath, dialog->FileName, reason);
    ShowStatusText("");
  }
  if (!copied) {
    ReportLibraryError("Unable to export library: " + reason);
    return;
  }
  ShowLibraryInfo("Library successfully exported");
}

void EditLibraryProperties(TAfxLibrary* library)
{
  if (!library || IsLibraryLocked()) return;
  // The last value is the file name in upper case. It is passed to the dialog but not read back
  // afterwards.
  TLibraryPropertiesEdit edit{library->Title, library->Author, library->Description,
                              library->Category, UpperCaseKey(library->FileName())};
  if (!LibraryWindows().EditLibraryProperties(*library, edit)) return;
  // Cut before the comparisons below, so text beyond a limit does not count as a change.
  edit.title.resize(std::min(edit.title.size(), MaxLibraryTitle));
  edit.author.resize(std::min(edit.author.size(), MaxLibraryAuthor));
  edit.description.resize(std::min(edit.description.size(), MaxLibraryDescription));
  // Separates a change of title or category, on which the sorting and grouping of the lists
  // depend, from one of author or description. Only the former updates the window caption.
  const bool listed = edit.title != library->Title || edit.category != library->Category;
  if (!listed && edit.author == library->Author && edit.description == library->Description)
    return; // nothing changed: the file stays as it is
  // Holds the values for the rollback if the header cannot be written. The file name is left empty
  // because this method does not change it.
  const TLibraryPropertiesEdit before{
      library->Title, library->Author, library->Description, library->Category, {}};
  library->Title = edit.title;
  library->Author = edit.author;
  library->Description = edit.description;
  library->Category = edit.category;
  if (!RunLibraryFileChange(*library, "Update cancelled.",
                            [&] { WriteLibraryHeader(*library, false); })) {
    library->Title = before.title;
    library->Author = before.author;
    library->Description = before.description;
    library->Category = before.category;
    return;
  }
  if (listed) LibraryWindows().UpdateWindowCaption(*library);
  ListsChanged(true);
}

// Does nothing for a library already in the new format. A failure is reported by
// RunLibraryFileChange and not passed on, so a caller that needs the outcome has to look at the
// library.
void ConvertLibraryToNewFormat(TAfxLibrary* library)
{
  if (!library || library->NewFormat) return;
  TWaitCursorScope wait;
  RunLibraryFileChange(*library, "Conversion cancelled.", [&] { ConvertLibraryFile(*library); });
}

void ConvertAllLibrariesCommand()
{
  if (AskLibraryQuestion("Convert all libraries into new format?", mbYes | mbNo, 0) != mrYes)
    return;
  // A failed conversion does not stop the loop, and the remaining libraries are still tried.
  for (const auto& library : LibraryState().AllLibraries)
    if (!library->NewFormat) ConvertLibraryToNewFormat(library.get());
  ShowLibraryInfo("Conversion completed");
}

// Writes the headers of those libraries whose Shown flag differs from ShownBefore. The result is
// false if at least one write failed.
bool RewriteChangedLibraryHeaders()
{
  bool ok = true;
  for (const auto& library : LibraryState().AllLibraries) {
    if (library->Shown == library->ShownBefore) continue;
    // The call stands before `&& ok` on purpose: the other way round, one failure would make the
    // short-circuit skip the writes of all later libraries.
    ok = RunLibraryFileChange(*library, "Its availability has not been saved.",
                              [&] { WriteLibraryHeader(*library, false); }) &&
         ok;
  }
  return ok;
}

} // namespace tsx
