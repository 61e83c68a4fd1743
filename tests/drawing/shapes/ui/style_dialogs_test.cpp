// The line and fill dialogs driven as a user drives them: what they show for the selection,
// what OK does to the shapes, the texts and the defaults, and what Cancel and no-op leave alone.
#include "drawing/shapes/arc_obj.h"
#include "drawing/shapes/line_obj.h"
#include "drawing/shapes/rectangle_obj.h"
#include "drawing/shapes/shape_defaults.h"
#include "drawing/shapes/shape_test_support.h"
#include "drawing/shapes/style_settings.h"
#include "drawing/shapes/ui/fill_style_dialog.h"
#include "drawing/shapes/ui/line_style_dialog.h"
#include "drawing/shapes/ui/style_controls.h"
#include "drawing/text/text_obj.h"
#include "framework/app/options_password.h"
#include "framework/app/program_files.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/controls/afx_colour_combo_box.h"
#include "framework/document/undo_buffer.h"
#include "framework/view/view_fixture.h"
#include "platform/ini_file.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace tsx {
namespace {

// A document whose view is the active one, messages recorded, and a colour dialog that answers
// with the colour the test chooses.
struct TDialogFixture : TViewFixture
{
  // Answers message boxes with mrOk and keeps their texts, so a test does not wait on a box and
  // can count what was said.
  TMessageRecorder messages{mrOk};
  TColor nextColour = 0x0000FF00;
  TColourDialogHandler previousColours;
  // The shape defaults and the style state are shared by the whole test program, so they are reset
  // here and again in the destructor. Without that, a test that sets defaults would change what
  // the next one sees in its dialog.
  TDialogFixture()
  {
    RegisterShapesForTest();
    ResetShapeDefaults();
    ShapeStyleState() = {};
    view->Activate();
    // The handler captures this fixture, so it must be taken out before the fixture goes, which
    // the destructor does. Returning true stands for a confirmed colour dialog.
    previousColours = SetColourDialogHandler([this](TColor& c) {
      c = nextColour;
      return true;
    });
  }
  ~TDialogFixture()
  {
    SetColourDialogHandler(previousColours);
    ResetShapeDefaults();
    ShapeStyleState() = {};
  }
  // Adds a shape with known values instead of the current defaults: black, 2 wide, inside-frame
  // and unfilled. The tests count on them, for instance when they expect optThick2 or the clear
  // fill to be checked.
  template <class T> T* Shape(TRect r)
  {
    T* s = Add<T>(r);
    s->PenColour = 0;
    s->PenWidth = 2;
    s->PenStyle = spsInsideFrame;
    s->BrushColour = clNone;
    s->BrushStyle = 0;
    return s;
  }
  // Selects in the order given, adding to the selection with the second argument of Select. The
  // order matters to callers: the last rectangle decides the corners in the line dialog, and the
  // first fillable object decides what the fill dialog shows.
  void SelectAll(std::initializer_list<TAfxDocumentObj*> objects)
  {
    view->ClearSelection();
    for (TAfxDocumentObj* o : objects)
      view->Select(o, true);
  }
  // The undo step that was there before the dialog ran.
  void EarlierUndo()
  {
    StoreUndo(doc, "Earlier");
    // Cleared after the step is stored, so that a flag found set later comes from the dialog.
    doc->Modified = false;
  }
};

// Call this before the command that opens the dialog. The zero timer fires once the modal event
// loop runs, finds the open dialog and plays the steps on it. If the active modal widget is of
// another type, the steps and their expectations are skipped. A dialog that the steps leave open
// is rejected, so the command returns instead of hanging the test.
template <class Dialog> void WhenShown(std::function<void(Dialog&)> steps)
{
  QTimer::singleShot(0, [steps] {
    auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if (!d) return;
    steps(*d);
    if (d->isVisible()) d->reject();
  });
}

void Click(QWidget* w)
{
  // The point is near the top left corner because Qt's radio buttons and check boxes react to
  // clicks on their indicator and label, which the centre of a wide widget can miss.
  QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, 4));
}

TEST(LineStyleDialog, DashedThinLineShowsDashAndThinAndAThicknessMakesItSolid)
{
  TDialogFixture f;
  auto* line = f.Shape<TAfxLineObj>({100, 100, 300, 300});
  // A width of 0 is shown as the thinnest choice, optThick1. Picking thickness 4 then moves the
  // style from dash to solid, and the solid choice is stored as spsInsideFrame.
  line->PenWidth = 0;
  line->PenStyle = spsDash;
  f.SelectAll({line});
  WhenShown<TStdLineStyleDlg>([](TStdLineStyleDlg& d) {
    EXPECT_EQ(d.windowTitle(), "Line Properties");
    EXPECT_TRUE(d.optStyleDash->isChecked());
    EXPECT_TRUE(d.optThick1->isChecked());
    EXPECT_FALSE(d.optRound->isEnabled()) << "no rectangle is selected";
    EXPECT_FALSE(d.lblRound->isEnabled());
    Click(d.optThick4);
    EXPECT_TRUE(d.optStyleSolid->isChecked()) << "thick lines are solid";
    Click(d.OKBtn);
  });
  EXPECT_EQ(ShowLineStyleDialog(), mrOk);
  EXPECT_EQ(line->PenWidth, 4);
  EXPECT_EQ(line->PenStyle, spsInsideFrame);
  EXPECT_EQ(f.doc->UndoBuffer.Caption, "Line Style");
  EXPECT_TRUE(f.doc->Modified);
  EXPECT_FALSE(ShapeDefaults().Rounded) << "OK with only lines leaves the default corners";
}

TEST(LineStyleDialog, NoneGivesStyleFiveWithTheShownWidthAndAColourIsApplied)
{
  TDialogFixture f;
  auto* e = f.Shape<TAfxEllipseObj>({100, 100, 300, 300});
  auto* a = f.Shape<TAfxArcObj>({400, 100, 600, 300});
  f.SelectAll({e, a});
  WhenShown<TStdLineStyleDlg>([](TStdLineStyleDlg& d) {
    EXPECT_TRUE(d.optThick2->isChecked());
    // The click opens the fixture's colour handler, which answers with green. The colour is stored
    // although the line style ends as none, and the width of 2 is kept.
    Click(d.SelectedColour);
    Click(d.ChkNone);
    Click(d.OKBtn);
  });
  EXPECT_EQ(ShowLineStyleDialog(), mrOk);
  // The casts give both pointers their common base type; a braced list of two different pointer
  // types would not compile here.
  for (TAfxDrawingObj* s : {static_cast<TAfxDrawingObj*>(e), static_cast<TAfxDrawingObj*>(a)}) {
    EXPECT_EQ(s->PenStyle, spsNone);
    EXPECT_EQ(s->PenWidth, 2);
    EXPECT_EQ(s->PenColour, 0x0000FF00);
  }
}

TEST(LineStyleDialog, TheRectangleSelectedLastDecidesTheCornersAndOkAppliesThemToAll)
{
  TDialogFixture f;
  auto* plain = f.Shape<TAfxRectangleObj>({100, 100, 300, 300});
  auto* rounded = f.Shape<TAfxRectangleObj>({400, 100, 600, 300});
  rounded->Rounded = true;
  // The rounded rectangle is selected last, so the box starts checked. OK then rounds the plain
  // one too, although no corner choice was clicked.
  f.SelectAll({plain, rounded});
  WhenShown<TStdLineStyleDlg>([](TStdLineStyleDlg& d) {
    EXPECT_TRUE(d.optRound->isEnabled());
    EXPECT_EQ(d.optRound->checkState(), Qt::Checked);
    Click(d.OKBtn);
  });
  ShowLineStyleDialog();
  EXPECT_TRUE(plain->Rounded);
  EXPECT_TRUE(rounded->Rounded);
}

TEST(LineStyleDialog, CancelAndUnchangedOkLeaveTheDocumentAndTheLastUndoAlone)
{
  for (bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK with nothing changed" : "Cancel");
    // Built inside the loop, so the OK pass starts from a new document and not from what the
    // Cancel pass left.
    TDialogFixture f;
    auto* r = f.Shape<TAfxRectangleObj>({100, 100, 300, 300});
    f.SelectAll({r});
    f.EarlierUndo();
    WhenShown<TStdLineStyleDlg>([ok](TStdLineStyleDlg& d) { Click(ok ? d.OKBtn : d.CancelBtn); });
    ShowLineStyleDialog();
    EXPECT_FALSE(f.doc->Modified);
    EXPECT_EQ(f.doc->UndoBuffer.Caption, "Earlier");
  }
}

TEST(LineStyleDialog, NothingSelectedSetsTheDefaultsAndSaysSoWhenAsked)
{
  for (bool info : {true, false}) {
    SCOPED_TRACE(info);
    TDialogFixture f;
    // The flag decides whether the dialog reports that the defaults were set: one message when it
    // is on, none when it is off. The defaults change in both cases, and no undo step is stored
    // because no object was touched.
    ShapeStyleState().InfoMessages = info;
    WhenShown<TStdLineStyleDlg>([](TStdLineStyleDlg& d) {
      EXPECT_TRUE(d.optThick2->isChecked()) << "the defaults are shown";
      EXPECT_TRUE(d.optRound->isEnabled());
      Click(d.optThick6);
      Click(d.optRound);
      Click(d.OKBtn);
    });
    ShowLineStyleDialog();
    EXPECT_EQ(ShapeDefaults().PenWidth, 6);
    EXPECT_TRUE(ShapeDefaults().Rounded);
    EXPECT_EQ(f.messages.messages.size(), info ? 1u : 0u);
    EXPECT_FALSE(f.doc->UndoBuffer.HasImage());
  }
}

// A program folder of the test's own, so that CONFIG.INI is written there.
struct TConfigFolder
{
  QTemporaryDir dir;
  // Initialised before the constructor body runs, so it holds the folder that was set before this
  // object replaced it.
  std::string previous = ProgramFolder();
  TConfigFolder()
  {
    SetProgramFolder(dir.path().toStdString());
    // Creates the file empty. A key that later reads as the caller's fallback was therefore not
    // written by the command.
    QFile ini(QDir(dir.path()).filePath("CONFIG.INI"));
    ini.open(QIODevice::WriteOnly);
  }
  ~TConfigFolder() { SetProgramFolder(previous); }
  // Makes a new TIniFile at each call, so call it after the command whose keys are to be read.
  TIniFile Ini() const { return TIniFile(QDir(dir.path()).filePath("CONFIG.INI").toStdString()); }
};

TEST(LineStyleDialog, DefaultLineEditsAndWritesAllFourKeys)
{
  TDialogFixture f;
  TConfigFolder config;
  WhenShown<TStdLineStyleDlg>([](TStdLineStyleDlg& d) {
    EXPECT_EQ(d.windowTitle(), "Default Settings - Line Properties");
    EXPECT_TRUE(d.optRound->isEnabled());
    // Dots go with a thin line, so this click also takes the width from the default 2 down to 0,
    // which is the value found in LineWidth below.
    Click(d.optStyleDot);
    Click(d.optRound);
    Click(d.OKBtn);
  });
  EditDefaultLineStyle();
  const TIniFile ini = config.Ini();
  // The fallback of -9 is a value the dialog does not store, so a missing key cannot pass for a
  // written one. This matters most for LineWidth and LineColour, where 0 is expected.
  EXPECT_EQ(ini.ReadInteger("DefaultSettings", "LineStyle", -9), 2);
  EXPECT_EQ(ini.ReadInteger("DefaultSettings", "LineWidth", -9), 0) << "dotted lines are thin";
  EXPECT_EQ(ini.ReadInteger("DefaultSettings", "LineColour", -9), 0);
  EXPECT_TRUE(ini.ReadBool("DefaultSettings", "LineRound", false));
  EXPECT_EQ(ShapeDefaults().PenStyle, 2);
  EXPECT_FALSE(ShapeStyleState().EditingDefaultSettings);
}

TEST(LineStyleDialog, DefaultLineStaysShutWithoutThePassword)
{
  TDialogFixture f;
  TConfigFolder config;
  // Both password globals are put back straight after the command, so that later tests can open
  // the default settings without being asked.
  OptionsPasswordRounds = 50;
  OptionsPasswordHash = HashOptionsPassword("key");
  bool lineDialog = false;
  // WhenShown would skip a dialog of the wrong type and leave it open. This timer notes whether
  // the line dialog came up and rejects whichever dialog is there, so the command returns.
  QTimer::singleShot(0, [&] {
    QWidget* w = QApplication::activeModalWidget();
    lineDialog = qobject_cast<TStdLineStyleDlg*>(w) != nullptr;
    if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
  });
  EditDefaultLineStyle();
  OptionsPasswordHash.clear();
  OptionsPasswordRounds = DefaultOptionsPasswordRounds;
  EXPECT_FALSE(lineDialog) << "the password is asked first";
  EXPECT_EQ(config.Ini().ReadInteger("DefaultSettings", "LineWidth", -9), -9);
}

TEST(FillStyleDialog, UnfilledShapeShowsClearAndAColourSwitchesToSolid)
{
  TDialogFixture f;
  auto* r = f.Shape<TAfxRectangleObj>({100, 100, 300, 300});
  f.SelectAll({r});
  WhenShown<TStdFillStyleDlg>([](TStdFillStyleDlg& d) {
    EXPECT_EQ(d.windowTitle(), "Fill Properties");
    EXPECT_TRUE(d.optStyleClear->isChecked());
    EXPECT_EQ(d.SelectedColour->Colour(), 0);
    Click(d.SelectedColour);
    EXPECT_TRUE(d.optStyleSolid->isChecked());
    Click(d.OKBtn);
  });
  EXPECT_EQ(ShowFillStyleDialog(), mrOk);
  EXPECT_EQ(r->BrushColour, 0x0000FF00);
  // Style 0 is stored for a solid fill and for a clear one alike; the colour tells them apart,
  // being clNone when there is no fill.
  EXPECT_EQ(r->BrushStyle, 0);
  EXPECT_EQ(f.doc->UndoBuffer.Caption, "Fill Style");
}

TEST(FillStyleDialog, ClearStoresMinusOneAndStyleZeroInShapesAndTexts)
{
  TDialogFixture f;
  auto* e = f.Shape<TAfxEllipseObj>({100, 100, 300, 300});
  e->BrushColour = 0x000000FF;
  e->BrushStyle = 6;
  auto* t = f.Add<TAfxTextObj>({400, 100, 600, 200});
  t->FillColour = 0x00FF0000;
  t->FillStyle = 3;
  // The ellipse comes first, so its style 6 is shown as the cross and the text's style 3 is not.
  // Clear is then applied to both objects, each through its own fill fields.
  f.SelectAll({e, t});
  WhenShown<TStdFillStyleDlg>([](TStdFillStyleDlg& d) {
    EXPECT_TRUE(d.optStyleCross->isChecked()) << "the first fillable object decides";
    Click(d.optStyleClear);
    Click(d.OKBtn);
  });
  ShowFillStyleDialog();
  EXPECT_EQ(e->BrushColour, clNone);
  EXPECT_EQ(e->BrushStyle, 0);
  EXPECT_EQ(t->FillColour, clNone);
  EXPECT_EQ(t->FillStyle, 0);
}

TEST(FillStyleDialog, OnlyLinesSelectedChangesNoLineStoresNoUndoAndSetsTheDefaults)
{
  TDialogFixture f;
  auto* line = f.Shape<TAfxLineObj>({100, 100, 300, 300});
  f.SelectAll({line});
  f.EarlierUndo();
  ShapeStyleState().InfoMessages = false;
  WhenShown<TStdFillStyleDlg>([](TStdFillStyleDlg& d) {
    // The pattern is picked before the colour. Choosing a colour moves a clear fill to solid but
    // leaves a pattern alone, so style 2 is still there at the end.
    Click(d.Shape6); // horizontal lines
    Click(d.SelectedColour);
    Click(d.OKBtn);
  });
  ShowFillStyleDialog();
  EXPECT_EQ(line->BrushColour, clNone);
  EXPECT_EQ(f.doc->UndoBuffer.Caption, "Earlier");
  EXPECT_FALSE(f.doc->Modified);
  EXPECT_EQ(ShapeDefaults().BrushColour, 0x0000FF00);
  EXPECT_EQ(ShapeDefaults().BrushStyle, 2);
}

TEST(FillStyleDialog, CancelLeavesTheDocumentUnmodified)
{
  TDialogFixture f;
  auto* r = f.Shape<TAfxRectangleObj>({100, 100, 300, 300});
  f.SelectAll({r});
  f.doc->Modified = false;
  WhenShown<TStdFillStyleDlg>([](TStdFillStyleDlg& d) {
    // Picks green before cancelling, so the unchanged BrushColour shows that the dialog holds the
    // choice back until OK.
    Click(d.SelectedColour);
    Click(d.CancelBtn);
  });
  EXPECT_EQ(ShowFillStyleDialog(), mrCancel);
  EXPECT_FALSE(f.doc->Modified);
  EXPECT_EQ(r->BrushColour, clNone);
}

TEST(FillStyleDialog, DefaultFillWritesBothKeys)
{
  TDialogFixture f;
  TConfigFolder config;
  WhenShown<TStdFillStyleDlg>([](TStdFillStyleDlg& d) {
    EXPECT_EQ(d.windowTitle(), "Default Settings - Fill Properties");
    Click(d.optStyleVert);
    Click(d.SelectedColour);
    Click(d.OKBtn);
  });
  EditDefaultFillStyle();
  const TIniFile ini = config.Ini();
  // The expected colour is the fixture's green, 65280 in decimal. Style 3 comes from the vertical
  // choice, which the colour click after it does not reset to solid.
  EXPECT_EQ(ini.ReadInteger("DefaultSettings", "FillColour", -9), 0x0000FF00);
  EXPECT_EQ(ini.ReadInteger("DefaultSettings", "FillStyle", -9), 3);
  EXPECT_EQ(ShapeDefaults().BrushStyle, 3);
}

} // namespace
} // namespace tsx
