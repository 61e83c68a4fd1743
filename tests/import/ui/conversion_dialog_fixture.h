#pragma once
// The conversion dialogs' tests: a program folder of their own (for CONFIG.INI), message boxes
// recorded and answered, and every set of conversion options back at its defaults around each
// test.
#include "framework/app/message_box.h"
#include "framework/app/program_files.h"
#include "import/options/conversion_options.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

#include <string>
#include <vector>

namespace tsx {

class ConversionDialogFixture : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(dir.isValid());
    SetProgramFolder(dir.path().toStdString());
    ResetOptions();
    previous_ = SetMessageBoxHandler(
        [this](const std::string& text, TMessageKind, TMessageButtons, int32_t, int, int) {
          messages.push_back(text);
          return answer;
        });
  }
  void TearDown() override
  {
    SetMessageBoxHandler(previous_);
    ResetOptions();
    SetProgramFolder("");
  }

  static void ResetOptions()
  {
    CircuitDiagramOptions() = {};
    MakePcbWorkingOptions() = {};
    CrocodileClipsOptions() = {};
    CrocodileClipsWorkingOptions() = {};
  }

  std::string ConfigPath() const { return dir.filePath("CONFIG.INI").toStdString(); }
  void WriteConfig(const std::string& text) const
  {
    QFile f(QString::fromStdString(ConfigPath()));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.data(), qint64(text.size()));
  }
  std::string ConfigText() const
  {
    QFile f(QString::fromStdString(ConfigPath()));
    if (!f.open(QIODevice::ReadOnly)) return "(missing)";
    return f.readAll().toStdString();
  }

  QTemporaryDir dir;
  std::vector<std::string> messages;
  int16_t answer = mrYes;

private:
  TMessageBoxHandler previous_;
};

// A click where the user aims: on the box of a check box or radio button (the middle of a wide
// one is outside the part that takes clicks), in the middle of a push button.
inline void Click(QAbstractButton* b)
{
  if (qobject_cast<QPushButton*>(b))
    QTest::mouseClick(b, Qt::LeftButton);
  else
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

// Runs `step` on the modal window once the next modal loop has started.
inline void WhenModal(std::function<void(QWidget*)> step)
{
  QTimer::singleShot(0, qApp, [step] {
    QWidget* modal = QApplication::activeModalWidget();
    ASSERT_TRUE(modal) << "a modal dialog is open";
    step(modal);
  });
}

// The message for a track width text that is not a number.
inline const std::string InvalidTrackWidth = "Invalid track width. Please enter a valid number.";

} // namespace tsx
