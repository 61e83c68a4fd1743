// Test entry: listing the tests must not need a display, so the application object is made only
// when tests really run (painting, fonts and widgets need one).
#include <gtest/gtest.h>

#ifdef TSX_TEST_WIDGETS
#include <QApplication>
using TTestApplication = QApplication;
#else
#include <QGuiApplication>
using TTestApplication = QGuiApplication;
#endif
#include <cstring>
#include <memory>

int main(int argc, char** argv)
{
  testing::InitGoogleTest(&argc, argv);
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--gtest_list_tests") == 0) return RUN_ALL_TESTS();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  auto app = std::make_unique<TTestApplication>(argc, argv);
  return RUN_ALL_TESTS();
}
