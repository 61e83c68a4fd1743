/*
 * Declares one type per component kind so that each can read its own record layout. The types add
 * no fields: what a reader finds goes into the component base, such as value text, bounds and
 * orientation. The lookup at the end leads from a class id to the class object for one of these
 * types, and reading then goes through the virtual ReadFromArchive.
 */
#pragma once
// Component kinds of the later class ids with an alias of their own: display and opto ICs,
// lamps, sensors, a speaker, resistor networks, MOSFETs and the rail link that joins two wires.
#include "import/kinds/croc_clip_component_obj.h"

namespace tsx {

// "C4511"
class TCrocClip4511Obj : public TCrocClipBaseComponentObj
{
public:
  static constexpr const char* KindClassName = "TCrocClip4511Obj";
  // Takes the component header and nothing else.
  void ReadFromArchive(TCrocClipArchive& ar) override;
};

// "CCurrent"
class TCrocClipCurrentObj : public TCrocClipBaseComponentObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipCurrentObj";
  // Reads a CValue before the header and takes the part's value text from it.
  void ReadFromArchive(TCrocClipArchive& ar) override;
};

// "CFilament"
class TCrocClipFilamentObj : public TCrocClipBaseComponentObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipFilamentObj";
  // Also sets SizeVariant, 1 for the upright size and 0 for others, and changes the orientation to
  // suit.
  void ReadFromArchive(TCrocClipArchive& ar) override;
};

// "CFilamentH"
class TCrocClipFilamentHObj : public TCrocClipBaseComponentObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipFilamentHObj";
  // Leaves orientation and SizeVariant alone.
  void ReadFromArchive(TCrocClipArchive& ar) override;
};

// "CFloatSwitch"
class TCrocClipFloatSwitchObj : public TCrocClipBaseComponentObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipFloatSwitchObj";
  // Reads past a CWaterLevel object to reach the header.
  void ReadFromArchive(TCrocClipArchive& ar) override;
};

// "CIsolator"
class TCrocClipIsolatorObj : public TCrocClipBaseComponentObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipIsolatorObj";
  void ReadFromArchive(TCrocClipArchive& ar) override;
};

// "CLoudSpeaker"
class TCrocClipLoudSpeakerObj : public TCrocClipBaseComponentObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipLoudSpeakerObj";
  // The record layout depends on the archive version, with ArchiveV4 as the dividing line.
  void ReadFromArchive(TCrocClipArchive& ar) override;
};

// "CPhotoQ"
class TCrocClipPhotoQObj : public TCrocClipBaseComponentObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipPhotoQObj";
  // Ends with a fixed orientation, whatever the record says.
  void ReadFromArchive(TCrocClipArchive& ar) override;
};

// "CResistors"
class TCrocClipResistorsObj : public TCrocClipBaseComponentObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipResistorsObj";
  // The value text applies to the whole 16-terminal part.
  void ReadFromArchive(TCrocClipArchive& ar) override;
};

// "CSevenSegmentDisplay"
class TCrocClipSevenSegmentDisplayObj : public TCrocClipBaseComponentObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipSevenSegmentDisplayObj";
  // Skips eight words after the header.
  void ReadFromArchive(TCrocClipArchive& ar) override;
};

// "CVTriangle"
class TCrocClipVTriangleObj : public TCrocClipBaseComponentObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipVTriangleObj";
  // Takes its value text from a CSineValue.
  void ReadFromArchive(TCrocClipArchive& ar) override;
};

// "CRailThru"
class TCrocClipRailThruObj : public TCrocClipBaseComponentObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipRailThruObj";
  // Header only; its two terminals join the nets.
  void ReadFromArchive(TCrocClipArchive& ar) override;
};

// "CSystem7SLED"
class TCrocClipSystem7SLEDObj : public TCrocClipBaseComponentObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipSystem7SLEDObj";
  // Skips two words after the header.
  void ReadFromArchive(TCrocClipArchive& ar) override;
};

// "CMOSFETn"
class TCrocClipMOSFETnObj : public TCrocClipBaseComponentObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipMOSFETnObj";
  // Reads the same layout as the p type; only the class tells them apart.
  void ReadFromArchive(TCrocClipArchive& ar) override;
};

// "CMOSFETp"
class TCrocClipMOSFETpObj : public TCrocClipBaseComponentObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipMOSFETpObj";
  void ReadFromArchive(TCrocClipArchive& ar) override;
};

// The class of one of these kinds' ids; nil for every other id.
const TCrocClipClass* FurtherComponentCrocClipClass(int id);

} // namespace tsx
