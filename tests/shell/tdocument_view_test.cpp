/*
 * Checks how display settings travel between a document, its views and the program-wide option
 * globals. Most tests fill the document's Settings, let a view take them by attaching or loading,
 * and compare the view's fields; some then save the view's state and compare the document. Views
 * also draw on GridDefaults, and windows on GeneralOptions. Tests that change those globals copy
 * them first and put the copy back as their last step, because the objects outlive the test.
 */
#include "shell/document/tdocument_view.h"

#include "document_fixture.h"
#include "framework/document/test_objects.h"
#include "platform/canvas_recording.h"
#include "shell/document/tdocument.h"
#include "shell/options/general_options.h"
#include "shell/options/grid_options.h"

#include <gtest/gtest.h>

#include <QTabBar>
#include <QTemporaryDir>

namespace tsx {

// The view takes the document's stored display settings when it is attached, and gives them back.
TEST(TDocumentViewSettings, TakenFromTheDocumentAndGivenBack)
{
  InitDocumentModule();
  RegisterShellDocumentClasses();
  TAfxDocument* made = TAfxDocument::CreateNew();
  auto* doc = dynamic_cast<TDocument*>(made);
  ASSERT_NE(doc, nullptr) << "new documents are of the program's class";
  doc->AddPage(TAfxDocumentPage::CreateNew(TAfxDocumentPage::StaticClass(), nullptr));
  doc->Settings.Zoom = 200;
  doc->Settings.PaperColour = RGB(250, 240, 230);
  doc->Settings.BackgroundColour = RGB(10, 20, 30);
  // Clearing the whole array first means the answers for layers 8 and 15 do not rest on the
  // default visibility.
  doc->Settings.LayerVisible.fill(0);
  doc->Settings.LayerVisible[8] = 1;
  doc->Settings.ActiveLayer = 8;

  // Attaching is the moment the settings are copied, so they are filled in above. The view is made
  // with new and given up through Release, not delete.
  auto* view = new TDocumentView;
  doc->AttachView(view);
  EXPECT_EQ(view->Zoom, 200);
  EXPECT_EQ(view->PageColour, RGB(250, 240, 230));
  EXPECT_EQ(view->DeskColour, RGB(10, 20, 30));
  EXPECT_TRUE(view->IsLayerVisible(8));
  EXPECT_FALSE(view->IsLayerVisible(15));
  EXPECT_EQ(view->CurrentLayer, 8);
  EXPECT_TRUE(view->ShowPage) << "the program shows the page as a sheet";
  EXPECT_EQ(view->GridStyle, 3);

  // The setters change the view; the document is compared only after SaveDocumentSettings has
  // carried the values across, here zoom 200 to 50 and layer 15 from 0 to 1.
  view->SetZoom(50);
  view->SetLayerVisible(15, true);
  view->SaveDocumentSettings();
  EXPECT_EQ(doc->Settings.Zoom, 50);
  EXPECT_EQ(doc->Settings.LayerVisible[15], 1);
  view->Release(); // the last view takes the document with it
  FreeDeferredReleases();
}

namespace {

// The document's switches all the other way round from their defaults, the colours all distinct.
TDocumentSettings UnusualSettings()
{
  // Fields not named here keep their defaults. With a different colour in each field, a mix-up
  // such as pin for grid shows as a wrong number, (3, 3, 3) against (4, 4, 4).
  TDocumentSettings s;
  s.Zoom = 150;
  s.ActiveLayer = 9;
  s.PaperColour = RGB(1, 1, 1);
  s.BackgroundColour = RGB(2, 2, 2);
  s.PinColour = RGB(3, 3, 3);
  s.GridColour = RGB(4, 4, 4);
  s.PageOutlineColour = RGB(5, 5, 5);
  s.JunctionColour = RGB(6, 6, 6);
  s.LayerColour[12] = RGB(7, 7, 7);
  s.ShowOrigin = 0;
  s.ShowPads = 0;
  s.ShowPadsOnly = 1;
  s.ShowPins = 0;
  s.ShowPinsInsideSymbols = 1;
  s.ShowPinNumbers = 1;
  s.ShowCircuitPinsInside = 0;
  s.ShowPcbPinsInside = 1;
  s.ShowOriginPinsInside = 1;
  return s;
}

} // namespace

TEST(TDocumentViewSettings, EverySwitchAndColourGoesToTheViewAndBack)
{
  TShellViewFixture f(false);
  const TDocumentSettings unusual = UnusualSettings();
  f.doc->Settings = unusual;
  f.doc->Settings.FurtherViewFlag1 = 1;
  // The fixture's view already has its document when the new settings are written, so the flag is
  // raised by hand for the one-time load to take them.
  f.view->SettingsPending = true;
  f.view->ApplyDocumentSettingsOnce();
  TDocumentView& v = *f.view;
  EXPECT_EQ(v.Zoom, 150);
  EXPECT_EQ(v.CurrentLayer, 9);
  EXPECT_EQ(v.PinColour, RGB(3, 3, 3));
  EXPECT_EQ(v.GridColour, RGB(4, 4, 4));
  EXPECT_EQ(v.PageOutlineColour, RGB(5, 5, 5));
  EXPECT_EQ(v.JunctionColour, RGB(6, 6, 6));
  EXPECT_EQ(v.LayerColours[12], RGB(7, 7, 7));
  EXPECT_FALSE(v.ShowOrigin);
  EXPECT_FALSE(v.ShowPads);
  EXPECT_TRUE(v.ShowPadsOnly);
  EXPECT_FALSE(v.ShowPins);
  EXPECT_TRUE(v.ShowPinsInsideSymbols);
  EXPECT_TRUE(v.ShowPinNumbers);
  EXPECT_FALSE(v.ShowCircuitPinsInside);
  EXPECT_TRUE(v.ShowPcbPinsInside);
  EXPECT_TRUE(v.ShowOriginPinsInside);
  EXPECT_TRUE(v.ShowNets);
  EXPECT_TRUE(v.FurtherViewFlag1) << "the further flags are given to the view";

  // The view's own changes of the three handed-over flags stay in the view.
  v.ShowNets = false;
  v.FurtherViewFlag1 = false;
  v.FurtherViewFlag2 = true;
  // The document goes back to defaults before the save, so the unusual values found afterwards
  // must have come from the view.
  f.doc->Settings = TDocumentSettings{};
  v.SaveDocumentSettings();
  // ShowNets and FurtherViewFlag2 keep the values from UnusualSettings here, not the view's
  // changed ones, because the save must leave them alone.
  TDocumentSettings expected = unusual;
  expected.FurtherViewFlag1 = 0; // the document's own value, as it was before the save
  expected.LayerVisible[5] = expected.LayerVisible[4]; // the active view links the two
  EXPECT_EQ(f.doc->Settings, expected);
}

TEST(TDocumentViewSettings, ShowNetsIsOnAgainWheneverAViewLoadsTheDocument)
{
  QTemporaryDir dir;
  const std::string path = dir.filePath("nets.zqz").toStdString();
  {
    // The inner block ends the first fixture before the file is read, so the second half works
    // from what was stored.
    TShellViewFixture f(false);
    // ShowPins is the control: it is switched off the same way and must stay off after loading,
    // which shows that the save reached the file.
    f.view->ShowNets = false;
    f.view->ShowPins = false;
    f.view->SaveDocumentSettings();
    f.doc->Settings.ShowNets = 0; // even the document's own copy
    f.doc->SaveToFile(path, "", true, 0, false);
  }
  TShellViewFixture f(false);
  std::unique_ptr<TAfxDocument> loaded(TAfxDocument::LoadFromFile(path, {}));
  ASSERT_NE(dynamic_cast<TDocument*>(loaded.get()), nullptr);
  auto* view = new TDocumentView;
  // The unique_ptr owns the document while the assertion above can still leave the test. From
  // AttachView on, the view's Release frees it, so two owners would free it twice.
  TAfxDocument* doc = loaded.release();
  doc->AttachView(view);
  EXPECT_TRUE(view->ShowNets) << "not stored: every load hands the view Show Nets on";
  EXPECT_FALSE(view->ShowPins) << "stored switches come back as saved";
  view->Release();
}

TEST(TDocumentViewSettings, NewViewsTakeTheGridDefaults)
{
  const TGridDefaults saved = GridDefaults;
  struct TCase
  {
    const char* what;
    TGridDefaults defaults;
    // The expected divisions are the last number of the defaults held to 1 to 40: 10 and 4 pass
    // unchanged, 0 becomes 1 and 99 becomes 40.
    int16_t spacing, divisions;
  } cases[] = {
      {"inch grid of tenths", {false, true, true, true, true, 10}, InchGridSpacing, 10},
      {"metric grid, behind, no object snap",
       {true, true, false, false, false, 4},
       MetricGridSpacing,
       4},
      {"subdivisions below the range", {false, true, true, true, true, 0}, InchGridSpacing, 1},
      {"subdivisions above the range", {false, true, true, true, true, 99}, InchGridSpacing, 40},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    GridDefaults = c.defaults;
    // The view reads GridDefaults as it is constructed, so it is made after the assignment and
    // anew for each case; no document is needed.
    TDocumentView v;
    EXPECT_EQ(v.GridSpacingX, c.spacing);
    EXPECT_EQ(v.GridSpacingY, c.spacing);
    EXPECT_EQ(v.GridDivisionsX, c.divisions);
    EXPECT_EQ(v.GridDivisionsY, c.divisions);
    EXPECT_EQ(v.GridMetric, c.defaults.Metric);
    EXPECT_EQ(v.GridVisible, c.defaults.View);
    EXPECT_EQ(v.GridInFront, c.defaults.Foreground);
    EXPECT_EQ(v.ObjectSnap, c.defaults.ObjectSnap);
    // Unit, colour and style are the same in all cases, metric or inch: they do not follow the
    // defaults.
    EXPECT_EQ(v.GridUnit, 36);
    EXPECT_EQ(v.GridColour, RGB(0, 0, 255));
    EXPECT_EQ(v.GridStyle, 3);
    EXPECT_TRUE(v.ShowPage);
    EXPECT_FALSE(v.ShowPrintArea) << "no page outline";
    EXPECT_EQ(v.Mode, DesignMode) << "set up, the view is in design mode";
    EXPECT_EQ(v.BomColumnWidths, DefaultBomColumnWidths);
  }
  GridDefaults = saved;
}

TEST(TDocumentViewSettings, TheFirstDocumentWindowSetsTheProgramsSnapFromTheDefaults)
{
  const TGridDefaults saved = GridDefaults;
  GridDefaults.Snap = false;
  // The default is cleared before the fixture opens its window, since opening the first window is
  // what copies it into the program-wide setting.
  TShellViewFixture f;
  EXPECT_FALSE(GetSnapToGrid()) << "the first window took GridSnap";
  EXPECT_FALSE(f.view->GridSnap);
  SetSnapToGrid(true);
  // Program setting on and default off: the second window can agree with only one of them, which
  // tells the two sources apart.
  GridDefaults.Snap = false;
  auto* second = new TDocumentView;
  f.doc->AttachView(second);
  auto* form = new TAfxDocumentForm(second);
  EXPECT_TRUE(GetSnapToGrid()) << "later windows follow the program-wide setting";
  EXPECT_TRUE(second->GridSnap);
  // The form is marked as closing before its view goes. The document survives this Release because
  // the fixture's view is still attached.
  form->SetClosing();
  second->Release();
  GridDefaults = saved;
}

TEST(TDocumentViewSettings, TheWindowGetsTheModeTabsShownAsTheOptionSays)
{
  const TGeneralOptions saved = GeneralOptions;
  for (const bool tabs : {true, false}) {
    SCOPED_TRACE(tabs ? "tabs on" : "tabs off");
    // The option is set before the window is made, and each round gets a window of its own.
    GeneralOptions.ViewTabs = tabs;
    TShellViewFixture f;
    QTabBar* bar = f.form->GetInfoViewTab();
    // Both tabs exist whatever the option says; what changes is whether the panel holding them is
    // visible.
    ASSERT_EQ(bar->count(), 2);
    EXPECT_EQ(bar->tabText(0), "Design Mode");
    EXPECT_EQ(bar->tabText(1), "Bill of Materials");
    EXPECT_EQ(bar->currentIndex(), 0);
    EXPECT_EQ(f.form->GetInfoPanel()->isVisible(), tabs);
  }
  GeneralOptions = saved;
}

TEST(TDocumentViewSettings, PrintViewsShowTheProgramsColoursWhateverTheDocumentHas)
{
  TShellViewFixture f(false);
  f.doc->Settings = UnusualSettings();
  f.doc->Settings.LayerColour[4] = RGB(9, 9, 9);
  // A live view now carries the unusual colours, so a print view that borrowed from it or from the
  // document would fail the comparisons with freshly made defaults.
  f.view->LoadDocumentSettings();
  const std::unique_ptr<TAfxDocumentView> print = TAfxDocumentView::CreatePrintView();
  auto* p = dynamic_cast<TDocumentView*>(print.get());
  ASSERT_NE(p, nullptr) << "print views are of the program's class";
  const TDocumentSettings defaults;
  EXPECT_TRUE(p->PrintMode);
  EXPECT_EQ(p->PageColour, defaults.PaperColour);
  EXPECT_EQ(p->PinColour, defaults.PinColour);
  EXPECT_EQ(p->JunctionColour, defaults.JunctionColour);
  EXPECT_EQ(p->PageOutlineColour, defaults.PageOutlineColour);
  EXPECT_EQ(p->LayerColours[4], defaults.LayerColour[4]);
  EXPECT_EQ(p->LayerColours[12], defaults.LayerColour[12]);
}

// Layers 0, 1, 13, 14, 16 and 17 show their objects' own colours; the others draw every object in
// the view's colour for the layer.
TEST(TDocumentViewSettings, ObjectsKeepTheirColoursOnlyOnTheLayersThatSaySo)
{
  TShellViewFixture f(false);
  // An object on a hidden layer could go undrawn and leave no pen to compare.
  f.view->LayerVisible.fill(true);
  f.view->LayerColours[4] = RGB(255, 0, 0);
  f.view->LayerColours[14] = RGB(0, 255, 255);
  const struct
  {
    int layer;
    // The object is (10, 20, 30) both times: layer 14 keeps that although the view has a colour
    // for it, while layer 4 replaces it with the view's red.
    TColor drawn;
  } cases[] = {{14, RGB(10, 20, 30)}, {4, RGB(255, 0, 0)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layer);
    TKindTestObj* o = f.Add({100, 100, 300, 300}, c.layer);
    o->Colour = RGB(10, 20, 30);
    TRecordingCanvas canvas;
    f.doc->FirstPage()->DrawViewObjects(canvas, f.view, {0, 0, 1000, 1000}, {0, 0});
    std::vector<TColor> pens;
    // The whole list is compared, so the object must be drawn as exactly one rectangle; none or
    // two would fail as well.
    for (const TCanvasCall& call : canvas.Calls())
      if (call.name == "Rectangle") pens.push_back(call.state.pen.color);
    EXPECT_EQ(pens, std::vector<TColor>{c.drawn});
    // Without this the second round would find both objects on the page and record two rectangles.
    o->Delete();
  }
}

} // namespace tsx
