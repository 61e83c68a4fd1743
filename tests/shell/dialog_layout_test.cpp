// Every dialog of the program, made as its command makes it and shown offscreen, against the
// layout checks: texts fit their controls, no controls overlap or are cut off by their parent,
// and every "&" of a label is a working shortcut. The table of dialogs covers every class the
// sources derive from QDialog; a new dialog class fails the test until it is in the table.
#include "dialog_layout_checks.h"
#include "shell_fixture.h"

#include "bom/database/bom_database.h"
#include "bom/dialogs/ui/select_component_dialog.h"
#include "bom/output/ui/bom_options_dialog.h"
#include "bom/database/ui/supplier_component_dialog.h"
#include "bom/database/ui/supplier_database_dialog.h"
#include "bom/database/ui/supplier_entry_dialog.h"
#include "bom/print/ui/print_dialog.h"
#include "bom/print/ui/print_options_dialog.h"
#include "drawing/groups/group_classes.h"
#include "drawing/shapes/polygon_obj.h"
#include "drawing/shapes/ui/edit_polygon_form.h"
#include "drawing/shapes/ui/fill_style_dialog.h"
#include "drawing/shapes/ui/line_style_dialog.h"
#include "drawing/text/font_style_command.h"
#include "drawing/text/ui/edit_text_form.h"
#include "drawing/text/ui/font_dialog_form.h"
#include "framework/app/file_dialog.h"
#include "framework/controls/message_form.h"
#include "framework/document/document_page.h"
#include "framework/forms/custom_dialog_form.h"
#include "framework/forms/password_dialogs.h"
#include "framework/forms/summary_info_dialog.h"
#include "framework/forms/zoom_dialog.h"
#include "framework/print/ui/print_status_form.h"
#include "framework/view/document_view.h"
#include "import/archive/croc_clip_class_names.h"
#include "import/kinds/croc_clip_component_obj.h"
#include "import/ui/basic_conversion_dialog.h"
#include "import/ui/cc_edit_component_adv_dialog.h"
#include "import/ui/component_pick_dialog.h"
#include "import/ui/croc_clip_custom_dialog.h"
#include "import/ui/options_cc_component_dialog.h"
#include "import/ui/options_cc_edit_component_dialog.h"
#include "import/ui/options_cc_edit_pin_dialog.h"
#include "import/ui/options_croc_clip_dialog.h"
#include "import/ui/make_pcb_custom_dialog.h"
#include "import/ui/options_circuit_dialog.h"
#include "library/dialogs/ui/library_add_file_dialog.h"
#include "library/dialogs/ui/library_browse_dialog.h"
#include "library/dialogs/ui/library_item_group_dialog.h"
#include "library/dialogs/ui/library_item_properties_dialog.h"
#include "library/dialogs/ui/library_new_dialog.h"
#include "library/dialogs/ui/library_properties_dialog.h"
#include "library/manager/library_manager.h"
#include "library/manager/library_views.h"
#include "library/ui/options_library_dialog.h"
#include "library/window/ui/update_prices_form.h"
#include "pcb/circuit/symbol_obj.h"
#include "pcb/circuit/ui/edit_pin_dialog.h"
#include "pcb/circuit/ui/select_symbol_id_dialog.h"
#include "pcb/circuit/ui/symbol_properties_dialog.h"
#include "pcb/conversion/ui/conversion_progress_form.h"
#include "pcb/copper/ui/board_dialog.h"
#include "pcb/copper/ui/layers_dialog.h"
#include "pcb/copper/ui/net_dialog.h"
#include "pcb/copper/ui/pad_properties_dialog.h"
#include "pcb/copper/ui/track_width_dialog.h"
#include "router/options/router_options.h"
#include "router/ui/route_options_dialogs.h"
#include "shell/display/style_form.h"
#include "shell/display/view_colour_dialog.h"
#include "shell/document/tdocument_view.h"
#include "shell/options/editing_options_dialog.h"
#include "shell/options/grid_dialog.h"
#include "shell/options/general_options_dialog.h"
#include "shell/options/menu_options_dialog.h"
#include "shell/options/toolbar_options_dialog.h"
#include "shell/options/user_setting_add_form.h"
#include "shell/options/user_settings_dialog.h"
#include "shell/templates/new_document_form.h"
#include "shell/templates/new_template_form.h"
#include "shell/templates/templates_form.h"
#include "shell/presentation/about_box.h"
#include "shell/presentation/support_window.h"
#include "shell/presentation/tip_of_the_day_form.h"

#include <QApplication>
#include <QDirIterator>
#include <QRegularExpression>

#include <cstdlib>
#include <cxxabi.h>
#include <functional>
#include <typeinfo>
#include <memory>
#include <set>

namespace tsx {
namespace {

// A file dialog that never runs: the simplified dialog only needs its settings.
class TStillFileDialog : public TFileDialog
{
public:
  TStillFileDialog() : TFileDialog(fdkOpen)
  {
    Title = "Open";
    Filter = "Circuit Files (*.zqz)|*.zqz|All Files (*.*)|*.*";
  }
  // Returns at once, so no modal dialog can open and hold up the test waiting for a user.
  bool Execute() override { return false; }
};

// A two-pin part kind with the built-in alias of the resistor, for the import's dialogs.
class TLayoutComponentClass : public TCrocClipAliasedClassOf<TCrocClipBaseComponentObj>
{
public:
  // Runs while the fixture is being constructed, before its SetUp(). The alias data is filled here
  // because import option dialogs in the table are handed *ccClass.AliasData().
  TLayoutComponentClass() : TCrocClipAliasedClassOf(FindCrocClipClassId("CResistor"))
  {
    AliasData()->KindName = "Resistor";
    BuildDefaultAlias(*AliasData());
  }
  int TerminalCount() const override { return 2; }
};

// The dialog's own class, as its declaration names it.
std::string ClassName(const QDialog& dialog)
{
  // typeid of the reference gives the class the object was made as, and unlike metaObject() it
  // does not depend on that class having Q_OBJECT. Demangling turns N3tsx9TAboutDlgE into
  // tsx::TAboutDlg, the form DialogClassesInSources() builds.
  int status = 0;
  char* name = abi::__cxa_demangle(typeid(dialog).name(), nullptr, nullptr, &status);
  // Copied before the buffer, which __cxa_demangle allocates with malloc, is freed. When
  // demangling fails, the mangled name is returned instead.
  const std::string out = status == 0 && name ? name : typeid(dialog).name();
  std::free(name);
  return out;
}

// Every class of the sources declared as deriving from QDialog, as "tsx::<name>".
std::set<std::string> DialogClassesInSources()
{
  const QDir root(QStringLiteral(TSX_FIXTURES "/../../.."));
  // Captures the class name, also across line breaks. A forward declaration has no base and does
  // not match, and the closing \b keeps out names such as QDialogButtonBox. A class that derives
  // from QDialog through another class is not found here.
  static const QRegularExpression derived(
      QStringLiteral("\\bclass\\s+(\\w+)\\s*(?:final\\s*)?:\\s*public\\s+QDialog\\b"));
  std::set<std::string> names;
  // A directory that is not in this list, or does not exist, adds no names and raises no error, so
  // a new layer with dialogs has to be added here for them to be required in the table.
  for (const char* layer : {"platform", "framework", "drawing", "pcb", "library", "router", "bom",
                            "import", "shell"}) {
    QDirIterator it(root.filePath(layer), {"*.h", "*.cpp"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      QFile f(it.next());
      if (!f.open(QIODevice::ReadOnly)) continue;
      const QString text = QString::fromUtf8(f.readAll());
      // The prefix is added whatever namespace the file uses, so a dialog has to stand directly in
      // tsx for its name to equal the one ClassName() gives.
      for (auto m = derived.globalMatch(text); m.hasNext();)
        names.insert("tsx::" + m.next().captured(1).toStdString());
    }
  }
  return names;
}

// Gives both tests an open document with a polygon and a symbol, and the table of makers that
// build the dialogs. GoogleTest constructs a new fixture for each test, while the static data
// inside some makers lasts for the whole process.
class DialogLayoutTest : public ShellFixture
{
protected:
  // The libraries are in place before the program starts, and the objects come last because they
  // need the view. A failed ASSERT ends SetUp(); GoogleTest then skips the test body but still
  // calls TearDown().
  void SetUp() override
  {
    ShellFixture::SetUp();
    // The shipped libraries, so that the library dialogs list real names.
    const QDir shipped(QDir(QCoreApplication::applicationDirPath()).filePath("LIBRARY"));
    const QDir library(QDir(QString::fromStdString(ProgramDir())).filePath("LIBRARY"));
    ASSERT_TRUE(QDir().mkpath(library.path()));
    for (const QString& name : shipped.entryList(QDir::Files))
      QFile::copy(shipped.filePath(name), library.filePath(name));
    const std::string path = MakeDocument("layout.zqz");
    Start({"-e"}).OpenDocumentFile(path);
    view = ActiveDocumentView();
    ASSERT_TRUE(view);
    RegisterGroupClasses();
    auto p = std::make_unique<TAfxPolygonObj>();
    p->CreatePolygon({0, 0}, {100, 0});
    p->AddNode({50, 80});
    // Works out the bounds from the nodes, so it has to follow the last AddNode(): the node at
    // 50,80 lies off the line from 0,0 to 100,0 the polygon began with.
    p->UpdateBoundsFromNodes();
    // The document takes ownership; the plain pointer kept for the makers is valid only as long as
    // the object stays in the document. The same holds for the symbol below.
    polygon = static_cast<TAfxPolygonObj*>(
        view->Document->AddObjectToPage(view->GetPage(), std::move(p)));
    auto s = std::make_unique<TAfxSymbolObj>();
    s->CreateRect({0, 3000, 400, 3200});
    symbol = static_cast<TAfxSymbolObj*>(
        view->Document->AddObjectToPage(view->GetPage(), std::move(s)));
  }
  void TearDown() override
  {
    // The objects added in SetUp() changed the document. The marks are cleared before the base's
    // teardown, so that no question about saving changes can wait for an answer.
    for (TAfxDocument* d : DocState().DocumentList)
      d->Modified = false;
    ShellFixture::TearDown();
  }

  struct TDialogMaker
  {
    const char* name; // the command or mode it stands for
    std::function<std::unique_ptr<QDialog>()> make;
  };

  // Call it after SetUp(), and use the result only while the fixture lives, since makers reach its
  // members through this. A class stands here more than once where its arguments select another
  // mode, such as TStyleForm with false and true, as each mode can show other texts.
  std::vector<TDialogMaker> Dialogs()
  {
    QWidget* main = form.get();
    return {
        {"Conversion progress", [] { return std::make_unique<TInfoCCDlg>(nullptr); }},
        {"Track Properties", [] { return std::make_unique<TEditTrackDlg>(); }},
        {"Options - Bill of Materials", [] { return std::make_unique<TDlgOptionsBoM>(); }},
        {"Pad Properties", [] { return std::make_unique<TEditPadDlg>(); }},
        {"Edit Net", [this] { return std::make_unique<TDlgNet>(*view); }},
        {"Layers", [this] { return std::make_unique<TEditLayersDlg>(*view); }},
        {"Board", [this] { return std::make_unique<TDlgBoard>(*view); }},
        {"Symbol Properties - Advanced", [] { return std::make_unique<TGroupPropertyAdvDlg>(); }},
        {"Symbol Properties",
         [this] {
           return std::make_unique<TGroupPropertyDlg>(*symbol, TSymbolEditFocus::None, false);
         }},
        {"Select Symbol ID", [] { return std::make_unique<TDlgAfxSymbolID>(QPoint(400, 300), ""); }},
        {"Select Component",
         [] {
           // Static because the dialog gets a plain pointer and is used after this maker has
           // returned, when a local entry would be gone. The inner lambda fills it once, on the
           // first call, and later calls reuse it.
           static const std::unique_ptr<TBoMDatabaseItem> entry = [] {
             auto made = std::make_unique<TBoMDatabaseItem>();
             made->SymbolId = "RES:4";
             for (const char* supplier : {"Halden Components", "Brackwell Supplies"}) {
               auto c = std::make_unique<TBoMDatabaseComponent>();
               c->Supplier = supplier;
               c->StockCode = "HC-R4-0W25";
               c->UnitCost = 123456;
               made->Components.push_back(std::move(c));
             }
             return made;
           }();
           return std::make_unique<TGroupComponentDlg>(entry.get(), "");
         }},
        {"Symbols in Library",
         [] {
           // Static, like the symbols below, so that both outlast the maker while its dialog is in
           // use.
           static TAfxLibrary library;
           library.Title = "Circuit Diagram Symbols";
           static std::vector<TSymbolItem> symbols{
               {nullptr, 0, "Resistor", 1250, BomCustom, "4k7", "R1", "RES:4", ""}};
           return std::make_unique<TUpdatePricesForm>(library, symbols);
         }},
        {"Edit Pin", [] { return std::make_unique<TEditPinForm>(); }},
        {"Library Options", [] { return std::make_unique<TDlgOptionsLib>(); }},
        {"Library Item Properties",
         [] {
           return std::make_unique<TAfxLibraryItemProperties>(TItemPropertiesEdit{
               "Resistor 0.25 W", "A carbon film resistor of a quarter watt", 1});
         }},
        {"Add to Library",
         [] { return std::make_unique<TAfxLibraryAddFile>(false, nullptr); }},
        {"Copy Library Item", [] { return std::make_unique<TAfxLibraryAddFile>(true, nullptr); }},
        {"Library item category",
         [main] {
           return std::make_unique<TAfxLibraryItemGroup>(main, "Choose the category of the item.",
                                                         1, TPoint{40, 40});
         }},
        {"Library Properties",
         [] {
           return std::make_unique<TAfxLibraryProperties>(
               TLibraryPropertiesEdit{"Resistors and Capacitors", "Tessarix",
                                      "Resistors, capacitors and potentiometers.", 1,
                                      "RESCAP.LIB"},
               nullptr);
         }},
        {"New Library",
         [] {
           return std::make_unique<TAfxLibraryNew>(
               [](const std::string& name) { return "/tmp/" + name + ".LIB"; });
         }},
        {"Browse Library", [] { return std::make_unique<TAfxLibraryBrowse>(); }},
        {"Message box",
         []() -> std::unique_ptr<QDialog> {
           return BuildMessageForm("File 'board.zqz' has been modified.\n\nSave the changes?",
                                   mkQuestion, mbYes | mbNo | mbCancel);
         }},
        {"Print status", [] { return std::make_unique<TAfxPrintStatusForm>(); }},
        {"Password", [] { return std::make_unique<TAfxPasswordDlg>(); }},
        {"Zoom", [] { return std::make_unique<TAfxZoomDlg>(); }},
        {"Options - Editing & Design", [] { return std::make_unique<TDlgOptionsEdit>(); }},
        {"Grid/Snap",
         [this] { return std::make_unique<TEditGridDlg>(dynamic_cast<TDocumentView*>(view)); }},
        {"Edit Password", [] { return std::make_unique<TAfxEditPasswordDlg>(); }},
        {"Simplified file dialog",
         [this] { return std::make_unique<TCustomDlgForm>(fileDialog); }},
        {"Circuit Info",
         [this] { return std::make_unique<TAfxSummaryInfoDlg>(*view->Document); }},
        {"Style", [] { return std::make_unique<TStyleForm>(false); }},
        {"Default Settings - Style", [] { return std::make_unique<TStyleForm>(true); }},
        {"Colours", [] { return std::make_unique<TViewColourDlg>(); }},
        {"About Tessarix", [] { return std::make_unique<TAboutDlg>(); }},
        {"Technical Support", [] { return std::make_unique<TSupportDlg>(); }},
        {"Tip of the Day", [] { return std::make_unique<TTaskVorbelForm>(); }},
        {"Fill Style", [] { return std::make_unique<TStdFillStyleDlg>(); }},
        {"Edit Polygon", [this] { return std::make_unique<TEditPolygonForm>(*polygon); }},
        {"Line Style", [] { return std::make_unique<TStdLineStyleDlg>(); }},
        {"Font", [] { return std::make_unique<TFontDlg>(TFontChoice{}, 0); }},
        {"Edit Text", [] { return std::make_unique<TStdEditTextDlg>(); }},
        {"Auto Route strategy", [] { return std::make_unique<TDlgOptionsARStrategy>(); }},
        {"Auto Route options",
         [] { return std::make_unique<TDlgOptionsAR>(TRoutingOptions{}); }},
        {"RuvirIruvi options",
         [] { return std::make_unique<TDlgOptionsST>(TRuvirIruviOptions{}); }},
        {"Make PCB custom", [] { return std::make_unique<TDlgSchCustom>(); }},
        {"Circuit Diagram options", [] { return std::make_unique<TDlgOptionsSch>(); }},
        {"Make PCB", [] { return std::make_unique<TBasicCCDlg>(); }},
        {"Crocodile Clips Import - Custom", [] { return std::make_unique<TCustomCCDlg>(); }},
        {"Edit Component (import)",
         [this] {
           return std::make_unique<TComponentCCDlg>(
               static_cast<const TCrocClipBaseComponentObj&>(*ccComponent), "10k Resistor");
         }},
        {"Crocodile Clips options", [] { return std::make_unique<TDlgOptionsCC>(); }},
        {"Crocodile Clips options - Edit Component",
         [this] { return std::make_unique<TDlgOptionsCCComponent>(*ccClass.AliasData()); }},
        {"Crocodile Clips options - Edit PCB Symbol",
         [this] { return std::make_unique<TDlgOptionsCCEditComponent>(*ccClass.AliasData(), 0); }},
        {"Advanced Import Properties", [] { return std::make_unique<TDlgCCEditComponentAdv>(8); }},
        {"Edit Pin Mapping", [] { return std::make_unique<TDlgOptionsCCEditPin>(3, true); }},
        {"Print", [] { return std::make_unique<TDlgPrint>(TPrintDialogSources{}); }},
        {"Print options", [] { return std::make_unique<TPCBPrintOptionsDlg>(); }},
        {"Component Supplier Database",
         [] { return std::make_unique<TDlgBoMDB>(nullptr, [] { return 0; }); }},
        {"Component Supplier Database - Edit Symbol",
         [this] { return std::make_unique<TDlgBoMComponent>(entry, database); }},
        {"Edit Component", [this] { return std::make_unique<TDlgBoMItem>(component); }},
        {"Options - General", [] { return std::make_unique<TDlgOptionsApp>(); }},
        {"New", [] { return std::make_unique<TNewDocumentForm>(); }},
        {"Options - Templates", [] { return std::make_unique<TTemplatesForm>(); }},
        {"Add Template", [] { return std::make_unique<TNewTemplateForm>(); }},
        {"Options - Customize Menus", [] { return std::make_unique<TDlgOptionsMenu>(); }},
        {"Options - Customize Toolbars", [] { return std::make_unique<TDlgOptionsToolbar>(); }},
        {"User Settings", [] { return std::make_unique<TBasicOptionsDlg>(usmChoose); }},
        {"Options - User Settings", [] { return std::make_unique<TBasicOptionsDlg>(usmManage); }},
        {"Add User Setting", [] { return std::make_unique<TFormOptionAdd>(oaAdding); }},
        {"Update User Setting", [] { return std::make_unique<TFormOptionAdd>(oaUpdating); }},
    };
  }

  TAfxDocumentView* view = nullptr;
  TAfxPolygonObj* polygon = nullptr;
  TAfxSymbolObj* symbol = nullptr;
  TStillFileDialog fileDialog;
  TBoMDatabase database;
  TBoMDatabaseItem entry;
  TBoMDatabaseComponent component;
  TLayoutComponentClass ccClass;
  // Has to stay below ccClass: members are initialised in the order of declaration, and Create()
  // needs the class object finished. Destruction runs the other way, so the component goes before
  // its class.
  std::unique_ptr<TCrocClipBaseObj> ccComponent = ccClass.Create();
};

// Takes the dialogs one at a time: make, show, measure each page, report, destroy. Layout faults
// do not end the test, so one run can list them for many dialogs. The classes made on the way are
// then held against those found in the sources.
TEST_F(DialogLayoutTest, EveryDialogShowsItsTextsWholeWithoutOverlapsAndWithWorkingShortcuts)
{
  std::set<std::string> made;
  for (const TDialogMaker& d : Dialogs()) {
    SCOPED_TRACE(d.name);
    std::unique_ptr<QDialog> dialog = d.make();
    ASSERT_TRUE(dialog);
    made.insert(ClassName(*dialog));
    dialog->show();
    // Lets the events of showing the dialog run, so that pending layout and resizing are done
    // before anything is measured.
    QCoreApplication::processEvents();
    // Every page of a notebook as it shows when chosen.
    std::set<std::string> found;
    // The set keeps a fault once although later passes meet it again: a label outside the pages
    // that is too narrow gives the same text on each pass.
    for (const std::string& f : DialogLayoutFaults(*dialog))
      found.insert(f);
    // DialogLayoutFaults() leaves out hidden controls, so a page has to be turned up to be
    // measured. QTabWidget keeps its pages in an inner QStackedWidget, which is found here too.
    // Stacks are not combined: one of three pages and one of two give five passes, not six.
    for (QStackedWidget* pages : dialog->findChildren<QStackedWidget*>()) {
      const int shown = pages->currentIndex();
      for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        for (const std::string& f : DialogLayoutFaults(*dialog))
          found.insert(f);
      }
      pages->setCurrentIndex(shown);
    }
    std::string faults;
    for (const std::string& f : found)
      faults += "  " + f + "\n";
    if (!faults.empty())
      ADD_FAILURE() << d.name << " (" << dialog->width() << "x" << dialog->height() << "):\n"
                    << faults;
    dialog->hide();
    dialog.reset();
    // Objects given to deleteLater() wait for an event loop, and processEvents() leaves them
    // alone. Sending that event type to all receivers, which nullptr stands for, deletes them
    // before the next dialog is made.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  const std::set<std::string> classes = DialogClassesInSources();
  // An empty set, from a wrong source path, would let the loop below pass without checking
  // anything, hence the lower bound.
  ASSERT_GT(classes.size(), 30u) << "the sources were found";
  // The comparison goes one way: a class the table makes but the search does not find is no fault.
  for (const std::string& c : classes)
    EXPECT_TRUE(made.count(c)) << c << " is a dialog the table does not make";
}

// The letter a label underlines, pressed with Alt as a user would, moves the focus to the field
// the label names.
TEST_F(DialogLayoutTest, EveryUnderlinedLetterOfALabelMovesTheFocusToItsField)
{
  int pressed = 0;
  for (const TDialogMaker& d : Dialogs()) {
    SCOPED_TRACE(d.name);
    std::unique_ptr<QDialog> dialog = d.make();
    dialog->show();
    std::vector<QLabel*> labels;
    // Pages are not turned here, so labels on hidden ones are passed over, as are those whose
    // buddy is disabled and can take no focus. A text such as "Design && Test" has no letter to
    // press.
    for (QLabel* label : dialog->findChildren<QLabel*>())
      if (label->buddy() && HasMnemonic(label->text()) && label->isVisibleTo(dialog.get()) &&
          label->buddy()->isEnabled())
        labels.push_back(label);
    // Shortcuts work only in the active window. Dialogs with nothing to press are spared the wait.
    if (!labels.empty()) {
      QApplication::setActiveWindow(dialog.get());
      ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get())) << "keys reach an active window";
    }
    for (QLabel* label : labels) {
      QWidget* buddy = label->buddy();
      // Gives the letter with its modifier: "&Width" makes Alt+W. Below, key[0].key() takes the
      // bare letter out again, as keyClick() expects the modifier separately; an empty sequence
      // has no key[0], so the test stops first.
      const QKeySequence key = QKeySequence::mnemonic(label->text());
      ASSERT_FALSE(key.isEmpty());
      // Takes the focus away from the fields. Otherwise a field that already has it, such as the
      // one focused when the dialog opened, would let a dead shortcut pass.
      dialog->setFocus();
      QTest::keyClick(dialog.get(), Qt::Key(key[0].key()), Qt::AltModifier);
      ++pressed;
      QWidget* focus = QApplication::focusWidget();
      // A buddy made of several widgets may hand the focus on to a child, so a focused descendant
      // counts as well. focus is null when nothing has it, and is tested before it is used.
      EXPECT_TRUE(focus == buddy || (focus && buddy->isAncestorOf(focus)))
          << Describe(label) << ": " << key.toString().toStdString() << " focused "
          << (focus ? Describe(focus) : std::string("nothing"));
    }
    dialog->hide();
    dialog.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Without this the test would pass with no key pressed, for instance if no label had a buddy any
  // more.
  EXPECT_GT(pressed, 20) << "the dialogs' labels were found";
}

} // namespace
} // namespace tsx
