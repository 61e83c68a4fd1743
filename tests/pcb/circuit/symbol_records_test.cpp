// The symbol's record byte for byte with its pin and labels, reading it back through a page, the
// old record form, the unit cost's two forms, the clipboard record and the damaged records that
// refuse the file.
#include "symbol_fixture.h"

#include "framework/app/clipboard_objects.h"
#include "framework/stream/stream_primitives.h"
#include "platform/exceptions.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

namespace tsx {

namespace {

// A resistor symbol with one pin and two labels is checked against a byte table worked out by
// hand, and most of the other tests edit that table or the symbol and read the result back. Label
// references are numbered per class within a streaming scope, so the two texts have to pass
// through the scope before the symbol record does, on writing and on reading alike. Later tests
// take symbols through a whole page, the clipboard and a saved file, where labels must be joined
// to their symbols again.
struct SymbolRecords : ::testing::Test, TSymbolTest
{
};

// A resistor symbol on (1000, 1000, 1200, 1100) with a PCB pin 1 at (70, 20, 130, 80) of its
// frame, two labels (identifier, value) and one placement set.
std::unique_ptr<TAfxSymbolObj> Resistor(TAfxTextObj* identifier, TAfxTextObj* value)
{
  auto symbol = MakeSymbol({1000, 1000, 1200, 1100});
  AddPin(*symbol, {70, 20, 130, 80}, pkPcb, 1);
  symbol->Name = "Res";
  symbol->UnitCost = 250;
  symbol->PcbRotation = 1;
  symbol->MakePcbSymbol = "RES:4";
  symbol->SymbolId = "::R";
  symbol->Prefix = "R";
  symbol->Number = 1;
  symbol->Identifier = "R1";
  symbol->Value = "4k7";
  symbol->LabelPlacements[1] = {{5, -3}, 1};
  // The labels are assigned directly, without SetLabelText, because this symbol is on no page. The
  // list holds plain pointers, so the caller keeps the texts alive while the symbol is in use.
  symbol->Labels = {identifier, value};
  symbol->LabelSlots = {0, 1, NoLabel, NoLabel};
  return symbol;
}

// Written at the start of a stream whose bracket already met the two label texts, so that the
// labels are back-references (text class 0xF448, first and second of their class).
const Bytes ResistorRecord = {
    0x35, 0xF8, 0x01, 0x00,                         // reference: class 63541, first of its class
    0x35, 0xF8,                                     // header (no padding at offset 4)
    0xE8, 0x03, 0xE8, 0x03, 0xB0, 0x04, 0x4C, 0x04, // bounds 1000, 1000, 1200, 1100
    0x12, 0x80,                                     // current form, layer 18
    0x01, 0x00,                                     // one child
    0xEB, 0x03, 0x01, 0x00,                         // the pin: class 1003, first of its class
    0x00, 0x00,                                     // long padding at offset 22
    0xEB, 0x03,                                     // its header
    0x46, 0x00, 0x14, 0x00, 0x82, 0x00, 0x50, 0x00, // 70, 20, 130, 80 in the symbol's frame
    0x11, 0x81,                                     // current form, member, layer 17
    0x03,                                           // kind: PCB pin
    0x01, 0x00,                                     // number 1
    0xFF, 0x03, 0x03, 'R',  'e',  's',  0x00,       // Name "Res", padded to an even offset
    0xFF, 0x00, 0x00, 0x00,                         // Supplier ""
    0xFF, 0x00, 0x00, 0x00,                         // StockCode ""
    0xFF, 0x00, 0x00, 0x00,                         // Notes ""
    0xFA, 0x00,                                     // UnitCost 250: one word
    0x0B, 0x01,                                     // tag 11, PcbRotation 1
    0x0A, 0xFF, 0x05, 0x05, 'R',  'E',  'S',  ':',  '4', 0x00, // tag 10, MakePcbSymbol
    0x08, 0x02,                                     // tag 8 (no tag 9 for mode 2), BomMode 2
    0xFF, 0x03, 0x03, ':',  ':',  'R',              // SymbolId "::R"
    0xFF, 0x00, 0x00, 0x00,                         // DatabaseItem ""
    0x00, 0x00,                                     // Gate 0
    0xFF, 0x01, 0x01, 'R',                          // Prefix "R"
    0x01, 0x00,                                     // Number 1
    0xFF, 0x02, 0x02, 'R',  '1',  0x00,             // Identifier "R1"
    0xFF, 0x03, 0x03, '4',  'k',  '7',              // Value "4k7"
    0x00, 0x00, 0x00, 0x00, 0x00,                   // placement 0: (0, 0), 0
    0x05, 0x00, 0xFD, 0xFF, 0x01,                   // placement 1: (5, -3), 1
    0x00, 0x00, 0x00, 0x00, 0x00,                   // placement 2
    0x00, 0x00, 0x00, 0x00, 0x00,                   // placement 3
    0x02, 0x00,                                     // two labels
    0x48, 0xF4, 0x01, 0x00,                         // the identifier text
    0x48, 0xF4, 0x02, 0x00,                         // the value text
    0x04, 0x00,                                     // slot count 4
    0x00, 0x00, 0x01, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, // slots 0, 1, -1, -1
};

// Where the cost, the tags and the label list begin in ResistorRecord.
constexpr size_t CostAt = 58, TagsAt = 60, LabelCountAt = 124;

// The two label texts as their records, read first so that a symbol record can name them.
struct TLabelTexts
{
  TAfxTextObj identifier, value;
  TLabelTexts()
  {
    identifier.CreateText({0, 0, 1, 1}, "R1");
    value.CreateText({0, 0, 1, 1}, "4k7");
  }
  // Both texts go into one stream in the order identifier, value; ReadSymbol relies on that order
  // when it takes them back.
  Bytes Written() const
  {
    TMemoryStream s;
    WriteStreamObject(s, &identifier);
    WriteStreamObject(s, &value);
    return s.Bytes();
  }
};

Bytes ResistorBytes()
{
  TLabelTexts texts;
  // One scope covers both streams. Writing the texts to the scratch stream, which is then dropped,
  // makes them the first and second of their class, so the symbol record holds a four-byte
  // reference for each instead of a whole text record.
  TObjectStreamingScope scope;
  TMemoryStream scratch;
  WriteStreamObject(scratch, &texts.identifier);
  WriteStreamObject(scratch, &texts.value);
  auto symbol = Resistor(&texts.identifier, &texts.value);
  TMemoryStream s;
  WriteStreamObject(s, symbol.get());
  return s.Bytes();
}

// Reads the label texts and then the symbol record in one bracket, as a page would meet them.
// The texts are owned by the answer's second half; throws what the symbol's reader throws.
struct TReadBack
{
  // Members are destroyed in reverse order, so the symbol goes before the texts its label list
  // points at.
  std::vector<std::unique_ptr<TAfxTextObj>> texts;
  std::unique_ptr<TAfxSymbolObj> symbol;
};
TReadBack ReadSymbol(const Bytes& record)
{
  TReadBack r;
  TLabelTexts source;
  // Reading the texts first gives them numbers 1 and 2 of their class in this scope, which are the
  // numbers the symbol record uses. The objects the symbol ends up with are those in r.texts, not
  // the ones in source.
  TMemoryStream labels(source.Written());
  TObjectStreamingScope scope;
  r.texts.push_back(ReadOwnedStreamObject<TAfxTextObj>(labels));
  r.texts.push_back(ReadOwnedStreamObject<TAfxTextObj>(labels));
  TMemoryStream s(record);
  r.symbol = ReadOwnedStreamObject<TAfxSymbolObj>(s);
  return r;
}

// The replacement may be longer or shorter than the bytes it replaces, in which case everything
// after it shifts and the offset constants no longer hold there. The range from at to at + count
// must lie inside b.
Bytes Replaced(const Bytes& b, size_t at, size_t count, const Bytes& with)
{
  Bytes out(b.begin(), b.begin() + std::ptrdiff_t(at));
  out.insert(out.end(), with.begin(), with.end());
  out.insert(out.end(), b.begin() + std::ptrdiff_t(at + count), b.end());
  return out;
}

// The old form's string has a fixed size of 256 bytes: a length byte, the characters, then zeros.
// The text can have at most 255 characters.
Bytes OldString(const std::string& text)
{
  Bytes b(256, 0);
  b[0] = uint8_t(text.size());
  std::copy(text.begin(), text.end(), b.begin() + 1);
  return b;
}

} // namespace

TEST_F(SymbolRecords, SymbolWithAPinAndTwoLabelsMatchesTheHandWorkedBytes)
{
  EXPECT_EQ(ResistorBytes(), ResistorRecord);
}

TEST_F(SymbolRecords, RecordReadsBackEveryField)
{
  TReadBack r = ReadSymbol(ResistorRecord);
  const TAfxSymbolObj& s = *r.symbol;
  EXPECT_EQ(s.Bounds, (TRect{1000, 1000, 1200, 1100}));
  ASSERT_EQ(s.Children.size(), 1u);
  auto* pin = dynamic_cast<TPinObj*>(s.Children[0].get());
  ASSERT_NE(pin, nullptr);
  EXPECT_EQ(pin->PinKind, pkPcb);
  EXPECT_EQ(pin->PinNumber, 1);
  EXPECT_EQ(s.Name, "Res");
  EXPECT_EQ(s.UnitCost, 250);
  EXPECT_EQ(s.PcbRotation, 1);
  EXPECT_EQ(s.MakePcbSymbol, "RES:4");
  EXPECT_EQ(s.BomMode, BomCustom);
  EXPECT_EQ(s.SymbolId, "::R");
  EXPECT_EQ(s.Prefix, "R");
  EXPECT_EQ(s.Number, 1);
  EXPECT_EQ(s.Identifier, "R1");
  EXPECT_EQ(s.Value, "4k7");
  EXPECT_EQ(s.LabelPlacements[1], (TLabelPlacement{{5, -3}, 1}));
  ASSERT_EQ(s.Labels.size(), 2u);
  // The labels must be the very objects read before the record, which shows that the references
  // were resolved and no copies were made.
  EXPECT_EQ(s.Labels[0], r.texts[0].get());
  EXPECT_EQ(s.Labels[1], r.texts[1].get());
  EXPECT_EQ(s.LabelSlots, (std::array<int16_t, 4>{0, 1, -1, -1}));
  // PCB pin 1 (no origin pin) centred at (100, 50) of a 200 x 100 symbol.
  EXPECT_EQ(s.Pivot, (TPoint{10000, 10000}));
}

TEST_F(SymbolRecords, UnitCostsBeyondOneWordTakeTheEscapeAndALong)
{
  // Costs from 0 to 9999 are written as one word; others as 0xFFFF followed by four bytes, lowest
  // first, so 10000 (0x2710) becomes 10 27 00 00.
  const struct
  {
    const char* name;
    int32_t cost;
    Bytes bytes;
  } cases[] = {
      {"0 is one word", 0, {0x00, 0x00}},
      {"9999 is one word", 9999, {0x0F, 0x27}},
      {"10000 takes the long", 10000, {0xFF, 0xFF, 0x10, 0x27, 0x00, 0x00}},
      {"-1 takes the long", -1, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TLabelTexts texts;
    TObjectStreamingScope scope;
    TMemoryStream scratch;
    WriteStreamObject(scratch, &texts.identifier);
    WriteStreamObject(scratch, &texts.value);
    auto symbol = Resistor(&texts.identifier, &texts.value);
    symbol->UnitCost = c.cost;
    TMemoryStream s;
    WriteStreamObject(s, symbol.get());
    const Bytes b = s.Bytes();
    EXPECT_EQ(Bytes(b.begin() + CostAt, b.begin() + std::ptrdiff_t(CostAt + c.bytes.size())),
              c.bytes);
    // The long form makes the record four bytes longer, so reading it to the end also shows that
    // the fields after the cost are still found.
    EXPECT_EQ(ReadSymbol(b).symbol->UnitCost, c.cost);
  }
  // A word other than the escape is the cost, sign-extended.
  EXPECT_EQ(ReadSymbol(Replaced(ResistorRecord, CostAt, 2, {0xFE, 0xFF})).symbol->UnitCost, -2);
}

TEST_F(SymbolRecords, ZadevIvozizModesCarryTheirIndexUnderTag9)
{
  TLabelTexts texts;
  TObjectStreamingScope scope;
  TMemoryStream scratch;
  WriteStreamObject(scratch, &texts.identifier);
  WriteStreamObject(scratch, &texts.value);
  auto symbol = Resistor(&texts.identifier, &texts.value);
  // The two combine to 7. The extra bit is what brings tag 9 and the index into the record; the
  // plain mode 2 of the resistor has neither.
  symbol->BomMode = BomDatabase | BomZadevIvozizBit;
  symbol->ZadevIvozizIndex = 0x2A;
  TMemoryStream s;
  WriteStreamObject(s, symbol.get());
  const Bytes b = s.Bytes();
  // After tag 10's string (ending at offset 72): tag 9, the index, tag 8, mode 7.
  EXPECT_EQ(Bytes(b.begin() + 72, b.begin() + 76), (Bytes{0x09, 0x2A, 0x08, 0x07}));
  TReadBack r = ReadSymbol(b);
  EXPECT_EQ(r.symbol->ZadevIvozizIndex, 0x2A);
  EXPECT_EQ(r.symbol->BomMode, 7);
  EXPECT_TRUE(r.symbol->HasZadevIvoziz());
}

TEST_F(SymbolRecords, OldRecordTakesTheSymbolIdFromALongStringAndTheTextsFromItsLabels)
{
  // The old form has none of the fields between the tags and the label list, so its records are
  // joined from the bytes up to the cost, a mode byte, an ID for some modes, and this tail.
  const Bytes labelsOnwards(ResistorRecord.begin() + LabelCountAt, ResistorRecord.end());
  const struct
  {
    const char* name;
    uint8_t mode;
    bool hasId;
  } cases[] = {
      {"mode 3 has an ID", 3, true}, {"mode 7 has one", 7, true}, {"mode 2 has none", 2, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes b(ResistorRecord.begin(), ResistorRecord.begin() + TagsAt);
    // In the old form the byte after the cost is the mode itself. Tags run from 8 to 11, so a
    // first byte of 2, 3 or 7 cannot be a tag and marks the record as old.
    b.push_back(c.mode);
    if (c.hasId) {
      // The text has 37 characters, of which the symbol keeps the first 32. All 256 bytes must
      // still be consumed, or the label list after them would be read from the wrong place.
      const Bytes id = OldString("RES:4-LONG-NAME-OF-MORE-THAN-32-CHARS");
      b.insert(b.end(), id.begin(), id.end());
    }
    b.insert(b.end(), labelsOnwards.begin(), labelsOnwards.end());
    TReadBack r = ReadSymbol(b);
    const TAfxSymbolObj& s = *r.symbol;
    EXPECT_EQ(s.BomMode, c.mode);
    EXPECT_EQ(s.SymbolId, c.hasId ? "RES:4-LONG-NAME-OF-MORE-THAN-32-" : "") << "cut to 32";
    EXPECT_EQ(s.MakePcbSymbol, "");
    EXPECT_EQ(s.PcbRotation, 0);
    EXPECT_EQ(s.Prefix, "");
    EXPECT_EQ(s.Number, 0);
    EXPECT_EQ(s.Identifier, "R1") << "from the identifier label";
    EXPECT_EQ(s.Value, "4k7") << "from the value label";
    // Old records hold no placements, so a slot that has a label gets offset (0, 0) with 1 as its
    // second value, and a slot without one stays all zero.
    EXPECT_EQ(s.LabelPlacements[0], (TLabelPlacement{{0, 0}, 1}));
    EXPECT_EQ(s.LabelPlacements[1], (TLabelPlacement{{0, 0}, 1}));
    EXPECT_EQ(s.LabelPlacements[2], (TLabelPlacement{{0, 0}, 0})) << "no label in slot 2";
  }
}

TEST_F(SymbolRecords, TagsOutOfOrderMakeTheRecordAnOldOne)
{
  // Tag 10 first, then 11: the 11 cannot come after 10, so it is an old record's mode.
  Bytes b(ResistorRecord.begin(), ResistorRecord.begin() + TagsAt);
  // Tags are expected in falling order: 11, 10, 9, 8. Here "X" is read under tag 10 before the 11
  // shows the record to be old, so what was already read has to be dropped again. No ID follows
  // mode 11, and the label list comes next.
  const Bytes tagged = {0x0A, 0xFF, 0x01, 0x01, 'X', 0x00, 0x0B};
  b.insert(b.end(), tagged.begin(), tagged.end());
  b.insert(b.end(), ResistorRecord.begin() + LabelCountAt, ResistorRecord.end());
  TReadBack r = ReadSymbol(b);
  EXPECT_EQ(r.symbol->BomMode, 11);
  EXPECT_EQ(r.symbol->PcbRotation, 0);
  EXPECT_EQ(r.symbol->MakePcbSymbol, "") << "the old form clears it";
  EXPECT_EQ(r.symbol->SymbolId, "");
}

TEST_F(SymbolRecords, DamagedRecordsAreRefused)
{
  Bytes shortRecord = ResistorRecord;
  shortRecord.pop_back();
  // Bytes are overwritten in place, so the record keeps its length and the offsets below stay true
  // for each case that uses this.
  const auto with = [](size_t at, std::initializer_list<uint8_t> bytes) {
    Bytes b = ResistorRecord;
    std::copy(bytes.begin(), bytes.end(), b.begin() + std::ptrdiff_t(at));
    return b;
  };
  // The label count takes 2 bytes and the two references 4 each, which puts the slot count 10
  // bytes after the start of the list and the slots 2 bytes further on.
  constexpr size_t SlotCountAt = LabelCountAt + 10, SlotsAt = SlotCountAt + 2, GateAt = 84,
                   RotationAt = TagsAt + 1, FirstLabelAt = LabelCountAt + 2;
  // A slot must be -1 or an index below the label count, so with two labels 2 is already too high.
  // Gates run from 0 to 8 and rotations stop short of 4. The label count case claims 32767
  // entries, which the few bytes left cannot hold. For the symbol as its own child, the pin's 21
  // bytes give way to a reference to the symbol being read.
  const struct
  {
    const char* name;
    Bytes bytes;
  } cases[] = {
      {"slot count 3", with(SlotCountAt, {0x03, 0x00})},
      {"slot 0 names a third label", with(SlotsAt, {0x02, 0x00})},
      {"slot 1 is -2", with(SlotsAt + 2, {0xFE, 0xFF})},
      {"slot 3 is 300", with(SlotsAt + 6, {0x2C, 0x01})},
      {"gate 9", with(GateAt, {0x09, 0x00})},
      {"gate -1", with(GateAt, {0xFF, 0xFF})},
      {"PCB rotation of 4 quarter turns", with(RotationAt, {0x04})},
      {"a label that is the symbol itself", with(FirstLabelAt, {0x35, 0xF8, 0x01, 0x00})},
      {"a label that is the symbol's pin", with(FirstLabelAt, {0xEB, 0x03, 0x01, 0x00})},
      {"one text listed as both labels", with(FirstLabelAt + 4, {0x48, 0xF4, 0x01, 0x00})},
      {"more labels than the record holds", with(LabelCountAt, {0xFF, 0x7F})},
      {"a nil child", with(18, {0xFF, 0xFF})},
      {"the symbol as its own child", Replaced(ResistorRecord, 18, 21, {0x35, 0xF8, 0x01, 0x00})},
      {"record cut short", shortRecord},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW(ReadSymbol(c.bytes), ETsxError);
  }
  EXPECT_NO_THROW(ReadSymbol(with(GateAt, {0x08, 0x00}))) << "gate 8 is the last gate";
  EXPECT_NO_THROW(ReadSymbol(with(SlotsAt, {0xFF, 0xFF}))) << "an empty slot";
  // A nil reference is two bytes where a label reference is four, so the record gets shorter and
  // has to be spliced instead of overwritten.
  EXPECT_NO_THROW(ReadSymbol(Replaced(ResistorRecord, FirstLabelAt, 4, {0xFF, 0xFF})))
      << "a nil label entry";
}

TEST_F(SymbolRecords, PageRoundTripLinksTheLabelsBackToTheirSymbol)
{
  TDocFixture f;
  auto made = MakeSymbol({1000, 1000, 1200, 1100});
  AddPin(*made, {70, 20, 130, 80}, pkPcb, 1);
  made->Prefix = "R";
  made->Number = 7;
  made->Value = "100k";
  made->MakePcbSymbol = "RES:4";
  auto* symbol = static_cast<TAfxSymbolObj*>(f.doc->AddObjectToPage(&f.page(), std::move(made)));
  // This one call makes both labels, the value's too, and adds them to the page after the symbol;
  // that is why the symbol is at index 0 when the page is read back.
  UpdateSymbolIdentifier(*symbol);
  ASSERT_EQ(f.page().Objects.size(), 3u) << "the symbol and its two labels";

  auto page = PageRoundTrip(f.page());
  ASSERT_EQ(page->Objects.size(), 3u);
  auto* back = dynamic_cast<TAfxSymbolObj*>(page->Objects[0].get());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->Identifier, "R7");
  EXPECT_EQ(SymbolLabelText(IdentifierSlot, *back), "R7");
  EXPECT_EQ(SymbolLabelText(ValueSlot, *back), "100k");
  for (int slot : {IdentifierSlot, ValueSlot}) {
    SCOPED_TRACE(slot);
    TAfxTextObj* label = back->SlotLabel(slot);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->LabelOwner, back);
    // The label is compared by address: a second copy with the same text would pass the checks
    // above but would not be the object on the page.
    EXPECT_NE(std::find_if(page->Objects.begin(), page->Objects.end(),
                           [&](const auto& o) { return o.get() == label; }),
              page->Objects.end())
        << "the page owns the label";
  }
  // The flags tell members what kind of symbol they belong to; the second is set because
  // MakePcbSymbol is not empty.
  EXPECT_TRUE(back->SymbolMember);
  EXPECT_TRUE(back->SymbolHasPcbSymbol);
  EXPECT_TRUE(back->Children[0]->SymbolMember) << "handed down to the pin";
}

TEST_F(SymbolRecords, ATextClaimedByTwoSymbolsStaysWithTheFirst)
{
  TDocFixture f;
  TAfxTextObj* shared = AddText(*f.doc, "R1", {0, 0});
  for (int i = 0; i < 2; ++i) {
    auto s = MakeSymbol({0, 0, 100, 100});
    // Assigning the list directly lets both symbols claim the same text. The text was added first,
    // so the page order is text, first symbol, second symbol.
    s->Labels = {shared};
    s->LabelSlots = {0, NoLabel, NoLabel, NoLabel};
    f.doc->AddObjectToPage(&f.page(), std::move(s));
  }
  auto page = PageRoundTrip(f.page());
  ASSERT_EQ(page->Objects.size(), 3u);
  auto* text = dynamic_cast<TAfxTextObj*>(page->Objects[0].get());
  auto* first = dynamic_cast<TAfxSymbolObj*>(page->Objects[1].get());
  auto* second = dynamic_cast<TAfxSymbolObj*>(page->Objects[2].get());
  ASSERT_TRUE(text && first && second);
  EXPECT_EQ(text->LabelOwner, first);
  EXPECT_EQ(first->SlotLabel(0), text);
  EXPECT_TRUE(second->Labels.empty()) << "a label the first symbol deletes must not stay here";
  // The slot is emptied together with the list; left at 0 it would index an empty list.
  EXPECT_EQ(second->LabelSlots[0], NoLabel);
}

TEST_F(SymbolRecords, ClipboardRecordCarriesTheFieldsAndTheLabelOffsets)
{
  TDocFixture f;
  auto made = MakeSymbol({0, 0, 200, 100});
  made->Name = "Cap";
  made->SymbolId = "CAP:1";
  made->UnitCost = 12345;
  made->Gate = 2;
  made->PcbRotation = 3;
  made->Prefix = "C";
  made->Number = 4;
  made->Value = "10n";
  made->BomMode = 6;
  made->ZadevIvozizIndex = 9;
  auto* symbol = static_cast<TAfxSymbolObj*>(f.doc->AddObjectToPage(&f.page(), std::move(made)));
  UpdateSymbolIdentifier(*symbol);
  ASSERT_EQ(f.page().Objects.size(), 3u);
  std::vector<TAfxDocumentObj*> copied;
  for (const auto& o : f.page().Objects)
    copied.push_back(o.get());
  // StoreCopy writes labels as places in the list of copied objects, so the list must be set
  // before the call. It is emptied afterwards because it points at objects of this test's
  // document.
  AfxClipboard().SetSourceObjects(copied);

  TMemoryStream s;
  symbol->StoreCopy(s);
  AfxClipboard().SetSourceObjects({});
  const Bytes b = s.Bytes();
  // The end of the record: the label offsets 1 and 2 (the labels follow the symbol), then eight
  // empty part offsets.
  const Bytes tail = {0x01, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0, 0, 0, 0,
                      0,    0,    0,    0,    0,    0,    0,    0,    0, 0, 0, 0};
  ASSERT_GE(b.size(), tail.size());
  EXPECT_EQ(Bytes(b.end() - std::ptrdiff_t(tail.size()), b.end()), tail);

  TMemoryStream in(b);
  auto back = std::make_unique<TAfxSymbolObj>();
  back->LoadCopy(in);
  // The reader has to stop exactly at the end of the record; stopping short or running over would
  // misplace whatever follows it in a clipboard stream.
  EXPECT_EQ(in.Position(), int64_t(b.size()));
  EXPECT_EQ(back->Name, "Cap");
  EXPECT_EQ(back->SymbolId, "CAP:1");
  EXPECT_EQ(back->UnitCost, 12345);
  EXPECT_EQ(back->Gate, 2);
  EXPECT_EQ(back->PcbRotation, 3);
  EXPECT_EQ(back->Identifier, "C4b");
  EXPECT_EQ(back->Value, "10n");
  EXPECT_EQ(back->BomMode, 6);
  EXPECT_EQ(back->ZadevIvozizIndex, 9);
  // Label pointers mean nothing in another document, so the loaded symbol keeps only the offsets
  // for now. 0 stands for no label, as an offset of 0 would be the symbol itself.
  EXPECT_EQ(back->PasteLabelOffsets, (std::array<int16_t, 4>{1, 2, 0, 0}));

  // Pasted in front of two fresh texts, the offsets find them.
  TDocFixture g;
  auto* pasted = static_cast<TAfxSymbolObj*>(g.doc->AddObjectToPage(&g.page(), std::move(back)));
  TAfxTextObj* id = AddText(*g.doc, "C4b", {0, 0});
  TAfxTextObj* value = AddText(*g.doc, "10n", {0, 0});
  // This has to wait until the texts are on the page. The symbol is at index 0, so offsets 1 and 2
  // reach the two texts added after it, and the call sets their owner as well.
  pasted->AfterPaste();
  EXPECT_EQ(pasted->SlotLabel(IdentifierSlot), id);
  EXPECT_EQ(pasted->SlotLabel(ValueSlot), value);
  EXPECT_EQ(id->LabelOwner, pasted);
  EXPECT_EQ(value->LabelOwner, pasted);
}

TEST_F(SymbolRecords, ClipboardRecordWithAGateOutOfRangeIsRefused)
{
  auto made = MakeSymbol({0, 0, 200, 100});
  // StoreCopy writes the 12 as it is; the range of 0 to 8 is enforced on loading.
  made->Gate = 12;
  TMemoryStream s;
  made->StoreCopy(s);
  TMemoryStream in(s.Bytes());
  auto back = std::make_unique<TAfxSymbolObj>();
  EXPECT_THROW(back->LoadCopy(in), ETsxError);
}

TEST_F(SymbolRecords, DocumentWithADamagedSymbolIsRefusedWithAMessage)
{
  QTemporaryDir dir;
  const std::string path = QDir(dir.path()).filePath("circuit.zqz").toStdString();
  {
    // The inner block ends the document's life before its file is read and changed.
    TDocFixture f;
    auto made = MakeSymbol({1000, 1000, 1200, 1100});
    made->Prefix = "Q";
    made->Number = 3;
    auto* symbol = static_cast<TAfxSymbolObj*>(f.doc->AddObjectToPage(&f.page(), std::move(made)));
    UpdateSymbolIdentifier(*symbol);
    f.doc->SaveToFile(path, "", true, 0, false);
  }
  Bytes bytes = ReadFileBytes(path);
  // The slot count and the identifier's slot 0 follow the one label reference.
  const Bytes slotBytes = {0x04, 0x00, 0x00, 0x00, 0xFF, 0xFF};
  const auto at = std::search(bytes.begin(), bytes.end(), slotBytes.begin(), slotBytes.end());
  ASSERT_NE(at, bytes.end());
  at[2] = 5; // slot 0 names a sixth label
  {
    // The file object closes at the end of this block, so the changed bytes are written out before
    // the document is loaded.
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
  }
  // The recorder must exist before the load to catch its message. The bad slot reaches the caller
  // as EAbort once the message has been given, and the message must appear exactly once.
  TMessageRecorder messages;
  EXPECT_THROW(TAfxDocument::LoadFromFile(path, {}), EAbort);
  EXPECT_EQ(messages.messages, (std::vector<std::string>{"Unable to load this file"}));
}

} // namespace tsx
