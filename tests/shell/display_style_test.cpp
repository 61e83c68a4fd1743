// Display styles and colour schemes on a view of the running program: what each style sets and
// reports, the style and colour dialogs driven as a user would, and what the view then draws.
#include "drawing/shapes/rectangle_obj.h"
#include "framework/app/message_box.h"
#include "framework/forms/document_form.h"
#include "pcb/copper/board_outline.h"
#include "pcb/copper/copper_images.h"
#include "pcb/copper/net_obj.h"
#include "pcb/copper/pcb_layers.h"
#include "pcb/copper/pcb_pad.h"
#include "pcb/copper/pcb_units.h"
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
  const QStringList inOrder = {"OptionsDefaultTrack", "OptionsDefaultPad", "OptionsDefaultGrid",
                               "OptionsDefaultStyle", "OptionsDefaultLayers"};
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

// What the view draws of a small layout, cell by cell: the pixel at the centre of each cell of
// 8 x 8 pixels at 100 per cent (80 x 80 document units). Column 0 is the desk left of the page;
// the board outline covers columns 2 to 20 of rows 1 to 3; rows 0 and 4 are paper. In the board:
// a solder-side track (row 1), a net connection (row 2) and a component-side track (row 3) over
// columns 3 to 5; a drilled pad over columns 7 to 9; back and front silk-screen boxes over
// columns 11 to 13 of rows 1 and 3; a circuit-diagram box outlined through the centres of columns
// 15 to 17 and filled inside; a real-world box (row 1) and a graphic-design box (row 3) in
// column 19, both in their own colours.
namespace {
class DisplayStyleImageTest : public DisplayStyleTest
{
protected:
  static constexpr int CellPixels = 8, Cell = CellPixels * 10, Columns = 22, Rows = 5;
  static TPoint Corner(int col, int row) { return {(col - 1) * Cell, row * Cell}; }
  static TPoint Centre(int col, int row)
  {
    const TPoint c = Corner(col, row);
    return {c.x + Cell / 2, c.y + Cell / 2};
  }

  TDocumentView* OpenLayout()
  {
    TDocumentView* v = OpenView();
    if (!v) return nullptr;
    form->MdiClient->subWindowList().front()->showMaximized();
    v->SetZoom(100);
    // The grid, origin and print-area marks are no style's; off, the image is the style's alone.
    v->SetGridVisible(false);
    v->ShowOrigin = false;
    v->ShowPrintArea = false;
    v->LayerVisible[NetLayer] = true;
    AddObject(*v, CreateVazarAdiro({Corner(2, 1), Corner(21, 4)}));
    AddTrack(*v, SolderLayer, 1);
    AddTrack(*v, ComponentLayer, 3);
    // A net line is one pixel wide, along the centres of row 2; its last pixel is not drawn.
    AddObject(*v, CreateNetBetween(Centre(3, 2), TPoint{Centre(5, 2).x + 30, Centre(5, 2).y}));
    auto pad = std::make_unique<TPCBPadObj>();
    pad->CreatePadAt(Centre(8, 2));
    pad->Layer = ThroughLayer;
    // 240 units square (three cells), a hole drawn 10 pixels across.
    pad->SetPadAttributes(true, psSquarePad, 263, 263, 122, true);
    AddObject(*v, std::move(pad));
    AddBox(*v, BackSilkLayer, {Corner(11, 1), Corner(14, 2)}, Black);
    AddBox(*v, FrontSilkLayer, {Corner(11, 3), Corner(14, 4)}, Black);
    AddBox(*v, CircuitLayer, {Centre(15, 1), Centre(17, 3)}, Black, 4);
    AddBox(*v, RealWorldLayer, {Corner(19, 1), Corner(20, 2)}, Purple);
    AddBox(*v, DesignLayer, {Corner(19, 3), Corner(20, 4)}, Teal);
    return v;
  }

  // The colour of each cell's centre pixel, one character per colour.
  std::string Drawn(TDocumentView& v)
  {
    QTest::qWait(20);
    auto* docForm =
        qobject_cast<TAfxDocumentForm*>(form->MdiClient->subWindowList().front()->widget());
    if (!docForm) return "no document form";
    const QImage shot = docForm->GetViewPort()->viewport()->grab().toImage();
    const TPoint origin = v.DocToScreen(Corner(0, 0));
    QImage cells(Columns, Rows, QImage::Format_RGB32);
    for (int row = 0; row < Rows; ++row)
      for (int col = 0; col < Columns; ++col) {
        const QPoint p{origin.x + col * CellPixels + CellPixels / 2,
                       origin.y + row * CellPixels + CellPixels / 2};
        cells.setPixel(col, row, shot.rect().contains(p) ? shot.pixel(p) : qRgb(1, 2, 3));
      }
    return "\n" + ImageText(cells, {0, 0, Columns, Rows}, Legend);
  }

  static constexpr TColor Purple = RGB(128, 0, 128), Teal = RGB(0, 128, 128),
                          Orange = RGB(255, 128, 0);
  // The colours the styles and schemes use, and the layout's own.
  const std::map<TColor, char> Legend{{White, '.'},
                                      {Black, 'K'},
                                      {Red, 'R'},
                                      {RGB(0, 255, 0), 'G'},
                                      {RGB(0, 0, 255), 'B'},
                                      {RGB(0, 255, 255), 'C'},
                                      {Yellow, 'Y'},
                                      {RGB(0, 128, 0), 'D'},
                                      {RGB(192, 192, 192), 'S'},
                                      {RGB(128, 128, 128), '-'},
                                      {RGB(128, 128, 0), 'L'},
                                      {Purple, 'P'},
                                      {Teal, 'T'},
                                      {Orange, 'O'}};

private:
  static void AddObject(TDocumentView& v, std::unique_ptr<TAfxDocumentObj> o)
  {
    v.Document->AddObjectToPage(v.GetPage(), std::move(o));
  }
  static void AddTrack(TDocumentView& v, int16_t layer, int row)
  {
    auto track = CreateTrackBetween(Centre(3, row), Centre(5, row));
    track->SetLayer(layer);
    track->Width = 66; // a pen of 6 pixels
    track->DrawingWidth = ThouToWidthUnits(track->Width);
    track->RecalcBounds(&v, true, 0);
    AddObject(v, std::move(track));
  }
  // A filled box, outlined by a pen of penWidth pixels or not at all.
  static void AddBox(TDocumentView& v, int16_t layer, const TRect& r, TColor fill,
                     int16_t penWidth = 0)
  {
    auto box = std::make_unique<TAfxRectangleObj>();
    box->CreateRectangle({r.left, r.top}, {r.right, r.bottom});
    box->Rounded = false;
    box->Layer = layer;
    box->BrushStyle = bsSolid;
    box->BrushColour = fill;
    box->PenStyle = penWidth ? spsSolid : spsNone;
    box->PenWidth = penWidth;
    box->PenColour = Black;
    AddObject(v, std::move(box));
  }
};
} // namespace

// Key: '-' grey, '.' white, 'K' black, 'R' red, 'G' green, 'B' blue, 'C' aqua, 'Y' yellow,
// 'D' dark green, 'S' silver, 'L' olive; the layout's own 'P' and 'T', and 'O' the net colour
// the view had, which no style sets.
TEST_F(DisplayStyleImageTest, EachStyleDrawsItsLayersInItsColours)
{
  TDocumentView* v = OpenLayout();
  ASSERT_TRUE(v);
  v->LayerColours[NetLayer] = Orange;
  const struct
  {
    std::vector<int16_t> styles; // a heading draws as the first style beneath it
    const char* image;
  } cases[] = {
      {{0}, R"(
-.....................
-..RRR.BBB.KKK.KKK....
-..OOO.B.B.....KCK....
-..GGG.BBB.KKK.KKK.T..
-.....................
)"},
      {{1}, R"(
-.....................
-.DDDDDYYYDDDDDKKKDPD.
-.DOOODYKYDDDDDK.KDDD.
-.DYYYDYYYD...DKKKDTD.
-.....................
)"},
      {{2}, R"(
-KKKKKKKKKKKKKKKKKKKKK
-KKRRRK...KLLLK...KKKK
-KKOOOK.K.KKKKK.B.KKKK
-KKBBBK...KYYYK...KKKK
-KKKKKKKKKKKKKKKKKKKKK
)"},
      {{3, 4}, R"(
-.....................
-..KKK.KKK.....KKK....
-..OOO.K.K.....K.K....
-..KKK.KKK.....KKK....
-.....................
)"},
      {{5}, R"(
-.....................
-..KKK.KKK.KKK.KKK....
-..OOO.K.K.....K.K....
-..KKK.KKK.KKK.KKK....
-.....................
)"},
      {{6}, R"(
-.....................
-..KKK.KKK.....KKK.P..
-..OOO.K.K.....K.K....
-..KKK.KKK.....KKK....
-.....................
)"},
      {{7, 8}, R"(
-.....................
-..KKK.KKK.....KKK....
-..OOO.K.K.....K.K....
-......KKK.....KKK....
-.....................
)"},
      {{9}, R"(
-.....................
-..KKK.KKK.KKK.KKK....
-..OOO.K.K.....K.K....
-......KKK.....KKK....
-.....................
)"},
      {{10}, R"(
-.....................
-......KKK.....KKK....
-..OOO.K.K.....K.K....
-..KKK.KKK.....KKK....
-.....................
)"},
      {{11}, R"(
-.....................
-......KKK.....KKK....
-..OOO.K.K.....K.K....
-..KKK.KKK.KKK.KKK....
-.....................
)"},
  };
  for (const auto& c : cases)
    for (int16_t style : c.styles) {
      SCOPED_TRACE(DisplayStyleName(style));
      ApplyDisplayStyle(*v, style == 0 ? int16_t(1) : int16_t(0)); // from another style
      ApplyDisplayStyle(*v, style);
      EXPECT_EQ(Drawn(*v), c.image);
    }
}

// The schemes change colours only; every layer of the layout is shown.
TEST_F(DisplayStyleImageTest, EachColourSchemeDrawsTheLayoutInItsColours)
{
  TDocumentView* v = OpenLayout();
  ASSERT_TRUE(v);
  for (int layer : {1, 2, 4, 8, 9, 11, 12, 13, 14, 15, 16})
    v->LayerVisible[size_t(layer)] = true;
  const struct
  {
    const char* scheme;
    const char* image;
  } cases[] = {
      {"Normal (Default)", R"(
-.....................
-..RRR.BBB.KKK.KKK.P..
-..GGG.B.B.....KCK....
-..GGG.BBB.KKK.KKK.T..
-.....................
)"},
      {"Real World", R"(
-.....................
-.DYYYDYYYD...DKKKDPD.
-.DGGGDYKYDDDDDK.KDDD.
-.DYYYDYYYD...DKKKDTD.
-.....................
)"},
      {"Corvane Classic", R"(
-KKKKKKKKKKKKKKKKKKKKK
-K-RRR-...-LLL-...-P-K
-K-GGG-.K.-----.B.---K
-K-BBB-...-YYY-...-T-K
-KKKKKKKKKKKKKKKKKKKKK
)"},
      {"Mono (Black on White)", R"(
K.....................
K.SKKKSKKKSKKKSKKKSPS.
K.SGGGSK.KSSSSSK.KSSS.
K.SKKKSKKKSKKKSKKKSTS.
K.....................
)"},
      {"Mono Inverted (White on Black)", R"(
.KKKKKKKKKKKKKKKKKKKKK
.K-...-...-...-...-P-K
.K-GGG-.K.-----.K.---K
.K-...-...-...-...-T-K
.KKKKKKKKKKKKKKKKKKKKK
)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scheme);
    ASSERT_TRUE(Drive<TViewColourDlg>("ViewColours", [&](TViewColourDlg& d) {
      const int index = d.cboColourQuick->findText(c.scheme);
      ASSERT_GT(index, 0);
      d.cboColourQuick->setCurrentIndex(index);
      emit d.cboColourQuick->activated(index);
      d.BtnOK->click();
    }));
    EXPECT_EQ(Drawn(*v), c.image);
  }
}

} // namespace tsx
