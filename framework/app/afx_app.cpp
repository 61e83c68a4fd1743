/*
 * Connects the running program to the application hook. Application events and menu commands
 * arrive at one TAfx object and go from there mainly to the hook that ApplicationHook returns at
 * that moment, a few of them after a check of state or range. StartAfxApplication runs the
 * one-time start-up in a fixed order: events are connected, the title is taken, the settings are
 * read and then the hook is asked for the help file. The application's hook must be installed
 * before that, or the default hook answers instead.
 */
#include "framework/app/afx_app.h"

#include "framework/app/afx_hook.h"
#include "framework/app/ini_locations.h"
#include "framework/app/message_box.h"
#include "framework/app/progress.h"
#include "framework/app/recent_files.h"
#include "framework/document/document.h"
#include "framework/view/document_view.h"
#include "platform/ini_file.h"
#include "platform/text_codec.h"

#include <QGuiApplication>

#include <utility>

namespace tsx {

TAfx AfxApp;
std::string AppTitleSection;
bool Ctl3DEnabled = false;
bool ApplicationClosing = false;
std::string ApplicationHelpFile;

namespace {
TAfxEventsConnector& Connector()
{
  // Local static, so it is constructed on first use and a connector can be installed even during
  // another file's static initialisation.
  static TAfxEventsConnector c;
  return c;
}
} // namespace

std::string ApplicationTitle()
{
  return QStringToString(QGuiApplication::applicationDisplayName());
}

TAfxEventsConnector SetAfxEventsConnector(TAfxEventsConnector connector)
{
  // After the swap the parameter holds the previous connector, which goes back to the caller, who
  // can restore it later.
  std::swap(Connector(), connector);
  return connector;
}

void StartAfxApplication()
{
  static bool started = false;
  if (started) return;
  // Set before the work starts, so a call that comes back in from the connector or the hook
  // returns at once.
  started = true;
  if (Connector()) Connector()();
  // The error dialog asks whether the main window is closing before it offers to go on.
  SetApplicationClosingQuery([] { return ApplicationClosing; });
  AppTitleSection = ApplicationTitle();
  LoadConfigOptions();
  ApplicationHelpFile = ApplicationHook().GetHelpFileName();
}

void LoadConfigOptions()
{
  TIniFile config(ConfigIniPath());
  // Set before the hook reads the file, so a LoadSettings override has the last word; calling this
  // function again turns the setting on first as well.
  Ctl3DEnabled = true;
  ApplicationHook().LoadSettings(config);
}

// Application events.
void TAfx::AppActivate()
{
  ApplicationHook().ApplicationActivate();
}
void TAfx::AppDeactivate()
{
  ApplicationHook().ApplicationDeactivate();
}
void TAfx::AppException(QObject* sender, const std::exception& e)
{
  ApplicationHook().HandleException(sender, e);
}
void TAfx::AppHint(const std::string& hint)
{
  ShowStatusText(hint);
}

void TAfx::AppIdle(QObject*, bool& done)
{
  if (MessageBoxActive) return;
  ApplicationHook().Idle(done);
}

void TAfx::AppMessage(TMessage& message, bool& handled)
{
  TAfxHook& hook = ApplicationHook();
  switch (message.Msg) {
  case WM_KEYDOWN:
    hook.KeyDown(message, handled);
    break;
  case WM_KEYUP:
    hook.KeyUp(message, handled);
    break;
  case WM_CHAR:
    hook.KeyChar(message, handled);
    break;
  case WM_DESTROYCLIPBOARD:
    hook.ClipboardDestroyed(message, handled);
    break;
  default:
    break;
  }
  // Reached with handled still false, for instance after an empty key operation.
  // WM_DESTROYCLIPBOARD thus passes through two hook operations unless the first one claims it.
  if (!handled) hook.HandleClipboardDestroyed(message, handled);
}

void TAfx::SaveState()
{
  if (RecentMenuBuilt) SaveRecentFiles();
}

// Commands.
void TAfx::FileNew()
{
  ApplicationHook().FileNew();
}
void TAfx::FileOpen()
{
  ApplicationHook().FileOpen();
}
void TAfx::FileClose()
{
  ApplicationHook().FileClose();
}
void TAfx::FileSave()
{
  ApplicationHook().FileSave();
}
void TAfx::FileSaveAs()
{
  ApplicationHook().FileSaveAs();
}
void TAfx::FilePrint()
{
  ApplicationHook().FilePrint();
}
void TAfx::QuickPrint()
{
  // PrintButton is empty in the default hook, so this prints only when the application overrides
  // it.
  ApplicationHook().PrintButton();
}
void TAfx::FilePrintSetup()
{
  ApplicationHook().FilePrintSetup();
}

void TAfx::RecentFileClick(int tag)
{
  // With a RecentCount of 3, tags 0 to 2 pass and 3 is refused.
  if (tag < 0 || tag >= RecentCount) return;
  // A copy: opening the file puts it on top of the list, which moves the entries.
  const std::string fileName = RecentFiles[tag];
  ApplicationHook().OpenFile(fileName);
}

void TAfx::FileExit()
{
  ApplicationHook().FileExit();
}
void TAfx::EditUndo()
{
  ApplicationHook().EditUndo();
}
void TAfx::EditCut()
{
  ApplicationHook().EditCut();
}
void TAfx::EditCopy()
{
  ApplicationHook().EditCopy();
}
void TAfx::EditPaste()
{
  ApplicationHook().EditPaste();
}
void TAfx::EditDelete()
{
  ApplicationHook().EditDelete();
}
void TAfx::EditSelectAll()
{
  ApplicationHook().EditSelectAll();
}
void TAfx::EditClearSelection()
{
  ApplicationHook().EditClearSelection();
}
void TAfx::EditBringToFront()
{
  ApplicationHook().EditBringToFront();
}
void TAfx::EditSendToBack()
{
  ApplicationHook().EditSendToBack();
}
void TAfx::SetGridSnap(bool on)
{
  ApplicationHook().SetSnapToGrid(on);
}
void TAfx::ToggleGridSnap()
{
  ApplicationHook().SetSnapToGrid(!GetSnapToGrid());
}
void TAfx::SetGridVisible(bool on)
{
  ApplicationHook().SetGridVisible(on);
}
void TAfx::ToggleGridVisible()
{
  // The grid's visibility is read from the active view, unlike the snap setting, and the change
  // still goes through the hook so that an override sees it.
  const TAfxDocumentView* view = DocState().ActiveView;
  if (view) ApplicationHook().SetGridVisible(!view->GridVisible);
}
void TAfx::SetViewQuality(bool on)
{
  ApplicationHook().SetViewQuality(on);
}
void TAfx::InsertFile()
{
  ApplicationHook().InsertFile();
}
void TAfx::WindowNew()
{
  ApplicationHook().WindowNew();
}
void TAfx::WindowCascade()
{
  ApplicationHook().WindowCascade();
}
void TAfx::WindowTileHorizontally()
{
  ApplicationHook().WindowTileHorizontally();
}
void TAfx::WindowTileVertically()
{
  ApplicationHook().WindowTileVertically();
}
void TAfx::WindowArrangeIcons()
{
  ApplicationHook().WindowArrangeIcons();
}
void TAfx::HelpContents()
{
  ApplicationHook().HelpContents();
}
void TAfx::HelpSearch()
{
  ApplicationHook().HelpSearch();
}
void TAfx::HelpUsingHelp()
{
  ApplicationHook().HelpUsingHelp();
}
void TAfx::HelpAbout()
{
  ApplicationHook().HelpAbout();
}

} // namespace tsx
