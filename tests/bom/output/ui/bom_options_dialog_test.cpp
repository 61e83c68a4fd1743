// "Options - Bill of Materials" used as a user does: the lists show the options in force, OK
// applies and writes them to CONFIG.INI (a changed currency rebuilds the bills), Default asks
// and fills in the defaults, and Cancel changes nothing.
#include "bom/output/ui/bom_options_dialog.h"

#include "framework/app/ini_locations.h"
#include "framework/app/program_files.h"
#include "framework/document/test_objects.h"
#include "platform/ini_file.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace tsx {
namespace {

// Works the options dialog with key presses and mouse clicks, then checks the options in memory,
// the configuration file and the number of rebuilds. SetUp moves the program folder to a temporary
// one, so the file is written there, and starts from {1, 3}, which differs from the defaults {0,
// 5} in both values.
class BoMOptionsDialog : public testing::Test
{
protected:
  void SetUp() override
  {
    SetProgramFolder(dir.path().toStdString());
    BoMOptions() = {1, 3};
    SetBoMOptionsActions([this] { ++rebuilds; }, {}, {});
  }
  void TearDown() override
  {
    // The rebuild action holds a pointer to this fixture, so it must be cleared before the fixture
    // is destroyed.
    SetBoMOptionsActions({}, {}, {});
    BoMOptions() = {};
    SetProgramFolder("");
  }
  static void Choose(QComboBox* box, int index)
  {
    box->setFocus();
    // The index must exist in the list: the selection stops at the last entry, and a larger index
    // would keep this loop running for ever.
    while (box->currentIndex() < index)
      QTest::keyClick(box, Qt::Key_Down);
    while (box->currentIndex() > index)
      QTest::keyClick(box, Qt::Key_Up);
  }

  QTemporaryDir dir;
  int rebuilds = 0;
};

TEST_F(BoMOptionsDialog, OkAppliesAndWritesTheOptions)
{
  TDlgOptionsBoM dialog;
  dialog.show();
  EXPECT_EQ(dialog.cboBoMExport->currentIndex(), 1);
  EXPECT_EQ(dialog.cboCurrency->currentIndex(), 3);
  EXPECT_EQ(dialog.cboBoMExport->count(), 4);
  EXPECT_EQ(dialog.cboCurrency->count(), 18);
  EXPECT_EQ(dialog.cboCurrency->itemText(5), QString::fromUtf8("£ English (British)"));
  Choose(dialog.cboBoMExport, 3);
  Choose(dialog.cboCurrency, 6);
  QTest::mouseClick(dialog.BtnOK, Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(BoMOptions(), (TBoMOptions{3, 6}));
  EXPECT_EQ(rebuilds, 1);
  EXPECT_EQ(ReadBoMOptions(TIniFile(ConfigIniPath())), (TBoMOptions{3, 6}));
  // Clearing the options first means that {3, 6} can come only from the file.
  BoMOptions() = {};
  LoadBoMOptions();
  EXPECT_EQ(BoMOptions(), (TBoMOptions{3, 6}));
}

TEST_F(BoMOptionsDialog, DefaultAsksAndCancelChangesNothing)
{
  TDlgOptionsBoM dialog;
  dialog.show();
  {
    TMessageRecorder no(mrNo);
    QTest::mouseClick(dialog.BtnDefault, Qt::LeftButton);
    ASSERT_EQ(no.messages.size(), 1u);
    EXPECT_EQ(dialog.cboCurrency->currentIndex(), 3);
  }
  TMessageRecorder yes(mrYes);
  QTest::mouseClick(dialog.BtnDefault, Qt::LeftButton);
  // Default changes just the two lists. The options in force stay {1, 3}, as the check after
  // Cancel shows.
  EXPECT_EQ(dialog.cboBoMExport->currentIndex(), 0);
  EXPECT_EQ(dialog.cboCurrency->currentIndex(), 5);
  QTest::mouseClick(dialog.BtnCancel, Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(BoMOptions(), (TBoMOptions{1, 3}));
  EXPECT_EQ(rebuilds, 0);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(ConfigIniPath())));
}

} // namespace
} // namespace tsx
