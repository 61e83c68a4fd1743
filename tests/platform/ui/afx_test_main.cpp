// Test entry of the event-loop services: they are tested on the program's own application object,
// so this program brings its own main in place of the shared one (whose application object would
// be a plain QApplication). As there, listing the tests needs no display.
#include "platform/ui/afx_application.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

int main(int argc, char** argv)
{
  testing::InitGoogleTest(&argc, argv);
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--gtest_list_tests") == 0) return RUN_ALL_TESTS();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  auto app = std::make_unique<tsx::TAfxApplication>(argc, argv);
  return RUN_ALL_TESTS();
}
