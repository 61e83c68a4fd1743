// Test entry: listing the tests must not need a display, so the application object is made only
// when tests really run (painting and fonts need one).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <cstring>
#include <memory>

int main(int argc, char** argv)
{
  testing::InitGoogleTest(&argc, argv);
  bool listing = false;
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--gtest_list_tests") == 0) listing = true;
  if (listing) return RUN_ALL_TESTS();
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  auto app = std::make_unique<QGuiApplication>(argc, argv);
  return RUN_ALL_TESTS();
}
