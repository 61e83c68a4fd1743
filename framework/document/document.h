#pragma once
// A document: one page of drawable objects with its page size and margins, its summary, the file
// it came from, a modified flag, its views and its two undo buffers; the document file's record;
// and the framework's program-wide document state (open documents, the active view, the classes
// used to make new documents and views).
#include "framework/document/document_page.h"
#include "framework/document/junction_region.h"
#include "framework/document/undo_buffer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tsx {

class TAfxDocumentView;
class TFileDialog;
class TAfxPrintInfo;
struct TPrintDialogSetup;

// The document file's version long: low word 23958, high word 301. Files of the previous
// version (low word 23957) are read too.
constexpr int32_t DocumentVersion = 0x012D5D96;
constexpr int32_t PreviousDocumentVersion = 0x012D5D95;

constexpr int32_t OpenDialogHelpContext = 1101;
constexpr int32_t SaveDialogHelpContext = 1104;

class TAfxDocument : public TAfxPersistent
{
  TSX_PERSISTENT(TAfxDocument, TAfxPersistent)

public:
  // The stream constructor: lists and buffers, no page; does not join DocumentList.
  TAfxDocument();
  ~TAfxDocument() override;

  int16_t Format = 1;
  std::string FileName;
  std::vector<std::unique_ptr<TAfxDocumentPage>> Pages;
  TAfxUndoBuffer UndoBuffer{this};
  TAfxUndoBuffer SnapshotBuffer{this};
  bool UndoEnabled = true;
  bool Modified = false;
  std::vector<TAfxDocumentView*> Views;
  TPoint PageSize{1000, 1000};
  TRect Margins;
  std::string Title;
  std::string Author;
  std::string Comments;
  bool Closing = false;
  bool PageFitsPrinter = false;
  uint8_t DocumentFlag2 = 0;
  uint8_t DocumentFlag3 = 0;
  std::string DisplayTitle;
  bool JunctionsOutOfDate = false;
  TJunctionRegion JunctionRegion; // where they are out of date

  void Load(TStream& s) override;
  void Store(TStream& s) override;

  // A new empty document of the current document class, joined to DocumentList. It has no page:
  // the caller adds one.
  static TAfxDocument* CreateNew();
  virtual void InitNewDocument() {}
  // Puts a picture of the active view's selection on the system clipboard: the selected picture
  // itself unless forceRender, else a bitmap (unless skipBitmap) and a metafile (unless
  // skipMetafile) drawn from the selection. The application's document does the work.
  virtual void CopyPictureAsBitmap(bool forceRender, bool skipBitmap, bool skipMetafile) {}
  // A bitmap and no metafile.
  virtual void CopyPicture(bool forceRender) {}
  virtual void UpdateViewCaption(TAfxDocumentView* view);

  struct TLoadOptions
  {
    std::string caption;
    bool addToRecent = false;
    bool setFileName = true;
    bool createView = false;
    int32_t startOffset = 0;
    bool clearSummary = false;
    bool showProgress = false;
  };
  // Reads a document of the current document class. Answers it (also left in
  // LastLoadedDocument); on failure tells the user (when ShowLoadErrors) and raises EAbort.
  static TAfxDocument* LoadFromFile(const std::string& fileName, const TLoadOptions& options);
  // Writes the document. The previous file is replaced only when the new one is complete; a save
  // at an offset keeps everything else of the existing file. Raises EAbort after telling the user
  // when the file cannot be written.
  virtual void SaveToFile(const std::string& fileName, const std::string& caption,
                          bool rememberName, int32_t startOffset, bool showProgress);
  virtual void InsertFile(const std::string& fileName);
  virtual std::string GetDefaultExtension();
  virtual std::string GetTypeName();
  virtual bool CanClose();
  virtual void CloseViews();
  virtual void UsePrinterPageSize();
  virtual void FitToPrinterPage();
  virtual std::string GetDisplayTitle() const;
  virtual std::string GetFileTitle() const;
  virtual std::string GetFileName() const { return FileName; }
  virtual void EditSummaryInfo();
  // Help context, options, filter, file name and status prompt of the Open and Save As dialogs.
  virtual void SetupOpenDialog(TFileDialog& dialog);
  virtual void SetupSaveDialog(TFileDialog& dialog);

  // Printing: the job's current page (1-based) through its page; the print-options step (false
  // cancels the job); hooks around the page loop; the printer set-up dialog's help and prompt.
  virtual void PrintPage(TAfxPrintInfo& job);
  virtual bool BeginPrint(TAfxPrintInfo& job);
  virtual void StartPrintJob(TAfxPrintInfo& job) {}
  virtual void EndPrintJob(TAfxPrintInfo& job) {}
  virtual void SetupPrintDialog(TPrintDialogSetup& dialog);

  // The application's display settings block of the document file.
  virtual void InitSettings() {}
  virtual void ReadSettings(TStream& s, int32_t version) {}
  virtual void WriteSettings(TStream& s, int32_t version) {}
  virtual void UpgradeSettings(int32_t version) {}

  // Structure.
  TAfxDocumentPage* FirstPage() const { return Pages.empty() ? nullptr : Pages.front().get(); }
  void AddPage(std::unique_ptr<TAfxDocumentPage> page);
  std::unique_ptr<TAfxDocumentPage> RemovePage(TAfxDocumentPage* page);
  void AddObject(std::unique_ptr<TAfxDocumentObj> obj);
  TAfxDocumentObj* AddObjectToPage(TAfxDocumentPage* page, std::unique_ptr<TAfxDocumentObj> obj);
  std::unique_ptr<TAfxDocumentObj> RemoveObjectFromPage(TAfxDocumentPage* page,
                                                        TAfxDocumentObj* obj);
  void SetModified() { Modified = true; }
  void SetPageSize(TPoint size, const TRect& margins);
  void AttachView(TAfxDocumentView* view);
  // Detaches the view; the document frees itself when no view is left.
  void DetachView(TAfxDocumentView* view);
  void ForEachView(const std::function<void(TAfxDocumentView*)>& f);
  void RefreshObjectInViews(int mode, TAfxDocumentObj* obj);
  // Every view that has the object selected deselects it (its handles erased): an object about to
  // leave the page must stay selected in no view, the active one or another.
  void DeselectInViews(TAfxDocumentObj* obj);
  void UpdateAllViewCaptions();
  void GetSummary(std::string& title, std::string& author, std::string& comments) const;
  void SetSummary(const std::string& title, const std::string& author, const std::string& comments);
  TRect GetPageObjectsBounds() const;
  // Replaces the first page (undo, snapshot); the old page is destroyed.
  void ReplaceFirstPage(std::unique_ptr<TAfxDocumentPage> page);
};

struct TDocumentSummary
{
  std::string title, author, comments;
};
// Reads only the summary strings of a document record. Failures reach the caller as exceptions.
TDocumentSummary ReadDocumentSummary(const std::string& fileName, int32_t startOffset);

// Program-wide document state.
struct TDocumentClasses
{
  const TAfxClass* document;
  const TAfxClass* page;
  const TAfxClass* view;
  const TAfxClass* formControl; // nil until forms exist
  // A view of the view class in print mode, made without a window and without the screen
  // view's settings; nil: the framework's own print view.
  std::unique_ptr<TAfxDocumentView> (*createPrintView)() = nullptr;
};

struct TDocumentModuleState
{
  std::vector<TAfxDocument*> DocumentList;
  TAfxDocument* LastCreatedDocument = nullptr;
  TAfxDocument* LastLoadedDocument = nullptr;
  TAfxDocument* LoadingDocument = nullptr;
  TAfxDocumentPage* LoadingPage = nullptr;
  bool ShowLoadErrors = true;
  bool LoadProgress = false;
  TPoint PasteOffset;
  bool ClipboardStreaming = false;
  std::vector<std::unique_ptr<TAfxDocumentObj>> DeferredReleases;
  std::vector<TAfxDocumentObj*> SelectionCopy;
  bool SnapToGridSetting = true;
  int HandleSize = 3;
  bool ApplicationTerminating = false;
  TAfxDocumentView* ActiveView = nullptr;
  TDocumentClasses Classes{};
  // The user interface gives every new screen view its window here.
  std::function<void(TAfxDocumentView*)> ScreenViewCreated;
};

TDocumentModuleState& DocState();

// Start-up of the module: registers the framework's four stream classes and resets the state.
void InitDocumentModule();

TAfxDocumentView* ActiveDocumentView();
TAfxDocument* ActiveDocument();
bool GetActiveSelection(std::vector<TAfxDocumentObj*>*& list);
void ForEachDocument(const std::function<void(TAfxDocument*)>& f);
void SetSnapToGrid(bool on);
bool GetSnapToGrid();
void SetHandleSize(int pixels);
void SetDocumentClasses(const TDocumentClasses& classes);
TDocumentClasses GetDocumentClasses();
// Frees the objects of destroyed pages (the hook's idle processing calls it).
void FreeDeferredReleases();

} // namespace tsx
