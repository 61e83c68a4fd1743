/*
 * Holds the one installed picker in a function-local static and forwards each request to it,
 * answering false with key unchanged while none is installed.
 */
#include "pcb/circuit/ui/supplier_component_pick.h"

#include <utility>

namespace tsx {

namespace {
TSupplierComponentPicker& Picker()
{
  static TSupplierComponentPicker picker;
  return picker;
}
} // namespace

TSupplierComponentPicker SetSupplierComponentPicker(TSupplierComponentPicker picker)
{
  return std::exchange(Picker(), std::move(picker));
}

bool PickSupplierComponent(QWidget* parent, const std::string& symbolId, std::string& key)
{
  return Picker() && Picker()(parent, symbolId, key);
}

} // namespace tsx
