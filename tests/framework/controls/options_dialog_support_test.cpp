// The customisation dialogs' lists as a user meets them: rows filled from the records, button and
// command rows drawn with their check boxes, clicks on the boxes changing the records, the
// refusal of a toolbar without buttons, and the descriptions handed to the application.
#include "customisation_fixture.h"

#include "framework/controls/afx_option_list_box.h"
#include "framework/controls/system_colours.h"
#include "framework/controls/toolbar_combo_picture.h"

#include <QTest>

namespace tsx {
namespace {

class OptionsDialogSupportTest : public CustomisationTest
{
protected:
  // The base class goes first because it sets up what the lists show. The casts give both list
  // types one common type for the loop, and the size leaves room to see and click the rows.
  void SetUp() override
  {
    CustomisationTest::SetUp();
    for (auto* list : {static_cast<QWidget*>(&toolbars), static_cast<QWidget*>(&buttons),
                       static_cast<QWidget*>(&menus), static_cast<QWidget*>(&commands)})
      list->resize(240, 300);
  }

  // The hook must report the dialog open before the list is filled, or no rows are added, and the
  // handlers must be installed first so that the filling knows its lists. What was told during the
  // opening is dropped, so a test sees the results of its own clicks.
  void OpenToolbarDialog()
  {
    hook.toolbarDialogOpen = true;
    InstallToolbarOptionsHandlers(&toolbars, &buttons);
    TAfxOptionsToolbarDetails::FillDialogList();
    SelectToolbarDetails(0);
    toolbars.show();
    buttons.show();
    hook.told.clear();
  }
  void OpenMenuDialog()
  {
    hook.menuDialogOpen = true;
    InstallMenuOptionsHandlers(&menus, &commands);
    // File, the first row, cannot be hidden, so its check mark is locked. Row 1, Edit, is the one
    // whose commands are listed.
    menus.SetLockFirstItem(true);
    TAfxOptionsMenuDetails::FillDialogList();
    SelectMenuDetails(1);
    menus.show();
    commands.show();
    hook.told.clear();
  }

  // x chooses the part of the row that is hit: a box covers 13 pixels from x 2, or from x 20 in a
  // submenu's command, and the text lies to the right of it.
  static void ClickRow(QListWidget& list, int row, int x)
  {
    const QRect r = list.visualItemRect(list.item(row));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(x, r.center().y()));
  }
  static std::vector<std::string> Rows(const QListWidget& list)
  {
    std::vector<std::string> rows;
    for (int i = 0; i < list.count(); ++i)
      rows.push_back(list.item(i)->text().toStdString());
    return rows;
  }
  // Dark pixels on the two diagonals inside the 13 x 13 box at the point of the row.
  static int CrossInk(QListWidget& list, int row, int boxX)
  {
    // The list is drawn afresh into an image, so the result follows the records as they are now.
    const QImage image = list.viewport()->grab().toImage();
    const QRect r = list.visualItemRect(list.item(row));
    const QPoint box(r.left() + boxX, r.top() + (r.height() - 13) / 2);
    int ink = 0;
    // The cross runs one pixel inside the box, from (1, 1) to (10, 10) and (10, 1) to (1, 10).
    for (int d = 2; d <= 9; ++d) {
      // Eight steps on two diagonals that share no pixel make 16 the most that can be counted. A
      // full cross is therefore tested as more than 12, which leaves some room for how it is
      // drawn.
      ink += image.pixelColor(box + QPoint(d, d)).lightness() < 100;
      ink += image.pixelColor(box + QPoint(11 - d, d)).lightness() < 100;
    }
    return ink;
  }

  TAfxOptionListBox toolbars, menus;
  TAfxListBox buttons, commands;
};

TEST_F(OptionsDialogSupportTest, TheListsShowTheRecords)
{
  TAfxOptionsToolbarDetails::FillDialogList();
  EXPECT_EQ(toolbars.count(), 0) << "no dialog is open";
  // Set before the dialog opens, because the check marks are taken from the records when the list
  // is filled.
  layersDetails->ToolbarAvailable = false;
  OpenToolbarDialog();
  EXPECT_EQ(Rows(toolbars), (std::vector<std::string>{"Standard", "Layers"}));
  EXPECT_TRUE(toolbars.Checked(0));
  EXPECT_FALSE(toolbars.Checked(1));
  EXPECT_EQ(Rows(buttons),
            (std::vector<std::string>{"New", "Open", "", "Cut", "Copy", "", "Zoom"}));
  EXPECT_EQ(CurrentToolbarDetails, standardDetails);
  // A click on the name chooses the toolbar and lists its buttons. The application is told about
  // it once.
  ClickRow(toolbars, 1, 40);
  EXPECT_EQ(Rows(buttons), (std::vector<std::string>{"Top", "Bottom"}));
  EXPECT_EQ(hook.told, std::vector<std::string>{"toolbar"});

  OpenMenuDialog();
  EXPECT_EQ(Rows(menus), (std::vector<std::string>{"File", "Edit", "Object (popup)"}));
  // Access key marks are dropped, a submenu is labelled as one and its commands start with >. A
  // separator shows as a dash here, while the button list gives it an empty text.
  EXPECT_EQ(Rows(commands),
            (std::vector<std::string>{"Undo", "-", "Cut", "Copy", "-", "Arrange (submenu)",
                                      ">Group", ">-", ">Ungroup"}));
  QTest::keyClick(&menus, Qt::Key_Down);
  EXPECT_EQ(CurrentMenuDetails, popupDetails) << "the keyboard chooses a menu as a click does";
  EXPECT_EQ(Rows(commands), (std::vector<std::string>{"Cut", "Copy", "-", "Delete"}));
}

TEST_F(OptionsDialogSupportTest, ButtonRowsShowTheirBoxGlyphAndName)
{
  OpenToolbarDialog();
  standardDetails->Available[1] = false;
  // The record was changed directly and not by a click, so the list has to be asked to draw itself
  // again.
  buttons.viewport()->update();
  EXPECT_GT(CrossInk(buttons, 0, 2), 12) << "New is available";
  EXPECT_EQ(CrossInk(buttons, 1, 2), 0) << "Open is not";

  const QImage image = buttons.viewport()->grab().toImage();
  const QRect newRow = buttons.visualItemRect(buttons.item(0));
  ASSERT_EQ(newRow.height(), ToolbarButtonRowHeight);
  // New's glyph (cell 3) inside its face at x + 20, one pixel inside the face's edge.
  const QPoint face(newRow.left() + 20, newRow.top() + (newRow.height() - 22) / 2);
  // The two points lie near opposite corners of the glyph, so a shifted or cut one would fail; the
  // face's own corner must have another colour.
  EXPECT_EQ(image.pixel(face + QPoint(2, 2)), TCustomisationHook::CellColour(3).rgb());
  EXPECT_EQ(image.pixel(face + QPoint(20, 18)), TCustomisationHook::CellColour(3).rgb());
  EXPECT_NE(image.pixel(face), TCustomisationHook::CellColour(3).rgb());

  // A separator row: a line at half height from 2 pixels inside each edge, and no box.
  const QRect sep = buttons.visualItemRect(buttons.item(2));
  const int y = sep.top() + sep.height() / 2;
  EXPECT_LT(image.pixelColor(sep.left() + 2, y).lightness(), 100);
  EXPECT_LT(image.pixelColor(sep.right() - 2, y).lightness(), 100);
  EXPECT_EQ(image.pixel(sep.left() + 1, y), SysColour(scWindow).rgb());
  // The line runs at half the row's height, which is row 6 or 7 of the box area, and crosses each
  // diagonal once.
  EXPECT_EQ(CrossInk(buttons, 2, 2), 2) << "only the line crosses where a cross would be";
}

TEST_F(OptionsDialogSupportTest, AComboRowShowsTheComboPictureWhereAButtonRowShowsItsFace)
{
  // A picture of the test's own: a colour no glyph cell or face has, its corners marked.
  QImage combo(ToolbarComboPictureSize, QImage::Format_ARGB32);
  combo.fill(QColor(10, 200, 90));
  // The marked corners make a shifted or mirrored picture differ from the original. At 24 x 22 the
  // last pixel is (23, 21).
  combo.setPixel(0, 0, qRgb(200, 0, 0));
  combo.setPixel(23, 21, qRgb(0, 0, 200));
  // The picture is shared by all lists, so the one in use is kept and put back at the end.
  const QImage previous = SetToolbarComboPicture(combo);
  OpenToolbarDialog();
  // Two images are equal only if their formats match too, so the grabbed one is converted to the
  // format of the picture.
  const QImage image = buttons.viewport()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
  const QRect zoomRow = buttons.visualItemRect(buttons.item(6));
  ASSERT_EQ(buttons.item(6)->text(), "Zoom");
  const QPoint at(zoomRow.left() + 20, zoomRow.top() + (zoomRow.height() - 22) / 2);
  EXPECT_EQ(image.copy(QRect(at, ToolbarComboPictureSize)), combo)
      << "the whole picture at x + 20, centred in the row";
  // x 24 is the first column to the right of the picture.
  EXPECT_EQ(image.pixel(at + QPoint(24, 10)), SysColour(scWindow).rgb()) << "and nothing more";
  EXPECT_GT(CrossInk(buttons, 6, 2), 12) << "the box beside it as on every row";
  const QRect newRow = buttons.visualItemRect(buttons.item(0));
  const QPoint face(newRow.left() + 20, newRow.top() + (newRow.height() - 22) / 2);
  EXPECT_EQ(image.pixel(face + QPoint(2, 2)), TCustomisationHook::CellColour(3).rgb())
      << "a button row still shows its glyph";

  SetToolbarComboPicture(QImage());
  buttons.viewport()->repaint();
  const QImage without = buttons.viewport()->grab().toImage();
  EXPECT_EQ(without.pixel(at + QPoint(10, 10)), SysColour(scWindow).rgb())
      << "without a picture the row shows none";
  SetToolbarComboPicture(previous);
}

TEST_F(OptionsDialogSupportTest, CommandRowsPutTheBoxBesideTheirText)
{
  OpenMenuDialog();
  // Group is switched off and Ungroup left on, so rows 6 and 8 show an empty and a crossed box at
  // the same indent.
  editDetails->Available[6] = false; // >Group
  commands.viewport()->update();
  EXPECT_GT(CrossInk(commands, 0, 2), 12);
  EXPECT_GT(CrossInk(commands, 8, 20), 12) << "a submenu's command is indented";
  EXPECT_EQ(CrossInk(commands, 6, 20), 0);
  EXPECT_EQ(CrossInk(commands, 6, 2), 0) << "no box at the left edge of an indented row";
  const QImage image = commands.viewport()->grab().toImage();
  const QRect sub = commands.visualItemRect(commands.item(7)); // ">-"
  const int y = sub.top() + sub.height() / 2;
  // The line of a submenu's separator starts at the indent too: 19 is still background and 20 is
  // the first dark pixel.
  EXPECT_EQ(image.pixel(sub.left() + 19, y), SysColour(scWindow).rgb());
  EXPECT_LT(image.pixelColor(sub.left() + 20, y).lightness(), 100);
}

TEST_F(OptionsDialogSupportTest, ClickingABoxTogglesItsButton)
{
  OpenToolbarDialog();
  // Cleared so that the click itself has to set it.
  ToolbarsCustomised = false;
  ClickRow(buttons, 3, 8); // Cut's box
  EXPECT_FALSE(standardDetails->Available[3]);
  EXPECT_TRUE(ToolbarsCustomised) << "working in the dialog customises";
  EXPECT_EQ(hook.told, std::vector<std::string>{"button: Cuts the selection"});
  ClickRow(buttons, 3, 60); // its name: selects and describes, toggles nothing
  EXPECT_FALSE(standardDetails->Available[3]);
  // A separator has no box, so a click where one would be must leave its record as it is.
  ClickRow(buttons, 2, 8); // a separator
  EXPECT_TRUE(standardDetails->Available[2]);
  EXPECT_EQ(hook.told.back(), "button: ") << "a separator has no description";
  ClickRow(buttons, 3, 8);
  EXPECT_TRUE(standardDetails->Available[3]);

  // Unchecking the last available button takes the toolbar's own check mark with it.
  ClickRow(toolbars, 1, 40);
  // Layers has two buttons. Switching off the first leaves one, so the toolbar keeps its check
  // mark; the second takes it away without any message.
  ClickRow(buttons, 0, 8);
  EXPECT_TRUE(toolbars.Checked(1));
  ClickRow(buttons, 1, 8);
  EXPECT_FALSE(layersDetails->Available[1]);
  EXPECT_FALSE(toolbars.Checked(1));
  EXPECT_TRUE(messages.empty());
}

TEST_F(OptionsDialogSupportTest, AToolbarWithoutButtonsCannotBeMadeAvailable)
{
  OpenToolbarDialog();
  // The record is emptied directly and the check mark cleared to match, so the click below is an
  // attempt to switch the toolbar on.
  layersDetails->Available[0] = layersDetails->Available[1] = false;
  toolbars.SetChecked(1, false);
  ClickRow(toolbars, 1, 8);
  EXPECT_EQ(messages, std::vector<std::string>{EmptyToolbarRefusal});
  EXPECT_FALSE(toolbars.Checked(1)) << "the box stays clear";
  EXPECT_EQ(CurrentToolbarDetails, layersDetails) << "the toolbar's buttons are shown all the same";

  ClickRow(buttons, 0, 8);
  // Giving the toolbar a button again does not bring its check mark back by itself; if it did,
  // this click would clear it.
  ClickRow(toolbars, 1, 8);
  EXPECT_TRUE(toolbars.Checked(1)) << "with a button it can";
  ClickRow(toolbars, 0, 8);
  EXPECT_FALSE(toolbars.Checked(0)) << "unchecking is always allowed";
  EXPECT_EQ(messages.size(), 1u);
}

TEST_F(OptionsDialogSupportTest, ClickingACommandsBoxTogglesIt)
{
  OpenMenuDialog();
  MenusCustomised = false;
  ClickRow(commands, 2, 8); // Cut
  EXPECT_FALSE(editDetails->Available[2]);
  EXPECT_TRUE(MenusCustomised) << "working in the dialog customises";
  EXPECT_EQ(hook.told, std::vector<std::string>{"command: Cuts the selection"});
  // x 8 would hit the box of an ordinary row, but this row's box starts at 20, so nothing changes;
  // x 25 does hit it.
  ClickRow(commands, 6, 8); // >Group, left of its box
  EXPECT_TRUE(editDetails->Available[6]);
  ClickRow(commands, 6, 25);
  EXPECT_FALSE(editDetails->Available[6]);
  // Both kinds of separator are clicked where a box would be, one at the indent and one at the
  // left edge.
  ClickRow(commands, 7, 25); // >-
  ClickRow(commands, 1, 8);  // -
  EXPECT_TRUE(editDetails->Available[7] && editDetails->Available[1]);
  EXPECT_EQ(CurrentMenuDetails, editDetails);
  // The keyboard describes a command without toggling it.
  commands.setFocus();
  // The last click selected row 1, so one step up lands on Undo, which has to stay available.
  QTest::keyClick(&commands, Qt::Key_Up);
  EXPECT_EQ(commands.currentRow(), 0);
  EXPECT_TRUE(editDetails->Available[0]);
  EXPECT_EQ(hook.told.back(), "command: ");
}

} // namespace
} // namespace tsx
