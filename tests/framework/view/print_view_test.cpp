// A print view is made by the current view class's print-mode constructor and gets that class's
// own last step.
#include "framework/document/document.h"
#include "framework/view/document_view.h"

#include <gtest/gtest.h>

namespace tsx {
namespace {

// The two constructors leave screenSettings different, so the test can tell which one built the
// object; the other fields record what PrintViewCreated saw when it ran.
class TPrintStepView : public TAfxDocumentView
{
  TSX_PERSISTENT(TPrintStepView, TAfxDocumentView)
  explicit TPrintStepView(TPrintModeTag tag) : TAfxDocumentView(tag) {}

public:
  TPrintStepView() { screenSettings = true; }
  // Registered with SetDocumentClasses below, which is how CreatePrintView, called on the base
  // class, ends up with this derived type.
  static std::unique_ptr<TAfxDocumentView> CreateForPrint()
  {
    return std::unique_ptr<TAfxDocumentView>(new TPrintStepView(TPrintModeTag{}));
  }
  bool screenSettings = false;
  int steps = 0;
  bool printModeAtStep = false;
  // Starts at the opposite of the expected value, so a step that never ran cannot pass the check.
  bool viewPortAtStep = true;
  void PrintViewCreated() override
  {
    ++steps;
    printModeAtStep = PrintMode;
    viewPortAtStep = ViewPort != nullptr;
    PageColour = 0x00123456; // what an application sets last
  }
};

} // namespace

TEST(PrintView, TheViewClassesOwnStepRunsLastOnTheFinishedPrintView)
{
  InitDocumentModule();
  SetDocumentClasses({&TAfxDocument::StaticClass(), &TAfxDocumentPage::StaticClass(),
                      &TPrintStepView::StaticClass(), nullptr, &TPrintStepView::CreateForPrint});
  const std::unique_ptr<TAfxDocumentView> view = TAfxDocumentView::CreatePrintView();
  auto* made = dynamic_cast<TPrintStepView*>(view.get());
  // Must stop the test here: the cast gives null for any other class, and the lines below
  // dereference made.
  ASSERT_NE(made, nullptr);
  EXPECT_FALSE(made->screenSettings) << "the screen view's constructor did not run";
  EXPECT_EQ(made->steps, 1);
  EXPECT_TRUE(made->printModeAtStep) << "the step sees a print view";
  EXPECT_FALSE(made->viewPortAtStep) << "without a window";
  EXPECT_EQ(made->PageColour, 0x00123456u) << "nothing undoes the step";
  InitDocumentModule();
}

namespace {
// A view whose mapping is its own, as the print preview's is.
class TShiftedView : public TAfxDocumentView
{
public:
  // The offsets differ per axis, so swapped co-ordinates would show.
  TPoint DocToScreen(TPoint p) const override { return {p.x + 1000, p.y + 2000}; }
  TPoint ScreenToDoc(TPoint p) const override { return {p.x - 1000, p.y - 2000}; }
};
} // namespace

TEST(PrintView, RectanglesConvertThroughTheViewsOwnMapping)
{
  TShiftedView view;
  // The point overloads declared in TShiftedView hide the base's rectangle overloads, so the
  // rectangle calls need a base reference. Corner (1, 2) must still reach the override and give
  // (1001, 2002).
  const TAfxDocumentView& base = view;
  EXPECT_EQ(base.DocToScreen(TRect{1, 2, 3, 4}), (TRect{1001, 2002, 1003, 2004}));
  EXPECT_EQ(base.ScreenToDoc(TRect{1001, 2002, 1003, 2004}), (TRect{1, 2, 3, 4}));
}

} // namespace tsx
