#pragma once
// The PCB objects' program-wide state: what new tracks and pads get, whether the nets are locked,
// and the view whose current layer places the next track or pad.
#include <cstdint>

namespace tsx {

class TAfxDocumentView;

struct TPcbDefaults
{
  int16_t DefaultTrackWidth = 40; // thou
  uint8_t DefaultPadStyle = 0;
  int16_t DefaultPadWidth = 80; // thou
  int16_t DefaultPadHeight = 80;
  int16_t DefaultPadHole = 40;
  bool DefaultPadHasHole = true;
  // Net connections can be neither edited nor moved while set.
  bool NetsLocked = true;
  // A board outline changed size in a move; the shell rebuilds the bill of materials.
  bool BoardResized = false;
  // Set by every caller before it makes a track or pad; a link, not owned.
  TAfxDocumentView* PlacementView = nullptr;
  uint8_t DefaultPinKind = 3;
  int16_t DefaultPinNumber = 1;
  bool MakingSymbol = false;
  // Information messages are shown ([General] InfoMsgs); the shell keeps it in step.
  bool InfoMessages = true;
};

TPcbDefaults& PcbDefaults();
// The built-in values, as at start-up (before any settings are read).
void ResetPcbDefaults();

} // namespace tsx
