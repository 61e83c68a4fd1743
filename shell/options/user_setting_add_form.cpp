/*
 * Builds the form that stores the interface in force as a user setting, and carries out its OK. A
 * caller may fill the fields with SetValues before showing it; from then on the fields hold the
 * values, and OK reads them afresh. OK checks the name, makes the folder and passes title,
 * description and path to SaveUserSetting, accepting only when that succeeds. Since saving takes
 * the interface as it is at that moment, changes accepted in the menus or toolbars dialog opened
 * from here must come before OK.
 */
#include "shell/options/user_setting_add_form.h"

#include "drawing/shapes/ui/style_dialog_runs.h"
#include "framework/app/message_box.h"
#include "framework/app/path_utils.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/controls/dialog_look.h"
#include "framework/controls/help_context.h"
#include "platform/text_codec.h"
#include "shell/options/general_options.h"
#include "shell/options/interface_options.h"
#include "shell/options/user_setting_file.h"
#include "shell/options/user_setting_list.h"
#include "shell/options/user_settings_dialog.h"

#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tsx {

TFormOptionAdd::TFormOptionAdd(TOptionAddMode mode, QWidget* parent) : QDialog(parent), mode_(mode)
{
  // The mode chooses texts only, here and in the closing message. Both modes write to the file the
  // name field gives, so a name changed while updating leads to another file, and this form leaves
  // the former one alone.
  const bool adding = mode == oaAdding;
  setObjectName("FormOptionAdd");
  setWindowTitle(adding ? "Add User Setting" : "Update User Setting");
  SetHelpContext(this, ManageUserSettingsHelp);
  // Centred over the settings dialog, its parent, rather than over the main window.
  ManageDialogShowing(*this, false);
  auto* layout = new QHBoxLayout(this);

  auto* left = new QVBoxLayout;
  Label1 = new QLabel(adding ? "The current interface options will be added to the list of "
                               "custom user settings."
                             : "The current interface options will be updated in the list of "
                               "custom user settings.",
                      this);
  Label1->setObjectName("Label1");
  Label1->setWordWrap(true);
  Label1->setMinimumWidth(320);
  left->addWidget(Label1);

  auto* fields = new QGridLayout;
  // Puts only the label into the grid and returns the edit for the caller to place, because the
  // name's edit shares its cell with MaxLabel. The buddy link makes the label's Alt key move the
  // focus to the edit.
  const auto addField = [this, fields](int row, const char* labelName, const char* caption,
                                       const char* editName, int length) {
    auto* label = new QLabel(caption, this);
    label->setObjectName(labelName);
    auto* edit = new QLineEdit(this);
    edit->setObjectName(editName);
    // The limit holds for setText as well as for typing, so longer values given to SetValues are
    // cut.
    edit->setMaxLength(length);
    label->setBuddy(edit);
    fields->addWidget(label, row, 0);
    return std::pair{label, edit};
  };
  std::tie(NameLabel, Directory) =
      addField(0, "NameLabel", "&Name:", "Directory", UserSettingNameLength);
  auto* name = new QHBoxLayout;
  name->addWidget(Directory);
  // The 8 is written out here and has to change together with UserSettingNameLength.
  MaxLabel = new QLabel("(max 8 chars)", this);
  MaxLabel->setObjectName("MaxLabel");
  name->addWidget(MaxLabel);
  name->addStretch();
  fields->addLayout(name, 0, 1);
  std::tie(TitleLabel, Title) =
      addField(1, "TitleLabel", "&Title:", "Title", UserSettingTitleLength);
  fields->addWidget(Title, 1, 1);
  std::tie(DescLabel, Desc) =
      addField(2, "DescLabel", "&Description:", "Desc", UserSettingDescriptionLength);
  fields->addWidget(Desc, 2, 1);
  left->addLayout(fields);

  GroupSettings = new QGroupBox("Settings", this);
  GroupSettings->setObjectName("GroupSettings");
  auto* group = new QVBoxLayout(GroupSettings);
  SettingsLabel = new QLabel("The stored user interface setting will be based on the current "
                             "menu and toolbar options.",
                             GroupSettings);
  SettingsLabel->setObjectName("SettingsLabel");
  SettingsLabel->setWordWrap(true);
  group->addWidget(SettingsLabel);
  auto* buttons = new QHBoxLayout;
  BtnMenu = MakeStyleButton(GroupSettings, "BtnMenu", bkCustom, "&Menus...", {});
  // Alt+O opens the toolbars, as Alt+T already leads to the title.
  BtnToolbar = MakeStyleButton(GroupSettings, "BtnToolbar", bkCustom, "T&oolbars...", {});
  buttons->addWidget(BtnMenu);
  buttons->addWidget(BtnToolbar);
  buttons->addStretch();
  group->addLayout(buttons);
  left->addWidget(GroupSettings);
  left->addStretch();
  layout->addLayout(left, 1);

  auto* right = new QVBoxLayout;
  BtnOK = MakeStyleButton(this, "BtnOK", bkOK, "OK", {});
  BtnOK->SetModalResult(mrNone); // closes only once the setting is written
  BtnOK->SetDefault(true);
  BtnCancel = MakeStyleButton(this, "BtnCancel", bkCancel, "Cancel", {});
  BtnHelp = MakeStyleButton(this, "BtnHelp", bkHelp, "&Help", {});
  for (TAfxBitBtn* b : {BtnOK, BtnCancel, BtnHelp})
    right->addWidget(b);
  right->addStretch();
  layout->addLayout(right);

  connect(BtnOK, &QPushButton::clicked, this, [this] { BtnOKClick(); });
  // The password was asked before the settings dialog opened: not again here.
  connect(BtnMenu, &QPushButton::clicked, this, [] { ShowMenuOptionsDialog(); });
  connect(BtnToolbar, &QPushButton::clicked, this, [] { ShowToolbarOptionsDialog(); });
}

void TFormOptionAdd::SetValues(const QString& name, const std::string& title,
                               const std::string& description)
{
  // The name arrives as Unicode, while the title and description are converted from the document's
  // character set; BtnOKClick converts them back before saving.
  Directory->setText(name);
  Title->setText(StringToQString(title));
  Desc->setText(StringToQString(description));
}

std::string TFormOptionAdd::SettingPath() const
{
  // The name "work" gives "work.zqo" in the Options folder. If a file differing only in case is
  // there, its path is returned, so typing "Work" writes to that same file. The path is UTF-8,
  // unlike the title and description.
  return OptionsFilePath(Directory->text().toStdString() + UserSettingExtension);
}

void TFormOptionAdd::showEvent(QShowEvent* event)
{
  // Half the form's size is taken from the middle of the parent's frame. A 600 by 400 frame at
  // (100, 100) has its centre at (399, 299); a 400 by 300 form has (199, 149), so it moves to
  // (200, 150). Without a parent the position is left alone.
  if (QWidget* over = parentWidget()) {
    const QRect frame = over->frameGeometry();
    move(frame.center() - rect().center());
  }
  Directory->setFocus();
  QDialog::showEvent(event);
}

void TFormOptionAdd::BtnOKClick()
{
  const std::string name = QStringToString(Directory->text());
  // Both refusals put the focus back on the name and end the click, leaving the form open with its
  // texts intact.
  const auto refuse = [this](const char* text) {
    ShowMessageBox(text, mkError, mbCancel);
    Directory->setFocus();
  };
  if (name.empty()) return refuse("You must supply a name for this setting");
  // The name is checked as typed, before SettingPath adds the extension.
  if (!IsValidFileName(name)) return refuse("Invalid options name");
  // The folder may not be there yet: the first setting makes it.
  QDir().mkpath(QString::fromStdString(OptionsFolder()));
  // The folder has to exist by now, because the temporary file is created beside the target.
  // SaveUserSetting also scans the folder again, so places in UserSettingList() noted before this
  // call may no longer fit.
  if (!SaveUserSetting(QStringToString(Title->text()), QStringToString(Desc->text()),
                       SettingPath()))
    return; // told; the form stays for another try or Cancel
  ShowInformationMessage(mode_ == oaAdding ? "Setting successfully added"
                                           : "Setting successfully updated");
  accept();
}

} // namespace tsx
