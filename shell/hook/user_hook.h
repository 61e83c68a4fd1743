#pragma once
// The program's side of the framework's hook: what the main window shows and does when the
// framework asks. One instance, made by InitUserHookUnit, the last of the start-up's module
// initialisations. The hook has no fields: the little state it keeps belongs to its modules.
#include "framework/app/afx_hook.h"

namespace tsx {

class TUserHook : public TAfxHook
{
public:
  // Start-up and forms.
  // Every options section of CONFIG.INI in its fixed order, then the libraries.
  void LoadSettings(TIniFile& config) override;
  void ReservedB(void* p) override;
  void PositionForm(QWidget* form) override;

  // Application events and keys (user_hook_keys.cpp, user_hook_idle.cpp).
  void Idle(bool& done) override;
  // Reports every message as not handled.
  void HandleClipboardDestroyed(TMessage& message, bool& handled) override;
  void KeyDown(TMessage& message, bool& handled) override;
  void KeyUp(TMessage& message, bool& handled) override;
  void KeyChar(TMessage& message, bool& handled) override;
  void ClipboardDestroyed(TMessage& message, bool& handled) override;

  // Status line, co-ordinates and progress.
  void ShowStatusText(const std::string& text) override;
  void ViewMouseMove(TAfxDocumentView* view, TPoint point) override;
  void UpdateMainWindowLayout() override;
  void AfterMainWindowLayout() override;
  void ShowLibraryStatus(const std::string& text) override;
  void ShowSnapIndicator(bool on, const std::string& text) override;
  void ShowProgress(const std::string& text) override;
  void SetProgressMax(int16_t maximum) override;
  void SetProgressPosition(int16_t position, const std::string& text) override;
  void CompleteProgress() override;
  void StepProgress() override;
  void StepProgressText(const std::string& text) override;
  void SetProgressText(const std::string& text) override;
  void HideProgress() override;
  void ViewMouseDown(TAfxDocumentView* view, TPoint point) override;
  void OriginChanged(TAfxDocumentView* view, TPoint origin) override;

  // Layers.
  int16_t GetTextLayer() override;
  int16_t GetDrawingLayer() override;
  int16_t GetPictureLayer() override;
  std::string GetLayerName(int16_t layer) override;
  int16_t GetDefaultLayer(const TAfxClass* cls, int16_t layer) override;
  int16_t GetPrintLayerA() override;
  int16_t GetPrintLayerB() override;

  // Commands and tools (user_hook_commands.cpp).
  void EnableDocumentCommands() override;
  void DisableDocumentCommands() override;
  // The select tool when the program has one, else the default tool.
  void RestoreDefaultTool() override;
  void CommandsChanged() override;
  void CheckSelectTool(bool active) override;
  void CheckZoomTool(bool active) override;
  void CheckPanTool(bool active) override;
  void CheckOriginTool(bool active) override;
  void CheckDeleteTool(bool active) override;
  void ReservedE(void* p) override;
  void ReservedF(void* p) override;
  void MenusChanged() override;
  void ReservedO() override;

  // Documents and files (user_hook_files.cpp).
  void ViewDocumentReplaced(TAfxDocumentView* view) override;
  void BeforeOpenDialog(QFileDialog* dialog, const std::string& section,
                        const std::string& key) override;
  void BeforeSaveDialog(QFileDialog* dialog, const std::string& section,
                        const std::string& key) override;
  void AfterOpenDialog(QFileDialog* dialog, const std::string& section,
                       const std::string& key) override;
  void AfterSaveDialog(QFileDialog* dialog, const std::string& section,
                       const std::string& key) override;
  void FileOpenCancelled() override;
  // A new circuit from the default document, else a blank one.
  void FileNew() override;
  // Exchange files are imported, everything else opens as a document.
  void OpenFile(const std::string& fileName) override;

  // Printing (user_hook_files.cpp).
  void PrintPreviewStarted() override;
  void PrintPreviewFinished() override;
  // The print-options form, made once and kept until ReleasePrintDialog.
  QDialog* CreatePrintDialog() override;
  void ReleasePrintDialog() override;
  void PrintCustom() override;
  void FilePrint() override;
  void PrintButton() override;
  void PrintWithoutDialog(TAfxDocumentView* view) override;

  // Edit commands and pasting from other programs (user_hook_edit.cpp).
  void EditUndo() override;
  void ReservedP() override;
  void EditCut() override;
  void EditCopy() override;
  void EditPaste() override;
  // a: the stream class identifier of the class asked about; b to d are not used.
  bool ReservedG(int16_t a, int16_t b, int16_t c, int16_t d) override;
  void PasteText(TAfxDocumentView* view) override;
  void PasteBitmap(TAfxDocumentView* view) override;
  void PasteMetafile(TAfxDocumentView* view) override;

  // Parts bin and library (user_hook_library.cpp).
  void DragOverView(TAfxDocumentView* view, TAfxDocumentViewPort* viewport, QObject* source, int x,
                    int y, int state, bool& accept) override;
  // a: the item's document as its place in the open-document list; b, c, d: the top-left and
  // bottom-right corners and the centre of the item's objects, packed with PackPoint. The answer
  // puts the first symbol's reference point of the item on the drop point.
  TPoint GetInsertOffset(int32_t a, int32_t b, int32_t c, int32_t d) override;
  QImage* GetLibraryGroupImages(int16_t group) override;
  void GetLibraryGroupName(int16_t group, std::string& name) override;
  void GetLibraryGroupTitle(int16_t group, std::string& title) override;
  void GetSymbolGroupTitle(int16_t group, std::string& title) override;
  void ReservedH() override;
  void EnsurePartsBinOpen() override;
  void ObjectEdited() override;
  void LibraryItemInserted() override;
  void* ReservedI() override;
  void* ReservedJ() override;
  void UpdatePricesFromLibrary(TAfxPersistent* library) override;
  void ReservedK(int16_t value) override;
  void ReservedL() override;
  void ReservedM() override;
  QImage* GetCueGlyphImages() override;
  void ReservedN(void* p) override;
  void AfterViewPaint(TAfxDocumentView* view) override;
  void ReservedR(void* p) override;
  std::string GetItemSymbolName(TAfxPersistent* item) override;

  // Circuit services (user_hook_library.cpp, user_hook_idle.cpp).
  void EditTextObject(TAfxDocumentObj* object) override;
  void CloseDropDowns() override;
  void SelectToolFinished() override;
  void OptimizeNets() override;
  void ObjectsMoved() override;
  void ObjectsInserted(TAfxDocument* document) override;
  void EditPadSettings(TAfxDocument* document) override;
  void NumberPastedSymbols(const std::vector<TAfxDocumentObj*>& pasted) override;
  // The rotation pivot of a group or symbol, stored in it and answered.
  TPoint FindConnectionPoint(TAfxDocumentObj* object) override;

  // Customisation dialogs and display styles.
  QImage* GetToolbarGlyphs() override;
  void ShowToolbarDescription() override;
  void ShowToolbarButtonDescription() override;
  void ShowMenuDescription() override;
  void ShowMenuItemDescription() override;
  QImage* GetPatternPicture() override;
  bool IsToolbarOptionsDialogOpen() override;
  bool IsMenuOptionsDialogOpen() override;
  int16_t GetViewDisplayStyle(TAfxDocumentView* view) override;
  void GetDisplayStyleSettings(TAfxDocumentView* view, int16_t style) override;
  void HelpAbout() override;

  // Window arrangement.
  void WindowCascade() override;
  void WindowTileHorizontally() override;
  void WindowTileVertically() override;

private:
  // The folder of the last file dialog the user confirmed, where the next one starts when
  // CONFIG.INI names no folder, as the desktop's own dialogs follow the user.
  std::string lastDialogFolder_;
};

extern TUserHook* UserHook;

// Installs the program's hook (once) and tells the clipboard which formats of other programs
// the program can paste.
void InitUserHookUnit();

// The foreign clipboard formats the drawing objects can make objects from: text when they make
// text objects, bitmaps and metafiles when they make pictures. The start-up sets it; so does
// whoever installs other drawing services later.
void UpdateAcceptedPasteFormats();

// Layers the hook names.
constexpr int16_t GraphicDesignLayer = 14;
constexpr int16_t PrintLayerA = 12;
constexpr int16_t PrintLayerB = 15;

} // namespace tsx
