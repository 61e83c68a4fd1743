#pragma once
// "Options - Templates": the templates of a fresh scan, with the active circuit added as a new
// one, written over one, or a template deleted; the list is scanned again after each change.
#include "shell/templates/template_list.h"

#include <QDialog>

#include <optional>

class QLabel;
class QListWidget;

namespace tsx {

class TAfxBitBtn;

class TTemplatesForm : public QDialog
{
  Q_OBJECT

public:
  explicit TTemplatesForm(QWidget* parent = nullptr);

  QListWidget* TemplateListBox;
  QLabel* lblDesc;
  QLabel* LblFileName;
  TAfxBitBtn* BtnAdd;
  TAfxBitBtn* BtnUpdate;
  TAfxBitBtn* BtnRemove;
  TAfxBitBtn* BtnClose;
  TAfxBitBtn* BtnHelp;

protected:
  void showEvent(QShowEvent* event) override;

private:
  void FillTemplateList();
  void TemplateListBoxClick(int row);
  void BtnAddClick();
  void BtnUpdateClick();
  void BtnRemoveClick();
  // A copy of the selected row's template (the rescan that follows a change replaces the list);
  // none, after telling the user, when no template row is selected. The purpose is "updated" or
  // "removed".
  std::optional<TTemplateItem> SelectedTemplate(const char* purpose) const;
  // The scan again, the list refilled, the description and file name emptied.
  void Rescan();
};

// Options > Customize > Templates...: after the options password, a scan and the form.
void OptionsTemplatesCommand();

} // namespace tsx
