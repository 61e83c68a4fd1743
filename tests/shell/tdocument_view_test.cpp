#include "shell/document/tdocument_view.h"

#include "framework/document/test_objects.h"
#include "shell/document/tdocument.h"

#include <gtest/gtest.h>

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
  doc->Settings.LayerVisible.fill(0);
  doc->Settings.LayerVisible[8] = 1;
  doc->Settings.ActiveLayer = 8;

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

  view->SetZoom(50);
  view->SetLayerVisible(15, true);
  view->SaveDocumentSettings();
  EXPECT_EQ(doc->Settings.Zoom, 50);
  EXPECT_EQ(doc->Settings.LayerVisible[15], 1);
  view->Release(); // the last view takes the document with it
  FreeDeferredReleases();
}

} // namespace tsx
