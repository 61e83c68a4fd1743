// Options > Customize > Editing & Design... as a user works it: the dialog shows the [Editing]
// settings, OK applies them to the handles, the tools' cursors and the co-ordinates bar and
// writes them to CONFIG.INI, Cancel changes nothing, Default restores the controls only.
#include "document_window_fixture.h"

#include "drawing/shapes/shape_tools.h"
#include "drawing/text/text_tool.h"
#include "framework/app/dialog_counter.h"
#include "framework/app/message_box.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/controls/help_context.h"
#include "framework/document/drawing_state.h"
#include "framework/document/test_objects.h"
#include "framework/view/afx_tool.h"
#include "pcb/circuit/wire_tool.h"
#include "pcb/copper/track_tool.h"
#include "platform/ini_file.h"
#include "shell/main_window/coords_bar.h"
#include "shell/main_window/main_menu.h"
#include "shell/options/editing_options.h"
#include "shell/options/editing_options_dialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>

namespace tsx {
namespace {

// Works the dialog from its menu entry with real clicks and keys, then compares three places that
// must agree: the live settings, CONFIG.INI and the parts of the program that use them. A test
// first writes the [Editing] keys it needs and loads them, then opens the dialog with a callback
// that acts on its controls while it is modal. Handle size, selection border and tool cursors are
// shared by the whole process, so they are put back after each test.
class EditingOptionsDialogTest : public DocumentWindowFixture
{
protected:
  void TearDown() override
  {
    // The options are reset before ApplyToolCursorSettings, which takes no arguments and so
    // depends on the settings already in place. The base class comes last because it closes down
    // the program these calls still work on.
    EditingOptions = {};
    DrawingState().SelectionBorder = false;
    SetHandleSize(SmallHandleSize);
    ApplyToolCursorSettings();
    DocumentWindowFixture::TearDown();
  }
  // Opens the dialog from the menu, runs the callback on it and returns whether it appeared. The
  // callback is queued before the trigger, since the trigger does not return until the modal
  // dialog closes. A callback may leave the dialog open: it is then rejected here, while one
  // closed with OK or Cancel is no longer visible and is left alone.
  static bool Drive(const std::function<void(TDlgOptionsEdit&)>& drive)
  {
    bool shown = false;
    QTimer::singleShot(0, [&] {
      auto* d = qobject_cast<TDlgOptionsEdit*>(QApplication::activeModalWidget());
      shown = d != nullptr;
      if (!d) return;
      drive(*d);
      if (d->isVisible()) d->reject();
    });
    QAction* item = FindMenuItem("OptionsEditing");
    EXPECT_TRUE(item) << "Options > Customize > Editing & Design...";
    if (item) item->trigger();
    return shown;
  }
  // On the indicator, where a user clicks a box.
  static void Click(QCheckBox* box)
  {
    // A click toggles, so the result depends on the state the box had before.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
  }
  // Picks a row as the keyboard does: the combo focused, Home, then Down.
  static void Choose(QComboBox* combo, int row)
  {
    combo->setFocus();
    // Home goes to row 0 whatever was selected, so the number of Down presses equals the row: row
    // 5 takes five.
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < row; ++i)
      QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(combo->currentIndex(), row);
  }
  QByteArray ConfigBytes() const
  {
    // The whole file is compared as raw bytes, so even a rewrite that keeps the values but changes
    // order or spacing counts as a change.
    QFile f(QString::fromStdString(ProgramDir() + "/CONFIG.INI"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
  }
  // Null when no registered tool has the id; callers assert on it before use.
  static TAfxTool* Tool(int16_t id)
  {
    for (TAfxTool* t : ToolList())
      if (t->Id == id) return t;
    return nullptr;
  }
  void StartWith(const std::string& editing)
  {
    // The file must exist before the program starts. The text given lands under [Editing]; a key
    // it leaves out is missing from the file, so loading falls back on that key's default.
    WriteConfig("[General]\nCreateNew=0\nStartupVorbel=0\n[Editing]\n" + editing);
    Start({"-e"});
    LoadConfigOptions(); // start-up reads CONFIG.INI once a run, perhaps for another test
  }
};

TEST_F(EditingOptionsDialogTest, RoundTripThroughTheDialogAndConfigIni)
{
  StartWith("LargeEditHandles=0\nSelectionBorder=0\nCursor=2\nCursorSnap=1\nWindowsCursor=0\n"
            "CoordMetric=0\n");
  ASSERT_EQ(EditingOptions.Cursor, 2);
  // Taken before the dialog opens, so the checks measure a difference: one more while it is shown,
  // the same number once it is closed.
  const int16_t shown = ShownDialogCount;
  EXPECT_TRUE(Drive([&](TDlgOptionsEdit& d) {
    EXPECT_EQ(ShownDialogCount, shown + 1);
    EXPECT_EQ(d.windowTitle(), "Options - Editing & Design");
    EXPECT_EQ(HelpContext(&d), EditingOptionsHelpContext);
    EXPECT_FALSE(d.optLargeHandles->isChecked());
    EXPECT_FALSE(d.optSelectionBorder->isChecked());
    EXPECT_EQ(d.cboCursor->currentText(), "Small Cross");
    EXPECT_TRUE(d.optCursorSnap->isChecked());
    EXPECT_FALSE(d.optWindowsCursor->isChecked());
    EXPECT_EQ(d.cboUnit->currentText(), "Inches");
    // Each of the six controls is moved off the value it was loaded with, for example Cursor from
    // 2 to 5 and CursorSnap from 1 to 0, so a setting that OK failed to write would show up with
    // its old value.
    Click(d.optLargeHandles);
    Click(d.optSelectionBorder);
    Choose(d.cboCursor, 5);
    EXPECT_EQ(d.cboCursor->currentText(), "Target");
    Click(d.optCursorSnap);
    Click(d.optWindowsCursor);
    Choose(d.cboUnit, 1);
    QTest::mouseClick(d.OKBtn, Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
  }));
  // Opened after the dialog has closed, so it reads what OK wrote. The "?" default makes a missing
  // key fail the comparison instead of passing for a value.
  const TIniFile config(ProgramDir() + "/CONFIG.INI");
  const struct
  {
    const char* key;
    const char* value;
  } written[] = {{"LargeEditHandles", "1"}, {"SelectionBorder", "1"}, {"Cursor", "5"},
                 {"CursorSnap", "0"},       {"WindowsCursor", "1"},   {"CoordMetric", "1"}};
  for (const auto& w : written) {
    SCOPED_TRACE(w.key);
    EXPECT_EQ(config.ReadString(EditingSection, w.key, "?"), w.value);
  }
  EXPECT_EQ(DocState().HandleSize, LargeHandleSize);
  EXPECT_TRUE(DrawingState().SelectionBorder);
  EXPECT_TRUE(form->CoordsBar->Metric()) << "the co-ordinates bar shows millimetres";
  EXPECT_EQ(ShownDialogCount, shown) << "the closed dialog counts as hidden again";

  // What was written reads back the same, and the dialog shows it again.
  EditingOptions = {};
  LoadEditingOptions(config);
  EXPECT_TRUE(EditingOptions.LargeEditHandles);
  EXPECT_EQ(EditingOptions.Cursor, 5);
  EXPECT_FALSE(EditingOptions.CursorSnap);
  EXPECT_TRUE(EditingOptions.WindowsCursor);
  EXPECT_EQ(EditingOptions.CoordMetric, MillimetreCoordinates);
  // The callback presses no button, so Drive rejects the dialog after the checks.
  EXPECT_TRUE(Drive([&](TDlgOptionsEdit& d) {
    EXPECT_TRUE(d.optLargeHandles->isChecked());
    EXPECT_TRUE(d.optSelectionBorder->isChecked());
    EXPECT_EQ(d.cboCursor->currentIndex(), 5);
    EXPECT_EQ(d.cboUnit->currentIndex(), 1);
  }));
}

TEST_F(EditingOptionsDialogTest, CancelAndDefaultAloneChangeNothing)
{
  // The four values given all differ from what the Default button sets, so if defaults leaked into
  // the live settings or the file, the check would notice.
  StartWith("Cursor=3\nWindowsCursor=1\nCoordMetric=1\nLargeEditHandles=1\n");
  const QByteArray before = ConfigBytes();
  // Run after each way of leaving the dialog: both the file and the live settings must be as they
  // were at the start.
  const auto check = [&](const char* what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(ConfigBytes(), before);
    EXPECT_EQ(EditingOptions.Cursor, 3);
    EXPECT_TRUE(EditingOptions.WindowsCursor);
    EXPECT_TRUE(EditingOptions.LargeEditHandles);
    EXPECT_EQ(DocState().HandleSize, LargeHandleSize);
  };
  EXPECT_TRUE(Drive([&](TDlgOptionsEdit& d) {
    // Cursor goes from 3 to 1 and the large handles are unticked, so Cancel has edits to discard.
    Choose(d.cboCursor, 1);
    Click(d.optLargeHandles);
    QTest::mouseClick(d.CancelBtn, Qt::LeftButton);
  }));
  check("Cancel");

  for (const int16_t answer : {int16_t(mrNo), int16_t(mrYes)}) {
    // A new recorder for each answer, so one message is expected per pass. No is tried first and
    // Yes second, both from the same unchanged settings.
    TMessageRecorder messages(answer);
    EXPECT_TRUE(Drive([&](TDlgOptionsEdit& d) {
      QTest::mouseClick(d.DefaultBtn, Qt::LeftButton);
      // A failed ASSERT leaves only this callback; Drive then rejects the dialog, so the test
      // cannot hang in it.
      ASSERT_EQ(messages.messages.size(), 1u);
      EXPECT_EQ(messages.messages[0], "Restoring the default options will lose any custom "
                                      "settings. Do you wish to continue?");
      if (answer == mrNo) {
        EXPECT_EQ(d.cboCursor->currentIndex(), 3) << "No keeps the controls";
      } else {
        EXPECT_FALSE(d.optLargeHandles->isChecked());
        EXPECT_FALSE(d.optSelectionBorder->isChecked());
        EXPECT_EQ(d.cboCursor->currentText(), "(None)") << "not the 4 of a missing key";
        EXPECT_TRUE(d.optCursorSnap->isChecked());
        EXPECT_FALSE(d.optWindowsCursor->isChecked());
        EXPECT_EQ(d.cboUnit->currentText(), "Inches");
      }
      // After Yes the controls hold the defaults, but only OK applies them. Cancelling here must
      // therefore leave the settings at Cursor 3 with large handles.
      QTest::mouseClick(d.CancelBtn, Qt::LeftButton);
    }));
    check(answer == mrYes ? "Default, then Cancel" : "Default refused");
  }
}

TEST_F(EditingOptionsDialogTest, EveryToolTakesTheCursorSettingsItsKindAllows)
{
  StartWith("");
  EXPECT_TRUE(Drive([&](TDlgOptionsEdit& d) {
    Choose(d.cboCursor, 3);
    Click(d.optCursorSnap);    // off
    Click(d.optWindowsCursor); // on
    QTest::mouseClick(d.OKBtn, Qt::LeftButton);
  }));
  // The user's choice is pointer on, mark 3, snap off. All the tools take the pointer. The first
  // five ignore the rest and stay at mark 0 with snap on; the wire tool takes the snap but no
  // mark; the last four take all three, giving 3 and false.
  const struct
  {
    const char* name;
    int16_t id;
    bool pointer;
    uint8_t style;
    bool snap;
  } cases[] = {
      {"select", SelectToolId, true, 0, true},
      {"zoom", ZoomToolId, true, 0, true},
      {"pan", PanToolId, true, 0, true},
      {"delete", DeleteToolId, true, 0, true},
      {"text", TextToolId, true, 0, true},
      {"wire: no mark, the user's snap", WireToolId, true, 0, false},
      {"origin", OriginToolId, true, 3, false},
      {"track", TrackToolId, true, 3, false},
      {"line", LineToolId, true, 3, false},
      {"chord", ChordToolId, true, 3, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TAfxTool* tool = Tool(c.id);
    ASSERT_TRUE(tool);
    EXPECT_EQ(tool->UseWindowsCursor, c.pointer);
    EXPECT_EQ(tool->CursorMarkShape, c.style);
    EXPECT_EQ(tool->MarkFollowsSnap, c.snap);
  }
}

TEST_F(EditingOptionsDialogTest, SwitchingTheHandleSizeRedrawsTheHandlesWithoutTraces)
{
  TAfxDocumentView* view = OpenDocumentView("handles.zqz");
  ASSERT_TRUE(view);
  auto box = std::make_unique<TTestHandleObj>();
  box->CreateRect({1000, 1000, 3000, 2000});
  TAfxDocumentObj* placed = view->GetDocument()->AddObjectToPage(view->GetPage(), std::move(box));
  view->Select(placed, true);
  // Lets the selection be painted before the first picture is taken, so that picture has the small
  // handles in it.
  QApplication::processEvents();
  QWidget* client = Client(view);
  const QImage small = client->grab().toImage();
  // The choices applied as OK applies them, with nothing else on the screen that would repaint
  // the view.
  TDlgOptionsEdit d;
  // Applying reads all the controls, so the others are filled from the present settings and the
  // handle size is the one thing that changes.
  d.optLargeHandles->setChecked(true);
  d.optSelectionBorder->setChecked(DrawingState().SelectionBorder);
  d.cboCursor->setCurrentIndex(EditingOptions.Cursor);
  d.optCursorSnap->setChecked(EditingOptions.CursorSnap);
  d.optWindowsCursor->setChecked(EditingOptions.WindowsCursor);
  d.cboUnit->setCurrentIndex(EditingOptions.CoordMetric);
  ApplyEditingOptions(d);
  EXPECT_EQ(DocState().HandleSize, LargeHandleSize);
  const QImage large = client->grab().toImage();
  // The handles are inverted squares: the old ones must be inverted back before the new ones
  // are drawn, or a hollow square is left where the two overlap.
  const TPoint corner = view->DocToScreen(TPoint{1000, 1000});
  // The centre lies in a handle of either size, the rim only in a large one. Inverting a pixel
  // twice gives the background back, so a centre drawn over without being erased would turn plain
  // while the rim turned inverted. Equal pixels in the second picture rule that out.
  const QPoint centre(corner.x, corner.y), rim = centre + QPoint(LargeHandleSize - 1, 0);
  EXPECT_NE(small.pixel(centre), small.pixel(rim)) << "a small handle: the rim is not in it";
  EXPECT_EQ(large.pixel(centre), small.pixel(centre)) << "the centre stays inverted";
  EXPECT_EQ(large.pixel(rim), large.pixel(centre)) << "the large handle reaches the rim";
}

TEST_F(EditingOptionsDialogTest, HelpOpensTheEditingOptionsTopic)
{
  StartWith("");
  std::vector<int32_t> topics;
  // The handler is shared by the program and this one holds a reference to the local list, so the
  // previous handler has to be back before the test ends.
  const THelpTopicHandler saved =
      SetHelpTopicHandler([&](const std::string&, int32_t context) { topics.push_back(context); });
  EXPECT_TRUE(Drive([](TDlgOptionsEdit& d) {
    QTest::mouseClick(d.HelpBtn, Qt::LeftButton);
    EXPECT_TRUE(d.isVisible());
  }));
  SetHelpTopicHandler(saved);
  // Comparing the whole list also checks that one click asks for one topic.
  EXPECT_EQ(topics, std::vector<int32_t>{1508});
}

} // namespace
} // namespace tsx
