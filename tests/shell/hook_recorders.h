/*
 * Lets a test run shell commands against recorders and then read what was called, in what order.
 * The test makes one log and passes it to the scopes; each recorder keeps a reference to it, so
 * the log must outlive them all. Calls to different services land in the same list, which is what
 * makes their order comparable. The recorders' public fields set the answers the shell gets, or
 * hold what it passed in, and are reached through the scope's arrow.
 */
#pragma once
// Stand-ins for the later parts of the program that the hook calls: each records its calls in a
// shared log, and the drawing objects' stand-in makes simple text and picture objects. A scope
// installs one for a test and puts back what was there.
#include "framework/app/parts_bin_refresh.h"
#include "framework/document/document.h"
#include "platform/installed_service.h"
#include "shell/services/bom_services.h"
#include "shell/services/circuit_services.h"
#include "shell/services/drawing_services.h"
#include "shell/services/router_services.h"
#include "shell/services/shell_forms.h"

#include <QByteArray>
#include <QDialog>
#include <QImage>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tsx {

using TCallLog = std::vector<std::string>;

// The documents a test changed close without asking whether to save them.
inline void ForgetChanges()
{
  // Clears the flag on the documents open at this moment; a change made afterwards sets it again,
  // so call this after the last one.
  for (TAfxDocument* doc : DocState().DocumentList)
    doc->Modified = false;
}

// Installs a recorder as its service (the recorder's Service) for its lifetime.
template <class R> class TServiceScope
{
public:
  using Service = typename R::Service;
  template <class... A> explicit TServiceScope(A&&... args)
  {
    auto made = std::make_unique<R>(std::forward<A>(args)...);
    // The address is taken before the move, because made is empty afterwards and the installed
    // slot owns the recorder.
    recorder_ = made.get();
    previous_ = TInstalledService<Service>::Install(std::move(made));
  }
  // Putting the previous service back returns the recorder, which is dropped and so destroyed
  // here. Scopes for one service must end in the reverse order of their start, or an earlier
  // service would replace a later one still in use.
  ~TServiceScope() { TInstalledService<Service>::Install(std::move(previous_)); }
  TServiceScope(const TServiceScope&) = delete;
  TServiceScope& operator=(const TServiceScope&) = delete;
  R* operator->() const { return recorder_; }
  R& operator*() const { return *recorder_; }

private:
  R* recorder_ = nullptr;
  std::unique_ptr<Service> previous_;
};

// A text object that keeps its text; sized to it as ten units per character by 50 high.
class THookTextObj : public TAfxDocumentObj
{
  TSX_PERSISTENT(THookTextObj, TAfxDocumentObj)
public:
  std::string Text;
};

// A picture object that remembers what it was made from.
class THookPictureObj : public TAfxDocumentObj
{
  TSX_PERSISTENT(THookPictureObj, TAfxDocumentObj)
public:
  std::string Source;
};

// Undo images hold the test objects too.
inline void RegisterRecorderClasses()
{
  // The initialiser of a local static runs once per process, so every drawing recorder may call
  // this. The comma expression makes both registrations and then yields true.
  static const bool done = (RegisterStreamClass(5301, THookTextObj::StaticClass()),
                            RegisterStreamClass(5302, THookPictureObj::StaticClass()), true);
  (void)done;
}

// Of these calls just the polygon dialog goes to the log; the others leave their trace in the
// objects they make or in the maps.
class TRecordingDrawing : public TDrawingServices
{
public:
  using Service = TDrawingServices;
  explicit TRecordingDrawing(TCallLog& log) : log_(log) { RegisterRecorderClasses(); }
  // Set to false, these make the matching create calls answer null, so a test can follow the path
  // where no object comes back.
  bool makesText = true;
  bool makesPictures = true;
  // The group members and pivots of groups the test sets up.
  std::map<const TAfxDocumentObj*, std::vector<TAfxDocumentObj*>> members;
  std::map<const TAfxDocumentObj*, TPoint> pivots;

  std::unique_ptr<TAfxDocumentObj> CreateText(const TRect& r, const std::string& text) override
  {
    if (!makesText) return nullptr;
    auto obj = std::make_unique<THookTextObj>();
    obj->CreateRect(r);
    obj->Text = text;
    return obj;
  }
  void UpdateTextBounds(TAfxDocumentObj& text) override
  {
    // The cast is unchecked: the object must be one that CreateText made.
    auto& t = static_cast<THookTextObj&>(text);
    // The top left corner stays. A text "board" at left 100, top 20 has 5 characters and gets
    // right 150, bottom 70. size() counts bytes, so a character outside ASCII counts more than
    // once in UTF-8.
    t.Bounds = {t.Bounds.left, t.Bounds.top, t.Bounds.left + 10 * int(t.Text.size()),
                t.Bounds.top + 50};
  }
  std::unique_ptr<TAfxDocumentObj> CreatePictureFromBitmap(const QImage& bitmap) override
  {
    return Picture("bitmap " + std::to_string(bitmap.width()) + "x" +
                   std::to_string(bitmap.height()));
  }
  std::unique_ptr<TAfxDocumentObj> CreatePictureFromMetafile(const QByteArray& metafile) override
  {
    return Picture("metafile of " + std::to_string(metafile.size()) + " bytes");
  }
  std::vector<TAfxDocumentObj*> GroupMembers(TAfxDocumentObj& group) override
  {
    // A group the test has not set up gets an empty entry and so answers with no members.
    return members[&group];
  }
  void SetGroupPivot(TAfxDocumentObj& group, TPoint pivot) override { pivots[&group] = pivot; }
  void ShowEditPolygonDialog(TAfxDocumentObj&) override { log_.push_back("edit polygon"); }

private:
  std::unique_ptr<TAfxDocumentObj> Picture(const std::string& source)
  {
    if (!makesPictures) return nullptr;
    auto obj = std::make_unique<THookPictureObj>();
    // The bounds are the same for every picture; the size of what it was made from is found in
    // Source alone.
    obj->CreateRect({0, 0, 100, 80});
    obj->Source = source;
    return obj;
  }
  TCallLog& log_;
};

class TRecordingCircuit : public TCircuitServices
{
public:
  using Service = TCircuitServices;
  explicit TRecordingCircuit(TCallLog& log) : log_(log) {}
  std::map<const TAfxDocumentObj*, int> pinKinds;
  std::map<const TAfxDocumentObj*, int16_t> numbers;
  // Symbols already dealt with in the current paste. The numbers map is separate and keeps its
  // entries from one paste to the next.
  std::set<const TAfxDocumentObj*> numbered;
  std::vector<TAfxDocumentObj*> prepared;
  // A gate numbered with another: partner -> the gate whose numbering takes it along.
  std::map<const TAfxDocumentObj*, const TAfxDocumentObj*> partners;
  bool numbering = true;
  TPoint symbolReference{0, 0};

  void UpdateJunctions(TAfxDocument&) override { log_.push_back("junctions"); }
  void LinkComponentParts(TAfxDocument&) override { log_.push_back("link parts"); }
  bool NumberPastedSymbolsOn() override { return numbering; }
  void PreparePastedSymbols(const std::vector<TAfxDocumentObj*>& symbols) override
  {
    prepared = symbols;
    // A new paste starts with no symbol numbered, even one that was numbered before.
    numbered.clear();
  }
  bool SymbolNumbered(const TAfxDocumentObj& symbol) override { return numbered.count(&symbol); }
  void AssignNextNumber(TAfxDocumentObj& symbol) override
  {
    numbers[&symbol] = 99;
    numbered.insert(&symbol);
    // With partners[B] = A, numbering A marks both A and B, but just A gets an entry in numbers
    // and the log gains a single "number". SymbolNumbered(B) is then true, so a caller that asks
    // first can skip B. Partners of B are not followed further.
    for (const auto& [partner, of] : partners)
      if (of == &symbol) numbered.insert(partner);
    log_.push_back("number");
  }
  // The offset leads from the point to the reference: with the reference at 0,0 a point 30,40
  // gives -30,-40.
  TPoint FirstSymbolOffset(TAfxDocument&, TPoint point) override { return symbolReference - point; }
  std::optional<int> PinKind(const TAfxDocumentObj& object) override
  {
    // find() leaves the map as it was, and an object that is not listed gives no value, which
    // differs from a listed kind of 0.
    const auto it = pinKinds.find(&object);
    return it == pinKinds.end() ? std::nullopt : std::optional<int>(it->second);
  }

private:
  TCallLog& log_;
};

class TRecordingRouter : public TRouterServices
{
public:
  using Service = TRouterServices;
  explicit TRecordingRouter(TCallLog& log) : log_(log) {}
  bool autoOptimize = true;
  bool AutoOptimizeNets() override { return autoOptimize; }
  void RunOptimizeNets(TAfxDocument&, bool silent) override
  {
    // The flag is written into the entry, so a test can tell a silent run from one that is not.
    log_.push_back(silent ? "optimise silently" : "optimise");
  }

private:
  TCallLog& log_;
};

// Nothing is shown on the screen, so a command that would open one of these forms returns at once.
class TRecordingShellForms : public TShellForms
{
public:
  using Service = TShellForms;
  explicit TRecordingShellForms(TCallLog& log) : log_(log) {}
  void ShowTipOfTheDay() override { log_.push_back("tip"); }
  void ShowAboutBox() override { log_.push_back("about"); }

private:
  TCallLog& log_;
};

class TRecordingBom : public TBomServices
{
public:
  using Service = TBomServices;
  explicit TRecordingBom(TCallLog& log) : log_(log) {}
  int printFormsMade = 0;
  void RefreshViewBillOfMaterials(TAfxDocumentView&) override { log_.push_back("view bom"); }
  void RefreshBillOfMaterials(TAfxDocument&) override { log_.push_back("bom"); }
  void PrintBillOfMaterials(TAfxDocumentView&) override { log_.push_back("print bom"); }
  void CopyBillOfMaterials(TAfxDocumentView&) override { log_.push_back("copy bom"); }
  QDialog* CreatePrintOptionsForm() override
  {
    ++printFormsMade;
    // The recorder keeps no pointer to the dialog and gives it no parent, so disposing of it falls
    // to the caller. The count tells a form made once and reused from one made each time.
    return new QDialog;
  }

private:
  TCallLog& log_;
};

// There is no Service alias here: this protocol is installed through its own function, so it needs
// the scope below and cannot use TServiceScope.
class TRecordingPartsBin : public TPartsBinRefresh
{
public:
  explicit TRecordingPartsBin(TCallLog& log) : log_(log) {}
  void Resume() override { log_.push_back("resume parts bin"); }
  void RelayoutViews() override { log_.push_back("relayout parts bin"); }
  void Refresh() override { log_.push_back("refresh parts bin"); }

private:
  TCallLog& log_;
};

// Installs the parts bin's refresh protocol for its lifetime.
class TPartsBinScope
{
public:
  // The recorder itself is not reachable from the scope; a test sees its calls through the log.
  explicit TPartsBinScope(TCallLog& log)
      : previous_(InstallPartsBinRefresh(std::make_unique<TRecordingPartsBin>(log)))
  {
  }
  ~TPartsBinScope() { InstallPartsBinRefresh(std::move(previous_)); }

private:
  std::unique_ptr<TPartsBinRefresh> previous_;
};

} // namespace tsx
