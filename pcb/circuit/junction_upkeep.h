#pragma once
// Junction upkeep: every point where three or more wire ends meet gets a junction dot, and dots
// where fewer meet go. The wire tool runs it after each click, the idle processing when the
// document's junctions are marked out of date. It looks again only at the meeting points near
// the document's junction region (and those chained to them), so that a click costs what it
// changed; the whole page when the region cannot say, in net analysis mode, or when points are
// snapped otherwise than at the last upkeep. The dots come out as a whole-page analysis gives
// them, provided the dots were so after the last upkeep and every change since was marked.
namespace tsx {

class TAfxDocument;
class TAfxDocumentView;

// Nothing while the conversion suspends junction updates. Points are snapped in the view when it
// shows the document. Dots inside groups are counted but never added or removed.
void UpdateJunctions(TAfxDocument& document, TAfxDocumentView* view);
// The same with the active view.
void UpdateJunctions(TAfxDocument& document);

} // namespace tsx
