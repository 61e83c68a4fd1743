/*
 * Gives each electro-mechanical part a type of its own, so that the lookup can map a class id to
 * it. The types add no data to the component base: they differ in their KindClassName, and each
 * overrides ReadFromArchive with a version that fails instead of filling the object. Code that
 * handles parts after reading therefore never meets a completed one of these.
 */
#pragma once
// The electro-mechanical parts, which the import cannot turn into a board: reading one refuses the
// whole circuit. Some have no class name in the archive's table, so no file can hold them.
#include "import/kinds/croc_clip_component_obj.h"

namespace tsx {

// Found under id 126.
class TCrocClipMassCompObj : public TCrocClipBaseComponentObj
{
public:
  // Static and constexpr, so the name can be had from the type alone, without making an object.
  static constexpr const char* KindClassName = "TCrocClipMassCompObj";
  // Does not return normally; the failure must be caught by whoever started the read.
  void ReadFromArchive(TCrocClipArchive& ar) override;
};

// Found under id 127.
class TCrocClipMicroSwitchObj : public TCrocClipBaseComponentObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipMicroSwitchObj";
  void ReadFromArchive(TCrocClipArchive& ar) override;
};

// Found under id 134.
class TCrocClipSolenoidObj : public TCrocClipBaseComponentObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipSolenoidObj";
  void ReadFromArchive(TCrocClipArchive& ar) override;
};

// Found under id 138.
class TCrocClipVelSourceObj : public TCrocClipBaseComponentObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipVelSourceObj";
  void ReadFromArchive(TCrocClipArchive& ar) override;
};

// Found under id 116, the lowest in the table.
class TCrocClipChainObj : public TCrocClipBaseComponentObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipChainObj";
  void ReadFromArchive(TCrocClipArchive& ar) override;
};

class TCrocClipForceObj : public TCrocClipBaseComponentObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipForceObj";
  void ReadFromArchive(TCrocClipArchive& ar) override;
};

// Found under id 123 through a class that answers 2 for TerminalCount, which the other parts here
// do not override.
class TCrocClipGeneratorObj : public TCrocClipBaseComponentObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipGeneratorObj";
  void ReadFromArchive(TCrocClipArchive& ar) override;
};

class TCrocClipRackPinObj : public TCrocClipBaseComponentObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipRackPinObj";
  void ReadFromArchive(TCrocClipArchive& ar) override;
};

class TCrocClipSpringFixedObj : public TCrocClipBaseComponentObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipSpringFixedObj";
  void ReadFromArchive(TCrocClipArchive& ar) override;
};

class TCrocClipTorqueObj : public TCrocClipBaseComponentObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipTorqueObj";
  void ReadFromArchive(TCrocClipArchive& ar) override;
};

class TCrocClipTwoCogsObj : public TCrocClipBaseComponentObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipTwoCogsObj";
  void ReadFromArchive(TCrocClipArchive& ar) override;
};

// Found under id 150, apart from the run of lower ids.
class TCrocClipPulleyObj : public TCrocClipBaseComponentObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipPulleyObj";
  void ReadFromArchive(TCrocClipArchive& ar) override;
};

// Found under id 151, the highest in the table.
class TCrocClipTrolleysObj : public TCrocClipBaseComponentObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipTrolleysObj";
  void ReadFromArchive(TCrocClipArchive& ar) override;
};

// The class of an electro-mechanical kind's id; nil for every other id.
const TCrocClipClass* ElectroMechanicalCrocClipClass(int id);

} // namespace tsx
