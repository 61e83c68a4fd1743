#pragma once
// The application's tooltips ([Toolbars] ToolTips): while they are off no widget shows one; the
// status-bar hints stay.
namespace tsx {

// Installs the switch on the application the first time; without an application it only
// remembers the setting.
void SetToolTipsShown(bool shown);
bool ToolTipsShown();

} // namespace tsx
