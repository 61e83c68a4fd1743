// View > Zoom > Custom... in the running program: the item opens the zoom dialog for the active
// view, which zooms it on OK.
#include "document_window_fixture.h"

#include "framework/controls/afx_bit_btn.h"
#include "framework/controls/afx_edits.h"
#include "framework/forms/zoom_dialog.h"
#include "shell/main_window/main_menu.h"

#include <QAction>
#include <QApplication>

namespace tsx {
namespace {

class ZoomDialogCommandsTest : public DocumentWindowFixture
{
};

TEST_F(ZoomDialogCommandsTest, CustomZoomOpensTheDialogAndZoomsTheViewOnOK)
{
  TAfxDocumentView* view = OpenDocumentView("zoom.zqz");
  ASSERT_TRUE(view);
  QAction* item = FindMenuItem("ViewZoom");
  ASSERT_TRUE(item) << "View > Zoom > Custom...";
  EXPECT_EQ(item->text(), "&Custom...");
  ASSERT_TRUE(item->isEnabled()) << "a document window is open";
  bool shown = false;
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<TAfxZoomDlg*>(QApplication::activeModalWidget());
    shown = d != nullptr;
    if (!d) return;
    d->PercentEdit->selectAll();
    QTest::keyClicks(d->PercentEdit, "250%");
    QTest::mouseClick(d->OKBtn, Qt::LeftButton);
  });
  item->trigger();
  EXPECT_TRUE(shown);
  EXPECT_EQ(view->Zoom, 250);
}

} // namespace
} // namespace tsx
