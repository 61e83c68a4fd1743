/*
 * Checks how a document view takes display switches from another view. With a null source the
 * switches return to fixed values of the view's own; with a live source they take that view's
 * values. Both steps run on one view, so the second starts from the state the first left.
 */
#include "shell/document/tdocument.h"
#include "shell/document/tdocument_view.h"

#include <gtest/gtest.h>

namespace tsx {
namespace {

// A page image or thumbnail takes the active view's display switches, or its own without one.
TEST(PictureView, TakesTheViewsSwitchesOrThePicturesOwn)
{
  InitDocumentModule();
  RegisterShellDocumentClasses();
  auto made = TAfxDocumentView::CreatePrintView();
  auto* picture = dynamic_cast<TDocumentView*>(made.get());
  ASSERT_NE(picture, nullptr);
  // Each switch is set to the opposite of the value expected afterwards, so one left untouched
  // fails.
  picture->ShowPads = false;
  picture->ShowPadsOnly = true;
  picture->ShowPins = false;
  picture->ShowPinsInsideSymbols = true;
  picture->TakeDisplaySwitches(nullptr);
  EXPECT_TRUE(picture->ShowPads);
  EXPECT_FALSE(picture->ShowPadsOnly);
  EXPECT_TRUE(picture->ShowPins);
  EXPECT_FALSE(picture->ShowPinsInsideSymbols);

  auto otherMade = TAfxDocumentView::CreatePrintView();
  auto* active = dynamic_cast<TDocumentView*>(otherMade.get());
  ASSERT_NE(active, nullptr);
  active->ShowPads = false;
  active->ShowPinNumbers = true;
  // The two views' layers are set to opposite values, so a copy would show as false at index 3.
  active->LayerVisible.fill(false);
  picture->LayerVisible.fill(true);
  picture->TakeDisplaySwitches(active);
  EXPECT_FALSE(picture->ShowPads);
  EXPECT_TRUE(picture->ShowPinNumbers);
  EXPECT_TRUE(picture->LayerVisible[3]) << "the layers are the framework's to copy";
}

} // namespace
} // namespace tsx
