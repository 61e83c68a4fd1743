/*
 * Builds the labels and the button column of a customisation dialog and scales its row heights.
 * Each builder makes its widgets children of the dialog, adds them to the layout passed in and
 * returns the pointers for the caller to fill or connect.
 */
#include "shell/options/customisation_dialog_parts.h"

#include "drawing/shapes/ui/style_dialog_runs.h"
#include "framework/app/message_box.h"
#include "framework/controls/afx_bit_btn.h"

#include <QBoxLayout>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace tsx {

QLabel* AddListCaption(QWidget& dialog, QVBoxLayout& column, const char* name, const char* caption)
{
  auto* label = new QLabel(QString::fromLatin1(caption), &dialog);
  label->setObjectName(name);
  column.addWidget(label);
  return label;
}

TDescriptionParts AddDescription(QWidget& dialog, QVBoxLayout& column)
{
  QLabel* caption = AddListCaption(dialog, column, "DescLabel", "Description:");
  auto* text = new QLabel(&dialog);
  text->setObjectName("lblDesc");
  text->setWordWrap(true);
  // Keeps room for two lines, so a short text does not shrink the label: a font height of 16 gives
  // 2 * 16 + 4 = 36 pixels.
  text->setMinimumHeight(2 * dialog.fontMetrics().height() + 4);
  text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  column.addWidget(text);
  return {caption, text};
}

TCustomisationButtons AddCustomisationButtons(QDialog& dialog, QBoxLayout& layout)
{
  TCustomisationButtons b{};
  b.OK = MakeStyleButton(&dialog, "BtnOK", bkOK, "OK", {});
  b.OK->SetModalResult(mrNone); // closes once the options are applied
  b.OK->SetDefault(true);
  b.Cancel = MakeStyleButton(&dialog, "BtnCancel", bkCancel, "Cancel", {});
  b.Cancel->SetModalResult(mrNone);
  b.Help = MakeStyleButton(&dialog, "BtnHelp", bkHelp, "&Help", {});
  b.Default = MakeStyleButton(&dialog, "BtnDefault", bkCustom, "&Default", {});
  auto* column = new QVBoxLayout;
  for (TAfxBitBtn* button : {b.OK, b.Cancel, b.Help, b.Default})
    column->addWidget(button);
  column->addStretch();
  layout.addLayout(column);
  // reject is virtual, so a dialog that overrides it can put the options back before it closes.
  QObject::connect(b.Cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  return b;
}

int ScaledRowHeight(const QWidget& dialog, int height)
{
  const QScreen* screen = dialog.screen() ? dialog.screen() : QGuiApplication::primaryScreen();
  const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
  // The result is cut to a whole number: a height of 17 at 120 dots per inch is 21.25, so 21. With
  // no screen at all the height stays as given.
  return int(height * dpi / 96.0);
}

} // namespace tsx
