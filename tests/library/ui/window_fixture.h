#pragma once
// A library folder of the tests' own beside a stand-in program folder, libraries in it loaded
// through the library manager, a document shown in a view as the active circuit, and the
// library windows installed as the program installs them.
#include "framework/app/main_window_redraw.h"
#include "framework/app/program_files.h"
#include "framework/document/document.h"
#include "framework/view/view_fixture.h"
#include "library/drag/ui/tile_drag.h"
#include "library/file/item_record.h"
#include "library/file/library_file.h"
#include "library/manager/library_manager.h"
#include "library/manager/library_messages.h"
#include "library/parts_bin/parts_bin.h"
#include "library/parts_bin/ui/library_control.h"
#include "library/ui/dialog_fixture.h"
#include "library/window/ui/library_form.h"
#include "library/window/ui/library_windows.h"
#include "platform/byte_stream.h"

#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace tsx {

class LibraryWindowFixture : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(program.isValid());
    ASSERT_TRUE(QDir(program.path()).mkdir("LIBRARY"));
    SetProgramFolder(program.path().toStdString());
    ResetLibraryManager();
    ResetPartsBin();
    // The parts bin first, as start-up installs it: the windows pass its notices on, and the
    // selected item's document is the one its preview holds.
    InstallPartsBinServices();
    InstallLibraryWindowServices();
    TMainWindowHandlers handlers;
    handlers.DocumentWindowCount = [this] { return documentWindows; };
    previousHandlers = SetMainWindowHandlers(handlers);
    previousInfo = SetLibraryInfoMessagesQuery([] { return false; });
    DocState().ActiveView = circuit.view;
    circuit.Add({100, 100, 300, 200});
    // A press on a tile starts a drag at once; here it ends where it began.
    previousDrag = SetLibraryDragRunner([](QWidget&, TAfxDragData*) { return nullptr; });
  }

  void TearDown() override
  {
    ResetLibraryManager();
    ResetPartsBin();
    DocState().ActiveView = nullptr;
    // Windows that closed free themselves at the next turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SetMainWindowHandlers(previousHandlers);
    SetLibraryDragRunner(previousDrag);
    SetLibraryInfoMessagesQuery(previousInfo);
    SetProgramFolder("");
  }

  // A library file made item by item from the documents' records, then loaded as start-up
  // loads it; the items are named "item 0", "item 1", ...
  TAfxLibrary* MakeLibrary(const std::string& name, const std::string& title,
                           const std::vector<TAfxDocument*>& documents = {})
  {
    TAfxLibrary made;
    made.FilePath = LibraryFilePath(name);
    made.Title = title;
    WriteLibraryHeader(made, true);
    for (TAfxDocument* d : documents)
      AppendLibraryRecord(made, DocumentRecordBytes(*d), "");
    for (size_t i = 0; i < made.Items.size(); ++i)
      made.Items[i]->Name = "item " + std::to_string(i);
    WriteLibraryHeader(made, false);
    TAfxLibrary* loaded = OpenLibraryFile(made.FilePath, false);
    BuildListedLibraries();
    return loaded;
  }

  // The library as a fresh read of its file gives it.
  static std::unique_ptr<TAfxLibrary> Reread(const TAfxLibrary& library)
  {
    auto again = std::make_unique<TAfxLibrary>();
    again->FilePath = library.FilePath;
    ReadLibraryHeader(*again);
    return again;
  }

  static std::vector<std::string> ItemNames(const TAfxLibrary& library)
  {
    std::vector<std::string> names;
    for (const auto& item : library.Items)
      names.push_back(item->Name);
    return names;
  }

  // Whether the item's slot starts with the record (the rest of a slot is slack).
  static ::testing::AssertionResult SlotHolds(const TAfxLibrary& library, int index,
                                              const std::vector<uint8_t>& record)
  {
    const TAfxLibraryItem* item = library.ItemAt(index);
    if (!item) return ::testing::AssertionFailure() << "no item " << index;
    const std::vector<uint8_t> slot = ReadLibraryRecord(*item);
    if (slot.size() < record.size())
      return ::testing::AssertionFailure()
             << "slot " << index << " holds " << slot.size() << " bytes, not " << record.size();
    if (!std::equal(record.begin(), record.end(), slot.begin()))
      return ::testing::AssertionFailure() << "slot " << index << " holds another record";
    return ::testing::AssertionSuccess();
  }

  static std::vector<uint8_t> FileOf(const TAfxLibrary& library)
  {
    return ReadFileBytes(library.FilePath);
  }

  // Opens the library's window as its Library menu entry does.
  static TAfxLibraryForm& Open(TAfxLibrary& library)
  {
    OpenLibraryWindow(library);
    return *library.Window;
  }

  // The user opens the menu and chooses the item with Return; a disabled item does nothing.
  static void Choose(QMenu* menu, QAction* action)
  {
    menu->popup({0, 0});
    menu->setActiveAction(action);
    QTest::keyClick(menu, Qt::Key_Return);
    menu->hide();
  }

  // The user clicks the item's tile in its library window.
  static void ClickTile(TAfxLibraryItem& item)
  {
    ASSERT_TRUE(item.WindowTile) << "the item has a tile in its window";
    QTest::mouseClick(item.WindowTile, Qt::LeftButton, {}, {100, 10});
  }

  QTemporaryDir program;
  TCategoryTestHook hook;
  TViewFixture circuit;
  int documentWindows = 1;
  TMainWindowHandlers previousHandlers;
  TLibraryDragRunner previousDrag;
  std::function<bool()> previousInfo;
};

} // namespace tsx
