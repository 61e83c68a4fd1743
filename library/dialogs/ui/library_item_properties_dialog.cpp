/*
 * Edits an item's name, description and group in one small dialog. The constructor spreads the
 * given values over two edits and Group_, and Values gathers them again, so the caller's own copy
 * is never written. The group has no edit of its own: BtnIconClick changes it through the group
 * dialog and ShowGroup redraws its picture and title. RunLibraryItemPropertiesDialog ties creation
 * and reading together through RunLibraryDialog.
 */
#include "library/dialogs/ui/library_item_properties_dialog.h"

#include "drawing/shapes/ui/style_dialog_runs.h"
#include "framework/app/wait_cursor.h"
#include "framework/controls/dialog_look.h"
#include "framework/controls/help_context.h"
#include "library/dialogs/ui/library_categories.h"
#include "library/dialogs/ui/library_dialog_controls.h"
#include "library/dialogs/ui/library_item_group_dialog.h"
#include "library/manager/afx_library.h"
#include "platform/text_codec.h"

#include <QLabel>
#include <QLineEdit>

namespace tsx {

namespace {
constexpr int ItemPropertiesHelpContext = 1614;
constexpr TPoint GroupDialogOffset{172, 64};
} // namespace

TAfxLibraryItemProperties::TAfxLibraryItemProperties(const TItemPropertiesEdit& values,
                                                     QWidget* parent)
    : QDialog(parent), Group_(values.group)
{
  ManageDialogShowing(*this, true);
  setObjectName("AfxLibraryItemProperties");
  setWindowTitle("Library Item Properties");
  setFixedSize(380, 160);
  SetHelpContext(this, ItemPropertiesHelpContext);
  QLabel* info = MakeDialogLabel(
      this, "LblInfo",
      "Choose the title and/or description of the item to appear in the library and parts bin.",
      {8, 8, 270, 30});
  info->setWordWrap(true);
  TitleEdit = MakeCaptionedEdit(this, "TitleEdit", "&Title:", int(MaxItemName), {8, 50, 74, 16},
                                {84, 46, 196, 21});
  DescEdit = MakeCaptionedEdit(this, "DescEdit", "&Description:", int(MaxItemDescription),
                               {8, 78, 74, 16}, {84, 74, 196, 21});
  // Both labels start empty; ShowGroup gives them their content.
  imgIcon = MakeDialogLabel(this, "imgIcon", {}, {84, 108, 32, 32});
  lblIcon = MakeDialogLabel(this, "lblIcon", {}, {124, 116, 156, 16});
  BtnIcon = MakeStyleButton(this, "BtnIcon", bkCustom, "&Group...", {292, 112, 80, 25});
  OKBtn = MakeStyleButton(this, "OKBtn", bkOK, "OK", {292, 8, 80, 25});
  CancelBtn = MakeStyleButton(this, "CancelBtn", bkCancel, "Cancel", {292, 38, 80, 25});
  HelpBtn = MakeStyleButton(this, "HelpBtn", bkHelp, "&Help", {292, 68, 80, 25});
  TitleEdit->setText(StringToQString(values.name));
  DescEdit->setText(StringToQString(values.description));
  // Has to come after imgIcon and lblIcon are made, because ShowGroup dereferences both.
  ShowGroup();
  connect(BtnIcon, &TAfxBitBtn::OnClick, this, [this] { BtnIconClick(); });
}

TItemPropertiesEdit TAfxLibraryItemProperties::Values() const
{
  // The texts are returned as typed, without a check, so an emptied title comes back as an empty
  // name.
  return {QStringToString(TitleEdit->text()), QStringToString(DescEdit->text()), Group_};
}

void TAfxLibraryItemProperties::ShowGroup()
{
  ShowCategoryImage(*imgIcon, *lblIcon, Group_, SymbolGroupTitle(Group_));
}

void TAfxLibraryItemProperties::BtnIconClick()
{
  // The condition tests the optional and not the number in it, so a chosen group of 0 is stored
  // too. Without a choice, Group_ and the picture stay as they were.
  if (const auto chosen =
          RunLibraryGroupDialog(this, "Choose a category to represent this item in the parts bin.",
                                Group_, GroupDialogOffset)) {
    Group_ = *chosen;
    ShowGroup();
  }
}

std::optional<TItemPropertiesEdit> RunLibraryItemPropertiesDialog(const TItemPropertiesEdit& values)
{
  // The second function reads the edits through Values, so it needs the form still alive.
  return RunLibraryDialog([&] { return new TAfxLibraryItemProperties(values); },
                          [](const TAfxLibraryItemProperties& form) { return form.Values(); });
}

} // namespace tsx
