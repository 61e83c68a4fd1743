#pragma once
// What Pick... of the symbol properties asks of the supplier database, which lives above this
// layer: the bill of materials installs the picker at start-up. Without one no symbol ID has
// components to pick.
#include <functional>
#include <string>

class QWidget;

namespace tsx {

// Shows the components of the symbol ID's entry with key (the symbol's stored choice) selected
// and leaves the user's choice in key. Answers false, key untouched, when the ID has no entry
// with at least one component.
using TSupplierComponentPicker =
    std::function<bool(QWidget* parent, const std::string& symbolId, std::string& key)>;
// Answers the picker it replaces.
TSupplierComponentPicker SetSupplierComponentPicker(TSupplierComponentPicker picker);
bool PickSupplierComponent(QWidget* parent, const std::string& symbolId, std::string& key);

} // namespace tsx
