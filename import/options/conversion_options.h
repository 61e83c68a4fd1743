#pragma once
// The eleven options that steer a conversion of a circuit into a PCB layout: the import of a
// foreign circuit keeps one stored copy in [Crocodile Clips], Make PCB one in [Circuit Diagram].
// A conversion works on a working copy, filled from the stored one just before it starts, so
// that a change made for one conversion never reaches the settings.
#include <cstdint>
#include <string>

namespace tsx {

class TIniFile;

// Display styles a finished conversion can apply; the combo boxes list them in this order.
constexpr int ConversionStyleCount = 5;
const char* ConversionStyleName(int style);

struct TConversionOptions
{
  bool AddLabels = true;
  bool AutoNumber = true;
  bool AutoPlace = true;
  int16_t CompactLevel = 2;  // 0..4
  int16_t BoardMargin = 1;   // 0..4
  bool AutoRoute = true;
  bool AddBoard = true;
  bool AddConnections = true; // connections on ...
  bool ConnectionsAsNets = true; // ... as net connections, else as straight tracks
  int16_t TrackWidth = 20;   // thousandths of an inch, 10..1000
  bool UseStyle = true;
  int16_t Style = 4;         // 0..4
  // Only in a working copy: whether the compaction stage may run (with auto place).
  bool CompactionAllowed = true;

  bool operator==(const TConversionOptions&) const = default;
};

constexpr const char* CrocodileClipsSection = "Crocodile Clips";
constexpr const char* CircuitDiagramSection = "Circuit Diagram";

// Reads the section with the defaults above; levels, margin and style are clamped to 0..4, the
// width to 10..1000, and a Connections value outside 0..2 reads as 2 (nets).
TConversionOptions ReadConversionOptions(const TIniFile& ini, const std::string& section);
// Writes the eleven keys in their fixed order; false when the file could not be written.
bool WriteConversionOptions(TIniFile& ini, const std::string& section,
                            const TConversionOptions& options);
// The Connections key's value: 0 none, 1 tracks, 2 nets.
int ConnectionsValue(const TConversionOptions& options);

// The stored options of each conversion kind, read at start-up.
TConversionOptions& CircuitDiagramOptions();
TConversionOptions& CrocodileClipsOptions();
// The working copies, which the conversion dialogs edit and the conversions read.
TConversionOptions& MakePcbWorkingOptions();
TConversionOptions& CrocodileClipsWorkingOptions();

// Start-up and the options dialog: [Circuit Diagram] of the given file into and from the stored
// Make PCB options.
void ReadCircuitDiagramOptions(const TIniFile& ini);
bool WriteCircuitDiagramOptions(TIniFile& ini);

} // namespace tsx
