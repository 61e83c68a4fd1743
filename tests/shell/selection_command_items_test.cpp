// In the running program, as a user reaches them: Edit... on the one selected object, Copy as
// Bitmap and Copy as Metafile, the Group, Ungroup, Lock and Unlock buttons, the layer buttons and
// the active-layer box, each change undone to the bytes the document saved before it.
#include "document_window_fixture.h"
#include "drawing/shapes/picture_obj.h"
#include "drawing/text/text_obj.h"
#include "framework/app/main_window_redraw.h"
#include "framework/app/private_clipboard.h"
#include "framework/controls/toolbar_items.h"
#include "framework/document/test_objects.h"
#include "framework/view/select_tool.h"
#include "pcb/copper/board_outline.h"
#include "pcb/copper/net_obj.h"
#include "pcb/copper/pcb_layers.h"
#include "pcb/copper/pcb_pad.h"
#include "pcb/copper/track_obj.h"
#include "shell/main_window/layer_controls.h"
#include "shell/main_window/main_menu.h"
#include "shell/main_window/selection_commands.h"
#include "shell/options/general_options.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QToolBar>
#include <QWidgetAction>

#include <cmath>
#include <functional>
#include <memory>

namespace tsx {

namespace {

// Records the title of every modal dialog as it opens and cancels it.
class TDialogTitles
{
public:
  // A modal dialog runs its own event loop and holds up the code that opened it, so the titles are
  // collected from a timer that keeps firing inside that loop. Rejecting the dialog lets the
  // blocked call return. The object must exist before the key or click that opens the dialog.
  TDialogTitles()
  {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      // The cast gives null both when no modal widget is up and when the active one is not a
      // QDialog, so such ticks do nothing.
      if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        titles.push_back(d->windowTitle().toStdString());
        d->reject();
      }
    });
    timer_.start(20);
  }
  std::vector<std::string> titles;

private:
  // Declared after titles and so destroyed before it; the timeout lambda, which writes to titles,
  // goes with the timer.
  QTimer timer_;
};

// The tests share one open document, v, and send their mouse events to its client widget. Objects
// are placed in document units, and Screen turns these into the client's pixels.
class SelectionItemsTest : public DocumentWindowFixture
{
protected:
  // The base class has to run first, because the view is opened in the main window it provides.
  // The window must also be active before a test starts, since the commands are partly reached by
  // keyboard shortcuts.
  void SetUp() override
  {
    DocumentWindowFixture::SetUp();
    GeneralOptions.InfoMsgs = true;
    v = OpenDocumentView("selection.zqz");
    ASSERT_TRUE(v);
    // One test compares the pixels of the window with a copied bitmap; grid marks in the window
    // would count as differences there.
    v->GridVisible = false;
    client = Client(v);
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  // InfoMsgs is global and one table case turns it off, so it is set back here even when a test
  // has ended early on a failed assertion.
  void TearDown() override
  {
    GeneralOptions.InfoMsgs = true;
    DocumentWindowFixture::TearDown();
  }

public:
  // The document takes ownership and the returned pointer is only borrowed. Undo may replace the
  // objects of a page, so after an undo fetch the object from the page again instead of using this
  // pointer.
  template <class T> T* Add(std::unique_ptr<T> o)
  {
    return static_cast<T*>(v->Document->AddObjectToPage(v->Page, std::move(o)));
  }
  // The bounds are computed with the view before the track joins the page. The layer is set after
  // the add, so the requested one stands whatever creation or the add put there.
  TPCBTrackObj* AddTrack(TPoint a, TPoint b, int16_t layer = ComponentLayer)
  {
    auto t = CreateTrackBetween(a, b);
    t->RecalcBounds(v, true, 0);
    TPCBTrackObj* added = Add(std::move(t));
    added->Layer = layer;
    return added;
  }
  // A plain base-class object with a rectangle is enough for tests about selecting, moving,
  // locking and grouping, and it is also the case of an object that has no editor.
  TAfxDocumentObj* AddBox(TRect r, int16_t layer = DesignLayer)
  {
    auto box = std::make_unique<TAfxDocumentObj>();
    box->CreateRect(r);
    box->Layer = layer;
    return Add(std::move(box));
  }

  // The result depends on the view's present zoom and scroll position, so convert just before the
  // mouse event instead of keeping the pixels.
  QPoint Screen(TPoint doc) const
  {
    const TPoint s = v->DocToScreen(doc);
    return {s.x, s.y};
  }
  // The stop halfway gives the tool a move with the button held before it reaches the end point,
  // as a real drag would. Both points are in client pixels.
  void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers keys = {})
  {
    QTest::mouseMove(client, from);
    QTest::mousePress(client, Qt::LeftButton, keys, from);
    QTest::mouseMove(client, (from + to) / 2);
    QTest::mouseMove(client, to);
    QTest::mouseRelease(client, Qt::LeftButton, keys, to);
  }
  // A rubber band with the select tool from empty space around the document rectangle.
  void SelectWithin(TRect r)
  {
    // The select tool must be current, or the same drag would be taken by whatever tool was used
    // last, such as the track tool.
    MakeCurrentSelect();
    // The margin is 100 document units on each side: a rectangle from (1000, 1000) to (1400, 1400)
    // gives a band from (900, 900) to (1500, 1500). Another object must lie outside that to stay
    // unselected, and the starting corner must be empty or the press would land on an object.
    Drag(Screen({r.left - 100, r.top - 100}), Screen({r.right + 100, r.bottom + 100}));
  }
  static void MakeCurrentSelect() { FindMenuItem("ToolSelect")->trigger(); }
  // A failed ASSERT in here leaves this helper but not the test that called it, so the test goes
  // on and its own checks fail too.
  void Menu(const char* name)
  {
    QAction* item = FindMenuItem(name);
    ASSERT_TRUE(item) << name;
    // Emitting aboutToShow stands in for the user opening the menu, which gives the program the
    // chance to bring the item's enabled state up to date before it is checked.
    if (auto* menu = qobject_cast<QMenu*>(item->parent())) emit menu->aboutToShow();
    ASSERT_TRUE(item->isEnabled()) << name;
    item->trigger();
  }
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
  {
    // A dialog closed just before takes the activation with it.
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // The key goes to the native window instead of a widget, so that it takes the path on which Qt
    // looks for shortcuts.
    QTest::keyClick(form->windowHandle(), key, modifiers);
  }
  // What the document saves now.
  QByteArray Saved()
  {
    const std::string path = dir.filePath("saved.zqz").toStdString();
    // Taking a snapshot must not change what is being tested, so the modified flag is put back to
    // its value from before the save.
    const bool modified = v->Document->Modified;
    v->Document->SaveToFile(path, "", false, 0, false);
    v->Document->Modified = modified;
    QFile f(QString::fromStdString(path));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    // The bytes are returned as a copy in memory, because the next call writes to the same file
    // name. That is what allows an earlier snapshot to be compared with a later one.
    return f.readAll();
  }
  // The toolbar button with its command number, clicked as a user does.
  void ClickButton(int16_t command, Qt::KeyboardModifiers keys = {})
  {
    QAction* button = FindToolbarItem(command);
    ASSERT_TRUE(button) << command;
    QWidget* widget = nullptr;
    // One action can be shown in several places. Menus are skipped, and of the widgets that remain
    // the last in the list gets the click.
    for (QObject* o : button->associatedObjects())
      if (auto* w = qobject_cast<QWidget*>(o); w && !qobject_cast<QMenu*>(w)) widget = w;
    ASSERT_TRUE(widget) << command;
    ASSERT_TRUE(widget->isEnabled()) << command;
    QTest::mouseClick(widget, Qt::LeftButton, keys, widget->rect().center());
  }
  // Reads the checked state of the action, which is what a toolbar button bound to it shows as
  // pressed.
  bool Down(int16_t command) const { return FindToolbarItem(command)->isChecked(); }

  TAfxDocumentView* v = nullptr;
  QWidget* client = nullptr;
};

} // namespace

// The table runs Ctrl+E on different selections and cancels whatever dialog opens. A case expects
// a dialog title, a message, or neither when information messages are off.
TEST_F(SelectionItemsTest, EditOpensTheDialogOfTheOneSelectedObject)
{
  const struct
  {
    const char* what;
    std::function<void(SelectionItemsTest&)> add; // adds objects inside Area
    bool infoMessages;
    std::vector<std::string> dialogs;
    std::vector<std::string> messages;
  } cases[] = {
      {"a track",
       [](SelectionItemsTest& t) {
         t.AddTrack({1000, 1000}, {1800, 1000});
       },
       true,
       {"Track Properties"},
       {}},
      {"a pad",
       [](SelectionItemsTest& t) {
         // The pad sits at the middle of the area used below: (1000 + 1800) / 2 = 1400 and (1000 +
         // 1400) / 2 = 1200.
         auto pad = std::make_unique<TPCBPadObj>();
         pad->CreatePadAt({1400, 1200});
         t.Add(std::move(pad));
       },
       true,
       {"Pad Properties"},
       {}},
      {"a net",
       [](SelectionItemsTest& t) {
         t.Add(CreateNetBetween({1000, 1000}, {1800, 1400}));
       },
       true,
       {"Edit Net"},
       {}},
      {"a board",
       [](SelectionItemsTest& t) {
         t.Add(CreateVazarAdiro({1000, 1000, 1800, 1400}));
       },
       true,
       {"Edit VazarAdiro"},
       {}},
      {"a text",
       [](SelectionItemsTest& t) {
         auto text = std::make_unique<TAfxTextObj>();
         text->CreateText({1000, 1000, 1600, 1200}, "AB");
         t.Add(std::move(text));
       },
       true,
       {"Edit Text"},
       {}},
      {"an object without an editor",
       [](SelectionItemsTest& t) {
         t.AddBox({1000, 1000, 1800, 1400});
       },
       true,
       {},
       {"This object cannot be edited"}},
      {"two objects",
       [](SelectionItemsTest& t) {
         t.AddBox({1000, 1000, 1300, 1400});
         t.AddTrack({1500, 1200}, {1800, 1200});
       },
       true,
       {},
       {"You can only edit one object at a time"}},
      {"two objects, information off",
       [](SelectionItemsTest& t) {
         t.AddBox({1000, 1000, 1300, 1400});
         t.AddBox({1500, 1000, 1800, 1400});
       },
       false,
       {},
       {}},
  };
  // The objects of the table lie inside this rectangle, so the one band from (900, 900) to (1900,
  // 1500) catches them whichever case is running.
  const TRect area{1000, 1000, 1800, 1400};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The selection is emptied first so that it holds no pointers to the objects deleted next.
    v->ClearSelection();
    // The loop ends because Delete takes the object off the page. The undo check below also relies
    // on neither this clearing nor the adds storing an undo step.
    while (!v->Page->Objects.empty())
      v->Page->Objects.back()->Delete();
    c.add(*this);
    GeneralOptions.InfoMsgs = c.infoMessages;
    SelectWithin(area);
    // If the band missed an object, a case for two objects would quietly become one for a single
    // object, so the count is settled before the command runs.
    ASSERT_EQ(v->Selection.size(), v->Page->Objects.size());
    const QByteArray before = Saved();
    // Both recorders have to be in place before the key press, since the press does not return
    // until the dialog is closed. Being local to the loop, they start empty for the next case.
    TDialogTitles dialogs;
    TMessageRecorder messages;
    Press(Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(dialogs.titles, c.dialogs);
    EXPECT_EQ(messages.messages, c.messages);
    EXPECT_FALSE(v->Document->UndoBuffer.HasImage()) << "a cancelled edit changes nothing";
    EXPECT_EQ(Saved(), before);
  }
}

TEST_F(SelectionItemsTest, EditWithNothingSelectedSaysWhatItNeeds)
{
  TMessageRecorder messages;
  // This covers the menu's side of the rule; the direct call that follows covers the handler's
  // side.
  EXPECT_FALSE(FindMenuItem("EditItem")->isEnabled());
  EditSelectedObjectCommand(); // the item is disabled; its handler still refuses
  EXPECT_EQ(messages.messages,
            std::vector<std::string>{
                "Command unavailable: Select one or more objects on the circuit first"});
}

TEST_F(SelectionItemsTest, CopyAsBitmapPastesBackThePictureTheViewDraws)
{
  TPCBTrackObj* track = AddTrack({1000, 1000}, {2000, 1000});
  // The wide line gives the pixel comparison a solid area of one colour. The bounds depend on the
  // width, so they are computed again before they are used for the band and for the image's
  // origin.
  track->Width = 100;
  track->RecalcBounds(v, true, 0);
  const TRect bounds = track->Bounds;
  SelectWithin(bounds);
  ASSERT_EQ(v->Selection, std::vector<TAfxDocumentObj*>{track});
  // Taken while the track is selected and before the copy, this is the state that one undo has to
  // bring back.
  const QByteArray before = Saved();
  // What the window shows of the track, without its handles.
  v->ClearSelection();
  // The window is painted again before it is grabbed, so the image shows the state after the
  // selection was cleared.
  v->RepaintForm();
  const QImage shown = client->grab().toImage();
  SelectWithin(bounds);

  Menu("InsertBitmapCopy");
  const QImage copied = QGuiApplication::clipboard()->image();
  ASSERT_FALSE(copied.isNull());
  const auto pictures = ObjectsOf<TStdPictureObj>(*v->Page);
  // The track itself stays on the page, so the paste is recognised by type: exactly one picture
  // object must have appeared.
  ASSERT_EQ(pictures.size(), 1u);
  TStdPictureObj* picture = pictures[0];
  EXPECT_EQ(picture->Picture.kind, pkBitmap);
  EXPECT_EQ(picture->Layer, DesignLayer);
  EXPECT_EQ(v->Selection, std::vector<TAfxDocumentObj*>{picture}) << "the picture alone";
  // Both images are brought to one pixel format first, so that a difference in format or alpha
  // does not count as a difference in the picture.
  EXPECT_EQ(picture->Bitmap().convertToFormat(QImage::Format_RGB32),
            copied.convertToFormat(QImage::Format_RGB32));
  // The copy is the window's picture of the track: each pixel as the window draws it at the
  // same place, the track's colour exactly where the window shows it.
  const int grow = track->GetLineWidth(v) / 4;
  // The copied image starts a quarter of the line width outside the bounds, to the left and above.
  // This is the window pixel that matches pixel (0, 0) of the copy.
  const QPoint origin = Screen({bounds.left - grow, bounds.top - grow});
  // The track is horizontal and runs through the middle of its bounds, so the centre pixel lies on
  // the line and gives its colour.
  const QColor trackColour = copied.pixelColor(copied.width() / 2, copied.height() / 2);
  EXPECT_EQ(shown.pixelColor(origin + QPoint(copied.width() / 2, copied.height() / 2)),
            trackColour);
  int differ = 0, coloured = 0;
  for (int y = 0; y < copied.height(); ++y)
    for (int x = 0; x < copied.width(); ++x) {
      // Pixels are compared as on or off the track, not by exact colour, so background shades do
      // not matter.
      const bool inCopy = copied.pixelColor(x, y) == trackColour;
      coloured += inCopy;
      const QPoint at = origin + QPoint(x, y);
      // Pixels of the copy that fall outside the window have no counterpart and are left out of
      // the count.
      if (shown.rect().contains(at) && inCopy != (shown.pixelColor(at) == trackColour)) ++differ;
    }
  // This keeps the comparison from passing on nearly empty images. For a copy of 100 x 20 pixels
  // more than 500 must have the track's colour, while the next check allows 2 * 120 = 240 to
  // differ.
  EXPECT_GT(coloured, copied.width() * copied.height() / 4);
  EXPECT_LE(differ, 2 * (copied.width() + copied.height())) << "at most the edge antialiased";

  EXPECT_EQ(v->Document->UndoBuffer.Caption, "Paste");
  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Saved(), before) << "undo restores exactly";
}

TEST_F(SelectionItemsTest, CopyAsMetafilePastesBackTheMetafileAndLeavesItsBitmap)
{
  TPCBTrackObj* track = AddTrack({1000, 1000}, {2200, 1600});
  SelectWithin(track->Bounds);
  ASSERT_EQ(v->Selection.size(), 1u);
  const QByteArray before = Saved();
  // Hiding the layer the picture will land on is what brings up the question; the recorder answers
  // it with Yes.
  v->SetLayerVisible(DesignLayer, false);
  TMessageRecorder messages(mrYes);
  Menu("InsertMetafileCopy");
  EXPECT_EQ(messages.messages,
            std::vector<std::string>{"The picture has been placed automatically on the Graphic "
                                     "Design layer which is currently hidden. Do you wish to "
                                     "display it now?"});
  EXPECT_TRUE(v->IsLayerVisible(DesignLayer));
  EXPECT_TRUE(Down(416)) << "the layer button shows the layer shown";
  const auto pictures = ObjectsOf<TStdPictureObj>(*v->Page);
  ASSERT_EQ(pictures.size(), 1u);
  TStdPictureObj* picture = pictures[0];
  ASSERT_EQ(picture->Picture.kind, pkMetafile);
  ASSERT_TRUE(picture->Metafile());
  // The metafile's own size, five sixths of it.
  const auto whole = CreatePictureFromMetafile(picture->Picture.bytes);
  // A metafile 600 units wide, for example, must give a picture 600 * 100 / 120 = 500 units wide.
  EXPECT_EQ(picture->Bounds.Width(), std::lround(whole->Bounds.Width() * 100 / 120.0));
  EXPECT_EQ(picture->Bounds.Height(), std::lround(whole->Bounds.Height() * 100 / 120.0));
  EXPECT_EQ(v->Selection, std::vector<TAfxDocumentObj*>{picture});
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_TRUE(data);
  EXPECT_FALSE(data->hasFormat(QLatin1String(MetafileMimeType))) << "the bitmap replaced it";
  const QImage copied = QGuiApplication::clipboard()->image();
  ASSERT_FALSE(copied.isNull());
  // Both edge pixels belong to the image, hence the added one: edges at 10 and 109 make 100
  // pixels.
  EXPECT_EQ(copied.width(), v->DocToScreen({picture->Bounds.right, 0}).x -
                                v->DocToScreen({picture->Bounds.left, 0}).x + 1)
      << "a bitmap of the new picture at the view's zoom";

  EXPECT_EQ(v->Document->UndoBuffer.Caption, "Paste");
  // Layer visibility is part of the saved bytes, and the snapshot was taken before the layer was
  // hidden, so the layer has to be shown for the comparison.
  v->SetLayerVisible(DesignLayer, true);
  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Saved(), before) << "undo restores exactly";
}

TEST_F(SelectionItemsTest, LockedObjectsStayWhereTheyAreUntilUnlocked)
{
  TAfxDocumentObj* box = AddBox({1000, 1000, 2000, 1600});
  const TRect where = box->Bounds;
  // The lambda holds box by reference and fetches the object anew, because undo may have replaced
  // it. The drag starts at the box's middle, (1500, 1300), and goes 1000 units right and 500 down.
  const auto dragBox = [this, &box] {
    MakeCurrentSelect();
    box = v->Page->Objects[0].get();
    Drag(Screen({1500, 1300}), Screen({2500, 1800}));
  };
  SelectWithin(where);
  const QByteArray before = Saved();
  ClickButton(515); // Lock
  EXPECT_TRUE(v->Page->Objects[0]->Locked);
  EXPECT_EQ(v->Document->UndoBuffer.Caption, "Lock");
  dragBox();
  EXPECT_EQ(box->Bounds, where) << "a locked object can't be dragged";
  // One undo has to reach the Lock step, so this also shows that the refused drag stored no step
  // of its own.
  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Saved(), before) << "undo of Lock restores exactly";

  SelectWithin(where);
  // The second round goes through the menu instead of the toolbar, and selects again before Unlock
  // so that the command has its object.
  Menu("ItemProtectionLock");
  SelectWithin(where);
  Menu("ItemProtectionUnlock");
  EXPECT_FALSE(v->Page->Objects[0]->Locked);
  dragBox();
  EXPECT_NE(box->Bounds, where) << "unlocked, the drag moves it";
  // An unchanged width shows that the drag moved the box and did not pull one of its sides.
  EXPECT_EQ(box->Bounds.Width(), where.Width());
  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(v->Page->Objects[0]->Bounds, where) << "the move undone";
}

TEST_F(SelectionItemsTest, GroupAndUngroupButtonsGroupOrSayWhy)
{
  AddBox({1000, 1000, 1400, 1400});
  AddBox({2000, 1000, 2400, 1400});
  TMessageRecorder messages;
  // The band ends at 1500 and the second box begins at 2000, so only the first box is selected.
  // That is too few for the group button, 503, and no group for the ungroup button, 504.
  SelectWithin({1000, 1000, 1400, 1400});
  ClickButton(503);
  EXPECT_EQ(messages.messages,
            std::vector<std::string>{
                "Command unavailable: Select two or more objects on the circuit first"});
  ClickButton(504);
  EXPECT_EQ(messages.messages.back(), "Command unavailable: No groups selected");
  // The two refusals are dropped here, so the check for an empty list below speaks only for the
  // successful commands.
  messages.messages.clear();
  SelectWithin({1000, 1000, 2400, 1400});
  ClickButton(503);
  ASSERT_EQ(v->Page->Objects.size(), 1u) << "one group of both";
  ASSERT_EQ(v->Selection.size(), 1u);
  ClickButton(504);
  EXPECT_EQ(v->Page->Objects.size(), 2u);
  EXPECT_TRUE(messages.messages.empty());
  EXPECT_EQ(v->Document->UndoBuffer.Caption, "Ungroup");
  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(v->Page->Objects.size(), 1u) << "one step back: the group";
}

TEST_F(SelectionItemsTest, LayerButtonsToggleMakeActiveAndSendTheSelection)
{
  // The active layer cannot be hidden, so another layer than the solder side is made active before
  // button 412 is tried.
  v->SetCurrentLayer(ComponentLayer);
  TPCBTrackObj* track = AddTrack({1000, 1000}, {2000, 1000});
  SelectWithin(track->Bounds);
  ASSERT_TRUE(Down(412));
  TMessageRecorder messages;

  // A plain click hides the solder side and drops the selection.
  ClickButton(412);
  EXPECT_FALSE(v->IsLayerVisible(SolderLayer));
  EXPECT_FALSE(Down(412));
  EXPECT_TRUE(v->Selection.empty());
  ClickButton(412);
  EXPECT_TRUE(v->IsLayerVisible(SolderLayer));
  EXPECT_TRUE(Down(412));

  // Ctrl: the visibility stays and the selection goes to the layer, one undo step.
  SelectWithin(track->Bounds);
  const QByteArray before = Saved();
  ClickButton(412, Qt::ControlModifier);
  EXPECT_TRUE(v->IsLayerVisible(SolderLayer));
  EXPECT_TRUE(Down(412));
  EXPECT_EQ(v->Page->Objects[0]->Layer, SolderLayer);
  EXPECT_EQ(v->Document->UndoBuffer.Caption, "Layer");
  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Saved(), before) << "undo restores exactly";

  // The active layer's button stays down.
  ClickButton(413);
  EXPECT_TRUE(v->IsLayerVisible(ComponentLayer));
  EXPECT_TRUE(Down(413));
  // The recorder has been running since the start, so this also shows that the earlier clicks on
  // the solder button raised no message.
  EXPECT_EQ(messages.messages, std::vector<std::string>{"You cannot disable the active layer"});

  // Shift on a hidden layer makes it active and shows it; on a shown one only makes it active.
  ClickButton(411);
  ASSERT_FALSE(v->IsLayerVisible(BackSilkLayer));
  ClickButton(411, Qt::ShiftModifier);
  EXPECT_EQ(v->CurrentLayer, BackSilkLayer);
  EXPECT_TRUE(v->IsLayerVisible(BackSilkLayer));
  EXPECT_TRUE(Down(411));
  ClickButton(412, Qt::ShiftModifier);
  EXPECT_EQ(v->CurrentLayer, SolderLayer);
  EXPECT_TRUE(v->IsLayerVisible(SolderLayer));
  EXPECT_TRUE(Down(412));
  EXPECT_EQ(ActiveLayerBoxControl()->currentIndex(), 2) << "the box shows the active layer";

  // The two Components buttons show the one layer.
  ClickButton(ComponentsLayerButton);
  EXPECT_FALSE(v->IsLayerVisible(RealWorldLayer));
  // One button is clicked and the other is read, then the reverse, which shows that both follow
  // the layer and not their own clicks.
  EXPECT_FALSE(Down(ComponentsButton));
  ClickButton(ComponentsButton);
  EXPECT_TRUE(v->IsLayerVisible(RealWorldLayer));
  EXPECT_TRUE(Down(ComponentsLayerButton));
}

TEST_F(SelectionItemsTest, TheActiveLayerBoxPutsNewTracksOnItsLayer)
{
  TActiveLayerBox* box = ActiveLayerBoxControl();
  ASSERT_TRUE(box);
  ASSERT_EQ(box->count(), 9);
  // Arrow keys move the box one entry at a time, so entries on the way are chosen as well. Going
  // from 3 to 2 is a single step, which the later check for exactly one question depends on.
  const auto choose = [box](int entry) {
    box->setFocus();
    while (box->currentIndex() < entry)
      QTest::keyClick(box, Qt::Key_Down);
    while (box->currentIndex() > entry)
      QTest::keyClick(box, Qt::Key_Up);
  };
  // Draws with real clicks at window pixels: two left clicks set the ends, a right click finishes
  // the track. The last track on the page is taken as the new one, so tracks must be appended in
  // order.
  const auto drawTrack = [this](int y) {
    FindMenuItem("LayoutModeAnyAngle")->trigger();
    FindMenuItem("ToolCopperTrack")->trigger();
    for (QPoint p : {QPoint(40, y), QPoint(140, y)}) {
      QTest::mouseMove(client, p);
      QTest::mousePress(client, Qt::LeftButton, {}, p);
      QTest::mouseRelease(client, Qt::LeftButton, {}, p);
    }
    QTest::mousePress(client, Qt::RightButton, {}, QPoint(140, y));
    QTest::mouseRelease(client, Qt::RightButton, {}, QPoint(140, y));
    return ObjectsOf<TPCBTrackObj>(*v->Page).back();
  };
  choose(2);
  EXPECT_EQ(v->CurrentLayer, SolderLayer);
  EXPECT_EQ(drawTrack(40)->Layer, SolderLayer);
  choose(3);
  EXPECT_EQ(v->CurrentLayer, ComponentLayer);
  TPCBTrackObj* onComponent = drawTrack(80);
  EXPECT_EQ(onComponent->Layer, ComponentLayer);

  // A hidden layer is shown before the question about the selection; Yes moves it there.
  SelectWithin(onComponent->Bounds);
  ASSERT_EQ(v->Selection.size(), 1u);
  v->SetLayerVisible(SolderLayer, false);
  std::vector<bool> shownWhenAsked;
  // A handler of its own is needed because the test must see whether the layer is visible at the
  // moment the question is asked, not afterwards.
  TMessageBoxHandler previous =
      SetMessageBoxHandler([this, &shownWhenAsked](const std::string&, TMessageKind,
                                                   TMessageButtons, int32_t, int, int) {
        shownWhenAsked.push_back(v->IsLayerVisible(SolderLayer));
        return int16_t(mrYes);
      });
  const QByteArray before = Saved();
  choose(2);
  // The handler refers to a local vector, so the previous one is put back as soon as the choice
  // has been made.
  SetMessageBoxHandler(previous);
  EXPECT_EQ(shownWhenAsked, std::vector<bool>{true});
  EXPECT_EQ(v->CurrentLayer, SolderLayer);
  EXPECT_EQ(onComponent->Layer, SolderLayer);
  EXPECT_EQ(v->Document->UndoBuffer.Caption, "Layer");
  Press(Qt::Key_Z, Qt::ControlModifier);
  // The view's settings go into the file too; undo gives back the objects.
  v->SetCurrentLayer(ComponentLayer);
  v->SetLayerVisible(SolderLayer, false);
  EXPECT_EQ(Saved(), before) << "undo restores exactly";
}

} // namespace tsx

namespace tsx {

namespace {

// The box's entry as its drop-down draws it, 150 pixels wide.
QImage DrawnEntry(TActiveLayerBox& box, int entry)
{
  QStyleOptionViewItem option;
  option.rect = QRect(0, 0, 150, 16);
  option.palette = box.palette();
  option.widget = box.view();
  QImage image(option.rect.size(), QImage::Format_RGB32);
  // Magenta is neither the background nor a swatch colour of the tests, so a pixel the delegate
  // leaves unpainted shows up as a failure.
  image.fill(Qt::magenta);
  QPainter painter(&image);
  // Calling the delegate directly draws the entry into a rectangle of known size, without opening
  // the drop-down, so the checks can use fixed pixel positions.
  box.itemDelegate()->paint(&painter, option, box.model()->index(entry, 0));
  return image;
}

} // namespace

TEST_F(SelectionItemsTest, TheActiveLayerBoxShowsEachCopperLayersColour)
{
  TActiveLayerBox* box = ActiveLayerBoxControl();
  ASSERT_TRUE(box);
  // The view gets colours of its own for the two layers, so a swatch drawn in a fixed colour would
  // not match.
  v->LayerColours[SolderLayer] = RGB(10, 200, 30);
  v->LayerColours[DesignLayer] = RGB(90, 40, 160);
  const QColor base = box->palette().color(QPalette::Base);
  const struct
  {
    int entry;
    QColor swatch; // inside the swatch, or the background where an entry has none
  } cases[] = {
      {0, base},
      {2, QColor(10, 200, 30)},
      {6, base},
      {8, QColor(90, 40, 160)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    const QImage drawn = DrawnEntry(*box, c.entry);
    EXPECT_EQ(drawn.pixelColor(0, 8), base) << "the item's background";
    EXPECT_EQ(drawn.pixelColor(12, 2), c.swatch);
    EXPECT_EQ(drawn.pixelColor(26, 8), base) << "between the swatch and the text";
  }
  // The closed box shows its entry's swatch too.
  box->setCurrentIndex(2);
  const QImage closed = box->grab().toImage();
  // Where the swatch lies in the closed box depends on the widget style, so its pixels are counted
  // instead of looked up at one position.
  int swatch = 0;
  for (int y = 0; y < closed.height(); ++y)
    for (int x = 0; x < closed.width(); ++x)
      swatch += closed.pixelColor(x, y) == QColor(10, 200, 30);
  EXPECT_GT(swatch, 50);
  // Without a document window the copper entries take their fixed colours.
  form->MdiClient->closeAllSubWindows();
  // No document window is left from here on, so the remaining checks use only the box and not v.
  ASSERT_EQ(DocumentWindowCount(), 0);
  EXPECT_EQ(DrawnEntry(*box, 2).pixelColor(12, 2), QColor(255, 0, 0));
  EXPECT_EQ(DrawnEntry(*box, 8).pixelColor(12, 2), base);
}

} // namespace tsx
