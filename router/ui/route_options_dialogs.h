#pragma once
// The router's option dialogs: "Options - Auto Route" with its "More..." strategy dialog, and
// "Options - RuvirIruvi". Each edits a copy of its record and hands it back on OK.
#include "router/options/router_options.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QVBoxLayout;

namespace tsx {

class TAfxBitBtn;

// The Route, Style and Vias groups that both dialogs share.
class TRouteLayoutControls
{
public:
  QComboBox* cboLayer = nullptr;
  QComboBox* cboGrid = nullptr;
  QComboBox* cboTrack = nullptr;
  QLabel* lblTrack = nullptr;
  QCheckBox* optDiag = nullptr;
  QCheckBox* optBoard = nullptr;
  QCheckBox* optVia = nullptr;

  void Build(QDialog& dialog, QVBoxLayout& layout);
  void Fill(const TRouteLayoutOptions& o);
  TRouteLayoutOptions Read() const;
  void UpdateEnabled();
  bool Filling = false;
};

class TDlgOptionsARStrategy : public QDialog
{
public:
  explicit TDlgOptionsARStrategy(QWidget* parent = nullptr);
  QCheckBox* optAdaptive;
  QCheckBox* optPriority;
  QComboBox* cboStrategy;
  QLabel* lblStrategy;
  QCheckBox* optTime;
  QLineEdit* CustomTEdit;
  QSpinBox* CustomTSpin;
  QLabel* lblSec;
  QPushButton* CloseBtn;
  TAfxBitBtn* HelpBtn;

  void Fill(const TRoutingOptions& o);
  void ReadInto(TRoutingOptions& o) const;
  void UpdateEnabled();
  // "0" followed by the edit's text, or 1 when it is empty.
  int TimeValue() const;
  void CloseBtnClick();
};

class TDlgOptionsAR : public QDialog
{
public:
  explicit TDlgOptionsAR(const TRoutingOptions& options, QWidget* parent = nullptr);
  TRouteLayoutControls Layout;
  TDlgOptionsARStrategy* Strategy; // created with this dialog, released with it
  QPushButton* OKBtn;
  QPushButton* CancelBtn;
  QPushButton* DefaultBtn;
  TAfxBitBtn* HelpBtn;
  QPushButton* MoreBtn;
  // The record as the controls give it.
  TRoutingOptions Options() const;
  void DefaultBtnClick();
};

class TDlgOptionsST : public QDialog
{
public:
  explicit TDlgOptionsST(const TRuvirIruviOptions& options, QWidget* parent = nullptr);
  TRouteLayoutControls Layout;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;
  QPushButton* DefaultBtn;
  TAfxBitBtn* HelpBtn;
  TRuvirIruviOptions Options() const { return Layout.Read(); }
  void DefaultBtnClick();
};

// Options, Customize, Auto Route / RuvirIruvi: after the password check, the dialog; OK stores the
// record and writes its section when CONFIG.INI can be written.
void OptionsAutoRouteCommand();
void OptionsRuvirIruviCommand();

} // namespace tsx
