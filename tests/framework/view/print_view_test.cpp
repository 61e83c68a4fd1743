// A print view is made of the current view class and gets that class's own last step.
#include "framework/document/document.h"
#include "framework/view/document_view.h"

#include <gtest/gtest.h>

namespace tsx {
namespace {

class TPrintStepView : public TAfxDocumentView
{
  TSX_PERSISTENT(TPrintStepView, TAfxDocumentView)
public:
  int steps = 0;
  bool printModeAtStep = false;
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
                      &TPrintStepView::StaticClass(), nullptr});
  const std::unique_ptr<TAfxDocumentView> view = TAfxDocumentView::CreatePrintView();
  auto* made = dynamic_cast<TPrintStepView*>(view.get());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->steps, 1);
  EXPECT_TRUE(made->printModeAtStep) << "the step sees a print view";
  EXPECT_FALSE(made->viewPortAtStep) << "without a window";
  EXPECT_EQ(made->PageColour, 0x00123456u) << "nothing undoes the step";
  InitDocumentModule();
}

} // namespace tsx
