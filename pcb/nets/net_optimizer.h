#pragma once
// Optimize Nets on a document: numbers its nets, deletes repeated connections and the longest of
// every short loop, adds the shorter connections a net lacks and gives every connection of a
// priority net routing priority.
#include "pcb/nets/net_lists.h"

namespace tsx {

class TAfxDocument;

// Silent: no undo step and no message, as the idle processing and the adaptive router want.
void OptimizeNets(TAfxDocument& document, bool silent);
// Numbers the page's nets into their connection objects; answers the lists (not completed) for
// the caller to read.
TNetLists NumberNets(TAfxDocument& document);

} // namespace tsx
