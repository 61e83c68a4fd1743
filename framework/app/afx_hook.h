#pragma once
// The application hook: every decision, text, layer number and reaction to an event that the
// framework needs from the application goes through one object of this class. The application
// derives its own hook and constructs it at start-up; the defaults here are what the framework
// does without one. The command operations' defaults are the framework's document commands, so
// an override can extend a command and call the default.
#include "framework/app/app_message.h"
#include "platform/types.h"

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

class QDialog;
class QFileDialog;
class QImage;
class QObject;
class QWidget;

namespace tsx {

struct TAfxClass;
class TAfxDocument;
class TAfxDocumentObj;
class TAfxDocumentPage;
class TAfxDocumentView;
class TAfxDocumentViewPort;
class TAfxPersistent;
class TAfxTool;
class TIniFile;

class TAfxHook
{
public:
  // Every hook constructed becomes the installed hook; the last one wins.
  TAfxHook();
  // Uninstalls the hook when it is the installed one, so calls fall back to the default hook.
  virtual ~TAfxHook();
  TAfxHook(const TAfxHook&) = delete;
  TAfxHook& operator=(const TAfxHook&) = delete;

  // The class function behind ApplicationHook.
  static TAfxHook& FindApplicationHook();

  // Construction, start-up and application events.
  virtual void ReservedA();
  virtual void SetupTexts();
  virtual void LoadSettings(TIniFile& config);
  virtual void ReservedB(void* p);
  virtual std::string GetHelpFileName();
  virtual void ApplicationActivate();
  virtual void ApplicationDeactivate();
  virtual void HandleException(QObject* sender, const std::exception& e);
  virtual bool ReservedC(int16_t value);
  virtual void ShowStatusText(const std::string& text);
  virtual void Idle(bool& done);
  virtual void HandleClipboardDestroyed(TMessage& message, bool& handled);
  virtual void KeyDown(TMessage& message, bool& handled);
  virtual void KeyUp(TMessage& message, bool& handled);
  virtual void KeyChar(TMessage& message, bool& handled);
  virtual void PrintPreviewStarted();
  virtual void PrintPreviewFinished();
  virtual void ViewMouseMove(TAfxDocumentView* view, TPoint point);
  virtual void ReservedD(int16_t a, int16_t b, int16_t c, int16_t d);

  // Layers and forms.
  virtual int16_t GetTextLayer();
  virtual int16_t GetDrawingLayer();
  virtual int16_t GetPictureLayer();
  virtual void PositionForm(QWidget* form);

  // Command state and main-window layout.
  virtual void EnableDocumentCommands();
  virtual void DisableDocumentCommands();
  virtual void RestoreDefaultTool();
  virtual void CommandsChanged();
  virtual void ViewDocumentReplaced(TAfxDocumentView* view);
  virtual void UpdateMainWindowLayout();
  virtual void AfterMainWindowLayout();
  // The print-options form, shown modally; result 1 means print. Nil cancels the print job.
  virtual QDialog* CreatePrintDialog();
  virtual void ReleasePrintDialog();
  virtual void PrintCustom();
  virtual std::string GetLayerName(int16_t layer);

  // Tools, dialogs and pasting.
  virtual void CheckSelectTool(bool active);
  virtual void CheckZoomTool(bool active);
  virtual void CheckPanTool(bool active);
  virtual void CheckOriginTool(bool active);
  virtual void CheckDeleteTool(bool active);
  virtual void ReservedE(void* p);
  virtual void ReservedF(void* p);
  virtual void EditTextObject(TAfxDocumentObj* object);
  virtual void CloseDropDowns();
  // state: 0 drag enter, 1 drag leave, 2 drag move.
  virtual void DragOverView(TAfxDocumentView* view, TAfxDocumentViewPort* viewport, QObject* source,
                            int x, int y, int state, bool& accept);
  // The section and key name where the application may remember the dialog's folder; the
  // framework passes "Files" and an empty key.
  virtual void AfterOpenDialog(QFileDialog* dialog, const std::string& section,
                               const std::string& key);
  virtual void BeforeOpenDialog(QFileDialog* dialog, const std::string& section,
                                const std::string& key);
  virtual void AfterSaveDialog(QFileDialog* dialog, const std::string& section,
                               const std::string& key);
  virtual void BeforeSaveDialog(QFileDialog* dialog, const std::string& section,
                                const std::string& key);
  virtual void ShowLibraryStatus(const std::string& text);
  virtual bool CanPaste();
  virtual bool ReservedG(int16_t a, int16_t b, int16_t c, int16_t d);
  virtual void ShowSnapIndicator(bool on, const std::string& text);
  virtual void PasteText(TAfxDocumentView* view);
  virtual void PasteBitmap(TAfxDocumentView* view);
  virtual void PasteMetafile(TAfxDocumentView* view);

  // Library, editing notifications and printing layers.
  virtual TPoint GetInsertOffset(int32_t a, int32_t b, int32_t c, int32_t d);
  virtual QImage* GetLibraryGroupImages(int16_t group);
  // The names of a library category: the default empties the name and leaves both titles; an
  // application leaves the text unchanged for a category it does not know.
  virtual void GetLibraryGroupName(int16_t group, std::string& name);
  virtual void GetLibraryGroupTitle(int16_t group, std::string& title);
  virtual void GetSymbolGroupTitle(int16_t group, std::string& title);
  virtual int16_t GetDefaultLayer(const TAfxClass* cls, int16_t layer);
  virtual void FileOpenCancelled();
  virtual void ReservedH();
  virtual void EnsurePartsBinOpen();
  virtual void ObjectEdited();
  virtual void LibraryItemInserted();
  virtual void* ReservedI();
  virtual void* ReservedJ();
  virtual void UpdatePricesFromLibrary(TAfxPersistent* library);
  virtual void ReservedK(int16_t value);
  virtual void ReservedL();
  virtual void ReservedM();
  virtual QImage* GetCueGlyphImages();
  virtual void ReservedN(void* p);
  // The two layers that keep their own colour when a page prints in one colour.
  virtual int16_t GetPrintLayerA();
  virtual int16_t GetPrintLayerB();

  // Progress display.
  virtual void ShowProgress(const std::string& text);
  virtual void SetProgressMax(int16_t maximum);
  virtual void SetProgressPosition(int16_t position, const std::string& text);
  virtual void CompleteProgress();
  virtual void StepProgress();
  virtual void StepProgressText(const std::string& text);
  virtual void SetProgressText(const std::string& text);
  virtual void HideProgress();

  // View and tool notifications.
  virtual void ReservedO();
  virtual void ViewMouseDown(TAfxDocumentView* view, TPoint point);
  virtual void OriginChanged(TAfxDocumentView* view, TPoint origin);
  virtual void SelectToolFinished();

  // Commands of the main window's menus and toolbars.
  virtual void FileNew();
  virtual void FileOpen();
  virtual void OpenFile(const std::string& fileName);
  virtual void FileClose();
  virtual void FileSave();
  virtual void FileSaveAs();
  virtual void FileSummaryInfo();
  virtual void FilePrint();
  virtual void PrintButton();
  virtual void FilePrintSetup();
  virtual void FilePrintPreview();
  virtual void FileExit();
  virtual void EditUndo();
  virtual void ReservedP();
  virtual void EditCut();
  virtual void EditCopy();
  virtual void EditPaste();
  virtual void EditDelete();
  virtual void EditSelectAll();
  virtual void EditClearSelection();
  virtual void EditBringToFront();
  virtual void EditSendToBack();
  virtual void SetSnapToGrid(bool on);
  virtual void ReservedQ();
  virtual void SetGridVisible(bool on);
  virtual void SetLayerVisible(int16_t layer, bool on);
  virtual void SetViewQuality(bool on);
  virtual void ZoomDialog();
  virtual void SetZoom(int16_t percent);
  virtual void LockSelection();
  virtual void UnlockSelection();
  virtual void InsertFile();
  virtual void WindowNew();
  virtual void WindowCascade();
  virtual void WindowTileHorizontally();
  virtual void WindowTileVertically();
  virtual void WindowArrangeIcons();
  virtual void HelpContents();
  virtual void HelpSearch();
  virtual void HelpUsingHelp();
  virtual void HelpAbout();

  // Customisation, display styles and remaining notifications.
  virtual QImage* GetToolbarGlyphs();
  virtual void ShowToolbarDescription();
  virtual void ShowToolbarButtonDescription();
  virtual void ShowMenuDescription();
  virtual void ShowMenuItemDescription();
  virtual std::string GetItemSymbolName(TAfxPersistent* item);
  virtual void OptimizeNets();
  // The selection brush pattern; the application supplies it before anything is drawn selected.
  virtual QImage* GetPatternPicture();
  virtual void MenusChanged();
  virtual bool IsToolbarOptionsDialogOpen();
  virtual bool IsMenuOptionsDialogOpen();
  virtual void PrintWithoutDialog(TAfxDocumentView* view);
  virtual void ObjectsMoved();
  virtual void AfterViewPaint(TAfxDocumentView* view);
  virtual void ReservedR(void* p);
  virtual int16_t GetViewDisplayStyle(TAfxDocumentView* view);
  virtual void GetDisplayStyleSettings(TAfxDocumentView* view, int16_t style);
  virtual void ObjectsInserted(TAfxDocument* document);
  virtual void EditPadSettings(TAfxDocument* document);
  // The clipboard's entries, whose pasted copies the latest paste made.
  virtual void NumberPastedSymbols(const std::vector<TAfxDocumentObj*>& pasted);
  virtual TPoint FindConnectionPoint(TAfxDocumentObj* object);
  virtual void ClipboardDestroyed(TMessage& message, bool& handled);
};

// The hook that receives a hook is constructed; nil until then.
extern TAfxHook* InstalledHook;
// The plain hook made by the unit's initialisation.
extern TAfxHook* DefaultHook;

// A point as one 32-bit value, as GetInsertOffset takes its corners and centre: x in the low and
// y in the high 16 bits, both signed.
constexpr int32_t PackPoint(TPoint p)
{
  return int32_t(uint32_t(uint16_t(p.x)) | (uint32_t(uint16_t(p.y)) << 16));
}
constexpr TPoint UnpackPoint(int32_t v)
{
  return {int16_t(uint32_t(v) & 0xFFFF), int16_t(uint32_t(v) >> 16)};
}

// The installed hook, else the default one. Never cache it: the application installs its own.
TAfxHook& ApplicationHook();
void RequestOptimizeNets();
// Makes the default hook; runs before any other framework code and again harmlessly. A hook
// installed before it stays installed.
void InitHookUnit();

} // namespace tsx
