#pragma once
// The node commands of a track's item pop-up: Add Node, Delete Node, Break and Flatten, on the
// track, node or segment and point remembered when the pop-up opened. Each is one undo step.
#include "platform/types.h"

namespace tsx {

class TAfxDocumentView;
class TPCBTrackObj;

struct TTrackNodeMenu
{
  TPCBTrackObj* Track = nullptr; // a link; cleared when a command deletes the track
  int Index = 0;                 // the node, or the segment, under the click
  TPoint ClickPoint;             // document units
  bool AddEnabled = false;
  bool DeleteEnabled = false;
  bool BreakEnabled = false;
  bool FlattenEnabled = false;
};
TTrackNodeMenu& TrackNodeMenu();

// Remembers the track and the node handle (or else the segment) under the view's client pixel,
// and which of the four commands the pop-up offers there.
void UpdateNodeMenu(TPCBTrackObj& track, TPoint client, TAfxDocumentView& view);

// At 200 nodes refuses with a message. The point is snapped as the tools snap theirs.
void AddTrackNode();
// A two-node track is deleted as a whole after the user agrees.
void DeleteTrackNode();
// The node belongs to both tracks; the second has the default width and the first's layer.
void BreakTrack();
// Keeps the first and last node.
void FlattenTrack();
// Adds a node on the segment under the mouse pointer (a double click on a track).
void AddNodeAtPointer(TPCBTrackObj& track);

} // namespace tsx
