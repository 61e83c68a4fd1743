#include "framework/controls/app_cursors.h"

#include <QImage>
#include <gtest/gtest.h>
#include <set>

namespace tsx {
namespace {

TEST(AppCursors, EveryIdHasItsOwnDrawingWithAHotSpotInside)
{
  LoadAppCursors();
  LoadAppCursors();
  std::set<QByteArray> drawings;
  for (int id = 1001; id <= 1019; ++id) {
    const QCursor c = AppCursor(id);
    ASSERT_EQ(c.shape(), Qt::BitmapCursor) << id;
    EXPECT_EQ(c.pixmap().size(), QSize(32, 32)) << id;
    EXPECT_TRUE(QRect(0, 0, 32, 32).contains(c.hotSpot())) << id;
    const QImage image = c.pixmap().toImage();
    drawings.insert(
        QByteArray(reinterpret_cast<const char*>(image.constBits()), int(image.sizeInBytes())));
  }
  // 1001 to 1003 share the zoom drawing; the other sixteen differ from each other and from it.
  EXPECT_EQ(drawings.size(), 17u);
  EXPECT_EQ(AppCursor(1001).pixmap().toImage(), AppCursor(1003).pixmap().toImage());
  EXPECT_EQ(AppCursor(1000).shape(), Qt::ArrowCursor);
  EXPECT_EQ(AppCursor(1020).shape(), Qt::ArrowCursor);
}

} // namespace
} // namespace tsx
