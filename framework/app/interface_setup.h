#pragma once
// Set from program start until the main window is first activated, and while stored interface
// options are applied; fine-grid snapping does nothing while it is set.
namespace tsx {
extern bool InterfaceSetup;
}
