#pragma once
// "Edit Component - <name>": which of its kind's PCB symbols one component of the circuit being
// imported takes; the preferred symbol (the alias's default) is drawn bold.
#include <QDialog>

#include <cstdint>
#include <string>

class QLabel;
class QListWidget;

namespace tsx {

class TAfxBitBtn;
class TCrocClipBaseComponentObj;

// "This component currently has no associated PCB symbols.\nIt cannot be imported."
extern const char* const NoPcbSymbolsMessage;

class TComponentCCDlg : public QDialog
{
  Q_OBJECT

public:
  // Lists the slots of the component's alias, which the caller has checked has some; the
  // caption names the component as the component list does.
  TComponentCCDlg(const TCrocClipBaseComponentObj& component, const std::string& displayName,
                  QWidget* parent = nullptr);

  QLabel* Label1;
  QLabel* Label2;
  QListWidget* PickCompList;
  TAfxBitBtn* OKBtn;
  TAfxBitBtn* CancelBtn;
  TAfxBitBtn* BtnHelp;
  // The row of the alias's default slot.
  int PreferredSlot = 0;

protected:
  void showEvent(QShowEvent* event) override;
};

// The pick list for the component, centred over `over`; on OK its chosen slot becomes the row
// picked and the answer is true. A kind without symbols is refused with NoPcbSymbolsMessage.
bool PickComponentSymbol(TCrocClipBaseComponentObj& component, const std::string& displayName,
                         QWidget* over);

} // namespace tsx
