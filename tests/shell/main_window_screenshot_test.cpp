#include "shell_fixture.h"

#include "framework/forms/document_form.h"
#include "shell/main_window/status_bar.h"

#include <QImage>
#include <QMdiSubWindow>

namespace tsx {
namespace {

using MainWindowScreenshotTest = ShellFixture;

// The window as the user sees it with one document open, checked loosely: its size, and the
// colours of a few places that must show the document and the frame around it.
TEST_F(MainWindowScreenshotTest, OneOpenDocument)
{
  const std::string path = MakeDocument("board.zqz");
  TMainForm& f = Start({QString::fromStdString(path)});
  ASSERT_EQ(DocumentWindows(), 1);
  QMdiSubWindow* window = f.MdiClient->subWindowList().front();
  window->showMaximized();
  QTest::qWait(50);

  const QImage shot = f.grab().toImage();
  if (qEnvironmentVariableIsSet("TSX_SHOT")) shot.save(qEnvironmentVariable("TSX_SHOT"));
  EXPECT_EQ(shot.size(), f.size() * shot.devicePixelRatio());

  auto* form = qobject_cast<TAfxDocumentForm*>(window->widget());
  ASSERT_NE(form, nullptr);
  QWidget* view = form->GetViewPort()->viewport();
  const auto colourAt = [&](QWidget* w, QPoint p) {
    return QColor(shot.pixel(w->mapTo(&f, p))).rgb() & 0xFFFFFF;
  };
  // The view shows its desk or its page, in the view's colours, nothing of the frame.
  const TAfxDocumentView& v = *form->GetView();
  const auto rgb = [](TColor c) {
    return QRgb((c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF));
  };
  const QRgb page = rgb(v.PageColour), desk = rgb(v.DeskColour);
  // (The page's origin mark sits at its top-left corner, so the desk is probed below it.)
  for (const QPoint p : {view->rect().center(), QPoint(1, view->height() / 2),
                         view->rect().bottomRight() - QPoint(1, 1)}) {
    const QRgb c = colourAt(view, p);
    EXPECT_TRUE(c == page || c == desk) << std::hex << c << " at " << p.x() << "," << p.y();
  }
  // A page larger than the window starts 8 pixels in: the desk shows to its left, the sheet in
  // the middle, in the program's default colours.
  EXPECT_EQ(colourAt(view, view->rect().center()), qRgb(255, 255, 255) & 0xFFFFFF);
  EXPECT_EQ(colourAt(view, QPoint(1, view->height() / 2)), qRgb(128, 128, 128) & 0xFFFFFF);
  // The status line below the document area is in the window's own colour.
  const QRgb status = colourAt(f.StatusBar, {f.StatusBar->width() - 2, f.StatusBar->height() / 2});
  EXPECT_EQ(status, f.palette().color(QPalette::Window).rgb() & 0xFFFFFF) << std::hex << status;
}

} // namespace
} // namespace tsx
