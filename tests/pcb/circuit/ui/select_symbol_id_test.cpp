// "Select Symbol ID" as the "..." buttons of the advanced symbol properties open it: the
// libraries' symbol names upper-cased, once each and sorted without links or empty names, the
// current ID selected, OK only with a row, and the chosen ID written into the field.
#include "pcb/circuit/ui/select_symbol_id_dialog.h"

#include "../symbol_fixture.h"
#include "pcb/circuit/ui/symbol_properties_dialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace tsx {
namespace {

// Replaces the process-wide source of symbol IDs with a fixed list for the length of a test, then
// checks what the dialog makes of it. Two tests construct TDlgAfxSymbolID directly and read its
// rows, selection and position without running it. The third opens it through the buttons of the
// advanced properties dialog, where it runs modally and has to be operated from a timer.
class SelectSymbolId : public testing::Test
{
protected:
  void SetUp() override
  {
    RegisterCircuitClassesOnce();
    // Six raw names shrink to three rows: "res:4" and "RES:4" become one after upper-casing, while
    // "::RES:4" is a link and "" is empty, so both are dropped. The call returns the former
    // source, kept for TearDown.
    previous = SetSymbolIdSource(
        [] { return std::vector<std::string>{"res:4", "::RES:4", "", "LED", "RES:4", "cap"}; });
  }
  // Runs even after a failed ASSERT, so the fixed list does not carry over into other tests.
  void TearDown() override { SetSymbolIdSource(previous); }
  static QStringList Rows(const QListWidget& list)
  {
    QStringList rows;
    for (int i = 0; i < list.count(); ++i) rows << list.item(i)->text();
    return rows;
  }
  TSymbolIdSource previous;
};

} // namespace

TEST_F(SelectSymbolId, ListsEachIdOnceWithTheCurrentSelectedAndOkOnlyWithARow)
{
  // The current ID is given in lower case and must still select the row "LED".
  TDlgAfxSymbolID dialog({400, 300}, "led", nullptr);
  EXPECT_EQ(dialog.windowTitle(), "Select Symbol ID");
  EXPECT_EQ(Rows(*dialog.SymbolList), (QStringList{"CAP", "LED", "RES:4"}))
      << "no links, no empty names";
  ASSERT_TRUE(dialog.SymbolList->currentItem());
  EXPECT_EQ(dialog.SymbolList->currentItem()->text(), "LED");
  EXPECT_TRUE(dialog.OKBtn->isEnabled());
  EXPECT_EQ(dialog.Chosen(), "LED");

  TDlgAfxSymbolID unknown({400, 300}, "NOT:THERE", nullptr);
  EXPECT_FALSE(unknown.OKBtn->isEnabled()) << "no row selected";
  EXPECT_EQ(unknown.Chosen(), "");
}

TEST_F(SelectSymbolId, KeepsItselfInsideTheScreen)
{
  // Centring on (0, 0) would put the top left corner at negative coordinates, so the dialog is
  // moved back to the screen's edge. The second point leaves room on each side and keeps the exact
  // centring.
  const TDlgAfxSymbolID corner({0, 0}, "", nullptr);
  EXPECT_EQ(corner.pos(), QPoint(0, 0));
  const TDlgAfxSymbolID centred({400, 300}, "", nullptr);
  EXPECT_EQ(centred.pos(), QPoint(400 - centred.width() / 2, 300 - centred.height() / 2));
}

TEST_F(SelectSymbolId, TheButtonsWriteTheChosenIdIntoTheirFields)
{
  auto symbol = MakeSymbol({0, 0, 100, 100});
  symbol->SymbolId = "res:4";
  TGroupPropertyDlg dialog(*symbol, TSymbolEditFocus::None, false);
  TGroupPropertyAdvDlg& a = *dialog.Advanced;
  a.show();
  struct TCase
  {
    TAfxBitBtn* button;
    QLineEdit* field;
    bool ok;
    QString expected;
  };
  for (const TCase& c : {TCase{a.SymbolIdBtn, a.SymbolIdEdit, true, "CAP"},
                         TCase{a.MakePcbBtn, a.MakePcbEdit, true, "CAP"},
                         TCase{a.SymbolIdBtn, a.SymbolIdEdit, false, "CAP"}}) {
    SCOPED_TRACE(c.field->objectName().toStdString());
    EXPECT_EQ(c.button->toolTip(), "Select Symbol ID");
    // The click on the button does not return until the modal dialog closes. The timer is
    // therefore started beforehand and fires inside the dialog's own event loop, where the lambda
    // picks a row and ends the dialog.
    QTimer timer;
    timer.setSingleShot(true);
    bool opened = false;
    QObject::connect(&timer, &QTimer::timeout, [&] {
      auto* pick = qobject_cast<TDlgAfxSymbolID*>(QApplication::activeModalWidget());
      opened = pick != nullptr;
      if (!pick) return;
      QListWidget& list = *pick->SymbolList;
      // The viewport receives a list's mouse events, and visualItemRect gives viewport
      // coordinates. Row 0 is "CAP", the first in sorted order.
      QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                        list.visualItemRect(list.item(0)).center());
      QTest::mouseClick(c.ok ? pick->OKBtn : pick->CancelBtn, Qt::LeftButton);
    });
    timer.start(0);
    c.field->setText("before");
    QTest::mouseClick(c.button, Qt::LeftButton);
    EXPECT_TRUE(opened);
    EXPECT_EQ(c.field->text(), c.ok ? c.expected : QString("before")) << "Cancel keeps the text";
  }
}

} // namespace tsx
