#pragma once
// The framework's glue to the running program: one application object that passes the
// application's events and the main window's commands to the application hook, and the start-up
// that reads the configuration through the hook. The platform side (the event loop, keys, the
// clipboard) is connected by the user-interface layer, which installs a connector that
// StartAfxApplication calls.
#include "framework/app/app_message.h"

#include <exception>
#include <functional>
#include <string>

class QObject;

namespace tsx {

class TAfx
{
public:
  bool RecentMenuBuilt = false;

  // Application events.
  void AppActivate();
  void AppDeactivate();
  void AppException(QObject* sender, const std::exception& e);
  void AppHint(const std::string& hint);
  // Nothing while a message box is up: idle work must not run under a question to the user.
  void AppIdle(QObject* sender, bool& done);
  // Keys to the hook's key operations, the lost clipboard to ClipboardDestroyed; then any message
  // still unhandled to HandleClipboardDestroyed.
  void AppMessage(TMessage& message, bool& handled);

  // Called when the main window is destroyed: keeps the recent-file list.
  void SaveState();

  // Menu and toolbar commands, passed to the hook.
  void FileNew();
  void FileOpen();
  void FileClose();
  void FileSave();
  void FileSaveAs();
  void FilePrint();
  void QuickPrint();
  void FilePrintSetup();
  // tag: the clicked item's index in RecentFiles; one not in use opens nothing.
  void RecentFileClick(int tag);
  void FileExit();
  void EditUndo();
  void EditCut();
  void EditCopy();
  void EditPaste();
  void EditDelete();
  void EditSelectAll();
  void EditClearSelection();
  void EditBringToFront();
  void EditSendToBack();
  void SetGridSnap(bool on);
  void ToggleGridSnap();
  void SetGridVisible(bool on);
  // Nothing without an active view.
  void ToggleGridVisible();
  void SetViewQuality(bool on);
  void InsertFile();
  void WindowNew();
  void WindowCascade();
  void WindowTileHorizontally();
  void WindowTileVertically();
  void WindowArrangeIcons();
  void HelpContents();
  void HelpSearch();
  void HelpUsingHelp();
  void HelpAbout();
};

extern TAfx AfxApp;
// The application title as it was at start-up: the section of the user INI.
extern std::string AppTitleSection;
// The program-wide three-dimensional-controls setting; on from start-up.
extern bool Ctl3DEnabled;
// Set while the program is ending after a failure the user chose not to survive.
extern bool ApplicationClosing;
// The help file the hook names at start-up.
extern std::string ApplicationHelpFile;

// The application's title as the user sees it now.
std::string ApplicationTitle();

// Connects the platform application's events (activation, exceptions, idle, key and clipboard
// messages) to AfxApp. Installed by the user-interface layer; returns the previous one.
using TAfxEventsConnector = std::function<void()>;
TAfxEventsConnector SetAfxEventsConnector(TAfxEventsConnector connector);

// Once, from the main window's first showing, after the hook is installed: connects the
// application's events, takes the title, reads CONFIG.INI through the hook and asks it for the
// help file. A second call does nothing.
void StartAfxApplication();
// The hook's LoadSettings with CONFIG.INI.
void LoadConfigOptions();

} // namespace tsx
