// The dialogs before a Crocodile Clips import, as the running program shows them through its
// runner: the conversion dialog, its custom form with the circuit's components (their import
// flags and PCB symbols reach the components) and the pick list of one component's symbols.
// Changes hold for this import only.
#include "import/ui/croc_clip_custom_dialog.h"

#include "alias_dialog_fixture.h"
#include "framework/app/message_box.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/controls/help_context.h"
#include "import/archive/croc_clip_class_names.h"
#include "import/croc_clip/circuit_tables.h"
#include "import/croc_clip/croc_clip_dialog.h"
#include "import/kinds/croc_clip_component_obj.h"
#include "import/ui/basic_conversion_dialog.h"
#include "import/ui/component_check_list.h"
#include "import/ui/component_pick_dialog.h"
#include "import/ui/conversion_settings_page.h"
#include "import/ui/import_ui_module.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QStackedWidget>

#include <memory>

namespace tsx {
namespace {

// A component with no behaviour of its own. The test kinds below create it, so what a test sees in
// a component comes from the base class and the kind.
class TImportTestObj : public TCrocClipBaseComponentObj
{
public:
  static constexpr const char* KindClassName = "TImportTestObj";
};

// A kind with the program's built-in alias of its class, and whether it needs a PCB symbol.
class TImportTestKind : public TCrocClipAliasedClassOf<TImportTestObj>
{
public:
  // The class id looked up from the name goes to the base, which must have it before the alias can
  // be built in the body.
  TImportTestKind(const char* className, bool needsPcb = true)
      : TCrocClipAliasedClassOf(FindCrocClipClassId(className)), needsPcb_(needsPcb)
  {
    // Done in the body because needsPcb_ is set by then and virtual calls made through this
    // pointer reach the overrides below. From the base's constructor they would not.
    AliasData()->BuildBuiltIn(this);
  }
  int TerminalCount() const override { return 2; }
  bool NeedsPcbSymbol() const override { return needsPcb_; }

private:
  bool needsPcb_;
};

const std::string NoneSelected = "No components selected for import";

// Sets up a circuit of three components that differ in what they can do: the resistor has PCB
// symbols, the inductor's alias has none, and the rail needs none. The global runner, check, page,
// file name and component list are set for each test and put back or cleared after it.
class CrocClipImportDialogsTest : public ConversionDialogFixture
{
protected:
  void SetUp() override
  {
    ConversionDialogFixture::SetUp();
    // The earlier runner is kept and an empty one put in its place before the module is
    // initialised, so the tests start from the same state whatever ran before.
    previousRunner_ = SetCrocClipDialogRunner({});
    InitImportUiModule();
    // The analysis's check as the user meets it: some component must be imported.
    previousCheck_ = SetComponentsSelectedCheck([this] {
      // The list is read when the check is called, not when it is installed, so flags changed in
      // the dialog count. One enabled component is enough, also one the form does not list, such
      // as the rail. An empty list gives the message and refuses.
      for (const TImportableComponent& c : ImportableComponents())
        if (c.Component->ImportEnabled) return true;
      ShowMessageBox(NoneSelected, mkError, mbCancel);
      return false;
    });
    // This global outlives a dialog, and the first test leaves it on the settings page. Without
    // the reset, a later test could open on the wrong page.
    CustomCCPage = CustomCCComponentsPage;
    SetImportFileName("/home/user/circuits/Amp.ckt");
    // The order of adding fixes the row numbers used in the tests: the resistor is row 0 and the
    // inductor row 1. The rail gets no row.
    resistor = AddComponent(resistorKind, "10k Resistor");
    inductor = AddComponent(inductorKind, "Inductor");
    rail = AddComponent(railKind, "Rail End");
  }
  void TearDown() override
  {
    // The list holds plain pointers to components that the fixture owns, so it is emptied before
    // they are destroyed with the fixture.
    ImportableComponents().clear();
    SetImportFileName("");
    SetComponentsSelectedCheck(previousCheck_);
    SetCrocClipDialogRunner(previousRunner_);
    ConversionDialogFixture::TearDown();
  }
  // The new object is owned by objects, while the import list and the caller get a plain pointer
  // that is valid until the fixture ends.
  TCrocClipBaseComponentObj* AddComponent(const TImportTestKind& kind, const char* name)
  {
    objects.push_back(kind.Create());
    auto* c = static_cast<TCrocClipBaseComponentObj*>(objects.back().get());
    ImportableComponents().push_back({name, c});
    return c;
  }

  // The kinds are declared before objects, so they are destroyed after the components created from
  // them.
  TImportTestKind resistorKind{"CResistor"};
  TImportTestKind inductorKind{"CInductor"}; // an alias without symbols
  TImportTestKind railKind{"CRailThru", false};
  std::vector<std::unique_ptr<TCrocClipBaseObj>> objects;
  TCrocClipBaseComponentObj* resistor = nullptr;
  TCrocClipBaseComponentObj* inductor = nullptr;
  TCrocClipBaseComponentObj* rail = nullptr;

private:
  TCrocClipDialogRunner previousRunner_;
  TComponentsSelectedCheck previousCheck_;
};

// Each handler is registered before the call or click that opens its dialog, because that call
// returns only when the dialog has closed. The handlers therefore nest three deep: conversion
// dialog, custom form, pick list.
TEST_F(CrocClipImportDialogsTest, TheCustomFormChoosesComponentsAndSymbolsForThisImportOnly)
{
  // A width set in the stored options here and looked for in the working options at the end shows
  // that the import starts from a copy of the stored ones.
  CrocodileClipsOptions().TrackWidth = 40;
  bool reached = false;
  WhenModal([&](QWidget* w) {
    auto* basic = qobject_cast<TBasicCCDlg*>(w);
    ASSERT_TRUE(basic);
    EXPECT_EQ(basic->windowTitle(), "Crocodile Clips Import");
    EXPECT_EQ(basic->LblFileName->text(), "AMP.CKT");
    EXPECT_TRUE(basic->BtnCustom->isEnabled());
    WhenModal([&](QWidget* w2) {
      auto* custom = qobject_cast<TCustomCCDlg*>(w2);
      ASSERT_TRUE(custom);
      EXPECT_EQ(custom->windowTitle(), "Crocodile Clips Import - Custom");
      EXPECT_EQ(HelpContext(custom), 1113);
      EXPECT_EQ(custom->OKBtn->text(), "&Close");
      EXPECT_TRUE(custom->BtnEditComponent->isVisible());
      TComponentCheckList& l = *custom->ComponentList;
      EXPECT_EQ(l.headerItem()->text(0), "Component");
      EXPECT_EQ(l.headerItem()->text(1), "PCB Symbol");
      EXPECT_EQ(l.header()->sectionSize(0), 15 + 180);
      ASSERT_EQ(l.topLevelItemCount(), 2) << "a rail needs no PCB symbol";
      EXPECT_EQ(l.topLevelItem(0)->text(0), "10k Resistor");
      EXPECT_EQ(l.topLevelItem(0)->text(1), "Resistor (0.4\", 10.2mm)");
      EXPECT_EQ(l.topLevelItem(1)->text(0), "Inductor");
      EXPECT_EQ(l.topLevelItem(1)->text(1), "(None)");
      EXPECT_NE(l.topLevelItem(1)->foreground(0).color(), l.palette().color(QPalette::Text))
          << "a kind without symbols is grey";
      EXPECT_TRUE(l.RowChecked(0));

      // The inductor has no symbols to import with, so a click on its row brings the message.
      ClickRow(l, 1, 6);
      EXPECT_EQ(messages, std::vector<std::string>{NoPcbSymbolsMessage});
      ClickRow(l, 0, 6);
      EXPECT_EQ(resistor->ImportEnabled, 0) << "the flag reaches the component";
      EXPECT_FALSE(l.RowChecked(0));
      // The others as a circuit without anything else to import.
      inductor->ImportEnabled = 0;
      rail->ImportEnabled = 0;
      Click(custom->OKBtn);
      EXPECT_TRUE(custom->isVisible());
      EXPECT_EQ(messages.back(), NoneSelected);
      // The resistor is enabled again, otherwise the later clicks on OK would be refused too.
      ClickRow(l, 0, 6);
      EXPECT_EQ(resistor->ImportEnabled, 1);

      WhenModal([&](QWidget* w3) {
        auto* pick = qobject_cast<TComponentCCDlg*>(w3);
        ASSERT_TRUE(pick);
        EXPECT_EQ(pick->windowTitle(), "Edit Component - 10k Resistor");
        ASSERT_EQ(pick->PickCompList->count(), 4);
        EXPECT_EQ(pick->PickCompList->currentRow(), 0);
        EXPECT_TRUE(pick->PickCompList->item(0)->font().bold()) << "the preferred symbol";
        EXPECT_FALSE(pick->PickCompList->item(3)->font().bold());
        // Row 3 of the pick list becomes slot 3 of the component, and the list's second column
        // changes to that symbol's name.
        pick->PickCompList->setCurrentRow(3);
        Click(pick->OKBtn);
      });
      DoubleClickRow(l, 0);
      EXPECT_EQ(resistor->AliasSlot, 3);
      EXPECT_EQ(l.topLevelItem(0)->text(1), "Resistor (Vertical)");

      Click(custom->optSettings);
      EXPECT_FALSE(custom->BtnEditComponent->isVisible());
      EXPECT_EQ(custom->Notebook->currentWidget(), custom->Settings);
      Click(custom->Settings->optConnectTracks);
      Click(custom->OKBtn);
      EXPECT_FALSE(custom->isVisible());
      // A failed ASSERT leaves only its own handler, not the test. The flag is set last, so it
      // proves that the custom form's steps ran to their end.
      reached = true;
    });
    Click(basic->BtnCustom);
    // Read before OK in the conversion dialog: closing the custom form has already put the choice
    // of tracks into the working options.
    EXPECT_FALSE(CrocodileClipsWorkingOptions().ConnectionsAsNets);
    Click(basic->OKBtn);
  });
  EXPECT_TRUE(RunCrocClipDialog());
  EXPECT_TRUE(reached);
  EXPECT_EQ(CrocodileClipsWorkingOptions().TrackWidth, 40) << "the working copy of the stored";
  EXPECT_FALSE(CrocodileClipsWorkingOptions().ConnectionsAsNets);
  EXPECT_TRUE(CrocodileClipsOptions().ConnectionsAsNets) << "the stored options stay";
  EXPECT_EQ(CustomCCPage, CustomCCSettingsPage) << "the page is remembered";
  // The component's own slot went to 3, while the alias shared by its kind still starts at 0, so
  // the choice does not carry over to other resistors.
  EXPECT_EQ(resistorKind.AliasData()->DefaultSlot, 0) << "the kind's alias stays";
}

// The form is used directly, without the conversion dialog, so the test fills the component list
// itself before showing it.
TEST_F(CrocClipImportDialogsTest, EditingWithoutAComponentOrWithoutSymbolsSaysSo)
{
  TCustomCCDlg custom;
  custom.FillComponentList();
  custom.show();
  Click(custom.BtnEditComponent);
  EXPECT_EQ(messages, std::vector<std::string>{"No component selected. You need to choose one "
                                               "of the components to be edited."});
  // Cleared so that the comparison below sees just the message of the double click.
  messages.clear();
  // No pick list opens for a kind without symbols: a modal one would be closed and noted here.
  bool opened = false;
  // A zero timer fires as soon as an event loop runs, and a modal dialog runs its own. A pick list
  // opened by mistake would thus be closed and fail the test instead of blocking it.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] {
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != &custom) {
      opened = true;
      modal->close();
    }
  });
  guard.start(0);
  DoubleClickRow(*custom.ComponentList, 1);
  EXPECT_EQ(messages, std::vector<std::string>{NoPcbSymbolsMessage});
  EXPECT_FALSE(opened);
}

// The handler only presses Cancel, and the refusal reaches the caller as a false return value.
TEST_F(CrocClipImportDialogsTest, CancelRefusesTheImport)
{
  WhenModal([](QWidget* w) { Click(qobject_cast<TBasicCCDlg*>(w)->CancelBtn); });
  EXPECT_FALSE(RunCrocClipDialog());
}

} // namespace
} // namespace tsx
