#pragma once
// What the tests of the program's document and view classes share: small object kinds of each
// sort the view tells apart, a drawing-objects service with a plain group, recorders for the bill
// of materials, the circuit objects and the hook, and a document shown in a window of the
// program's view class with the main window's menu bar and buttons.
#include "framework/app/afx_app.h"
#include "framework/app/afx_hook.h"
#include "framework/app/private_clipboard.h"
#include "framework/controls/toolbar_items.h"
#include "framework/document/document.h"
#include "framework/forms/document_form.h"
#include "framework/stream/stream_primitives.h"
#include "framework/view/afx_tool.h"
#include "platform/canvas.h"
#include "shell/document/object_kinds.h"
#include "shell/document/tdocument.h"
#include "shell/document/tdocument_view.h"
#include "shell/main_window/main_menu.h"
#include "shell/services/bom_services.h"
#include "shell/services/circuit_services.h"
#include "shell/services/drawing_services.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMimeData>
#include <QTest>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tsx {

// An object that draws its rectangle in its own colour (or the layer's, as the pens decide) and
// has the line width the test gives it.
class TKindTestObj : public TAfxDocumentObj
{
  TSX_PERSISTENT(TKindTestObj, TAfxDocumentObj)
public:
  TColor Colour = RGB(1, 2, 3);
  int LineWidth = 0;
  int GetLineWidth(TAfxDocumentView*) override { return LineWidth; }
  void Draw(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode, const TRect& r, int) override
  {
    SetPenColor(Colour, canvas, view, mode);
    SetBrushColor(Colour, canvas, view, mode);
    canvas.SetBrushStyle(bsSolid);
    canvas.Rectangle(r.left, r.top, r.right + 1, r.bottom + 1);
  }
  THandleCode HitTest(TPoint, const TRect&, TAfxDocumentView*, bool, int) override
  {
    return HitInside;
  }
};

#define TSX_KIND_TEST_CLASS(Name)                                                                  \
  class Name : public TKindTestObj                                                                 \
  {                                                                                                \
    TSX_PERSISTENT(Name, TKindTestObj)                                                             \
  };
TSX_KIND_TEST_CLASS(TTestLineObj)
TSX_KIND_TEST_CLASS(TTestPictureObj)
TSX_KIND_TEST_CLASS(TTestTextObj)
TSX_KIND_TEST_CLASS(TTestSymbolObj)
TSX_KIND_TEST_CLASS(TTestPadObj)
TSX_KIND_TEST_CLASS(TTestPinObj)
TSX_KIND_TEST_CLASS(TTestNetObj)
TSX_KIND_TEST_CLASS(TTestTrackObj)
TSX_KIND_TEST_CLASS(TTestWireObj)
TSX_KIND_TEST_CLASS(TTestViaObj)
#undef TSX_KIND_TEST_CLASS

// A plain group: owns its members, whose rectangles are stored against its reference extent.
class TTestGroupObj : public TKindTestObj
{
  TSX_PERSISTENT(TTestGroupObj, TKindTestObj)
public:
  std::vector<std::unique_ptr<TAfxDocumentObj>> Members;
  TPoint Reference;
  void ForEachOwnedObject(const std::function<void(TAfxDocumentObj&)>& f) override
  {
    for (auto& m : Members)
      f(*m);
  }
  void Load(TStream& s) override
  {
    TAfxDocumentObj::Load(s);
    Reference.x = int16_t(ReadStreamWord(s));
    Reference.y = int16_t(ReadStreamWord(s));
    const uint16_t n = ReadStreamWord(s);
    for (uint16_t i = 0; i < n; ++i)
      ReadStreamObjectInto<TAfxDocumentObj>(s, Members);
  }
  void Store(TStream& s) override
  {
    TAfxDocumentObj::Store(s);
    WriteStreamWord(s, uint16_t(Reference.x));
    WriteStreamWord(s, uint16_t(Reference.y));
    WriteStreamWord(s, uint16_t(Members.size()));
    for (auto& m : Members)
      WriteStreamObject(s, m.get());
  }
};

// Registers the test kinds with the object stream (once) and as object kinds (again after any
// test that cleared the kinds).
inline void RegisterKindTestClasses()
{
  struct TEntry
  {
    uint16_t id;
    const TAfxClass& cls;
    TObjectKind kind;
  };
  const TEntry entries[] = {
      {5201, TKindTestObj::StaticClass(), TObjectKind::Other},
      {5202, TTestLineObj::StaticClass(), TObjectKind::Line},
      {5203, TTestPictureObj::StaticClass(), TObjectKind::Picture},
      {5204, TTestTextObj::StaticClass(), TObjectKind::Text},
      {5205, TTestSymbolObj::StaticClass(), TObjectKind::Symbol},
      {5206, TTestPadObj::StaticClass(), TObjectKind::Pad},
      {5207, TTestPinObj::StaticClass(), TObjectKind::Pin},
      {5208, TTestNetObj::StaticClass(), TObjectKind::Net},
      {5209, TTestTrackObj::StaticClass(), TObjectKind::Track},
      {5210, TTestWireObj::StaticClass(), TObjectKind::Wire},
      {5211, TTestViaObj::StaticClass(), TObjectKind::Via},
      {5212, TTestGroupObj::StaticClass(), TObjectKind::Group},
  };
  static bool streamed = false;
  for (const TEntry& e : entries) {
    if (!streamed) RegisterStreamClass(e.id, e.cls);
    RegisterObjectKind(e.cls, e.kind);
  }
  streamed = true;
}

// Groups of the test's own class, and a record of what was asked.
class TTestDrawingServices : public TDrawingServices
{
public:
  std::vector<TAfxDocumentObj*> copiedPictures;
  int groupsUpdated = 0;
  bool groupsExist = true;

  // The picture's own data stands as a metafile of these bytes.
  static constexpr const char* PictureBytes = "picture";
  bool AddPictureData(TAfxDocumentObj& object, QMimeData& data) override
  {
    copiedPictures.push_back(&object);
    data.setData(QLatin1String(MetafileMimeType), PictureBytes);
    return true;
  }
  std::unique_ptr<TAfxDocumentObj> CreateGroup(const TRect& r) override
  {
    if (!groupsExist) return nullptr;
    auto g = std::make_unique<TTestGroupObj>();
    g->CreateRect(r);
    g->Reference = {r.Width(), r.Height()};
    return g;
  }
  std::vector<TAfxDocumentObj*> GroupMembers(TAfxDocumentObj& group) override
  {
    std::vector<TAfxDocumentObj*> list;
    if (auto* g = dynamic_cast<TTestGroupObj*>(&group))
      for (auto& m : g->Members)
        list.push_back(m.get());
    return list;
  }
  void AppendGroupMember(TAfxDocumentObj& group, std::unique_ptr<TAfxDocumentObj> member) override
  {
    if (auto* g = dynamic_cast<TTestGroupObj*>(&group)) g->Members.push_back(std::move(member));
  }
  std::vector<std::unique_ptr<TAfxDocumentObj>> TakeGroupMembers(TAfxDocumentObj& group) override
  {
    auto* g = dynamic_cast<TTestGroupObj*>(&group);
    return g ? std::move(g->Members) : std::vector<std::unique_ptr<TAfxDocumentObj>>{};
  }
  TPoint GroupReferenceSize(const TAfxDocumentObj& group) override
  {
    auto* g = dynamic_cast<const TTestGroupObj*>(&group);
    return g ? g->Reference : TPoint{};
  }
  void SetGroupReferenceSize(TAfxDocumentObj& group, TPoint size) override
  {
    if (auto* g = dynamic_cast<TTestGroupObj*>(&group)) g->Reference = size;
  }
  void UpdateGroupFromMembers(TAfxDocumentObj&) override { ++groupsUpdated; }
};

class TBomRecorder : public TBomServices
{
public:
  std::vector<std::string> log;
  QWidget* CreateGrid(TAfxDocumentView& view, QWidget* parent) override
  {
    log.push_back("CreateGrid");
    return TBomServices::CreateGrid(view, parent);
  }
  void RefreshViewBillOfMaterials(TAfxDocumentView&) override { log.push_back("Refresh"); }
  void ContentsChanged(TAfxDocumentView&) override { log.push_back("ContentsChanged"); }
  void ViewModeChanged(int mode) override { log.push_back("Mode " + std::to_string(mode)); }
};

class TCircuitRecorder : public TCircuitServices
{
public:
  std::vector<std::string> log;
  std::vector<TAfxDocumentObj*> symbolsWithPads;
  bool SymbolHasPads(TAfxDocumentObj& symbol) override
  {
    return std::find(symbolsWithPads.begin(), symbolsWithPads.end(), &symbol) !=
           symbolsWithPads.end();
  }
  void UpdateNodeMenu(TAfxDocumentObj&, int x, int y) override
  {
    log.push_back("UpdateNodeMenu " + std::to_string(x) + "," + std::to_string(y));
  }
};

class TCommandsHook : public TAfxHook
{
public:
  int commandsChanged = 0;
  void CommandsChanged() override { ++commandsChanged; }
};

// Puts a service in place for the fixture's life and the previous one back afterwards.
template <class Service, class Recorder> class TInstalled
{
public:
  explicit TInstalled(std::unique_ptr<Service> (*install)(std::unique_ptr<Service>))
      : install_(install)
  {
    auto made = std::make_unique<Recorder>();
    recorder = made.get();
    previous_ = install_(std::move(made));
  }
  ~TInstalled() { install_(std::move(previous_)); }
  Recorder* operator->() const { return recorder; }
  Recorder* recorder;

private:
  std::unique_ptr<Service> (*install_)(std::unique_ptr<Service>);
  std::unique_ptr<Service> previous_;
};

// A document of the program's class with one page, shown in a window of the program's view class
// that is the active view; the main window's menu bar and the buttons the view presses.
struct TShellViewFixture
{
  TInstalled<TDrawingServices, TTestDrawingServices> drawing{&InstallDrawingServices};
  TInstalled<TBomServices, TBomRecorder> bom{&InstallBomServices};
  TInstalled<TCircuitServices, TCircuitRecorder> circuit{&InstallCircuitServices};
  TCommandsHook hook;
  QMainWindow mainWindow;
  std::map<int16_t, QAction*> buttons;
  TDocument* doc = nullptr;
  TDocumentView* view = nullptr;
  TAfxDocumentForm* form = nullptr;

  explicit TShellViewFixture(bool withWindow = true)
  {
    InitDocumentModule();
    RegisterShellDocumentClasses();
    // A main window closed by an earlier test left the program marked as ending.
    ApplicationClosing = false;
    DocState().ApplicationTerminating = false;
    InitToolbarItemUnit();
    InitToolsUnit();
    RegisterKindTestClasses();
    // The fixture's buttons are registered first, so that they are the ones the view presses
    // rather than the main window's own.
    for (const int16_t id : {int16_t(100), int16_t(103), int16_t(410), int16_t(411), int16_t(412),
                             int16_t(413), int16_t(414), int16_t(415), int16_t(416), int16_t(419),
                             int16_t(116), int16_t(454), int16_t(64543), int16_t(64544)}) {
      // The window's own button when its toolbars have one.
      QAction* a = FindToolbarItem(id);
      if (!a) {
        a = new QAction(&mainWindow);
        a->setCheckable(true);
        RegisterToolbarButton(id, a, "Button" + std::to_string(id));
      }
      buttons[id] = a;
    }
    BuildMainMenu(mainWindow);
    doc = dynamic_cast<TDocument*>(TAfxDocument::CreateNew());
    doc->AddPage(TAfxDocumentPage::CreateNew(TAfxDocumentPage::StaticClass(), nullptr));
    doc->PageSize = {10000, 10000};
    view = new TDocumentView;
    doc->AttachView(view);
    view->SetPage(doc->FirstPage());
    if (withWindow) {
      form = new TAfxDocumentForm(view);
      form->resize(500, 400);
      form->show();
      EXPECT_TRUE(QTest::qWaitForWindowExposed(form));
    }
    view->Activate();
    hook.commandsChanged = 0; // the window's first showing told the hook too
  }
  ~TShellViewFixture()
  {
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    if (form) form->SetClosing();
    if (view) view->Release(); // takes the document and the window with it
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FreeDeferredReleases();
    ForgetMainMenu();
    InitToolbarItemUnit();
  }

  template <class T = TKindTestObj> T* Add(TRect r, int layer = 14)
  {
    auto o = std::make_unique<T>();
    o->CreateRect(r);
    o->Layer = int16_t(layer);
    return static_cast<T*>(doc->AddObjectToPage(doc->FirstPage(), std::move(o)));
  }
  bool Enabled(const char* item) const
  {
    QAction* a = FindMenuItem(item);
    EXPECT_NE(a, nullptr) << item << " is on the menu";
    return a && a->isEnabled();
  }
};

} // namespace tsx
