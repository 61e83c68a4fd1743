#pragma once
// "Select Symbol ID": the symbol IDs of the installed libraries, once each, sorted; the current
// ID selected. The libraries live above this layer, which installs the list's source at
// start-up; without one the list is empty.
#include "framework/controls/afx_bit_btn.h"

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

class QListWidget;

namespace tsx {

// The symbol names of every item of every installed library, as stored.
using TSymbolIdSource = std::function<std::vector<std::string>()>;
TSymbolIdSource SetSymbolIdSource(TSymbolIdSource source);

// The list's rows from the names: upper case, once each, sorted; empty names and those that
// begin with "::" left out.
std::vector<std::string> SymbolIdListOf(const std::vector<std::string>& names);

class TDlgAfxSymbolID : public QDialog
{
  Q_OBJECT

public:
  // Centred on the screen point, kept inside the screen.
  TDlgAfxSymbolID(QPoint centre, const std::string& current, QWidget* parent = nullptr);

  QListWidget* SymbolList;
  TAfxBitBtn* OKBtn;
  TAfxBitBtn* CancelBtn;
  // The selected row's ID; empty without one.
  std::string Chosen() const;
};

// Shows the dialog; on OK answers true with the chosen ID cut to maxLength.
bool SelectSymbolID(QPoint centre, const std::string& current, size_t maxLength,
                    std::string& chosen);

} // namespace tsx
