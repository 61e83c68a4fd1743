/*
 * Runs the life of a document: creating, loading, saving, inserting, printing and closing it, and
 * keeping its pages, objects and views linked. Program-wide state such as the document list, the
 * active view and the document being loaded sits in one shared structure reached through DocState.
 * The document owns its pages, while the views keep it alive: detaching the last view deletes it.
 * File errors are shown to the user where they occur and passed on as EAbort, so callers only need
 * to stop. Changes to page size, captions and selection are passed on to all attached views.
 */
#include "framework/document/document.h"

#include "framework/app/afx_hook.h"
#include "framework/app/clipboard_objects.h"
#include "framework/app/file_dialog.h"
#include "framework/app/framework_strings.h"
#include "framework/app/main_window_redraw.h"
#include "framework/app/message_box.h"
#include "framework/app/progress.h"
#include "framework/app/recent_files.h"
#include "framework/app/summary_info.h"
#include "framework/app/wait_cursor.h"
#include "framework/print/print_info.h"
#include "framework/print/print_job.h"
#include "framework/print/print_platform.h"
#include "framework/print/printer_page.h"
#include "framework/stream/stream_primitives.h"
#include "framework/view/document_view.h"
#include "platform/muldiv.h"
#include "platform/text_codec.h"

#include <QFileInfo>

#include <algorithm>

namespace tsx {

TDocumentModuleState& DocState()
{
  static TDocumentModuleState state;
  return state;
}

void InitDocumentModule()
{
  // The stream classes are registered once per process, whereas the state below returns to its
  // defaults on each call. The list of open documents is left alone.
  static bool registered = false;
  if (!registered) {
    RegisterStreamClass(64537, TAfxDocument::StaticClass());
    RegisterStreamClass(64538, TAfxDocumentPage::StaticClass());
    RegisterStreamClass(64539, TAfxDocumentView::StaticClass());
    RegisterStreamClass(64540, TAfxDocumentObj::StaticClass());
    registered = true;
  }
  auto& st = DocState();
  st.ActiveView = nullptr;
  st.SelectionCopy.clear();
  st.HandleSize = 3;
  st.SnapToGridSetting = true;
  st.ClipboardStreaming = false;
  st.ShowLoadErrors = true;
  st.ApplicationTerminating = false;
  st.Classes = {&TAfxDocument::StaticClass(), &TAfxDocumentPage::StaticClass(),
                &TAfxDocumentView::StaticClass(), nullptr};
}

// ---- Lifecycle -----------------------------------------------------------------------------

TAfxDocument::TAfxDocument() = default;

// Closing is set before the pages go, so objects that remove themselves on the way do not mark the
// document modified. Pages are destroyed before the remaining views, and the program-wide pointers
// are cleared last, even after a reported exception.
TAfxDocument::~TAfxDocument()
{
  BeginWaitCursor();
  ShowStatusText("Closing...");
  Closing = true;
  try {
    Pages.clear();
    // Views left attached (views made for printing) go with the document.
    auto views = std::move(Views);
    // Walks a list already moved out of Views, and clears each view's Document before the delete,
    // so that the view cannot reach the dying document through either.
    for (TAfxDocumentView* v : views) {
      if (!v) continue;
      v->Document = nullptr;
      if (DocState().ActiveView == v) DocState().ActiveView = nullptr;
      delete v;
    }
  } catch (const std::exception& e) {
    // An exception must not leave a destructor, so it is reported here and the unlinking below
    // still runs.
    ShowStatusText("");
    ResetWaitCursor();
    ApplicationErrorDialog(e);
  }
  auto& list = DocState().DocumentList;
  // The list and the two pointers below do not own documents; an entry left behind would dangle.
  std::erase(list, this);
  auto& st = DocState();
  if (st.LastCreatedDocument == this) st.LastCreatedDocument = nullptr;
  if (st.LastLoadedDocument == this) st.LastLoadedDocument = nullptr;
  ShowStatusText("");
  EndWaitCursor();
}

TAfxDocument* TAfxDocument::CreateNew()
{
  const TAfxClass* cls = DocState().Classes.document;
  if (!cls) cls = &TAfxDocument::StaticClass();
  // Held by the smart pointer until the class check has passed, so an object of the wrong class is
  // freed when the exception leaves.
  std::unique_ptr<TAfxPersistent> made(cls->create());
  if (!made->IsA(TAfxDocument::StaticClass())) throw ETsxError("Not a document class");
  auto* doc = static_cast<TAfxDocument*>(made.release());
  DocState().DocumentList.push_back(doc);
  doc->Format = 1;
  // Set before the call to FitToPrinterPage, which returns at once while this flag is false. The
  // size of 1000 by 1000 is a starting value that the call replaces when the printer's page
  // differs.
  doc->PageFitsPrinter = true;
  doc->DocumentFlag2 = 0;
  doc->PageSize = {1000, 1000};
  doc->FitToPrinterPage();
  doc->DocumentFlag3 = 1;
  doc->InitNewDocument();
  DocState().LastCreatedDocument = doc;
  return doc;
}

// ---- Record --------------------------------------------------------------------------------

void TAfxDocument::Load(TStream& s)
{
  // Load reads the fields in exactly the order Store writes them, so a change to one needs the
  // same change in the other and in ReadDocumentSummary, which reads the same beginning. An
  // unknown version, a format other than 1 or a page count other than 1 ends the load with EAbort.
  ForgetJunctionRegion(*this);
  TAfxPersistent::Load(s);
  const int32_t version = ReadStreamLong(s);
  if (version != DocumentVersion && version != PreviousDocumentVersion) throw EAbort();
  Format = int16_t(ReadStreamWord(s));
  if (Format != 1) throw EAbort();
  Title = ReadCompactString(s, 80);
  Author = ReadCompactString(s, 80);
  Comments = ReadCompactString(s, 255);
  PageSize = ReadStreamPoint(s);
  Margins = ReadStreamRect(s);
  PageFitsPrinter = ReadStreamByte(s) != 0;
  DocumentFlag2 = ReadStreamByte(s);
  DocumentFlag3 = ReadStreamByte(s);
  // The settings are read with the version found in the file, and the upgrade gets the same
  // version once they are in place.
  ReadSettings(s, version);
  UpgradeSettings(version);
  const int pages = ReadStreamWord(s);
  if (pages != 1) throw EAbort();
  // Takes the old value when it is constructed, so it must stand before the assignment below.
  // Putting that value back on return or exception lets one load run inside another.
  struct Restore
  {
    TAfxDocument* previous = DocState().LoadingDocument;
    ~Restore() { DocState().LoadingDocument = previous; }
  } restore;
  DocState().LoadingDocument = this;
  for (int i = 0; i < pages; ++i) {
    // While a page is being read the document is reachable through LoadingDocument; the page's own
    // Document is set only afterwards.
    auto* page = ReadStreamObjectInto<TAfxDocumentPage>(s, Pages);
    if (!page) throw EAfxFileLoadFailed();
    page->Document = this;
  }
}

void TAfxDocument::Store(TStream& s)
{
  TAfxPersistent::Store(s);
  // The current version is written even for a document read from the previous one, so saving
  // brings a file up to date.
  WriteStreamLong(s, DocumentVersion);
  WriteStreamWord(s, uint16_t(Format));
  WriteCompactString(s, Title);
  WriteCompactString(s, Author);
  WriteCompactString(s, Comments);
  WriteStreamPoint(s, PageSize);
  WriteStreamRect(s, Margins);
  WriteStreamByte(s, PageFitsPrinter);
  WriteStreamByte(s, DocumentFlag2);
  WriteStreamByte(s, DocumentFlag3);
  WriteSettings(s, DocumentVersion);
  WriteStreamWord(s, uint16_t(Pages.size()));
  for (auto& p : Pages)
    WriteStreamObject(s, p.get());
}

// ---- Files ---------------------------------------------------------------------------------

namespace {

// The status and progress display of a load or save, ended in every case.
class TFileStatus
{
public:
  // An empty caption shows the file name, as in "Loading file " and the name; otherwise the verb
  // precedes it, so "Loading" and "template" give "Loading template...". The caption "%%"
  // suppresses the status text where allowSilent is set, which loads do and saves do not. A
  // progress display is shown even then.
  TFileStatus(const std::string& verb, const std::string& fileWord, const std::string& fileName,
              const std::string& caption, bool progress, bool allowSilent)
      : progress_(progress), silent_(allowSilent && caption == "%%")
  {
    const std::string text = caption.empty() ? fileWord + NativeTextToString(fileName) + "..."
                                             : verb + " " + caption + "...";
    if (progress_) {
      BeginProgress(verb);
      SetProgressText(text);
    } else if (!silent_) {
      ShowStatusText(text);
    }
  }
  ~TFileStatus()
  {
    if (progress_) EndProgress();
    if (!silent_) ShowStatusText("");
  }

private:
  bool progress_;
  bool silent_;
};

// Frees the objects that pages destroyed by a failed read handed on for later.
void FreeDeferredSince(size_t mark)
{
  // Entries before the mark were queued by earlier work and stay. With a mark of 3 and five
  // entries, the last two are freed.
  auto& d = DocState().DeferredReleases;
  if (d.size() > mark) d.erase(d.begin() + std::ptrdiff_t(mark), d.end());
}

} // namespace

// Reads the whole file into memory, builds the document from it and, if asked, gives it a view.
// Each failure to read ends in EAbort, after a message unless ShowLoadErrors is off. The caller
// gets a bare pointer: with a view attached the document lives until its last view detaches,
// without one the caller has to delete it.
TAfxDocument* TAfxDocument::LoadFromFile(const std::string& fileName, const TLoadOptions& o)
{
  auto& st = DocState();
  // Cleared first, so that after a failed load it is nil and not the document of an earlier one.
  st.LastLoadedDocument = nullptr;
  TWaitCursorScope wait;
  st.LoadProgress = o.showProgress;
  // Resets the flag on every way out, the throwing ones included.
  struct ProgressOff
  {
    ~ProgressOff() { DocState().LoadProgress = false; }
  } progressOff;
  TFileStatus status("Loading", "Loading file ", fileName, o.caption, o.showProgress, true);

  TMemoryStream mem;
  try {
    mem = TMemoryStream(ReadFileBytes(fileName));
  } catch (const ETsxError&) {
    ResetWaitCursor();
    if (st.ShowLoadErrors)
      ShowMessageBox("Unable to locate file '" + NativeTextToString(fileName) + "'", mkError,
                     mbCancel);
    throw EAbort();
  }

  std::unique_ptr<TAfxDocument> doc;
  // Remembers how many releases were waiting before the read, so that a failure frees only those
  // the read added.
  const size_t deferredMark = st.DeferredReleases.size();
  try {
    // The offset lets a document start inside a larger file, and is checked before the stream is
    // positioned with it.
    if (o.startOffset < 0 || o.startOffset > mem.Size()) throw EAfxFileLoadFailed();
    mem.SetPosition(o.startOffset);
    doc = ReadRootObject<TAfxDocument>(mem);
  } catch (...) {
    // The partly read document has been destroyed by the time this runs, so neither pointer may go
    // on referring to it or its page.
    st.LoadingDocument = nullptr;
    st.LoadingPage = nullptr;
    ResetWaitCursor();
    FreeDeferredSince(deferredMark);
    if (st.ShowLoadErrors) ShowMessageBox("Unable to load this file", mkError, mbCancel);
    throw EAbort();
  }
  st.LoadingDocument = nullptr;
  st.LoadingPage = nullptr;

  TAfxDocument* d = doc.release();
  st.DocumentList.push_back(d);
  st.LastLoadedDocument = d;
  d->FileName = o.setFileName ? fileName : std::string();
  if (o.clearSummary) d->Title.clear(), d->Author.clear(), d->Comments.clear();
  // The new window opens without flashing: the document area stops drawing while it is built.
  struct TFreeze
  {
    bool on;
    explicit TFreeze(bool freeze) : on(freeze)
    {
      if (on) BeginMdiClientFreeze();
    }
    // Clears the flag after ending the freeze, so that the explicit call further down and the
    // destructor do not end it twice.
    void End()
    {
      if (on) EndMdiClientFreeze();
      on = false;
    }
    ~TFreeze() { End(); }
  } freeze(o.createView);
  TAfxDocumentView* view = nullptr;
  if (o.createView) {
    const TAfxClass* vc = st.Classes.view ? st.Classes.view : &TAfxDocumentView::StaticClass();
    std::unique_ptr<TAfxPersistent> made(vc->create());
    if (made->IsA(TAfxDocumentView::StaticClass())) {
      view = static_cast<TAfxDocumentView*>(made.release());
      // The order matters: attaching links the view to the document, which lets the page size set
      // next reach it through Views, and only then is it given the page.
      d->AttachView(view);
      if (st.ScreenViewCreated) st.ScreenViewCreated(view);
      d->UsePrinterPageSize();
      view->SetPage(d->FirstPage());
    }
  }
  if (o.addToRecent) AddRecentFile(fileName);
  freeze.End();
  if (view) view->UpdateLayerControls();
  // Whatever the steps above did to the flag, a document just loaded counts as unmodified.
  d->Modified = false;
  return d;
}

// With rememberName false this writes a copy: the document keeps its name, its modified state and
// its captions. A failure is shown to the user and passed on as EAbort, with the name and Modified
// unchanged.
void TAfxDocument::SaveToFile(const std::string& fileName, const std::string& caption,
                              bool rememberName, int32_t startOffset, bool showProgress)
{
  TWaitCursorScope wait;
  auto& st = DocState();
  st.LoadProgress = showProgress;
  struct ProgressOff
  {
    ~ProgressOff() { DocState().LoadProgress = false; }
  } progressOff;
  TFileStatus status("Saving", "Saving file ", fileName, caption, showProgress, false);
  // Lets the active view put its settings into the document before they are written, but only if
  // it shows this document.
  if (st.ActiveView && st.ActiveView->Document == this) st.ActiveView->SaveDocumentSettings();
  try {
    // The new file is written beside the old one and replaces it only when complete; a save at
    // an offset works on a copy of the existing file.
    TSafeFileStream file(fileName, startOffset != 0);
    file.SetPosition(startOffset);
    {
      TObjectStreamingScope scope;
      Store(file);
    }
    // Stands inside the try block, so a failure to replace the old file is reported like a failed
    // write.
    file.Commit();
  } catch (const std::exception& e) {
    // The message is answered without the hour-glass; the command's own wait-cursor levels stay
    // for the callers to end.
    const int16_t waiting = SuspendWaitCursor();
    // Too many objects has a message of its own; any other exception is shown as a write error.
    ShowMessageBox(dynamic_cast<const EAfxTooManyObjects*>(&e)
                       ? std::string(e.what())
                       : std::string("Error writing file. The disk may be full."),
                   mkError, mbCancel);
    ResumeWaitCursor(waiting);
    throw EAbort();
  }
  if (rememberName) {
    // The name is set before the captions are rebuilt, because they are made from it.
    FileName = fileName;
    Modified = false;
    UpdateAllViewCaptions();
    AddRecentFile(fileName);
  }
}

// Reads only the beginning of the record, without building a document, so it has to match the
// order in Store: version, format, then the three strings. Nothing is shown to the user here, and
// an error from reading the file passes to the caller as it is.
TDocumentSummary ReadDocumentSummary(const std::string& fileName, int32_t startOffset)
{
  TDocumentSummary out;
  TMemoryStream mem(ReadFileBytes(fileName));
  if (startOffset < 0 || startOffset > mem.Size()) throw EAbort();
  mem.SetPosition(startOffset);
  ReadStreamWord(mem); // class identifier
  const int32_t version = ReadStreamLong(mem);
  if (version != DocumentVersion && version != PreviousDocumentVersion) throw EAbort();
  if (ReadStreamWord(mem) != 1) throw EAbort();
  out.title = ReadCompactString(mem, 80);
  out.author = ReadCompactString(mem, 80);
  out.comments = ReadCompactString(mem, 255);
  return out;
}

void TAfxDocument::InsertFile(const std::string& fileName)
{
  // The file's objects pass through a store of their own, so the user's clipboard (the system's
  // and the program's) keeps what the user copied; they arrive where the file had them, as one
  // undoable "Insert", selected.
  TLoadOptions o;
  o.caption = "Inserting file '" + NativeTextToString(fileName) + "'...";
  o.setFileName = true;
  o.showProgress = true;
  // The smart pointer deletes the temporary document on the early return and on an exception as
  // well.
  std::unique_ptr<TAfxDocument> loaded(LoadFromFile(fileName, o));
  if (!loaded || !loaded->FirstPage() || !FirstPage()) return;
  TAfxClipboard store;
  {
    TWaitCursorScope wait;
    std::vector<TAfxDocumentObj*> list;
    list.reserve(loaded->FirstPage()->Objects.size());
    for (const auto& obj : loaded->FirstPage()->Objects)
      list.push_back(obj.get());
    CopyObjectsToClipboard(store, list);
    ApplicationHook().CommandsChanged();
  }
  // The objects are in the store by now, so the temporary document can go before the insertion
  // starts.
  loaded.reset();
  // Prefers the active view when it shows this document, then the first view of the document; with
  // neither, the insertion is given no view.
  TAfxDocumentView* view = ActiveDocumentView();
  if (!view || view->GetDocument() != this) {
    view = nullptr;
    for (TAfxDocumentView* v : Views)
      if (v) {
        view = v;
        break;
      }
  }
  TWaitCursorScope wait;
  InsertAsCommand(store, *this, view, {0, 0});
  ApplicationHook().ObjectsInserted(this);
}

std::string TAfxDocument::GetDefaultExtension()
{
  return FrameworkString(fsDefaultExtension);
}
std::string TAfxDocument::GetTypeName()
{
  return FrameworkString(fsDocumentFiles);
}

// True means the caller may go on closing. No discards the changes; Yes saves, and the answer then
// depends on whether Modified was cleared. So a cancelled Save As dialog or a failed save leaves
// Modified set and returns false, as does Cancel.
bool TAfxDocument::CanClose()
{
  if (!Modified) return true;
  const int16_t answer =
      ShowMessageBox(FrameworkString(fsSaveQuestionStart) + NativeTextToString(GetDisplayTitle()) +
                         FrameworkString(fsSaveQuestionEnd),
                     mkQuestion, mbYes | mbNo | mbCancel);
  if (answer == mrNo) return true;
  if (answer != mrYes) return false;
  try {
    if (!GetFileName().empty()) {
      SaveToFile(GetFileName(), "", true, 0, true);
    } else {
      const std::unique_ptr<TFileDialog> dialog = CreateSaveDialog();
      SetupSaveDialog(*dialog);
      if (dialog->Execute()) SaveToFile(dialog->FileName, "", true, 0, true);
    }
  } catch (const EAbort&) {
    // The failed save has told the user; the document stays modified.
  }
  ShowStatusText("");
  return !Modified;
}

// Collects the views first and releases them afterwards, with the active view last. Closing is set
// at the start, so a second call while the first is running does nothing.
void TAfxDocument::CloseViews()
{
  auto& st = DocState();
  if (!st.ActiveView || Closing) return;
  Closing = true;
  std::vector<TAfxDocumentView*> closing;
  // Print and picture views go with the document; views already on their way out are left to it.
  const auto closable = [](const TAfxDocumentView* v) {
    return v && !v->PrintMode && !v->Destroying;
  };
  for (TAfxDocumentView* v : Views)
    if (v != st.ActiveView && closable(v)) closing.push_back(v);
  if (st.ActiveView->Document == this && closable(st.ActiveView)) closing.push_back(st.ActiveView);
  // Uses only the local list and no member, since DetachView deletes this document when its last
  // view goes.
  for (TAfxDocumentView* v : closing)
    v->Release();
}

namespace {
// Printer figures arrive in millimetres; a document unit is a thirty-sixth of one.
int MmToDocumentUnits(int mm)
{
  // A width of 210 mm becomes 210 * 360 / 10 = 7560 units.
  return MulDiv(mm, 360, 10);
}
TRect MmToDocumentUnits(const TRect& mm)
{
  return {MmToDocumentUnits(mm.left), MmToDocumentUnits(mm.top), MmToDocumentUnits(mm.right),
          MmToDocumentUnits(mm.bottom)};
}
// Document units back to whole millimetres, for asking the printer about a page size.
int DocumentUnitsToMm(int units)
{
  // Loses precision: 1000 units are about 27.8 mm. The result therefore serves only for the query,
  // and the page size itself stays in units.
  return MulDiv(units, 10, 360);
}
} // namespace

// Keeps the page size and replaces only the margins with the area the printer can reach on a page
// of that size.
void TAfxDocument::UsePrinterPageSize()
{
  // Without a printer the whole page prints, to the unit.
  const TPoint sizeMm{DocumentUnitsToMm(PageSize.x), DocumentUnitsToMm(PageSize.y)};
  SetPageSize(PageSize, PrinterAvailable() ? MmToDocumentUnits(GetPrintableArea(sizeMm))
                                           : TRect{0, 0, PageSize.x, PageSize.y});
}

void TAfxDocument::FitToPrinterPage()
{
  if (!PageFitsPrinter) return;
  const TPrinterPage p = GetPrinterPage();
  // Only the size is clamped; the printable area is asked for with the printer's own figures in
  // millimetres.
  const TPoint size = ClampPoint({MmToDocumentUnits(p.sizeMm.x), MmToDocumentUnits(p.sizeMm.y)});
  const TRect area = MmToDocumentUnits(GetPrintableArea(p.sizeMm));
  // Leaves the views alone when neither figure has changed.
  if (size != PageSize || area != Margins) SetPageSize(size, area);
}

// CurrentPage counts from 1, so page 1 is Pages[0].
void TAfxDocument::PrintPage(TAfxPrintInfo& job)
{
  // Pages beyond the document's print blank.
  if (job.CurrentPage >= 1 && size_t(job.CurrentPage) <= Pages.size())
    Pages[size_t(job.CurrentPage) - 1]->PrintPage(job);
}

bool TAfxDocument::BeginPrint(TAfxPrintInfo& job)
{
  if (!ShowPrintDialog(job)) return false;
  ShowStatusText("Printing...");
  return true;
}

void TAfxDocument::SetupPrintDialog(TPrintDialogSetup& dialog)
{
  dialog.Options = pdWarning | pdShowHelp;
  dialog.HelpContext = PrintDialogHelpContext;
  ShowStatusText(FrameworkString(fsPrintPrompt));
}

void TAfxDocument::EditSummaryInfo()
{
  ShowSummaryInfo(*this, "");
}

namespace {
std::string DocumentFilter(const std::string& typeName, const std::string& ext)
{
  // Descriptions and patterns alternate between the bars. A type name "Boards" with extension
  // "abc" gives "Boards (*.abc)|*.abc" followed by the template pair.
  return typeName + " (*." + ext + ")|*." + ext + "|PCB Template (*.zqt)|*.zqt";
}
} // namespace

void TAfxDocument::SetupOpenDialog(TFileDialog& dialog)
{
  const std::string ext = GetDefaultExtension();
  dialog.Options = fdHideReadOnly | fdShowHelp | fdPathMustExist | fdFileMustExist;
  dialog.HelpContext = OpenDialogHelpContext;
  dialog.Filter = DocumentFilter(GetTypeName(), ext) + "|PCB Exchange (*.zqx)|*.zqx";
  dialog.FilterIndex = 1;
  dialog.FileName = "*." + ext;
  // A name typed without extension means a document, as in the Save As dialog.
  dialog.DefaultExt = ext;
  ShowStatusText(FrameworkString(fsOpenPrompt));
}

void TAfxDocument::SetupSaveDialog(TFileDialog& dialog)
{
  const std::string ext = GetDefaultExtension();
  dialog.Options = fdOverwritePrompt | fdHideReadOnly | fdShowHelp | fdPathMustExist;
  dialog.HelpContext = SaveDialogHelpContext;
  dialog.Filter = DocumentFilter(GetTypeName(), ext);
  dialog.FilterIndex = 1;
  dialog.FileName = FileName;
  dialog.DefaultExt = ext;
  ShowStatusText(FrameworkString(fsSavePrompt));
}

std::string TAfxDocument::GetDisplayTitle() const
{
  if (!FileName.empty())
    return QFileInfo(QString::fromStdString(FileName)).fileName().toStdString();
  if (!DisplayTitle.empty()) return DisplayTitle;
  return FrameworkString(fsUntitled);
}

// Differs from GetDisplayTitle in passing over DisplayTitle, so a document without a file name
// gets the untitled text even when a display title is set.
std::string TAfxDocument::GetFileTitle() const
{
  if (!FileName.empty())
    return QFileInfo(QString::fromStdString(FileName)).fileName().toStdString();
  return FrameworkString(fsUntitled);
}

// ---- Structure -----------------------------------------------------------------------------

void TAfxDocument::AddPage(std::unique_ptr<TAfxDocumentPage> page)
{
  if (!page) return;
  for (auto& p : Pages)
    if (p == page) return;
  page->Document = this;
  Pages.push_back(std::move(page));
}

// Hands the page over to the caller with its link to the document cut. Null means the page is not
// in this document, and nothing has changed.
std::unique_ptr<TAfxDocumentPage> TAfxDocument::RemovePage(TAfxDocumentPage* page)
{
  for (auto it = Pages.begin(); it != Pages.end(); ++it)
    if (it->get() == page) {
      auto owned = std::move(*it);
      Pages.erase(it);
      owned->Document = nullptr;
      return owned;
    }
  return nullptr;
}

// Needs a page that is not null. The document is left with the new page as its only one if it had
// none.
void TAfxDocument::ReplaceFirstPage(std::unique_ptr<TAfxDocumentPage> page)
{
  page->Document = this;
  ForgetJunctionRegion(*this);
  if (Pages.empty()) {
    Pages.push_back(std::move(page));
    return;
  }
  // The new page takes its place before the old one is destroyed, so code that runs during the
  // destruction still finds a valid first page, and the old page no longer refers to the document.
  auto old = std::move(Pages.front());
  Pages.front() = std::move(page);
  old->Document = nullptr;
  old.reset(); // its objects go to the deferred releases
}

// In a document without pages the object is freed on return instead of being added.
void TAfxDocument::AddObject(std::unique_ptr<TAfxDocumentObj> obj)
{
  if (auto* page = FirstPage()) AddObjectToPage(page, std::move(obj));
}

TAfxDocumentObj* TAfxDocument::AddObjectToPage(TAfxDocumentPage* page,
                                               std::unique_ptr<TAfxDocumentObj> obj)
{
  // Stays valid after the page has taken ownership, and is what the caller gets back. Both page
  // and object must be given. The links are set before the append, so the object already knows its
  // document and page when it joins the list.
  TAfxDocumentObj* raw = obj.get();
  raw->Document = this;
  raw->Page = page;
  page->Append(std::move(obj));
  NoteObjectForJunctions(*this, *raw);
  SetModified();
  raw->Invalidate();
  return raw;
}

std::unique_ptr<TAfxDocumentObj> TAfxDocument::RemoveObjectFromPage(TAfxDocumentPage* page,
                                                                    TAfxDocumentObj* obj)
{
  // Callers deselect first, with the handles erased; an object freed directly (its destructor
  // removes it) can no longer draw them, so any view still holding it only forgets it here.
  for (TAfxDocumentView* v : Views)
    if (v) std::erase(v->Selection, obj);
  auto owned = page ? page->Extract(obj) : nullptr;
  // While the document closes, the removal of its objects is no change worth asking the user
  // about.
  if (!Closing) SetModified();
  return owned;
}

// Neither compares with the old values nor marks the document modified; that is left to the
// callers.
void TAfxDocument::SetPageSize(TPoint size, const TRect& margins)
{
  PageSize = size;
  Margins = margins;
  for (TAfxDocumentView* v : Views)
    if (v) v->SetPageSize(size);
}

// The link to the document is set before the size and settings are applied. All captions are
// renewed, not just the new view's, because the count in each of them has changed.
void TAfxDocument::AttachView(TAfxDocumentView* view)
{
  Views.push_back(view);
  view->Document = this;
  view->SetPageSize(PageSize);
  view->ApplyDocumentSettingsOnce();
  UpdateAllViewCaptions();
  if (view == DocState().ActiveView) view->UpdateUndoControls();
}

// May delete the document, so the caller must not touch it afterwards unless it knows another view
// remains. The view is taken out of Views and unlinked first, so the destructor does not delete it
// a second time.
void TAfxDocument::DetachView(TAfxDocumentView* view)
{
  std::erase(Views, view);
  view->Document = nullptr;
  if (Views.empty()) {
    delete this;
    return;
  }
  UpdateAllViewCaptions();
}

void TAfxDocument::ForEachView(const std::function<void(TAfxDocumentView*)>& f)
{
  auto copy = Views; // a callback may close a view
  for (TAfxDocumentView* v : copy)
    if (v) f(v);
}

void TAfxDocument::RefreshObjectInViews(int mode, TAfxDocumentObj* obj)
{
  for (TAfxDocumentView* v : Views)
    if (v) v->Refresh(mode, obj);
}

void TAfxDocument::DeselectInViews(TAfxDocumentObj* obj)
{
  for (TAfxDocumentView* v : Views)
    if (v) v->Deselect(obj);
}

void TAfxDocument::UpdateViewCaption(TAfxDocumentView* view)
{
  std::string caption = GetDisplayTitle();
  if (Views.size() > 1) {
    const auto it = std::find(Views.begin(), Views.end(), view);
    // Counted from 1: the second of three views gets the title followed by " 2:3". A single view
    // shows the title alone.
    const int pos = int(it - Views.begin()) + 1;
    caption += " " + std::to_string(pos) + ":" + std::to_string(Views.size());
  }
  view->SetCaption(caption);
}

void TAfxDocument::UpdateAllViewCaptions()
{
  for (TAfxDocumentView* v : Views)
    if (v) UpdateViewCaption(v);
}

void TAfxDocument::GetSummary(std::string& title, std::string& author, std::string& comments) const
{
  title = Title;
  author = Author;
  comments = Comments;
}

void TAfxDocument::SetSummary(const std::string& title, const std::string& author,
                              const std::string& comments)
{
  // The same limits that Load and ReadDocumentSummary pass when they read these strings.
  Title = title.substr(0, 80);
  Author = author.substr(0, 80);
  Comments = comments.substr(0, 255);
  SetModified();
}

TRect TAfxDocument::GetPageObjectsBounds() const
{
  const TAfxDocumentPage* page = FirstPage();
  if (!page || page->Objects.empty()) return {};
  // Starts from the first object and not from an empty rectangle, which would pull the origin into
  // the result. Bounds of 5, 5, 10, 10 and 8, 2, 20, 9 give 5, 2, 20, 10.
  TRect r = page->Objects.front()->Bounds;
  for (auto& o : page->Objects) {
    const TRect& b = o->Bounds;
    r = {std::min(r.left, b.left), std::min(r.top, b.top), std::max(r.right, b.right),
         std::max(r.bottom, b.bottom)};
  }
  return r;
}

// ---- Program-wide --------------------------------------------------------------------------

TAfxDocumentView* ActiveDocumentView()
{
  return DocState().ActiveView;
}
TAfxDocument* ActiveDocument()
{
  auto* v = DocState().ActiveView;
  return v ? v->Document : nullptr;
}

bool GetActiveSelection(std::vector<TAfxDocumentObj*>*& list)
{
  auto& st = DocState();
  // Points at a shared copy, so the caller can deselect objects while walking it, but the next
  // call overwrites it. Without an active view the copy is not refreshed, so the list may be used
  // only when the result is true.
  list = &st.SelectionCopy;
  if (!st.ActiveView) return false;
  st.SelectionCopy = st.ActiveView->Selection;
  return !st.SelectionCopy.empty();
}

void ForEachDocument(const std::function<void(TAfxDocument*)>& f)
{
  // Works on a copy, because a callback may close a document and so change the list.
  auto copy = DocState().DocumentList;
  for (TAfxDocument* d : copy)
    if (d) f(d);
}

void SetSnapToGrid(bool on)
{
  // The setting is kept even when no view is active; otherwise the active view takes it over at
  // once.
  DocState().SnapToGridSetting = on;
  if (auto* v = DocState().ActiveView) v->SetSnap(on);
}

bool GetSnapToGrid()
{
  return DocState().SnapToGridSetting;
}
void SetHandleSize(int pixels)
{
  DocState().HandleSize = pixels;
}
void SetDocumentClasses(const TDocumentClasses& classes)
{
  DocState().Classes = classes;
}
TDocumentClasses GetDocumentClasses()
{
  return DocState().Classes;
}
void FreeDeferredReleases()
{
  // Destroys the objects put aside when their pages went, so nothing may still hold a pointer to
  // one of them.
  DocState().DeferredReleases.clear();
}

} // namespace tsx
