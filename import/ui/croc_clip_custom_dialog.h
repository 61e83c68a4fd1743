#pragma once
// "Crocodile Clips Import - Custom": for one import only, which components are imported with
// which PCB symbol (Components page) and the conversion settings (Settings page, on the working
// options). It opens beside the conversion dialog and closes only while some component is to be
// imported; the conversion dialog takes the settings back whatever way it closed.
#include <QDialog>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class QRadioButton;
class QStackedWidget;

namespace tsx {

class TAfxBitBtn;
class TComponentCheckList;
class TConversionSettingsPage;
class TCrocClipBaseComponentObj;

// The pages, and the one shown last while the program runs.
constexpr int16_t CustomCCComponentsPage = 0;
constexpr int16_t CustomCCSettingsPage = 1;
extern int16_t CustomCCPage;
// Where the symbol column starts, at 96 dots per inch.
constexpr int CustomCCSymbolLeft = 15 + 180;

class TCustomCCDlg : public QDialog
{
  Q_OBJECT

public:
  // The form opens near `anchor` (the conversion dialog) when it is given.
  explicit TCustomCCDlg(QWidget* anchor = nullptr, QWidget* parent = nullptr);

  QStackedWidget* Notebook;
  TComponentCheckList* ComponentList;
  TAfxBitBtn* BtnEditComponent;
  TConversionSettingsPage* Settings;
  QRadioButton* optComponents;
  QRadioButton* optSettings;
  TAfxBitBtn* OKBtn;

  // The importable components that need a PCB symbol, by display name, into the list.
  void FillComponentList();
  // The component of a row; nil outside the list.
  TCrocClipBaseComponentObj* RowComponent(int row) const;

  void done(int result) override;

protected:
  void showEvent(QShowEvent* event) override;

private:
  void ShowPage(int16_t page);
  void RedrawRow(int row);
  void ToggleRow(int row);
  void EditRow(int row);
  void OKBtnClick();
  QWidget* anchor_;
  // The components of the rows with their display names.
  std::vector<std::pair<TCrocClipBaseComponentObj*, std::string>> rows_;
};

} // namespace tsx
