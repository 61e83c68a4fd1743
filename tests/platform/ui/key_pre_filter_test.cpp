#include "platform/ui/key_pre_filter.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include <vector>

namespace tsx {
namespace {

TEST(KeyPreFilterTest, SeesEachQueuedKeyOnceAndSwallowsWhatItHandles)
{
  QLineEdit edit;
  edit.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
  QWindow* window = edit.windowHandle();

  std::vector<QEvent::Type> seen;
  const TKeyPreFilter previous = SetKeyPreFilter([&](QWindow* w, QKeyEvent* e) {
    EXPECT_EQ(w, window);
    seen.push_back(e->type());
    return e->key() == Qt::Key_A;
  });
  QTest::keyClick(window, Qt::Key_A);
  QTest::keyClick(window, Qt::Key_B);
  // Sent straight to the widget: not queued input, so the filter lets it by unseen.
  QTest::keyClick(&edit, Qt::Key_C);
  SetKeyPreFilter(previous);

  EXPECT_EQ(edit.text(), "bc");
  // One press and one release per queued key, although Qt forwards each to the line edit.
  EXPECT_EQ(seen, (std::vector<QEvent::Type>{QEvent::KeyPress, QEvent::KeyRelease, QEvent::KeyPress,
                                             QEvent::KeyRelease}));
}

} // namespace
} // namespace tsx
