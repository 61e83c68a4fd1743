/*
 * Reads the records of objects that are not components, such as values, texts, wires and
 * environment objects. Each ReadFromArchive walks its record in file order and picks the layout by
 * archive version; most fields are passed over, and only bounds, texts and a wire's links are
 * kept. Nothing here checks where a record ends, so a wrong skip count would make the next object
 * start at the wrong byte. DataCrocClipClass maps a class id to the kind object for it, and
 * ValueRecordText lets components reach the text of their value record.
 */
#include "import/kinds/croc_clip_data_kinds.h"
#include "import/archive/croc_clip_archive.h"
#include "import/archive/croc_clip_class_names.h"
#include "import/kinds/croc_clip_mech_term_obj.h"
#include "import/kinds/croc_clip_side_records.h"

#include <map>
#include <memory>

namespace tsx {

namespace {
using TObj = TCrocClipBaseObj;

bool From(const TCrocClipArchive& ar, uint16_t v)
{
  return ar.VersionAtLeast(v);
}
void Words(TCrocClipArchive& ar, int16_t n)
{
  TObj::SkipWords(ar, n);
}
void WordsFrom(TCrocClipArchive& ar, uint16_t v, int16_t n)
{
  // Archives older than v do not hold these words, so nothing is passed over for them.
  TObj::SkipWordsFrom(ar, v, n);
}
void Bytes(TCrocClipArchive& ar, int16_t n)
{
  TObj::SkipBytes(ar, n);
}
// A length word, then that many bytes passed over (a negative length is damage).
void CountedBytes(TCrocClipArchive& ar, int16_t between)
{
  // The length comes first, but its data starts only after `between` more bytes. With between 4
  // and a length of 10, the call consumes 2 + 4 + 10 = 16 bytes.
  const int16_t n = TObj::ReadWord(ar);
  Bytes(ar, between);
  Bytes(ar, n);
}

// The opening these records share: a word, then the bounds.
void Head(TCrocClipArchive& ar, TObj& object)
{
  // The word is dropped; the bounds stay in the object.
  TObj::ReadWord(ar);
  object.ReadBounds(ar);
}

// The layout of "CLamp", "CLatchKey", "CMercury", "CKey" and "CToggle" (whose two words are read
// and dropped, as two skipped).
void ReadSwitchRecord(TCrocClipArchive& ar, TObj& object)
{
  // Only the bounds survive. After them a file from before V3 has 2 words, one from V4 but before
  // V400 has 1 + 2 + 2 = 5, and one from V2082 has 1 + 2 + 4 + 2 + 1 + 4 = 14.
  Head(ar, object);
  WordsFrom(ar, ArchiveV3, 1);
  Words(ar, 2);
  WordsFrom(ar, ArchiveV2000, 4);
  WordsFrom(ar, ArchiveV4, 2);
  WordsFrom(ar, ArchiveV400, 1);
  WordsFrom(ar, ArchiveV2082, 4);
}

// "CFixedValue" and "CThermValue".
void ReadFixedValueRecord(TCrocClipArchive& ar, TObj& object, std::string& text)
{
  Head(ar, object);
  WordsFrom(ar, ArchiveV3, 1);
  WordsFrom(ar, ArchiveV4, 1);
  // Three layouts, tested from oldest to newest: the second test is reached only from V4 on, and
  // the last branch covers everything from V400 on. The text sits at a different distance from the
  // bounds in each.
  if (!From(ar, ArchiveV4)) {
    text = TObj::ReadString(ar);
    Words(ar, 12);
  } else if (!From(ar, ArchiveV400)) {
    text = TObj::ReadString(ar);
    Words(ar, 13);
    Bytes(ar, 1);
  } else {
    // The last branch still spans several versions, so the newer words need their own tests inside
    // it.
    WordsFrom(ar, ArchiveV2000, 4);
    Words(ar, 8);
    text = TObj::ReadString(ar);
    Bytes(ar, 77);
    WordsFrom(ar, ArchiveV2000, 2);
    // The second string is read only to get past it, since its size is not fixed.
    TObj::ReadString(ar);
    Words(ar, 1);
    WordsFrom(ar, ArchiveV2082, 4);
  }
}

// The environment objects: a word, the bounds, then fourteen words.
void ReadEnvironmentRecord(TCrocClipArchive& ar, TObj& object)
{
  Head(ar, object);
  Words(ar, 14);
}
} // namespace

void TCrocClipCrossOverObj::ReadFromArchive(TCrocClipArchive& ar)
{
  Head(ar, *this);
  WordsFrom(ar, ArchiveV3, 2);
  WordsFrom(ar, ArchiveV4, 1);
  // This word exists only in the 400s versions, so a plain "from version" test cannot express it;
  // later files have the V2000 words instead.
  if (ar.VersionIn400s()) Words(ar, 1);
  WordsFrom(ar, ArchiveV2000, 5);
  WordsFrom(ar, ArchiveV2082, 4);
}

void TCrocClipDummyPartObj::ReadFromArchive(TCrocClipArchive& ar)
{
  Head(ar, *this);
  WordsFrom(ar, ArchiveV3, 1);
  WordsFrom(ar, ArchiveV4, 1);
  WordsFrom(ar, ArchiveV400, 1);
  WordsFrom(ar, ArchiveV2000, 4);
  WordsFrom(ar, ArchiveV2082, 4);
}

void TCrocClipFixedValueObj::ReadFromArchive(TCrocClipArchive& ar)
{
  // The text is kept, but ValueRecordText does not accept this type, so a component given such a
  // record shows no value.
  ReadFixedValueRecord(ar, *this, Text);
}

void TCrocClipThermValueObj::ReadFromArchive(TCrocClipArchive& ar)
{
  // Same layout as the fixed value, but this type is one that ValueRecordText accepts.
  ReadFixedValueRecord(ar, *this, Text);
}

void TCrocClipLampObj::ReadFromArchive(TCrocClipArchive& ar)
{
  ReadSwitchRecord(ar, *this);
}

void TCrocClipLatchKeyObj::ReadFromArchive(TCrocClipArchive& ar)
{
  ReadSwitchRecord(ar, *this);
}

void TCrocClipKeyObj::ReadFromArchive(TCrocClipArchive& ar)
{
  ReadSwitchRecord(ar, *this);
}

void TCrocClipMercuryObj::ReadFromArchive(TCrocClipArchive& ar)
{
  ReadSwitchRecord(ar, *this);
}

void TCrocClipToggleObj::ReadFromArchive(TCrocClipArchive& ar)
{
  ReadSwitchRecord(ar, *this);
}

void TCrocClipMeterObj::ReadFromArchive(TCrocClipArchive& ar)
{
  Head(ar, *this);
  WordsFrom(ar, ArchiveV3, 1);
  // Before V400 the record ends soon after the text, hence the early return; falling through would
  // eat into the next object.
  if (!From(ar, ArchiveV400)) {
    WordsFrom(ar, ArchiveV4, 1);
    Text = ReadString(ar);
    Words(ar, 3);
    return;
  }
  Words(ar, 1);
  WordsFrom(ar, ArchiveV2000, 4);
  Words(ar, 5);
  // A counted block comes before the text and has to be passed by its own length, or the string
  // would be read from the middle of it.
  CountedBytes(ar, 4);
  Text = ReadString(ar);
  Bytes(ar, 60);
  WordsFrom(ar, ArchiveV2000, 2);
  WordsFrom(ar, ArchiveV2082, 4);
}

void TCrocClipOpampSupplyObj::ReadFromArchive(TCrocClipArchive& ar)
{
  // Two object references come before the usual opening. Their results are not kept, but they must
  // be read before Head so that the bounds are taken from the right place.
  const int dummyPart = FindCrocClipClassId("CDummyPart");
  ar.ReadArchiveObject(dummyPart);
  ar.ReadArchiveObject(dummyPart);
  Head(ar, *this);
  WordsFrom(ar, ArchiveV3, 1);
  // The oldest layout carries no texts, so Text1 to Text3 are left untouched.
  if (!From(ar, ArchiveV4)) {
    Words(ar, 3);
  } else if (!From(ar, ArchiveV400)) {
    Words(ar, 1);
    Text1 = ReadString(ar);
    Words(ar, 11);
    Bytes(ar, 1);
    Text2 = ReadString(ar);
    // Nine words and one byte are the same 19 bytes that the newer layout passes over in one call.
    Words(ar, 9);
    Bytes(ar, 1);
    Text3 = ReadString(ar);
    Words(ar, 2);
  } else {
    Words(ar, 2);
    WordsFrom(ar, ArchiveV2000, 4);
    Words(ar, 7);
    Text1 = ReadString(ar);
    Bytes(ar, 77);
    WordsFrom(ar, ArchiveV2000, 2);
    Text2 = ReadString(ar);
    Bytes(ar, 19);
    Text3 = ReadString(ar);
    Words(ar, 2);
    WordsFrom(ar, ArchiveV2082, 4);
  }
}

void TCrocClipSineValueObj::ReadFromArchive(TCrocClipArchive& ar)
{
  Head(ar, *this);
  WordsFrom(ar, ArchiveV3, 1);
  // This test lies outside the branches, so it adds its word to both the middle and the newest
  // layout and none to the oldest.
  WordsFrom(ar, ArchiveV4, 1);
  if (!From(ar, ArchiveV4)) {
    Text = ReadString(ar);
    Words(ar, 22);
    // Within the oldest branch, files before V3 have 22 words after the text and V3 files 26.
    WordsFrom(ar, ArchiveV3, 4);
  } else if (!From(ar, ArchiveV400)) {
    Text = ReadString(ar);
    Words(ar, 11);
    Bytes(ar, 1);
    // Of the record's three strings only the first is kept; this one and the next are read for
    // their length alone.
    ReadString(ar);
    Words(ar, 9);
    Bytes(ar, 1);
    ReadString(ar);
    Words(ar, 11);
  } else {
    Words(ar, 1);
    WordsFrom(ar, ArchiveV2000, 4);
    Words(ar, 7);
    Text = ReadString(ar);
    Bytes(ar, 77);
    WordsFrom(ar, ArchiveV2000, 2);
    ReadString(ar);
    Bytes(ar, 19);
    ReadString(ar);
    Bytes(ar, 22);
    WordsFrom(ar, ArchiveV2082, 4);
  }
}

void TCrocClipSliderObj::ReadFromArchive(TCrocClipArchive& ar)
{
  Head(ar, *this);
  WordsFrom(ar, ArchiveV3, 1);
  WordsFrom(ar, ArchiveV4, 1);
  WordsFrom(ar, ArchiveV400, 1);
  WordsFrom(ar, ArchiveV2000, 4);
  // The last word is present in every version and is dropped.
  ReadWord(ar);
}

void TCrocClipTextObj::ReadFromArchive(TCrocClipArchive& ar)
{
  Head(ar, *this);
  WordsFrom(ar, ArchiveV3, 1);
  if (!From(ar, ArchiveV400)) {
    WordsFrom(ar, ArchiveV4, 1);
    Text = ReadString(ar);
    Words(ar, 3);
    return;
  }
  // The split differs from the meter's, 2 + 4 words around the V2000 ones instead of 1 + 5, but
  // the total is the same. From V400 on the two records have equal layouts up to the text, and the
  // 30 words after it match the meter's 60 bytes.
  Words(ar, 2);
  WordsFrom(ar, ArchiveV2000, 4);
  Words(ar, 4);
  CountedBytes(ar, 4);
  Text = ReadString(ar);
  Words(ar, 30);
  WordsFrom(ar, ArchiveV2000, 2);
  WordsFrom(ar, ArchiveV2082, 4);
}

void TCrocClipValueObj::ReadFromArchive(TCrocClipArchive& ar)
{
  Head(ar, *this);
  WordsFrom(ar, ArchiveV3, 1);
  WordsFrom(ar, ArchiveV4, 1);
  // The version decides how many strings follow: the oldest layout has one, the two later ones
  // have a second that is dropped.
  if (!From(ar, ArchiveV4)) {
    Text = ReadString(ar);
    Words(ar, 12);
  } else if (!From(ar, ArchiveV400)) {
    Text = ReadString(ar);
    Words(ar, 11);
    Bytes(ar, 1);
    ReadString(ar);
    Words(ar, 1);
  } else {
    Words(ar, 1);
    WordsFrom(ar, ArchiveV2000, 4);
    // Six words and two bytes equal the seven words that the sine value skips at this point.
    Words(ar, 6);
    Bytes(ar, 2);
    Text = ReadString(ar);
    Bytes(ar, 77);
    WordsFrom(ar, ArchiveV2000, 2);
    ReadString(ar);
    Words(ar, 1);
    WordsFrom(ar, ArchiveV2082, 4);
  }
}

void TCrocClipWireObj::ReadFromArchive(TCrocClipArchive& ar)
{
  // Every reference takes two bytes of the file at least, so the list ends with the file.
  const int crossOver = FindCrocClipClassId("CCrossOver");
  // The list has no count: the first null reference ends it and is itself consumed, so the bounds
  // come straight after. The record has no leading word, which is why Head is not used here.
  while (TCrocClipBaseObj* link = ar.ReadArchiveObject(crossOver))
    Links.push_back(link);
  ReadBounds(ar);
  WordsFrom(ar, ArchiveV3, 1);
  ReadWord(ar);
  // A file before V3 has a single word after the bounds. From V2000 on there are 1 + 1 + (1 + 4 +
  // 1) + 1 + 1 = 10.
  if (From(ar, ArchiveV3)) {
    Words(ar, 1);
    WordsFrom(ar, ArchiveV2000, 4);
    Words(ar, 1);
  }
  WordsFrom(ar, ArchiveV400, 1);
  WordsFrom(ar, ArchiveV2000, 1);
}

void TCrocClipProbeObj::ReadFromArchive(TCrocClipArchive& ar)
{
  Head(ar, *this);
  WordsFrom(ar, ArchiveV3, 1);
  Words(ar, 4);
}

void TCrocClipDummyValueObj::ReadFromArchive(TCrocClipArchive& ar)
{
  Head(ar, *this);
  // All versions before V400 share one layout here, with no separate V3 and V4 tests. From V400 on
  // the record is laid out as a "CValue", yet ValueRecordText does not accept this type.
  if (!From(ar, ArchiveV400)) {
    Words(ar, 2);
    Text = ReadString(ar);
    Words(ar, 11);
    Bytes(ar, 1);
    ReadString(ar);
    Words(ar, 1);
    return;
  }
  Words(ar, 3);
  WordsFrom(ar, ArchiveV2000, 4);
  Words(ar, 7);
  Text = ReadString(ar);
  Bytes(ar, 77);
  WordsFrom(ar, ArchiveV2000, 2);
  ReadString(ar);
  Words(ar, 1);
  WordsFrom(ar, ArchiveV2082, 4);
}

void TCrocClipExplodeObj::ReadFromArchive(TCrocClipArchive& ar)
{
  // Reading never gets past such a record; the failure kind tells a destroyed component apart from
  // a damaged file.
  TCrocClipArchive::Fail(TArchiveFailureKind::DestroyedComponent);
}

void TCrocClipGroupBoxObj::ReadFromArchive(TCrocClipArchive& ar)
{
  // No bounds are read for this kind in either layout. The older one is a fixed 25 bytes: 12 words
  // and one byte.
  if (!From(ar, ArchiveV400)) {
    Words(ar, 12);
    Bytes(ar, 1);
    return;
  }
  // The nested object comes first and goes through the archive's own object reading, so it cannot
  // be replaced by a fixed skip.
  ar.ReadArchiveObject(FindCrocClipClassId("CPartResize"));
  Bytes(ar, 139);
  WordsFrom(ar, ArchiveV2000, 9);
  WordsFrom(ar, ArchiveV2082, 2);
}

void TCrocClipPictureObj::ReadFromArchive(TCrocClipArchive& ar)
{
  if (!From(ar, ArchiveV400)) {
    Words(ar, 7);
    Text = ReadString(ar);
    return;
  }
  // These 8 bytes come before the fixed 18, and only in files from V2000 on.
  if (From(ar, ArchiveV2000)) Bytes(ar, 8);
  Bytes(ar, 18);
  Text = ReadString(ar);
  // Five strings follow in all, with fixed gaps between some of them; the first is kept and the
  // other four are read to get past them.
  ReadString(ar);
  ReadString(ar);
  Bytes(ar, 22);
  ReadString(ar);
  ReadString(ar);
  Bytes(ar, 6);
}

void TCrocClipStaticBitmapObj::ReadFromArchive(TCrocClipArchive& ar)
{
  // Its picture data has no length the reader could pass over.
  TCrocClipArchive::Fail(TArchiveFailureKind::Malformed);
}

void TCrocClipTextLabelObj::ReadFromArchive(TCrocClipArchive& ar)
{
  // As with the group box and the picture, the bounds are not read.
  if (!From(ar, ArchiveV400)) {
    Words(ar, 6);
    WordsFrom(ar, ArchiveV4, 1);
    Text = ReadString(ar);
    Words(ar, 3);
    return;
  }
  ar.ReadArchiveObject(FindCrocClipClassId("CPartResize"));
  WordsFrom(ar, ArchiveV2000, 4);
  Bytes(ar, 52);
  WordsFrom(ar, ArchiveV2082, 4);
  // The block length is read here, after the V2082 words; moving this call above them would take
  // one of those words as the length.
  CountedBytes(ar, 4);
  Text = ReadString(ar);
  Bytes(ar, 64);
  ReadWord(ar);
  if (From(ar, ArchiveV2000)) Bytes(ar, 2);
  ReadString(ar);
  ReadString(ar);
  ReadWord(ar);
  Bytes(ar, 4);
  // Each entry takes bytes of the file, so the count cannot outrun it.
  const int16_t entries = ReadWord(ar);
  // A zero or negative count reads no entries. Each entry is a string, a counted block and another
  // string, so its size varies and it has to be walked piece by piece.
  for (int i = 0; i < entries; ++i) {
    ReadString(ar);
    CountedBytes(ar, 4);
    ReadString(ar);
  }
  WordsFrom(ar, ArchiveV20B0, 2);
}

void TCrocClipPartResizeObj::ReadFromArchive(TCrocClipArchive& ar)
{
  // Before V2000 the record is empty, so reading it consumes nothing.
  WordsFrom(ar, ArchiveV2000, 4);
}

void TCrocClipFlowMeterMessageObj::ReadFromArchive(TCrocClipArchive& ar)
{
  // The shared environment part comes first, and the two texts with their fixed gaps are added
  // after it.
  ReadEnvironmentRecord(ar, *this);
  Text1 = ReadString(ar);
  Words(ar, 32);
  Text2 = ReadString(ar);
  Words(ar, 4);
}

void TCrocClipCoinHeightObj::ReadFromArchive(TCrocClipArchive& ar)
{
  // Like the environment kinds below, this keeps the bounds and drops the 14 words, whatever the
  // version.
  ReadEnvironmentRecord(ar, *this);
}

void TCrocClipFootHeightObj::ReadFromArchive(TCrocClipArchive& ar)
{
  ReadEnvironmentRecord(ar, *this);
}

void TCrocClipLatchObj::ReadFromArchive(TCrocClipArchive& ar)
{
  // Unlike "CLatchKey", whose record varies with the version, this one has the fixed environment
  // layout.
  ReadEnvironmentRecord(ar, *this);
}

void TCrocClipNoiseLevelObj::ReadFromArchive(TCrocClipArchive& ar)
{
  ReadEnvironmentRecord(ar, *this);
}

void TCrocClipPinballObj::ReadFromArchive(TCrocClipArchive& ar)
{
  ReadEnvironmentRecord(ar, *this);
}

void TCrocClipPushSwitchObj::ReadFromArchive(TCrocClipArchive& ar)
{
  ReadEnvironmentRecord(ar, *this);
}

void TCrocClipRainObj::ReadFromArchive(TCrocClipArchive& ar)
{
  ReadEnvironmentRecord(ar, *this);
}

void TCrocClipSunObj::ReadFromArchive(TCrocClipArchive& ar)
{
  ReadEnvironmentRecord(ar, *this);
}

void TCrocClipThermometerObj::ReadFromArchive(TCrocClipArchive& ar)
{
  ReadEnvironmentRecord(ar, *this);
}

void TCrocClipWindowObj::ReadFromArchive(TCrocClipArchive& ar)
{
  ReadEnvironmentRecord(ar, *this);
}

std::string ValueTextOf(const TCrocClipBaseObj* value)
{
  // An empty result can mean an empty text or no value record. A caller that must tell them apart
  // uses ValueRecordText and tests for null, as ValuedDisplayName does.
  const std::string* text = ValueRecordText(value);
  return text ? *text : std::string();
}

std::string* ValueRecordText(TCrocClipBaseObj* value)
{
  // The casts also deal with a null argument, since dynamic_cast of null gives null and falls
  // through to the end. The pointer returned leads into the record itself, so it is good only
  // while that object lives, and writing through it changes the record.
  if (auto* v = dynamic_cast<TCrocClipValueObj*>(value)) return &v->Text;
  if (auto* v = dynamic_cast<TCrocClipSineValueObj*>(value)) return &v->Text;
  if (auto* v = dynamic_cast<TCrocClipThermValueObj*>(value)) return &v->Text;
  return nullptr;
}

const std::string* ValueRecordText(const TCrocClipBaseObj* value)
{
  // Removing const selects the other overload; without the cast this function would call itself
  // without end. Nothing is written, and the result is const again.
  return ValueRecordText(const_cast<TCrocClipBaseObj*>(value));
}

const TCrocClipClass* DataCrocClipClass(int id)
{
  // Built on the first call and kept until the program ends, so the pointers handed out stay valid
  // and each id gives the same kind object every time.
  static const std::map<int, std::unique_ptr<TCrocClipClass>> classes = [] {
    std::map<int, std::unique_ptr<TCrocClipClass>> m;
    const auto add = [&m](const char* name, std::unique_ptr<TCrocClipClass> c) {
      // emplace keeps the entry already there, so if two names had the same id, the first one
      // added would win.
      m.emplace(FindCrocClipClassId(name), std::move(c));
    };
    add("CCrossOver", std::make_unique<TCrocClipClassOf<TCrocClipCrossOverObj>>());
    add("CDummyPart", std::make_unique<TCrocClipClassOf<TCrocClipDummyPartObj>>());
    add("CFixedValue", std::make_unique<TCrocClipClassOf<TCrocClipFixedValueObj>>());
    add("CLamp", std::make_unique<TCrocClipClassOf<TCrocClipLampObj>>());
    add("CLatchKey", std::make_unique<TCrocClipClassOf<TCrocClipLatchKeyObj>>());
    add("CKey", std::make_unique<TCrocClipClassOf<TCrocClipKeyObj>>());
    add("CMercury", std::make_unique<TCrocClipClassOf<TCrocClipMercuryObj>>());
    add("CMeter", std::make_unique<TCrocClipClassOf<TCrocClipMeterObj>>());
    add("COpampSupply", std::make_unique<TCrocClipClassOf<TCrocClipOpampSupplyObj>>());
    add("CSineValue", std::make_unique<TCrocClipClassOf<TCrocClipSineValueObj>>());
    add("CSlider", std::make_unique<TCrocClipClassOf<TCrocClipSliderObj>>());
    add("CTerminal", std::make_unique<TCrocClipClassOf<TCrocClipTerminalObj>>());
    add("CText", std::make_unique<TCrocClipClassOf<TCrocClipTextObj>>());
    add("CThermValue", std::make_unique<TCrocClipClassOf<TCrocClipThermValueObj>>());
    add("CToggle", std::make_unique<TCrocClipClassOf<TCrocClipToggleObj>>());
    add("CValue", std::make_unique<TCrocClipClassOf<TCrocClipValueObj>>());
    add("CWire", std::make_unique<TCrocClipClassOf<TCrocClipWireObj>>());
    add("CProbe", std::make_unique<TCrocClipClassOf<TCrocClipProbeObj>>());
    add("CDummyValue", std::make_unique<TCrocClipClassOf<TCrocClipDummyValueObj>>());
    add("CExplode", std::make_unique<TCrocClipClassOf<TCrocClipExplodeObj>>());
    add("CGroupBox", std::make_unique<TCrocClipClassOf<TCrocClipGroupBoxObj>>());
    add("CPicture", std::make_unique<TCrocClipClassOf<TCrocClipPictureObj>>());
    add("CStaticBitmap", std::make_unique<TCrocClipClassOf<TCrocClipStaticBitmapObj>>());
    add("CTextLabel", std::make_unique<TCrocClipClassOf<TCrocClipTextLabelObj>>());
    add("CPartResize", std::make_unique<TCrocClipClassOf<TCrocClipPartResizeObj>>());
    add("CCoinHeight", std::make_unique<TCrocClipClassOf<TCrocClipCoinHeightObj>>());
    add("CFlowMeterMessage", std::make_unique<TCrocClipClassOf<TCrocClipFlowMeterMessageObj>>());
    add("CFootHeight", std::make_unique<TCrocClipClassOf<TCrocClipFootHeightObj>>());
    add("CLatch", std::make_unique<TCrocClipClassOf<TCrocClipLatchObj>>());
    add("CNoiseLevel", std::make_unique<TCrocClipClassOf<TCrocClipNoiseLevelObj>>());
    add("CPinball", std::make_unique<TCrocClipClassOf<TCrocClipPinballObj>>());
    add("CPushSwitch", std::make_unique<TCrocClipClassOf<TCrocClipPushSwitchObj>>());
    add("CRain", std::make_unique<TCrocClipClassOf<TCrocClipRainObj>>());
    add("CSun", std::make_unique<TCrocClipClassOf<TCrocClipSunObj>>());
    add("CThermometer", std::make_unique<TCrocClipClassOf<TCrocClipThermometerObj>>());
    add("CWindow", std::make_unique<TCrocClipClassOf<TCrocClipWindowObj>>());
    add("CMechTerm", std::make_unique<TCrocClipClassOf<TCrocClipMechTermObj>>());
    add("CTextCallsParent", std::make_unique<TCrocClipClassOf<TCrocClipTextCallsParentObj>>());
    add("CWaterLevel", std::make_unique<TCrocClipClassOf<TCrocClipWaterLevelObj>>());
    return m;
  }();
  // Looked up with find, since operator[] would insert an entry for an unknown id and does not
  // work on a const map.
  const auto found = classes.find(id);
  return found == classes.end() ? nullptr : found->second.get();
}

} // namespace tsx
