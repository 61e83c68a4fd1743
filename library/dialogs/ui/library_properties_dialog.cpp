/*
 * Edits a library's title, author, description and category, and shows its file name for
 * reference. The constructor loads the controls and keeps the category and file name in members;
 * Values joins the texts of the edits with those members. BtnIconClick changes the category
 * through the group dialog, and ShowCategory brings the picture and caption into line. When a
 * library window is given, showEvent places the dialog over it.
 */
#include "library/dialogs/ui/library_properties_dialog.h"

#include "drawing/shapes/ui/style_dialog_runs.h"
#include "framework/app/form_placement.h"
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
constexpr int LibraryPropertiesHelpContext = 1612;
// Where the group dialog goes, from this dialog's top-left at 96 dots per inch.
constexpr TPoint GroupDialogOffset{190, 80};
} // namespace

TAfxLibraryProperties::TAfxLibraryProperties(const TLibraryPropertiesEdit& values,
                                             QWidget* libraryWindow, QWidget* parent)
    : QDialog(parent), LibraryWindow(libraryWindow), Category_(values.category),
      FileName(values.fileName)
{
  ManageDialogShowing(*this, false);
  setObjectName("AfxLibraryProperties");
  setWindowTitle("Library Properties");
  setFixedSize(380, 216);
  SetHelpContext(this, LibraryPropertiesHelpContext);
  QLabel* info = MakeDialogLabel(
      this, "LblInfo",
      "Choose the title and/or description of the library to appear in the parts bin and menu.",
      {8, 8, 270, 30});
  info->setWordWrap(true);
  MakeDialogLabel(this, nullptr, "Library:", {8, 46, 74, 16});
  // A label, so the name cannot be edited; the FileName member carries it through to Values.
  LblFileName =
      MakeDialogLabel(this, "LblFileName", StringToQString(values.fileName), {84, 46, 196, 16});
  TitleEdit = MakeCaptionedEdit(this, "TitleEdit", "&Title:", int(MaxLibraryTitle), {8, 72, 74, 16},
                                {84, 68, 196, 21});
  AuthorEdit = MakeCaptionedEdit(this, "AuthorEdit", "&Author:", int(MaxLibraryAuthor),
                                 {8, 100, 74, 16}, {84, 96, 196, 21});
  // This edit is wider than the two above: 84 + 288 = 372, which is also the right edge of the
  // buttons, 292 + 80.
  DescEdit = MakeCaptionedEdit(this, "DescEdit", "&Description:", LibraryDescriptionEditLength,
                               {8, 128, 74, 16}, {84, 124, 288, 21});
  imgIcon = MakeDialogLabel(this, "imgIcon", {}, {84, 156, 32, 32});
  lblIcon = MakeDialogLabel(this, "lblIcon", {}, {124, 164, 156, 16});
  BtnIcon = MakeStyleButton(this, "BtnIcon", bkCustom, "&Group...", {292, 158, 80, 25});
  OKBtn = MakeStyleButton(this, "OKBtn", bkOK, "OK", {292, 8, 80, 25});
  CancelBtn = MakeStyleButton(this, "CancelBtn", bkCancel, "Cancel", {292, 38, 80, 25});
  HelpBtn = MakeStyleButton(this, "HelpBtn", bkHelp, "&Help", {292, 68, 80, 25});
  TitleEdit->setText(StringToQString(values.title));
  AuthorEdit->setText(StringToQString(values.author));
  DescEdit->setText(StringToQString(values.description));
  // Needs imgIcon and lblIcon, so it runs after both have been created.
  ShowCategory();
  connect(BtnIcon, &TAfxBitBtn::OnClick, this, [this] { BtnIconClick(); });
}

TLibraryPropertiesEdit TAfxLibraryProperties::Values() const
{
  // FileName is returned from the member and not from the label, so it comes back exactly as it
  // was given.
  return {QStringToString(TitleEdit->text()), QStringToString(AuthorEdit->text()),
          QStringToString(DescEdit->text()), Category_, FileName};
}

void TAfxLibraryProperties::showEvent(QShowEvent* event)
{
  // The base class handles the event first, then the dialog is moved. Without a library window its
  // position is left alone. LibraryWindow is a bare pointer that this dialog does not own, so the
  // window must exist whenever the dialog is shown.
  QDialog::showEvent(event);
  if (LibraryWindow) CentreOverControl(this, LibraryWindow);
}

void TAfxLibraryProperties::ShowCategory()
{
  ShowCategoryImage(*imgIcon, *lblIcon, Category_, LibraryGroupTitle(Category_));
}

void TAfxLibraryProperties::BtnIconClick()
{
  // The current category is passed in as the starting choice. Opened with 3 and answered with 5,
  // Category_ becomes 5 and Values reports 5; without an answer it remains 3.
  if (const auto chosen = RunLibraryGroupDialog(
          this, "Choose a category to represent this library in the parts bin.", Category_,
          GroupDialogOffset)) {
    Category_ = *chosen;
    ShowCategory();
  }
}

std::optional<TLibraryPropertiesEdit>
RunLibraryPropertiesDialog(const TLibraryPropertiesEdit& values, QWidget* libraryWindow)
{
  // The library window serves for placement only: the form gets no parent here, so that window
  // does not own it.
  return RunLibraryDialog([&] { return new TAfxLibraryProperties(values, libraryWindow); },
                          [](const TAfxLibraryProperties& form) { return form.Values(); });
}

} // namespace tsx
