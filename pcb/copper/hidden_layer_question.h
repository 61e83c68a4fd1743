#pragma once
// The question a placing tool asks when the layer of its new object is hidden in the view.
#include <cstdint>
#include <string>

namespace tsx {

class TAfxDocumentView;

// True when the layer is visible. Otherwise asks the question (Yes and No); on Yes shows the
// layer, repaints the view, updates its layer buttons, clears and reports its selection and
// refreshes the parts bin. Either answer answers false: the press that asked places nothing.
bool OfferToShowLayer(TAfxDocumentView& view, int16_t layer, const std::string& question);

} // namespace tsx
