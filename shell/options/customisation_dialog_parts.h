#pragma once
// What the menu and toolbar customisation dialogs are both made of: the captions over their
// lists, the description under the right-hand list, the column of OK, Cancel, Help and Default,
// and their list rows scaled to the screen.
class QBoxLayout;
class QDialog;
class QLabel;
class QVBoxLayout;
class QWidget;

namespace tsx {

class TAfxBitBtn;

QLabel* AddListCaption(QWidget& dialog, QVBoxLayout& column, const char* name, const char* caption);

// "Description:" and the two-line text under it (`lblDesc`), added to the column.
struct TDescriptionParts
{
  QLabel* Caption;
  QLabel* Text;
};
TDescriptionParts AddDescription(QWidget& dialog, QVBoxLayout& column);

// The button column, added to the layout. OK and Cancel close nothing by themselves: the dialog
// applies or puts back the options first.
struct TCustomisationButtons
{
  TAfxBitBtn* OK;
  TAfxBitBtn* Cancel;
  TAfxBitBtn* Help;
  TAfxBitBtn* Default;
};
TCustomisationButtons AddCustomisationButtons(QDialog& dialog, QBoxLayout& layout);

// A row height given at 96 dots per inch, for the screen the dialog is on.
int ScaledRowHeight(const QWidget& dialog, int height);

} // namespace tsx
