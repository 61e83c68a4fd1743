/*
 * Gives the framework one object to ask for decisions and to tell about events, with defaults for
 * when the application supplies none. Constructing a TAfxHook installs it, and ApplicationHook
 * returns the installed hook or else the default, making the default on demand. The operations
 * fall into two groups: commands, which mostly run the matching Default function, and questions
 * and notifications, which mostly do nothing or return a neutral value. The two global pointers
 * decide which object receives a call, so the constructor, the destructor and InitHookUnit have to
 * keep them in step.
 */
#include "framework/app/afx_hook.h"

#include "framework/app/default_commands.h"
#include "framework/app/main_window_redraw.h"
#include "framework/app/message_box.h"
#include "framework/app/path_utils.h"
#include "framework/app/private_clipboard.h"
#include "framework/document/document.h"
#include "platform/exceptions.h"

#include <QCoreApplication>

namespace tsx {

// Both pointers start as constant null before any constructor runs, so a hook built during static
// initialisation elsewhere is not overwritten.
TAfxHook* InstalledHook = nullptr;
TAfxHook* DefaultHook = nullptr;

TAfxHook::TAfxHook()
{
  // The pointer is set before the derived class's members are built, so a derived hook must not,
  // while initialising them, call framework code that comes back through ApplicationHook and needs
  // them.
  InstalledHook = this;
}

TAfxHook::~TAfxHook()
{
  // Only the current hook is uninstalled, and an earlier one does not come back. With A and then B
  // constructed, destroying A changes nothing, while destroying B leaves null and the default hook
  // takes over.
  if (InstalledHook == this) InstalledHook = nullptr;
  if (DefaultHook == this) DefaultHook = nullptr;
}

TAfxHook& TAfxHook::FindApplicationHook()
{
  if (!InstalledHook && !DefaultHook) InitHookUnit();
  return InstalledHook ? *InstalledHook : *DefaultHook;
}

TAfxHook& ApplicationHook()
{
  return TAfxHook::FindApplicationHook();
}

void RequestOptimizeNets()
{
  ApplicationHook().OptimizeNets();
}

void InitHookUnit()
{
  if (DefaultHook) return;
  TAfxHook* installed = InstalledHook;
  // Never freed: the framework may call the hook until the program ends.
  DefaultHook = new TAfxHook;
  // Constructing the default made it the installed hook too; this puts the application's hook
  // back. With none before, both pointers name the default hook.
  if (installed) InstalledHook = installed;
}

// Construction, start-up and application events.
void TAfxHook::ReservedA() {}
void TAfxHook::SetupTexts() {}
void TAfxHook::LoadSettings(TIniFile&) {}
void TAfxHook::ReservedB(void*) {}

// Swaps the program file's extension, so /opt/app/draw.exe leads to /opt/app/draw.HLP; the
// capitals matter where file names are case-sensitive.
std::string TAfxHook::GetHelpFileName()
{
  // The full path is kept: a path cut to a fixed length would name another file.
  return StripExtension(QCoreApplication::applicationFilePath().toStdString()) + ".HLP";
}

void TAfxHook::ApplicationActivate() {}
void TAfxHook::ApplicationDeactivate() {}

// Casting the address yields null for other exception types, whereas casting the reference would
// throw from inside the handler. An override that does not call this version must filter EAbort
// itself.
void TAfxHook::HandleException(QObject*, const std::exception& e)
{
  // The silent abort has already said what there was to say.
  if (dynamic_cast<const EAbort*>(&e)) return;
  ApplicationErrorDialog(e);
}

bool TAfxHook::ReservedC(int16_t)
{
  return false;
}
void TAfxHook::ShowStatusText(const std::string&) {}
// Objects of destroyed pages wait here until no handler can still be using them.
void TAfxHook::Idle(bool&)
{
  // The done flag is left as the caller set it. An override that does not call this version leaves
  // the waiting objects unreleased by idle work.
  FreeDeferredReleases();
}

void TAfxHook::HandleClipboardDestroyed(TMessage& message, bool& handled)
{
  if (message.Msg == WM_DESTROYCLIPBOARD) {
    NotePrivateClipboardGone();
    handled = true;
  } else {
    // Writes false even over an earlier true, so it must run only on messages not yet handled, as
    // AppMessage sees to.
    handled = false;
  }
}

// The key operations leave handled alone, so under the default hook an unhandled key goes on to
// HandleClipboardDestroyed, which marks it unhandled.
void TAfxHook::KeyDown(TMessage&, bool&) {}
void TAfxHook::KeyUp(TMessage&, bool&) {}
void TAfxHook::KeyChar(TMessage&, bool&) {}
void TAfxHook::PrintPreviewStarted() {}
void TAfxHook::PrintPreviewFinished() {}
// Dropping a pending component belongs to the drawing objects, and nothing marks one pending.
void TAfxHook::ViewMouseMove(TAfxDocumentView*, TPoint) {}
void TAfxHook::ReservedD(int16_t, int16_t, int16_t, int16_t) {}

// Layers and forms.
int16_t TAfxHook::GetTextLayer()
{
  return 5;
}
int16_t TAfxHook::GetDrawingLayer()
{
  return 1;
}
int16_t TAfxHook::GetPictureLayer()
{
  return 0;
}
void TAfxHook::PositionForm(QWidget*) {}

// Command state and main-window layout.
void TAfxHook::EnableDocumentCommands() {}
void TAfxHook::DisableDocumentCommands() {}
void TAfxHook::RestoreDefaultTool() {}
void TAfxHook::CommandsChanged() {}
void TAfxHook::ViewDocumentReplaced(TAfxDocumentView*) {}
void TAfxHook::UpdateMainWindowLayout() {}
void TAfxHook::AfterMainWindowLayout() {}
QDialog* TAfxHook::CreatePrintDialog()
{
  return nullptr;
}
void TAfxHook::ReleasePrintDialog() {}
void TAfxHook::PrintCustom() {}
std::string TAfxHook::GetLayerName(int16_t)
{
  return {};
}

// Tools, dialogs and pasting.
void TAfxHook::CheckSelectTool(bool) {}
void TAfxHook::CheckZoomTool(bool) {}
void TAfxHook::CheckPanTool(bool) {}
void TAfxHook::CheckOriginTool(bool) {}
void TAfxHook::CheckDeleteTool(bool) {}
void TAfxHook::ReservedE(void*) {}
void TAfxHook::ReservedF(void*) {}
void TAfxHook::EditTextObject(TAfxDocumentObj*) {}
void TAfxHook::CloseDropDowns() {}
// The accept flag keeps the value the caller gave it, so the default neither allows nor refuses a
// drop.
void TAfxHook::DragOverView(TAfxDocumentView*, TAfxDocumentViewPort*, QObject*, int, int, int,
                            bool&)
{
}
void TAfxHook::AfterOpenDialog(QFileDialog*, const std::string&, const std::string&) {}
void TAfxHook::BeforeOpenDialog(QFileDialog*, const std::string&, const std::string&) {}
void TAfxHook::AfterSaveDialog(QFileDialog*, const std::string&, const std::string&) {}
void TAfxHook::BeforeSaveDialog(QFileDialog*, const std::string&, const std::string&) {}
void TAfxHook::ShowLibraryStatus(const std::string&) {}

bool TAfxHook::CanPaste()
{
  // The window count comes first, so the clipboard is not queried while no document window is
  // open.
  return DocumentWindowCount() > 0 && ClipboardOffersPasteableFormat();
}

bool TAfxHook::ReservedG(int16_t, int16_t, int16_t, int16_t)
{
  return true;
}
void TAfxHook::ShowSnapIndicator(bool, const std::string&) {}
void TAfxHook::PasteText(TAfxDocumentView*) {}
void TAfxHook::PasteBitmap(TAfxDocumentView*) {}
void TAfxHook::PasteMetafile(TAfxDocumentView*) {}

// Library, editing notifications and printing layers.
TPoint TAfxHook::GetInsertOffset(int32_t, int32_t, int32_t, int32_t)
{
  // An override gets its points packed by PackPoint and must take them apart with UnpackPoint: x
  // -1 and y 2 travel as 0x0002FFFF, and the sign of x returns through the int16_t cast.
  return {0, 0};
}
QImage* TAfxHook::GetLibraryGroupImages(int16_t)
{
  return nullptr;
}
void TAfxHook::GetLibraryGroupName(int16_t, std::string& name)
{
  name.clear();
}
void TAfxHook::GetLibraryGroupTitle(int16_t, std::string&) {}
void TAfxHook::GetSymbolGroupTitle(int16_t, std::string&) {}
int16_t TAfxHook::GetDefaultLayer(const TAfxClass*, int16_t layer)
{
  return layer;
}
void TAfxHook::FileOpenCancelled() {}
void TAfxHook::ReservedH() {}
void TAfxHook::EnsurePartsBinOpen() {}
void TAfxHook::ObjectEdited() {}
void TAfxHook::LibraryItemInserted() {}
void* TAfxHook::ReservedI()
{
  return nullptr;
}
void* TAfxHook::ReservedJ()
{
  return nullptr;
}
void TAfxHook::UpdatePricesFromLibrary(TAfxPersistent*) {}
void TAfxHook::ReservedK(int16_t) {}
void TAfxHook::ReservedL() {}
void TAfxHook::ReservedM() {}
QImage* TAfxHook::GetCueGlyphImages()
{
  return nullptr;
}
void TAfxHook::ReservedN(void*) {}
int16_t TAfxHook::GetPrintLayerA()
{
  // Both print-layer operations give 0, the same number as GetPictureLayer, so by default just one
  // layer keeps its colour in a one-colour print.
  return 0;
}
int16_t TAfxHook::GetPrintLayerB()
{
  return 0;
}

// Progress display.
void TAfxHook::ShowProgress(const std::string&) {}
// Maximum and position are 16-bit, so a job of more than 32767 steps has to be scaled down by its
// caller.
void TAfxHook::SetProgressMax(int16_t) {}
void TAfxHook::SetProgressPosition(int16_t, const std::string&) {}
void TAfxHook::CompleteProgress() {}
void TAfxHook::StepProgress() {}
void TAfxHook::StepProgressText(const std::string&) {}
void TAfxHook::SetProgressText(const std::string&) {}
void TAfxHook::HideProgress() {}

// View and tool notifications.
void TAfxHook::ReservedO() {}
void TAfxHook::ViewMouseDown(TAfxDocumentView*, TPoint) {}
void TAfxHook::OriginChanged(TAfxDocumentView*, TPoint) {}
void TAfxHook::SelectToolFinished() {}

// Commands.
void TAfxHook::FileNew()
{
  // Passing *this lets the default command call back into the very hook it was started from,
  // overrides included, without a new lookup. The other commands that have a default follow the
  // same pattern.
  DefaultFileNew(*this);
}
void TAfxHook::FileOpen()
{
  DefaultFileOpen(*this);
}
void TAfxHook::OpenFile(const std::string& fileName)
{
  DefaultOpenFile(*this, fileName);
}
void TAfxHook::FileClose()
{
  DefaultFileClose(*this);
}
void TAfxHook::FileSave()
{
  DefaultFileSave(*this);
}
void TAfxHook::FileSaveAs()
{
  DefaultFileSaveAs(*this);
}
void TAfxHook::FileSummaryInfo()
{
  DefaultFileSummaryInfo(*this);
}
void TAfxHook::FilePrint()
{
  DefaultFilePrint(*this);
}
void TAfxHook::PrintButton() {}
void TAfxHook::FilePrintSetup()
{
  DefaultFilePrintSetup(*this);
}
void TAfxHook::FilePrintPreview()
{
  DefaultFilePrintPreview(*this);
}
void TAfxHook::FileExit()
{
  DefaultFileExit(*this);
}
void TAfxHook::EditUndo()
{
  DefaultEditUndo(*this);
}
void TAfxHook::ReservedP() {}
void TAfxHook::EditCut()
{
  DefaultEditCut(*this);
}
void TAfxHook::EditCopy()
{
  DefaultEditCopy(*this);
}
void TAfxHook::EditPaste()
{
  DefaultEditPaste(*this);
}
void TAfxHook::EditDelete()
{
  DefaultEditDelete(*this);
}
void TAfxHook::EditSelectAll()
{
  DefaultEditSelectAll(*this);
}
void TAfxHook::EditClearSelection()
{
  DefaultEditClearSelection(*this);
}
void TAfxHook::EditBringToFront()
{
  DefaultEditBringToFront(*this);
}
void TAfxHook::EditSendToBack()
{
  DefaultEditSendToBack(*this);
}
void TAfxHook::SetSnapToGrid(bool on)
{
  // The argument is the wanted state, not a request to flip; the toggling is worked out beforehand
  // in TAfx.
  DefaultSetSnapToGrid(*this, on);
}
void TAfxHook::ReservedQ() {}
void TAfxHook::SetGridVisible(bool on)
{
  DefaultSetGridVisible(*this, on);
}
void TAfxHook::SetLayerVisible(int16_t layer, bool on)
{
  DefaultSetLayerVisible(*this, layer, on);
}
void TAfxHook::SetViewQuality(bool on)
{
  DefaultSetViewQuality(*this, on);
}
void TAfxHook::ZoomDialog()
{
  DefaultZoomDialog(*this);
}
void TAfxHook::SetZoom(int16_t percent)
{
  DefaultSetZoom(*this, percent);
}
void TAfxHook::LockSelection()
{
  DefaultLockSelection(*this);
}
void TAfxHook::UnlockSelection()
{
  DefaultUnlockSelection(*this);
}
void TAfxHook::InsertFile()
{
  DefaultInsertFile(*this);
}
void TAfxHook::WindowNew()
{
  DefaultWindowNew(*this);
}
void TAfxHook::WindowCascade()
{
  DefaultWindowCascade(*this);
}
void TAfxHook::WindowTileHorizontally()
{
  DefaultWindowTileHorizontally(*this);
}
void TAfxHook::WindowTileVertically()
{
  DefaultWindowTileVertically(*this);
}
void TAfxHook::WindowArrangeIcons()
{
  DefaultWindowArrangeIcons(*this);
}
void TAfxHook::HelpContents()
{
  DefaultHelpContents(*this);
}
void TAfxHook::HelpSearch()
{
  DefaultHelpSearch(*this);
}
void TAfxHook::HelpUsingHelp()
{
  DefaultHelpUsingHelp(*this);
}
void TAfxHook::HelpAbout() {}

// Customisation, display styles and remaining notifications.
QImage* TAfxHook::GetToolbarGlyphs()
{
  return nullptr;
}
void TAfxHook::ShowToolbarDescription() {}
void TAfxHook::ShowToolbarButtonDescription() {}
void TAfxHook::ShowMenuDescription() {}
void TAfxHook::ShowMenuItemDescription() {}
std::string TAfxHook::GetItemSymbolName(TAfxPersistent*)
{
  return {};
}
// Runs when RequestOptimizeNets is called, which therefore has no effect until an application
// overrides this.
void TAfxHook::OptimizeNets() {}
QImage* TAfxHook::GetPatternPicture()
{
  return nullptr;
}
void TAfxHook::MenusChanged() {}
bool TAfxHook::IsToolbarOptionsDialogOpen()
{
  return false;
}
bool TAfxHook::IsMenuOptionsDialogOpen()
{
  return false;
}
void TAfxHook::PrintWithoutDialog(TAfxDocumentView*) {}
void TAfxHook::ObjectsMoved() {}
void TAfxHook::AfterViewPaint(TAfxDocumentView*) {}
void TAfxHook::ReservedR(void*) {}
int16_t TAfxHook::GetViewDisplayStyle(TAfxDocumentView*)
{
  return 0;
}
void TAfxHook::GetDisplayStyleSettings(TAfxDocumentView*, int16_t) {}
void TAfxHook::ObjectsInserted(TAfxDocument*) {}
void TAfxHook::EditPadSettings(TAfxDocument*) {}
void TAfxHook::NumberPastedSymbols(const std::vector<TAfxDocumentObj*>&) {}
TPoint TAfxHook::FindConnectionPoint(TAfxDocumentObj*)
{
  return {0, 0};
}
// AppMessage calls this first. As handled stays untouched, HandleClipboardDestroyed runs next and
// notes the loss; an override that sets handled must note it itself.
void TAfxHook::ClipboardDestroyed(TMessage&, bool&) {}

} // namespace tsx
