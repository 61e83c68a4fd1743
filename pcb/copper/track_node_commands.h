#pragma once
// The node commands of a track's or wire's item pop-up: Add Node, Delete Node, Break and
// Flatten, on the line, node or segment and point remembered when the pop-up opened. Each is one
// undo step named after the line's kind.
#include "platform/types.h"

namespace tsx {

class TAfxDocumentView;
class TNodePathObj;

struct TTrackNodeMenu
{
  TNodePathObj* Track = nullptr; // a link (track or wire); cleared when a command deletes it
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
void UpdateNodeMenu(TNodePathObj& track, TPoint client, TAfxDocumentView& view);

// At 200 nodes refuses with a message. The point is snapped as the tools snap theirs.
void AddTrackNode();
// A two-node line is deleted as a whole after the user agrees.
void DeleteTrackNode();
// The node belongs to both lines; the second is the kind's break part (a track's has the default
// width and the first's layer).
void BreakTrack();
// Keeps the first and last node.
void FlattenTrack();
// Adds a node on the segment under the mouse pointer (a double click on a line).
void AddNodeAtPointer(TNodePathObj& track);

} // namespace tsx
