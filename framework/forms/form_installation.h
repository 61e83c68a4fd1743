#pragma once
// Gives every new screen view its document form and tells the tools where the pointer is. The
// main window calls InstallDocumentForms once at start-up with how it shows a form (adding it to
// its MDI area); from then on LoadFromFile with a view, and every new view, opens a window.
#include <functional>

namespace tsx {

class TAfxDocumentForm;

void InstallDocumentForms(std::function<void(TAfxDocumentForm*)> showForm);

} // namespace tsx
