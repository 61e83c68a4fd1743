/*
 * Lets the user choose one symbol ID from a list built when the dialog opens. The names come from
 * a single installed source function, are normalised by SymbolIdListOf and become the list's rows.
 * SelectSymbolID runs the dialog and copies the choice out only when it was accepted with a row
 * selected.
 */
#include "pcb/circuit/ui/select_symbol_id_dialog.h"

#include "framework/app/ctl3d.h"
#include "framework/app/shell_look.h"
#include "pcb/circuit/ui/circuit_dialog_controls.h"

#include <QApplication>
#include <QListWidget>
#include <QScreen>

#include <algorithm>
#include <utility>

namespace tsx {

namespace {

TSymbolIdSource& Source()
{
  static TSymbolIdSource source;
  return source;
}

// Changes only the ASCII letters a to z; other bytes stay as they are, whatever the locale.
std::string UpperCase(std::string s)
{
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return s;
}

} // namespace

// Answers the source it replaces, so a caller can put the old one back later.
TSymbolIdSource SetSymbolIdSource(TSymbolIdSource source)
{
  return std::exchange(Source(), std::move(source));
}

std::vector<std::string> SymbolIdListOf(const std::vector<std::string>& names)
{
  std::vector<std::string> ids;
  for (const std::string& name : names)
    if (!name.empty() && name.rfind("::", 0) != 0) ids.push_back(UpperCase(name));
  // The names are already upper case here and unique drops only neighbouring equals, so both steps
  // must come first: "res", "RES" and "::x" leave the single row "RES".
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  return ids;
}

TDlgAfxSymbolID::TDlgAfxSymbolID(QPoint centre, const std::string& current, QWidget* parent)
    : QDialog(parent)
{
  setObjectName("DlgAfxSymbolID");
  setWindowTitle("Select Symbol ID");
  setFixedSize(233, 265);
  SymbolList = new QListWidget(this);
  SymbolList->setObjectName("SymbolList");
  SymbolList->setGeometry(8, 8, 217, 218);
  OKBtn = MakeDialogButton(this, "OKBtn", bkOK, "OK", {66, 234, 77, 23});
  CancelBtn = MakeDialogButton(this, "CancelBtn", bkCancel, "Cancel", {148, 234, 77, 23});
  const std::string wanted = UpperCase(current);
  for (const std::string& id : SymbolIdListOf(Source() ? Source()() : std::vector<std::string>{})) {
    auto* row = new QListWidgetItem(QString::fromLatin1(id.data(), qsizetype(id.size())), SymbolList);
    if (id == wanted) SymbolList->setCurrentItem(row);
  }
  // The current row was selected before the signal is connected, so the state of OK is set once by
  // hand and then follows the selection.
  const auto enableOk = [this] { OKBtn->setEnabled(!SymbolList->selectedItems().isEmpty()); };
  enableOk();
  connect(SymbolList, &QListWidget::itemSelectionChanged, this, enableOk);
  connect(SymbolList, &QListWidget::itemDoubleClicked, this, [this] { accept(); });
  const QScreen* screen = QApplication::screenAt(centre);
  if (!screen) screen = QApplication::primaryScreen();
  // Without any screen the area is the dialog's own size, which leaves no room to move and puts it
  // at 0, 0.
  const QRect area = screen ? screen->geometry() : QRect(0, 0, width(), height());
  move(std::max(0, std::min(centre.x() - width() / 2, area.width() - width())),
       std::max(0, std::min(centre.y() - height() / 2, area.height() - height())));
  ApplyCtl3D(this);
  ApplyDialogLook(this);
}

std::string TDlgAfxSymbolID::Chosen() const
{
  const QList<QListWidgetItem*> rows = SymbolList->selectedItems();
  return rows.isEmpty() ? std::string() : rows.front()->text().toLatin1().toStdString();
}

bool SelectSymbolID(QPoint centre, const std::string& current, size_t maxLength,
                    std::string& chosen)
{
  TDlgAfxSymbolID dialog(centre, current, QApplication::activeWindow());
  // On Cancel, or without a selected row, chosen keeps what the caller had in it.
  if (dialog.exec() != QDialog::Accepted || dialog.Chosen().empty()) return false;
  chosen = dialog.Chosen().substr(0, maxLength);
  return true;
}

} // namespace tsx
