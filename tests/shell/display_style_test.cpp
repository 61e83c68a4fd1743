// Display styles and colour schemes on a view of the running program: what each style sets and
// reports, the style and colour dialogs driven as a user would, and what the view then draws.
#include "framework/app/message_box.h"
#include "framework/forms/document_form.h"
#include "pcb/copper/track_obj.h"
#include "shell/display/display_style.h"
#include "shell/display/style_form.h"
#include "shell/display/view_colour_dialog.h"
#include "shell/document/tdocument_view.h"
#include "shell/main_window/main_menu.h"
#include "shell_fixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

namespace tsx {

namespace {

class DisplayStyleTest : public ShellFixture
{
protected:
  void TearDown() override
  {
    SetMessageBoxHandler(nullptr);
    for (TAfxDocument* d : DocState().DocumentList)
      d->Modified = false;
    ShellFixture::TearDown();
  }
  TDocumentView* OpenView()
  {
    const std::string path = MakeDocument("styled.zqz");
    TMainForm& f = Start({"-e"});
    f.OpenDocumentFile(path);
    return dynamic_cast<TDocumentView*>(ActiveDocumentView());
  }
  // Runs `drive` on the modal dialog that the menu item opens.
  template <class Dialog> bool Drive(const char* item, const std::function<void(Dialog&)>& drive)
  {
    bool shown = false;
    QTimer::singleShot(0, [&] {
      auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget());
      shown = d != nullptr;
      if (d) drive(*d);
    });
    QAction* action = FindMenuItem(item);
    if (!action) return false;
    action->trigger();
    return shown;
  }
};

constexpr TColor Red = RGB(255, 0, 0), Black = RGB(0, 0, 0), White = RGB(255, 255, 255),
                 Yellow = RGB(255, 255, 0);

} // namespace

TEST_F(DisplayStyleTest, EachStyleSetsItsLayersAndReportsItselfOrItsHeading)
{
  TDocumentView* v = OpenView();
  ASSERT_TRUE(v);
  const struct
  {
    int16_t style, reported, activeLayer;
    std::vector<int> visible; // of the layers 1, 2, 4, 8, 9, 11, 12, 13, 14, 15
    TColor solder, paper;
  } cases[] = {
      {0, 0, 14, {2, 4, 8, 9, 11, 12, 14, 15}, Red, White},
      {1, 1, 14, {1, 8, 9, 11, 12, 13, 14, 15}, Yellow, White},
      {2, 2, 4, {2, 4, 8, 9, 11, 12, 15}, Red, Black},
      {3, 3, 4, {4, 8, 9, 12, 15}, Black, White},
      {4, 3, 4, {4, 8, 9, 12, 15}, Black, White},
      {5, 5, 4, {2, 4, 8, 9, 11, 12, 15}, Black, White},
      {6, 6, 4, {4, 8, 9, 12, 13, 15}, Black, White},
      {7, 7, 4, {4, 9, 12, 15}, Black, White},
      {8, 7, 4, {4, 9, 12, 15}, Black, White},
      {9, 9, 4, {2, 4, 9, 12, 15}, Black, White},
      {10, 10, 8, {8, 9, 12, 15}, Black, White},
      {11, 11, 8, {8, 9, 11, 12, 15}, Black, White},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style);
    ApplyDisplayStyle(*v, c.style == 0 ? int16_t(1) : int16_t(0)); // from another style
    ApplyDisplayStyle(*v, c.style);
    EXPECT_EQ(FindCurrentDisplayStyle(*v), c.reported);
    EXPECT_EQ(v->CurrentLayer, c.activeLayer);
    for (int layer : {1, 2, 4, 8, 9, 11, 12, 13, 14, 15}) {
      const bool expected = std::find(c.visible.begin(), c.visible.end(), layer) != c.visible.end();
      EXPECT_EQ(v->LayerVisible[size_t(layer)], expected) << "layer " << layer;
    }
    EXPECT_EQ(v->LayerColours[4], c.solder);
    EXPECT_EQ(v->PageColour, c.paper);
    EXPECT_EQ(v->GridColour, RGB(192, 192, 192));
    EXPECT_TRUE(v->ShowPads);
    EXPECT_FALSE(v->ShowPadsOnly);
    EXPECT_EQ(v->ShowPinNumbers, c.style == 2);
  }
  EXPECT_EQ(DisplayStyleDescription(2), "Shows the circuit in a \"traditional\" way.");
  EXPECT_EQ(DisplayStyleDescription(12), "");
}

TEST_F(DisplayStyleTest, AStyleKeepsWhatNoStyleSets)
{
  TDocumentView* v = OpenView();
  ASSERT_TRUE(v);
  v->LayerColours[16] = RGB(1, 2, 3);
  v->LayerColours[13] = RGB(4, 5, 6);
  v->LayerVisible[3] = true;
  v->LayerVisible[16] = false;
  ApplyDisplayStyle(*v, 5);
  EXPECT_EQ(v->LayerColours[16], RGB(1, 2, 3));
  EXPECT_EQ(v->LayerColours[13], RGB(4, 5, 6));
  EXPECT_TRUE(v->LayerVisible[3]);
  EXPECT_FALSE(v->LayerVisible[16]);
}

TEST_F(DisplayStyleTest, TheStyleAViewShowsAlreadyChangesNothing)
{
  TDocumentView* v = OpenView();
  ASSERT_TRUE(v);
  ApplyDisplayStyle(*v, 9);
  auto track = CreateTrackBetween({1000, 1000}, {3000, 1000});
  track->RecalcBounds(v, true, 0);
  TAfxDocumentObj* t = v->Document->AddObjectToPage(v->GetPage(), std::move(track));
  v->Select(t, true);
  v->Document->Modified = false;
  v->DrawMode = 1;
  ApplyDisplayStyle(*v, 9);
  EXPECT_EQ(v->Selection.size(), 1u);
  EXPECT_EQ(v->DrawMode, 1);
  EXPECT_FALSE(v->Document->Modified);
  // Another style clears the selection and leaves quick drawing.
  ApplyDisplayStyle(*v, 10);
  EXPECT_TRUE(v->Selection.empty());
  EXPECT_EQ(v->DrawMode, 0);
}

TEST_F(DisplayStyleTest, AStyleTakesAViewOutOfTheBillOfMaterials)
{
  TDocumentView* v = OpenView();
  ASSERT_TRUE(v);
  SetViewMode(*v, BillOfMaterialsMode);
  ASSERT_EQ(v->Mode, BillOfMaterialsMode);
  ApplyDisplayStyle(*v, 1);
  EXPECT_EQ(v->Mode, DesignMode);
}

TEST_F(DisplayStyleTest, StyleDialogSelectsTheShownStyleAndAppliesAHeadingsFirstStyle)
{
  TDocumentView* v = OpenView();
  ASSERT_TRUE(v);
  ApplyDisplayStyle(*v, 4); // reports 3, the heading
  int selected = -2;
  ASSERT_TRUE(Drive<TStyleForm>("ViewStyle", [&](TStyleForm& d) {
    selected = d.lstStyles->currentRow();
    EXPECT_EQ(d.lblDesc->text().toStdString(), DisplayStyleDescription(4));
    d.lstStyles->setCurrentRow(DoubleSidedHeading);
    d.BtnOK->click();
  }));
  EXPECT_EQ(selected, 4);
  EXPECT_EQ(FindCurrentDisplayStyle(*v), DoubleSidedHeading); // style 8 applied
  EXPECT_EQ(v->LayerColours[4], Black);
}

TEST_F(DisplayStyleTest, StyleDialogWithNothingChosenSaysSoAndStaysOpen)
{
  TDocumentView* v = OpenView();
  ASSERT_TRUE(v);
  v->GridColour = RGB(1, 1, 1); // no style any more
  ASSERT_EQ(FindCurrentDisplayStyle(*v), -1);
  std::string said;
  SetMessageBoxHandler(
      [&](const std::string& text, TMessageKind, TMessageButtons, int32_t, int, int) {
        said = text;
        return int16_t(mrCancel);
      });
  bool stillOpen = false;
  ASSERT_TRUE(Drive<TStyleForm>("ViewStyle", [&](TStyleForm& d) {
    EXPECT_EQ(d.lstStyles->currentRow(), -1);
    const bool before = d.isVisible();
    d.BtnOK->click();
    stillOpen = d.isVisible() && d.result() == 0;
    EXPECT_TRUE(before);
    d.BtnApply->click();
    d.reject();
  }));
  EXPECT_EQ(said, "No style selected. You need to choose one of the available styles first.");
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(v->GridColour, RGB(1, 1, 1));
}

TEST_F(DisplayStyleTest, DefaultStyleIsOfferedUnderDefaultSettingsAndEditsTheDefaults)
{
  ASSERT_TRUE(OpenView());
  QMenu* options = form->menuBar()->findChild<QMenu*>("OptionsMenu");
  ASSERT_TRUE(options);
  QMenu* defaults = nullptr;
  for (QAction* a : options->actions())
    if (a->objectName() == "OptionsDefaultSettings") defaults = a->menu();
  ASSERT_TRUE(defaults) << "Options > Default Settings";
  QStringList names;
  for (QAction* a : defaults->actions())
    names << a->objectName();
  const QStringList inOrder = {"OptionsDefaultTrack", "OptionsDefaultPad", "OptionsDefaultStyle",
                               "OptionsDefaultLayers"};
  const qsizetype first = names.indexOf(inOrder.front());
  ASSERT_GE(first, 0);
  EXPECT_EQ(names.mid(first, inOrder.size()), inOrder);
  QAction* item = FindMenuItem("OptionsDefaultStyle");
  ASSERT_TRUE(item);
  EXPECT_FALSE(options->actions().contains(item)) << "not on the Options menu itself";
  EXPECT_EQ(item->text(), "&Style...");
  EXPECT_TRUE(item->isVisible());
  EXPECT_TRUE(item->isEnabled());
  ASSERT_TRUE(Drive<TStyleForm>("OptionsDefaultStyle", [](TStyleForm& d) {
    EXPECT_EQ(d.windowTitle(), "Default Settings - Style");
    EXPECT_FALSE(d.BtnApply->isVisible()) << "the defaults have nothing to apply to";
    d.reject();
  }));
}

TEST_F(DisplayStyleTest, ApplyKeepsTheStyleDialogOpenWithACloseButton)
{
  TDocumentView* v = OpenView();
  ASSERT_TRUE(v);
  ASSERT_TRUE(Drive<TStyleForm>("ViewStyle", [&](TStyleForm& d) {
    d.lstStyles->setCurrentRow(1);
    d.BtnApply->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.BtnCancel->text(), "&Close");
    d.BtnCancel->click();
  }));
  EXPECT_EQ(FindCurrentDisplayStyle(*v), 1);
}

TEST_F(DisplayStyleTest, ColourSchemesFillTheBoxesAndReachTheViewOnlyOnOk)
{
  TDocumentView* v = OpenView();
  ASSERT_TRUE(v);
  ApplyDisplayStyle(*v, 0);
  const TViewColours before = ReadViewColours(*v);
  // Cancel after choosing a scheme leaves the view alone.
  ASSERT_TRUE(Drive<TViewColourDlg>("ViewColours", [&](TViewColourDlg& d) {
    EXPECT_EQ(d.cboColourQuick->currentText(), "(Custom)");
    EXPECT_EQ(d.ChosenColours(), before);
    d.cboColourQuick->setCurrentIndex(5);
    emit d.cboColourQuick->activated(5);
    EXPECT_EQ(d.ChosenColours(), ColourScheme(4));
    d.BtnCancel->click();
  }));
  EXPECT_EQ(ReadViewColours(*v), before);
  // OK writes all fifteen; the view no longer shows a style, and visibility is untouched.
  const auto visible = v->LayerVisible;
  ASSERT_TRUE(Drive<TViewColourDlg>("ViewColours", [&](TViewColourDlg& d) {
    d.cboColourQuick->setCurrentIndex(4);
    emit d.cboColourQuick->activated(4);
    d.BtnOK->click();
  }));
  EXPECT_EQ(ReadViewColours(*v), ColourScheme(3));
  EXPECT_EQ(v->PageColour, White);
  EXPECT_EQ(v->DeskColour, Black);
  EXPECT_EQ(v->LayerColours[1], RGB(192, 192, 192));
  EXPECT_EQ(v->LayerVisible, visible);
  EXPECT_EQ(FindCurrentDisplayStyle(*v), -1);
  // The first three schemes are the colours of the first three styles.
  for (int16_t n = 0; n < 3; ++n) {
    ApplyDisplayStyle(*v, n);
    EXPECT_EQ(ReadViewColours(*v)[14], ColourScheme(n)[14]) << n;
    TViewColours shown = ReadViewColours(*v);
    shown[4] = ColourScheme(n)[4]; // the net colour is no style's
    EXPECT_EQ(shown, ColourScheme(n)) << n;
  }
}

// What the view draws: a track on the component side and the paper, in five styles.
TEST_F(DisplayStyleTest, TheViewDrawsInTheStylesColours)
{
  TDocumentView* v = OpenView();
  ASSERT_TRUE(v);
  form->MdiClient->subWindowList().front()->showMaximized();
  auto track = CreateTrackBetween({400, 400}, {1400, 400});
  track->SetLayer(8);
  track->RecalcBounds(v, true, 0);
  v->Document->AddObjectToPage(v->GetPage(), std::move(track));
  auto* docForm =
      qobject_cast<TAfxDocumentForm*>(form->MdiClient->subWindowList().front()->widget());
  ASSERT_TRUE(docForm);
  QWidget* port = docForm->GetViewPort()->viewport();
  const auto rgb = [](TColor c) {
    return QRgb((c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF));
  };
  const struct
  {
    int16_t style;
    TColor trackColour, paper;
  } cases[] = {{0, RGB(0, 255, 0), White},
               {1, Yellow, White},
               {2, RGB(0, 0, 255), Black},
               {10, Black, White},
               {8, White, White}}; // the component side is hidden
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style);
    ApplyDisplayStyle(*v, c.style);
    QTest::qWait(20);
    const QImage shot = port->grab().toImage();
    const TPoint onTrack = v->DocToScreen(TPoint{900, 400});
    const TPoint offTrack = v->DocToScreen(TPoint{900, 1200});
    EXPECT_EQ(shot.pixel(onTrack.x, onTrack.y) & 0xFFFFFF, rgb(c.trackColour));
    EXPECT_EQ(shot.pixel(offTrack.x, offTrack.y) & 0xFFFFFF, rgb(c.paper));
  }
}

} // namespace tsx
