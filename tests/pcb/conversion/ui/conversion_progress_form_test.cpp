/*
 * Checks the conversion progress panel in two ways: as a bare form whose layout is read straight
 * after construction, and through the free functions that show it, change a row's state and close
 * it. For the second way the fixture installs its own window factory and pause. The factory builds
 * the real form and keeps a pointer to look into, and the pause adds its argument to a list in
 * place of waiting. Both hooks are shared by the program, so the fixture puts the earlier ones
 * back once the panel is closed.
 */
#include "framework/app/dialog_counter.h"
#include "framework/app/form_placement.h"
#include "framework/controls/help_context.h"
#include "framework/controls/system_colours.h"
#include "pcb/conversion/ui/conversion_progress_form.h"

#include <QFrame>
#include <QLabel>
#include <QStyle>
#include <gtest/gtest.h>

#include <algorithm>

namespace tsx {

namespace {

// The real panel window behind the model, placed by a fixed main-window frame, with a pause that
// only records.
struct ConversionProgressFormTest : ::testing::Test
{
  TInfoCCDlg* form = nullptr;
  std::vector<int> pauses;
  TConversionWindowFactory previousFactory;
  TConversionPause previousPause;
  TConversionPanelFrame frame;

  ConversionProgressFormTest()
  {
    frame.client = {100, 50, 1100, 750};
    previousFactory = SetConversionWindowFactory([this] {
      // The callback reads the fixture's frame at the moment it is called, so a test can still
      // change frame up to the call that shows the panel.
      auto w = std::make_unique<TInfoCCDlg>([this] { return frame; });
      // Ownership leaves with the returned pointer. This raw copy is for inspection and must not
      // be used after the panel is closed.
      form = w.get();
      return w;
    });
    previousPause = SetConversionPause([this](int ms) { pauses.push_back(ms); });
  }
  ~ConversionProgressFormTest() override
  {
    // Closing comes first, while the fixture that the frame callback points into still exists.
    // After a test that closed the panel itself this is a second call, with no panel open.
    CloseConversionProgress();
    SetConversionWindowFactory(previousFactory);
    SetConversionPause(previousPause);
  }
};

} // namespace

TEST(ConversionProgressFormLayoutTest, RowsStandInPanelOrderWithHiddenBevels)
{
  // No frame callback is needed because this form is not shown; the constructor alone must produce
  // the layout.
  TInfoCCDlg form(nullptr);
  EXPECT_GE(form.width(), 208) << "208 wide unless the font needs more";
  EXPECT_EQ(form.height(), 197);
  EXPECT_EQ(HelpContext(&form), 1113);
  EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_FALSE(form.windowFlags() & Qt::WindowTitleHint) << "the panel has no caption bar";
  EXPECT_TRUE(form.l1->font().bold());
  EXPECT_EQ(form.l1->font().pixelSize(), 19);
  EXPECT_EQ(form.imgCC.size(), QSize(80, 16));
  // The strip holds five 16 by 16 pictures side by side, so state 3 starts at x = 48. Counting the
  // fully opaque pixels makes a blank picture fail.
  for (int state = 0; state < 5; ++state) {
    int opaque = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x)
        if (qAlpha(form.imgCC.pixel(state * 16 + x, y)) == 255) ++opaque;
    EXPECT_GT(opaque, 6) << "a picture for state " << state;
  }
  // Top to bottom: placing, compacting, numbering, VazarAdiro, connections, track laying.
  const char* expected[] = {"Placing Components", "Compacting Layout",  "Numbering Components",
                            "Adding VazarAdiro",  "Adding Connections", "Automatic Track Laying"};
  // Labels is indexed by the row constants, which need not follow the order on screen, so a copy
  // is sorted by top edge before the texts are compared.
  std::vector<TShadowLabel*> labels(form.Labels.begin(), form.Labels.end());
  std::sort(labels.begin(), labels.end(),
            [](auto* a, auto* b) { return a->geometry().top() < b->geometry().top(); });
  for (int i = 0; i < ConversionRowCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(labels[i]->Text(), QString::fromLatin1(expected[i]));
    // Each text is whole on the panel, after the label's 4-pixel indent.
    EXPECT_LE(labels[i]->fontMetrics().horizontalAdvance(labels[i]->Text()) + 4,
              labels[i]->width());
    EXPECT_LE(labels[i]->geometry().right(), form.width());
  }
  EXPECT_EQ(form.Labels[crAutoID]->objectName(), "LblAutoID");
  // The form is not shown, so isVisible would be false for each child anyway; isHidden tells that
  // the bevel itself is hidden.
  for (QFrame* bevel : form.Bevels)
    EXPECT_TRUE(bevel->isHidden());
}

TEST_F(ConversionProgressFormTest, ShowsTheStagesAndFollowsEachStateChange)
{
  // The counter is shared by the program, so the test compares against its value before the panel
  // and not against zero.
  const int16_t dialogsBefore = ShownDialogCount;
  // The single false flag greys the compacting row, while the placing row keeps the normal text
  // colour.
  ShowConversionProgress("Importing...", {false, true, true, true, true});
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(ShownDialogCount, dialogsBefore + 1) << "the panel counts as a shown dialog";
  EXPECT_EQ(form->l1->text(), "Importing...");
  EXPECT_TRUE(form->l1->font().bold()) << "the dialog look keeps the title bold";
  EXPECT_EQ(form->Labels[crCompactBoard]->Colour, SysColour(scBtnShadow))
      << "auto place off: compacting greyed";
  EXPECT_EQ(form->Labels[crCompactBoard]->ShadowColour, SysColour(scBtnHighlight))
      << "and embossed";
  EXPECT_EQ(form->Glyphs[crCompactBoard]->Index, csSwitchedOff);
  EXPECT_EQ(form->Labels[crPlaceComponents]->Colour, SysColour(scWindowText));

  SetConversionStepState(crPlaceComponents, csRunning);
  EXPECT_TRUE(form->Bevels[crPlaceComponents]->isVisible());
  EXPECT_EQ(form->Bevels[crPlaceComponents]->frameShadow(), QFrame::Raised);
  EXPECT_EQ(form->Glyphs[crPlaceComponents]->Index, csRunning);
  // Starting a row does not pause, so the one entry found after csDone comes from finishing it.
  EXPECT_TRUE(pauses.empty());

  SetConversionStepState(crPlaceComponents, csDone);
  EXPECT_EQ(pauses, std::vector<int>{250});
  EXPECT_TRUE(form->Bevels[crPlaceComponents]->isVisible());
  EXPECT_EQ(form->Bevels[crPlaceComponents]->frameShadow(), QFrame::Sunken);
  EXPECT_EQ(form->Glyphs[crPlaceComponents]->Index, csDone);

  SetConversionStepState(crAutoRoute, csFailed);
  EXPECT_EQ(form->Labels[crAutoRoute]->Colour, QColor(255, 0, 0));
  EXPECT_TRUE(form->Bevels[crAutoRoute]->isVisible());
  EXPECT_FALSE(form->Labels[crAutoRoute]->font().bold()) << "every state is plain";

  CloseConversionProgress();
  // The fixture's pointer would dangle from here on.
  form = nullptr;
  EXPECT_EQ(ShownDialogCount, dialogsBefore) << "released, it no longer counts as shown";
}

TEST_F(ConversionProgressFormTest, TakesItsPlaceBesideTheDocuments)
{
  frame.client = {100, 50, 1100, 750};
  frame.partsBinWidth = 240;
  ShowConversionProgress("Converting...", {});
  ASSERT_NE(form, nullptr);
  // The frame width depends on the Qt style in use, so it is asked of the form and not written as
  // a number.
  const int fw = form->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, form);
  // The expected place comes from the panel's own bounds function, with the form's real width
  // because the font may widen it past 208. The test thus covers that the frame is fetched and
  // applied, not the arithmetic inside.
  const TRect expected = ConversionPanelBounds(frame, form->width(), 197, fw, fw, WorkAreaBottomRight());
  EXPECT_EQ(form->pos(), QPoint(expected.left, expected.top))
      << "placed from the main window's frame before it shows";
}

} // namespace tsx
