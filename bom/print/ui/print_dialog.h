#pragma once
// "Print": the choice of print style (the current view, the bill of materials or one of the
// artwork styles), with the print options dialog behind "&Options...". OK fills the print
// settings, or sends the print to the bill of materials, and closes the dialog only when a
// printer is installed.
#include "bom/print/print_setup.h"

#include <QDialog>
#include <QImage>

#include <functional>

class QGroupBox;
class QLabel;
class QListWidget;

namespace tsx {

class TAfxBitBtn;
class TPCBPrintOptionsDlg;

// What the dialog asks of the program above it when it shows.
struct TPrintDialogSources
{
  // The active view's facts; without one the defaults.
  std::function<TPrintViewFacts()> ActiveView;
  // The active view's display style (0 to 11), or -1 for none.
  std::function<int()> DisplayStyle;
  // Whether the main window offers the printer set-up command.
  std::function<bool()> PrintSetupVisible;
};

// The style list's items are at least this high.
constexpr int MinPrintStyleItemHeight = 15;
// The heading glyphs' size.
constexpr int PrintStyleGlyphSize = 15;

class TDlgPrint : public QDialog
{
  Q_OBJECT

public:
  explicit TDlgPrint(TPrintDialogSources sources, QWidget* parent = nullptr);

  QLabel* InfoLabel;
  QLabel* StyleListLabel;
  QListWidget* StyleList;
  QGroupBox* DescriptionGroup;
  QLabel* DescriptionLabel;
  // The picture the heading glyphs are made from; never shown.
  QLabel* FolderImage;
  TAfxBitBtn* OKBtn;
  TAfxBitBtn* CancelBtn;
  TAfxBitBtn* HelpBtn;
  TAfxBitBtn* SetupBtn;
  TAfxBitBtn* OptionsBtn;

  // Nil until the dialog first shows.
  TPCBPrintOptionsDlg* OptionsDialog() const { return options_; }
  int Style() const;
  // The heading glyph on the selection colour or on the window colour; null while hidden.
  const QImage& StyleGlyph(bool selected) const { return selected ? glyphSelected_ : glyphWindow_; }

  // OK.
  void ApplyPrintDialog();

protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

private:
  void FormShow();
  void StyleClick(int style);
  void BuildStyleGlyphs();
  void SetupBtnClick();
  void OptionsBtnClick();

  TPrintDialogSources sources_;
  TPCBPrintOptionsDlg* options_ = nullptr;
  TPrintViewFacts view_;
  QImage glyphSelected_;
  QImage glyphWindow_;
};

} // namespace tsx
