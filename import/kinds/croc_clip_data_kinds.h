#pragma once
// The objects that frame and decorate a circuit: values, texts, pictures, wires and the objects of
// its environment. None is a component; the values' texts are what components show as their
// values.
#include "import/kinds/croc_clip_data_obj.h"

#include <string>
#include <vector>

namespace tsx {

// "CCrossOver"
class TCrocClipCrossOverObj : public TCrocClipBaseDataObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipCrossOverObj";
  void ReadFromArchive(TCrocClipArchive& ar) override;
};

// "CDummyPart"
class TCrocClipDummyPartObj : public TCrocClipBaseDataObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipDummyPartObj";
  void ReadFromArchive(TCrocClipArchive& ar) override;
};

// "CFixedValue"
class TCrocClipFixedValueObj : public TCrocClipBaseDataObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipFixedValueObj";
  void ReadFromArchive(TCrocClipArchive& ar) override;
  std::string Text; // at most 255 characters
};

// "CLamp"
class TCrocClipLampObj : public TCrocClipBaseDataObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipLampObj";
  void ReadFromArchive(TCrocClipArchive& ar) override;
};

// "CLatchKey"
class TCrocClipLatchKeyObj : public TCrocClipBaseDataObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipLatchKeyObj";
  void ReadFromArchive(TCrocClipArchive& ar) override;
};

// "CKey"
class TCrocClipKeyObj : public TCrocClipBaseDataObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipKeyObj";
  void ReadFromArchive(TCrocClipArchive& ar) override;
};

// "CMercury"
class TCrocClipMercuryObj : public TCrocClipBaseDataObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipMercuryObj";
  void ReadFromArchive(TCrocClipArchive& ar) override;
};

// "CMeter"
class TCrocClipMeterObj : public TCrocClipBaseDataObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipMeterObj";
  void ReadFromArchive(TCrocClipArchive& ar) override;
  std::string Text; // at most 255 characters
};

// "COpampSupply"
class TCrocClipOpampSupplyObj : public TCrocClipBaseDataObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipOpampSupplyObj";
  void ReadFromArchive(TCrocClipArchive& ar) override;
  std::string Text1; // at most 255 characters
  std::string Text2; // at most 255 characters
  std::string Text3; // at most 255 characters
};

// "CSineValue"
class TCrocClipSineValueObj : public TCrocClipBaseDataObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipSineValueObj";
  void ReadFromArchive(TCrocClipArchive& ar) override;
  std::string Text; // at most 255 characters
};

// "CSlider"
class TCrocClipSliderObj : public TCrocClipBaseDataObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipSliderObj";
  void ReadFromArchive(TCrocClipArchive& ar) override;
};

// "CText"
class TCrocClipTextObj : public TCrocClipBaseDataObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipTextObj";
  void ReadFromArchive(TCrocClipArchive& ar) override;
  std::string Text; // at most 255 characters
};

// "CThermValue"
class TCrocClipThermValueObj : public TCrocClipBaseDataObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipThermValueObj";
  void ReadFromArchive(TCrocClipArchive& ar) override;
  std::string Text; // at most 255 characters
};

// "CToggle"
class TCrocClipToggleObj : public TCrocClipBaseDataObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipToggleObj";
  void ReadFromArchive(TCrocClipArchive& ar) override;
};

// "CValue"
class TCrocClipValueObj : public TCrocClipBaseDataObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipValueObj";
  void ReadFromArchive(TCrocClipArchive& ar) override;
  std::string Text; // at most 255 characters
};

// "CWire"
class TCrocClipWireObj : public TCrocClipBaseDataObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipWireObj";
  void ReadFromArchive(TCrocClipArchive& ar) override;
  // The objects the wire lists before its end points, links into the load table.
  std::vector<TCrocClipBaseObj*> Links;
};

// "CProbe"
class TCrocClipProbeObj : public TCrocClipBaseDataObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipProbeObj";
  void ReadFromArchive(TCrocClipArchive& ar) override;
};

// "CDummyValue"
class TCrocClipDummyValueObj : public TCrocClipBaseDataObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipDummyValueObj";
  void ReadFromArchive(TCrocClipArchive& ar) override;
  std::string Text; // at most 255 characters
};

// "CExplode"
class TCrocClipExplodeObj : public TCrocClipBaseDataObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipExplodeObj";
  void ReadFromArchive(TCrocClipArchive& ar) override;
};

// "CGroupBox"
class TCrocClipGroupBoxObj : public TCrocClipBaseDataObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipGroupBoxObj";
  void ReadFromArchive(TCrocClipArchive& ar) override;
};

// "CPicture"
class TCrocClipPictureObj : public TCrocClipBaseDataObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipPictureObj";
  void ReadFromArchive(TCrocClipArchive& ar) override;
  std::string Text; // at most 255 characters
};

// "CStaticBitmap"
class TCrocClipStaticBitmapObj : public TCrocClipBaseDataObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipStaticBitmapObj";
  void ReadFromArchive(TCrocClipArchive& ar) override;
};

// "CTextLabel"
class TCrocClipTextLabelObj : public TCrocClipBaseDataObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipTextLabelObj";
  void ReadFromArchive(TCrocClipArchive& ar) override;
  std::string Text; // at most 255 characters
};

// "CPartResize"
class TCrocClipPartResizeObj : public TCrocClipBaseDataObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipPartResizeObj";
  void ReadFromArchive(TCrocClipArchive& ar) override;
};

// "CCoinHeight"
class TCrocClipCoinHeightObj : public TCrocClipBaseDataObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipCoinHeightObj";
  void ReadFromArchive(TCrocClipArchive& ar) override;
};

// "CFlowMeterMessage"
class TCrocClipFlowMeterMessageObj : public TCrocClipBaseDataObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipFlowMeterMessageObj";
  void ReadFromArchive(TCrocClipArchive& ar) override;
  std::string Text1; // at most 255 characters
  std::string Text2; // at most 255 characters
};

// "CFootHeight"
class TCrocClipFootHeightObj : public TCrocClipBaseDataObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipFootHeightObj";
  void ReadFromArchive(TCrocClipArchive& ar) override;
};

// "CLatch"
class TCrocClipLatchObj : public TCrocClipBaseDataObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipLatchObj";
  void ReadFromArchive(TCrocClipArchive& ar) override;
};

// "CNoiseLevel"
class TCrocClipNoiseLevelObj : public TCrocClipBaseDataObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipNoiseLevelObj";
  void ReadFromArchive(TCrocClipArchive& ar) override;
};

// "CPinball"
class TCrocClipPinballObj : public TCrocClipBaseDataObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipPinballObj";
  void ReadFromArchive(TCrocClipArchive& ar) override;
};

// "CPushSwitch"
class TCrocClipPushSwitchObj : public TCrocClipBaseDataObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipPushSwitchObj";
  void ReadFromArchive(TCrocClipArchive& ar) override;
};

// "CRain"
class TCrocClipRainObj : public TCrocClipBaseDataObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipRainObj";
  void ReadFromArchive(TCrocClipArchive& ar) override;
};

// "CSun"
class TCrocClipSunObj : public TCrocClipBaseDataObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipSunObj";
  void ReadFromArchive(TCrocClipArchive& ar) override;
};

// "CThermometer"
class TCrocClipThermometerObj : public TCrocClipBaseDataObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipThermometerObj";
  void ReadFromArchive(TCrocClipArchive& ar) override;
};

// "CWindow"
class TCrocClipWindowObj : public TCrocClipBaseDataObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipWindowObj";
  void ReadFromArchive(TCrocClipArchive& ar) override;
};

// The text a component shows as its value when `value` is a "CValue", "CSineValue" or
// "CThermValue"; empty for anything else, nil included.
std::string ValueTextOf(const TCrocClipBaseObj* value);
// The text itself of such a value record, which a kind may extend; nil for anything else.
std::string* ValueRecordText(TCrocClipBaseObj* value);
const std::string* ValueRecordText(const TCrocClipBaseObj* value);

// The class of a data kind's id, "CTerminal", "CMechTerm", "CTextCallsParent" and "CWaterLevel"
// included; nil for every other id.
const TCrocClipClass* DataCrocClipClass(int id);

} // namespace tsx
