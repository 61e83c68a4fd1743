// The Track Properties, Pad Properties and Layers dialogs in the running program, driven as a
// user would, on what is selected in the active view.
#include "framework/app/message_box.h"
#include "framework/controls/glyph_sheet_layout.h"
#include "framework/controls/toolbar_items.h"
#include "framework/document/undo_buffer.h"
#include "pcb/circuit/symbol_obj.h"
#include "pcb/copper/copper_settings.h"
#include "pcb/copper/pcb_defaults.h"
#include "pcb/copper/pcb_pad.h"
#include "pcb/copper/pcb_units.h"
#include "pcb/copper/pcb_via.h"
#include "pcb/copper/track_obj.h"
#include "pcb/copper/ui/layers_dialog.h"
#include "pcb/copper/ui/length_field.h"
#include "pcb/copper/ui/pad_properties_dialog.h"
#include "pcb/copper/ui/track_width_dialog.h"
#include "picture_search.h"
#include "platform/ini_file.h"
#include "shell/document/tdocument_view.h"
#include "shell/main_window/main_menu.h"
#include "shell/resources/toolbar_glyphs.h"
#include "shell_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tsx {

// Failures name a pad's settings rather than its bytes.
static void PrintTo(const TPadSettings& s, std::ostream* os)
{
  *os << "{style " << int(s.Style) << ", " << s.Width << " x " << s.Height << ", hole " << s.Hole
      << (s.HasHole ? "" : " off") << "}";
}

namespace {

// Opens layouts, fills them with tracks, pads and footprints, and works the modal dialogs on them.
// The helpers that add objects or read the page use `view`, so OpenView has to come first.
class PcbDialogsTest : public ShellFixture
{
protected:
  void SetUp() override
  {
    ShellFixture::SetUp();
    ResetPcbDefaults();
    // Keeps the text of each message for the tests to compare and answers OK. The handler holds
    // `this`, so TearDown removes it before the fixture goes.
    SetMessageBoxHandler(
        [this](const std::string& text, TMessageKind, TMessageButtons, int32_t, int, int) {
          said.push_back(text);
          return int16_t(mrOk);
        });
  }
  void TearDown() override
  {
    SetMessageBoxHandler(nullptr);
    for (TAfxDocument* d : DocState().DocumentList)
      d->Modified = false;
    ShellFixture::TearDown();
  }
  // A new layout in a view of its own; the first one starts the main window.
  TDocumentView* OpenView(const std::string& name = "pcb.zqz")
  {
    // A second call opens another document in the same main window and makes it the one the
    // helpers work on. `view` is null if the active view is of another type, so tests assert on
    // the result.
    const std::string path = MakeDocument(name.c_str());
    TMainForm& f = form ? *form : Start({"-e"});
    f.OpenDocumentFile(path);
    view = dynamic_cast<TDocumentView*>(ActiveDocumentView());
    return view;
  }
  // The page takes the object over, and the pointer returned is for looking at it there. Selecting
  // adds to the selection: after two calls both objects are selected, which the tests of several
  // tracks or pads depend on.
  template <class T> T* Add(std::unique_ptr<T> o, bool select = true)
  {
    // Tracks alone have their bounds worked out against the view before the page gets them.
    if constexpr (std::is_base_of_v<TPCBTrackObj, T>) o->RecalcBounds(view, true, 0);
    auto* added = static_cast<T*>(view->Document->AddObjectToPage(view->GetPage(), std::move(o)));
    if (select) view->Select(added, true);
    return added;
  }
  TPCBTrackObj* AddTrack(int16_t width, bool select = true)
  {
    // The counter keeps tracks from lying on each other: the first starts at (1000, 1000), the
    // second at (1000, 1200), and both end at (3000, 1000).
    auto t = CreateTrackBetween({1000, 1000 + 200 * int(tracks++)}, {3000, 1000});
    t->Width = width;
    return Add(std::move(t), select);
  }
  // Serves pads and vias alike. Each new one sits 300 further right, by the counter that tracks
  // use as well, so a pad added after one track lands at x = 2300.
  template <class T>
  T* AddPad(uint8_t style, int16_t w, int16_t h, int16_t hole, bool hasHole, bool select = true)
  {
    auto p = std::make_unique<T>();
    p->CreatePadAt({2000 + 300 * int(tracks++), 2000});
    p->SetPadAttributes(true, style, w, h, hole, hasHole);
    return Add(std::move(p), select);
  }
  // A footprint whose pads have these settings, placed and selected.
  TAfxSymbolObj* AddFootprint(const std::vector<TPadSettings>& pads)
  {
    auto symbol = std::make_unique<TAfxSymbolObj>();
    symbol->CreateRect({0, 3000, 400, 3200});
    for (size_t i = 0; i < pads.size(); ++i) {
      const TPadSettings& s = pads[i];
      auto pad = std::make_unique<TPCBPadObj>();
      pad->CreatePadAt({100 + 200 * int(i), 3100});
      pad->SetPadAttributes(true, s.Style, s.Width, s.Height, s.Hole, s.HasHole);
      symbol->AppendChild(std::move(pad));
    }
    // A footprint without pads keeps the frame given above, as it has no children to take one
    // from.
    if (!pads.empty()) symbol->UpdateFromChildren();
    return Add(std::move(symbol));
  }
  // The settings of every pad of the page, loose ones and those of footprints, in page order.
  std::vector<TPadSettings> PagePads() const
  {
    // Two calls can be compared as whole lists, since the order is that of the page. Vias are pads
    // by type and are counted too; objects that are neither pads nor footprints are passed over.
    std::vector<TPadSettings> found;
    const auto note = [&](const TAfxDocumentObj* o) {
      if (auto* p = dynamic_cast<const TPCBPadObj*>(o))
        found.push_back({p->Style, p->Width, p->Height, p->Hole, p->HasHole});
    };
    for (const auto& o : view->GetPage()->Objects) {
      note(o.get());
      if (auto* symbol = dynamic_cast<const TAfxSymbolObj*>(o.get()))
        for (const auto& child : symbol->Children)
          note(child.get());
    }
    return found;
  }
  // Runs `drive` on the modal dialog that the menu item opens.
  template <class Dialog> bool Drive(const char* item, const std::function<void(Dialog&)>& drive)
  {
    bool shown = false;
    // Queued before the trigger, which does not return while the modal dialog is open; the lambda
    // runs in the dialog's event loop.
    QTimer::singleShot(0, [&] {
      auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget());
      shown = d != nullptr;
      if (d) {
        drive(*d);
        // A refused OK leaves the dialog open and trigger() would never return, so it is dismissed
        // here. `drive` must note beforehand whether the dialog was still open.
        if (d->isVisible()) d->reject();
      }
    });
    QAction* action = FindMenuItem(item);
    if (!action) return false;
    action->trigger();
    return shown;
  }
  std::string UndoCaption() const { return GetUndoCaption(view->Document->UndoBuffer); }

  TDocumentView* view = nullptr;
  // Texts of the messages shown, in order. Tests that run several cases clear it before each.
  std::vector<std::string> said;
  // Counts the pads and vias added as well as the tracks; it only serves to spread them out.
  int tracks = 0;
};

} // namespace

// The fixed widths are picked by index, and the tests here rely on 1 being 20 thou, 3 being 40, 4
// being 50, 5 being 80 and 9 being 250.
TEST_F(PcbDialogsTest, TrackDialogOpensWithTheFirstTracksWidthAndSetsEveryTrackInOneStep)
{
  ASSERT_TRUE(OpenView());
  TPCBTrackObj* a = AddTrack(20);
  TPCBTrackObj* b = AddTrack(50);
  ASSERT_TRUE(Drive<TEditTrackDlg>("ItemTrack", [&](TEditTrackDlg& d) {
    EXPECT_TRUE(d.optDefault[1]->isChecked()); // 20 thou
    // The custom field shows the chosen width in inches, 20 thou as 0.020, even while it is
    // disabled because a fixed width is chosen.
    EXPECT_EQ(d.CustomW->Edit->text(), "0.020");
    EXPECT_FALSE(d.CustomW->Edit->isEnabled());
    EXPECT_EQ(d.optDefault[5]->text(), "0.080 \"");
    d.optDefault[5]->click();
    d.OKBtn->click();
  }));
  EXPECT_EQ(a->Width, 80);
  EXPECT_EQ(b->Width, 80);
  // The width used for drawing is kept separately, so it must have followed the new width.
  EXPECT_EQ(a->DrawingWidth, ThouToWidthUnits(80));
  EXPECT_EQ(UndoCaption(), "&Undo Track Width");
  EXPECT_TRUE(view->Document->Modified);
  // Undo gives both their widths back at once.
  UndoLastCommand(view->Document->UndoBuffer);
  // Read from the page and not through `a` and `b`, so the check holds even if undo puts other
  // objects in their place.
  std::vector<int16_t> widths;
  for (auto& o : view->GetPage()->Objects)
    if (auto* t = dynamic_cast<TPCBTrackObj*>(o.get())) widths.push_back(t->Width);
  EXPECT_EQ(widths, (std::vector<int16_t>{20, 50}));
}

TEST_F(PcbDialogsTest, TrackDialogOkOnTheSameWidthStoresNoUndoStep)
{
  ASSERT_TRUE(OpenView());
  AddTrack(40);
  // Gives the undo buffer a step with a known caption. Had OK on the unchanged 40 thou stored one
  // of its own, the caption would read Track Width.
  StoreUndo(view->Document, "Earlier");
  ASSERT_TRUE(Drive<TEditTrackDlg>("ItemTrack", [&](TEditTrackDlg& d) {
    EXPECT_TRUE(d.optDefault[3]->isChecked());
    d.OKBtn->click();
  }));
  EXPECT_EQ(UndoCaption(), "&Undo Earlier");
}

TEST_F(PcbDialogsTest, TrackDialogCustomWidths)
{
  ASSERT_TRUE(OpenView());
  TPCBTrackObj* t = AddTrack(40);
  // Lengths are typed in inches and kept in thou: ".5" becomes 500 and "0.123" becomes 123. "2"
  // would be 2000, over the limit of 1", and "abc" is no number.
  const struct
  {
    const char* text;
    int16_t width; // after OK; 0: refused, the dialog stays open
    bool message;  // a message was shown
  } cases[] = {{".5", 500, false}, {"0.123", 123, false}, {"2", 0, true}, {"abc", 0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    said.clear();
    // The same track serves all cases, so an accepted width is put back to 40 before the next one.
    t->Width = 40;
    bool open = false;
    ASSERT_TRUE(Drive<TEditTrackDlg>("ItemTrack", [&](TEditTrackDlg& d) {
      d.optCustom->click();
      EXPECT_TRUE(d.CustomW->Edit->isEnabled());
      d.CustomW->Edit->setText(c.text);
      d.OKBtn->click();
      // Noted inside the callback, because Drive dismisses a dialog that is still open as soon as
      // the callback ends.
      open = d.isVisible() && d.result() == 0;
    }));
    EXPECT_EQ(open, c.width == 0);
    EXPECT_EQ(t->Width, c.width ? c.width : 40);
    EXPECT_EQ(!said.empty(), c.message);
  }
}

TEST_F(PcbDialogsTest, TrackDialogSpinStepsWithinItsLimits)
{
  ASSERT_TRUE(OpenView());
  ASSERT_TRUE(Drive<TEditTrackDlg>("ItemTrack", [&](TEditTrackDlg& d) {
    d.optCustom->click();
    // Up from 0.995 reaches 1.000 and a second Up stays there; Down from 0.015 gives 0.010, the
    // lower limit. OK is never pressed, so Drive dismisses the dialog.
    d.CustomW->Edit->setText("0.995");
    d.CustomW->Up->click();
    EXPECT_EQ(d.CustomW->Edit->text(), "1.000");
    d.CustomW->Up->click();
    EXPECT_EQ(d.CustomW->Edit->text(), "1.000");
    d.CustomW->Edit->setText("0.015");
    d.CustomW->Down->click();
    EXPECT_EQ(d.CustomW->Edit->text(), "0.010");
  }));
}

TEST_F(PcbDialogsTest, TrackDialogWithoutTracksSetsTheDefaultAndSaysSo)
{
  ASSERT_TRUE(OpenView());
  // A pad is selected but no track, so it is the lack of tracks that counts and not an empty
  // selection.
  AddPad<TPCBPadObj>(0, 80, 80, 40, true);
  ASSERT_TRUE(Drive<TEditTrackDlg>("ItemTrack", [&](TEditTrackDlg& d) {
    d.optDefault[9]->click();
    d.OKBtn->click();
  }));
  EXPECT_EQ(PcbDefaults().DefaultTrackWidth, 250);
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0], "No track was selected so the default width has been set. Any track added "
                     "from now on will take on the chosen width.");
}

TEST_F(PcbDialogsTest, DefaultTrackWidthIsWrittenToTheSettingsAndTouchesNoTrack)
{
  ASSERT_TRUE(OpenView());
  // The track is selected, yet its width must stay: this dialog works on the default alone.
  TPCBTrackObj* t = AddTrack(40);
  bool shown = false;
  // Drive cannot be used, as the dialog is opened by a direct call and not by a menu item; the
  // queued callback does the same work.
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<TEditTrackDlg*>(QApplication::activeModalWidget());
    shown = d != nullptr;
    if (!d) return;
    EXPECT_EQ(d->windowTitle(), "Default Settings - Track Properties");
    d->optDefault[4]->click();
    d->OKBtn->click();
  });
  EditDefaultTrackWidth();
  EXPECT_TRUE(shown);
  EXPECT_EQ(t->Width, 40);
  EXPECT_EQ(PcbDefaults().DefaultTrackWidth, 50);
  TIniFile ini(ProgramDir() + "/CONFIG.INI");
  EXPECT_EQ(ini.ReadInteger("DefaultSettings", "TrackWidth", 0), 50);
  // Read back at the next start, limited to 10..1000.
  ini.WriteInteger("DefaultSettings", "TrackWidth", 5000);
  // 5000 lies over the upper limit, so loading it gives 1000.
  LoadDefaultTrackWidth(ini);
  EXPECT_EQ(PcbDefaults().DefaultTrackWidth, 1000);
}

TEST_F(PcbDialogsTest, PadDialogFindsItsPresetAndResizesPadsAndViasTogether)
{
  ASSERT_TRUE(OpenView());
  auto* pad = AddPad<TPCBPadObj>(0, 80, 80, 40, true);
  auto* via = AddPad<TViaObj>(0, 60, 60, 30, true);
  ASSERT_TRUE(Drive<TEditPadDlg>("ItemPad", [&](TEditPadDlg& d) {
    // The dialog starts from the first selected object, the 80 thou pad, and finds the preset that
    // fits it; the via's 60 thou does not show.
    EXPECT_EQ(d.cboPreset->currentText(), "Round 0.080\"");
    d.cboPreset->setCurrentIndex(7); // Square 0.120"
    emit d.cboPreset->activated(7);
    EXPECT_EQ(d.cboStyle->currentIndex(), 1);
    EXPECT_EQ(d.CustomHole->Edit->text(), "0.060");
    d.OKBtn->click();
  }));
  // The via is taken as a pad, its base type, so one loop checks both against the preset's 120 by
  // 120 with a hole of 60.
  for (TPCBPadObj* p : {pad, static_cast<TPCBPadObj*>(via)}) {
    EXPECT_EQ(p->Style, 1);
    EXPECT_EQ(p->Width, 120);
    EXPECT_EQ(p->Height, 120);
    EXPECT_EQ(p->Hole, 60);
  }
  EXPECT_EQ(UndoCaption(), "&Undo Pad Size");
}

// The pad command of a whole document (the view's pop-up, a library item's Pad command) changes
// every pad as one undo step, and OK on the settings already there stores none.
TEST_F(PcbDialogsTest, PadDialogForAWholeDocumentStoresOneUndoStepOnlyWhenItChanges)
{
  ASSERT_TRUE(OpenView());
  // Neither pad is selected: ShowPadDialogFor is given the document, and must reach both without a
  // selection.
  auto* a = AddPad<TPCBPadObj>(0, 80, 80, 40, true, false);
  auto* b = AddPad<TPCBPadObj>(0, 80, 80, 40, true, false);
  StoreUndo(view->Document, "Earlier");
  view->Document->Modified = false;
  // Runs the dialog and answers its result. A preset of -1 leaves the settings as the dialog shows
  // them and only presses OK.
  const auto runWith = [&](int preset) {
    QTimer::singleShot(0, [&] {
      auto* d = qobject_cast<TEditPadDlg*>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      if (preset >= 0) {
        d->cboPreset->setCurrentIndex(preset);
        emit d->cboPreset->activated(preset);
      }
      d->OKBtn->click();
    });
    return ShowPadDialogFor(view->Document);
  };
  // Both pads already have what the dialog shows, so OK is accepted but must leave the undo
  // caption and the Modified mark alone.
  EXPECT_EQ(runWith(-1), mrOk);
  EXPECT_EQ(UndoCaption(), "&Undo Earlier");
  EXPECT_FALSE(view->Document->Modified);

  EXPECT_EQ(runWith(7), mrOk); // Square 0.120"
  for (TPCBPadObj* p : {a, b}) {
    EXPECT_EQ(p->Style, 1);
    EXPECT_EQ(p->Width, 120);
  }
  EXPECT_EQ(UndoCaption(), "&Undo Pad Size");
  EXPECT_TRUE(view->Document->Modified);
}

// The pad command on the selection (Edit > Properties > Pad...): OK on what every selected pad
// already has stores no undo step and leaves the layout unmodified; a change, however many pads
// and footprints it reaches, is one undo step that takes all of it back.
TEST_F(PcbDialogsTest, PadDialogOnTheSelectionStoresOneUndoStepOnlyWhenItChanges)
{
  const TPadSettings round80{0, 80, 80, 40, true}, round100{0, 100, 100, 40, true};
  const TPadSettings square120{1, 120, 120, 60, true};
  // An absent `footprint` means none is placed, while an empty list places a symbol without pads.
  // In the cases where a second pad differs, plain OK is a change: the dialog shows the first
  // pad's 80 and gives it to the 100 one too.
  const struct
  {
    const char* name;
    std::vector<TPadSettings> pads;                     // selected loose pads
    std::optional<std::vector<TPadSettings>> footprint; // a selected footprint's pads
    int preset;                        // chosen before OK; 0: OK on what the dialog shows
    std::optional<TPadSettings> after; // every pad's settings after OK; none: nothing changes
  } cases[] = {
      {"pads already as shown", {round80, round80}, std::nullopt, 0, std::nullopt},
      {"a preset for two pads", {round80, round80}, std::nullopt, 7, square120},
      {"a second pad of another size", {round80, round100}, std::nullopt, 0, round80},
      {"a footprint already as shown", {}, std::vector{round80, round80}, 0, std::nullopt},
      {"a footprint whose second pad differs", {}, std::vector{round80, round100}, 0, round80},
      {"a preset for a pad and a footprint", {round100}, std::vector{round80}, 7, square120},
      {"only a symbol without pads", {}, std::vector<TPadSettings>{}, 0, std::nullopt},
  };
  // Taken once before the cases, so a default changed by any of them shows.
  const TPadSettings defaults = DefaultPadSettings();
  int documents = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A document of its own name for each case, pads0.zqz, pads1.zqz and so on, so that no pads,
    // selection or undo steps carry over.
    ASSERT_TRUE(OpenView("pads" + std::to_string(documents++) + ".zqz"));
    for (const TPadSettings& p : c.pads)
      AddPad<TPCBPadObj>(p.Style, p.Width, p.Height, p.Hole, p.HasHole);
    if (c.footprint) AddFootprint(*c.footprint);
    // Copies of the settings, not pointers, so they can be compared after OK and again after undo.
    const std::vector<TPadSettings> before = PagePads();
    StoreUndo(view->Document, "Earlier");
    view->Document->Modified = false;
    said.clear();
    ASSERT_TRUE(Drive<TEditPadDlg>("ItemPad", [&](TEditPadDlg& d) {
      if (c.preset) {
        d.cboPreset->setCurrentIndex(c.preset);
        emit d.cboPreset->activated(c.preset);
      }
      d.OKBtn->click();
    }));
    // Even the symbol without pads counts as a selection: no message is shown and the defaults are
    // not set in its stead.
    EXPECT_EQ(said, std::vector<std::string>{});
    EXPECT_EQ(DefaultPadSettings(), defaults) << "a selection leaves the defaults alone";
    if (!c.after) {
      EXPECT_EQ(PagePads(), before);
      EXPECT_EQ(UndoCaption(), "&Undo Earlier") << "the last real step is kept";
      EXPECT_FALSE(view->Document->Modified);
      continue;
    }
    // Every pad must end up with the same settings, loose or in a footprint: one loose pad and one
    // in a footprint make a list of two equal entries.
    EXPECT_EQ(PagePads(), std::vector<TPadSettings>(before.size(), *c.after));
    EXPECT_TRUE(view->Document->Modified);
    ASSERT_EQ(UndoCaption(), "&Undo Pad Size");
    // One image from before the first pad changed: undo gives every pad back at once.
    UndoLastCommand(view->Document->UndoBuffer);
    EXPECT_EQ(PagePads(), before);
  }
}

// A custom length out of range, typed and confirmed as a user would: one message, the dialog stays
// open, and nothing changes (no undo step, no default).
TEST_F(PcbDialogsTest, OutOfRangeCustomLengthsGiveOneMessageAndChangeNothing)
{
  ASSERT_TRUE(OpenView());
  // The track and the pad are both selected, so either dialog has an object it could wrongly
  // change.
  TPCBTrackObj* track = AddTrack(40);
  const TPadSettings pad{0, 80, 80, 40, true};
  AddPad<TPCBPadObj>(pad.Style, pad.Width, pad.Height, pad.Hole, pad.HasHole);
  StoreUndo(view->Document, "Earlier");
  view->Document->Modified = false;
  const int16_t defaultWidth = PcbDefaults().DefaultTrackWidth;
  const TPadSettings defaultPad = DefaultPadSettings();
  // Lengths are held in thou within 16 bits, from -32768 to 32767. The 40 typed below would be
  // 40000 and gets this message, while 2 is 2000, which fits but breaks the field's own limit of
  // 1".
  const std::string lengthRange = "The length must be between -32.768\" and 32.767\"";
  const struct
  {
    bool track; // the track dialog, else the pad dialog
    const char* field;
    const char* typed;
    std::string message;
  } cases[] = {
      {true, "CustomWEdit", "40", lengthRange},
      {true, "CustomWEdit", "2", "The track width must be between 0.010\" and 1\""},
      {true, "CustomWEdit", ".005", "The track width must be between 0.010\" and 1\""},
      {false, "CustomWEdit", "40", lengthRange},
      {false, "CustomWEdit", "2", "The pad width must be between 0.010\" and 1\""},
      {false, "CustomHEdit", ".005", "The pad height must be between 0.010\" and 1\""},
      {false, "CustomHoleEdit", "40", lengthRange},
      {false, "CustomHoleEdit", "1.5", "The hole size must be between 0.010\" and 1\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.track ? "track " : "pad ") + c.field + " " + c.typed);
    said.clear();
    bool open = false;
    // Uses real clicks and keys, so the focus moves from the field to the button as it does for a
    // user; a check on leaving the field and one on OK must not both give a message. Ctrl+A
    // selects the old text so that typing replaces it.
    const auto type = [&](QDialog& d, QPushButton* ok) {
      auto* edit = d.findChild<QLineEdit*>(c.field);
      ASSERT_TRUE(edit && edit->isEnabled());
      QTest::mouseClick(edit, Qt::LeftButton);
      QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(edit, c.typed);
      ASSERT_EQ(edit->text(), c.typed);
      QTest::mouseClick(ok, Qt::LeftButton);
      open = d.isVisible() && d.result() == 0;
    };
    if (c.track)
      ASSERT_TRUE(Drive<TEditTrackDlg>("ItemTrack", [&](TEditTrackDlg& d) {
        // The track's custom field is disabled until the custom option is chosen, and `type`
        // demands an enabled one.
        QTest::mouseClick(d.optCustom, Qt::LeftButton);
        type(d, d.OKBtn);
      }));
    else
      ASSERT_TRUE(Drive<TEditPadDlg>("ItemPad",
                                     [&](TEditPadDlg& d) { type(d, d.OKBtn); }));
    // Comparing the whole list catches a second message as well as a wrong or absent one.
    EXPECT_EQ(said, std::vector<std::string>{c.message}) << "exactly one message";
    EXPECT_TRUE(open) << "the dialog stays open for a corrected value";
    EXPECT_EQ(track->Width, 40);
    EXPECT_EQ(PagePads(), std::vector<TPadSettings>{pad});
    EXPECT_EQ(UndoCaption(), "&Undo Earlier") << "no undo step";
    EXPECT_FALSE(view->Document->Modified);
    EXPECT_EQ(PcbDefaults().DefaultTrackWidth, defaultWidth);
    EXPECT_EQ(DefaultPadSettings(), defaultPad);
  }
}

TEST_F(PcbDialogsTest, PadDialogChecksHoleAndEdgeConnectorSizes)
{
  ASSERT_TRUE(OpenView());
  auto* pad = AddPad<TPCBPadObj>(0, 80, 80, 40, true);
  // A hole as wide as the pad, 0.050 in 0.050, is already too large; 0.040 in a pad of 0.050 by
  // 0.060 passes. For style 3 a width of 0.100 with a height of 0.080 is refused, and the two
  // swapped are accepted.
  const struct
  {
    int style;
    const char *w, *h, *hole;
    bool accepted;
    const char* message;
  } cases[] = {
      {0, "0.050", "0.050", "0.050", false,
       "Invalid hole size. The hole is too large for the given pad size."},
      {2, "0.050", "0.060", "0.040", true, nullptr},
      {3, "0.100", "0.080", "", false,
       "Invalid pad size. The height of an edge connector pad must not be less than its width."},
      {3, "0.080", "0.100", "", true, nullptr},
  };
  for (const auto& c : cases) {
    // The number names the case: 3001 is style 3 accepted, 3000 is style 3 refused.
    SCOPED_TRACE(c.style * 1000 + int(c.accepted));
    said.clear();
    bool open = false;
    ASSERT_TRUE(Drive<TEditPadDlg>("ItemPad", [&](TEditPadDlg& d) {
      d.cboStyle->setCurrentIndex(c.style);
      emit d.cboStyle->activated(c.style);
      // Choosing style 3 must switch the hole off and lock it before any size is typed.
      if (c.style == 3) {
        EXPECT_FALSE(d.chkHole->isEnabled());
        EXPECT_FALSE(d.chkHole->isChecked());
      }
      d.CustomW->Edit->setText(c.w);
      d.CustomH->Edit->setText(c.h);
      // An empty hole text means the field is left as the dialog set it.
      if (*c.hole) d.CustomHole->Edit->setText(c.hole);
      d.OKBtn->click();
      open = d.isVisible() && d.result() == 0;
    }));
    EXPECT_EQ(open, !c.accepted);
    if (c.message) {
      ASSERT_EQ(said.size(), 1u);
      EXPECT_EQ(said[0], c.message);
    } else {
      EXPECT_EQ(pad->Style, c.style);
      // The accepted pad has lost the hole of 40 it began with, both the size and the mark.
      if (c.style == 3) {
        EXPECT_EQ(pad->Hole, 0);
        EXPECT_FALSE(pad->HasHole);
      }
    }
  }
}

TEST_F(PcbDialogsTest, DefaultPadSettingsRoundTripThroughTheSettings)
{
  ASSERT_TRUE(OpenView());
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<TEditPadDlg*>(QApplication::activeModalWidget());
    if (!d) return;
    d->cboPreset->setCurrentIndex(12);
    emit d->cboPreset->activated(12);
    d->OKBtn->click();
  });
  EditDefaultPad();
  const TPadSettings expected{2, 80, 150, 60, true};
  EXPECT_EQ(DefaultPadSettings(), expected);
  // Wipes the defaults in memory, so the settings compared next can only have come from
  // CONFIG.INI.
  ResetPcbDefaults();
  TIniFile ini(ProgramDir() + "/CONFIG.INI");
  LoadDefaultPadSettings(ini);
  EXPECT_EQ(DefaultPadSettings(), expected);
  // A style byte outside the five reads as round.
  ini.WriteInteger("DefaultSettings", "PadStyle", 0x105);
  // Of 0x105 the low byte is 5, one past the last style, 4, so it must load as 0.
  LoadDefaultPadSettings(ini);
  EXPECT_EQ(DefaultPadSettings().Style, 0);
}

TEST_F(PcbDialogsTest, LayersDialogKeepsTheActiveLayerShown)
{
  ASSERT_TRUE(OpenView());
  view->CurrentLayer = 4;
  ASSERT_TRUE(Drive<TEditLayersDlg>("ViewLayers", [&](TEditLayersDlg& d) {
    // Rows do not follow the layer numbers, so LayerRowOf gives the row that stands for layer 4.
    const int solder = LayerRowOf(4);
    ASSERT_TRUE(d.Ticks[size_t(solder)]);
    // A press on the check box of the active layer's row: the message, still ticked.
    QListWidget* list = d.LayerListBox;
    const QRect row = list->visualItemRect(list->item(solder));
    // 8 pixels from the left is inside the check box; the press further down at 60 is beyond it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(8, row.center().y()));
    EXPECT_TRUE(d.Ticks[size_t(solder)]);
    // A press right of the box selects the row and leaves its tick alone.
    const int silk = LayerRowOf(2);
    const bool silkBefore = d.Ticks[size_t(silk)];
    const QRect silkRow = list->visualItemRect(list->item(silk));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(60, silkRow.center().y()));
    EXPECT_EQ(d.Ticks[size_t(silk)], silkBefore);
    EXPECT_EQ(list->currentRow(), silk);
    // Every other row unticked by its box.
    for (int r = 0; r < int(LayerRows.size()); ++r) {
      // A press on a box toggles it, so rows already unticked are skipped, or they would be ticked
      // again. The active layer's row is skipped so that no second message comes.
      if (r == solder || !d.Ticks[size_t(r)]) continue;
      const QRect box = list->visualItemRect(list->item(r));
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(8, box.center().y()));
    }
    d.OKBtn->click();
  }));
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0], "You cannot disable the active layer");
  // After OK the view must show layer 4 and no other of the listed layers.
  for (int16_t layer : LayerRows)
    EXPECT_EQ(view->IsLayerVisible(layer), layer == 4) << layer;
}

TEST_F(PcbDialogsTest, ChoosingAnActiveLayerShowsIt)
{
  ASSERT_TRUE(OpenView());
  view->CurrentLayer = 4;
  // Hidden beforehand, so that only choosing it as the active layer can make it visible.
  view->LayerVisible[8] = false;
  ASSERT_TRUE(Drive<TEditLayersDlg>("ViewLayers", [&](TEditLayersDlg& d) {
    const int component = LayerRowOf(8);
    d.cboActive->setCurrentIndex(component);
    emit d.cboActive->activated(component);
    // The tick must appear with the choice itself, before OK is pressed.
    EXPECT_TRUE(d.Ticks[size_t(component)]);
    d.OKBtn->click();
  }));
  EXPECT_EQ(view->CurrentLayer, 8);
  EXPECT_TRUE(view->IsLayerVisible(8));
  EXPECT_TRUE(said.empty());
}

TEST_F(PcbDialogsTest, LayersDialogRowsShowTheLayersToolbarButtonBesideTheirBox)
{
  ASSERT_TRUE(OpenView());
  // The Solder Side button as the Layers toolbar registers it (made here while no toolbar does).
  std::unique_ptr<QAction> own;
  if (!FindToolbarItem(412)) {
    own = std::make_unique<QAction>("Solder Side");
    RegisterToolbarButton(412, own.get(), "BtnLayerSolder");
  }
  // The glyph size is set to the same value the sheet is asked for below, so the rows and the
  // expected picture are drawn at one size.
  SetToolbarGlyphSize(false);
  const QImage solderGlyph = GlyphSheet(false).copy(GlyphCell(61, false));
  ASSERT_TRUE(Drive<TEditLayersDlg>("ViewLayers", [&](TEditLayersDlg& d) {
    QListWidget* list = d.LayerListBox;
    const QImage shot = list->viewport()->grab().toImage();
    for (int r = 0; r < int(LayerRows.size()); ++r) {
      SCOPED_TRACE(testing::Message() << "row " << r);
      const QRect row = list->visualItemRect(list->item(r));
      // The 23 x 22 button face at 20 pixels, the picture one pixel inside its edge.
      const QPoint picture(row.left() + 20 + 2, row.top() + (row.height() - 22) / 2 + 2);
      // Checked on every row, so the Solder Side picture must show beside layer 4 and must not
      // show beside another layer.
      EXPECT_EQ(PictureShownAt(shot, picture, solderGlyph), LayerRows[size_t(r)] == 4);
    }
    d.OKBtn->click();
  }));
}

} // namespace tsx
