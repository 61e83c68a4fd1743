// The class look-up of every class id, and the registration of the importable kinds: their
// order, keywords, names and classes, the kinds that share another's alias record, and the rail
// link's own record that no entry holds.
#include "import/aliases/built_in_aliases.h"
#include "import/aliases/croc_clip_kind_name.h"
#include "import/archive/croc_clip_base_obj.h"
#include "import/archive/croc_clip_class_names.h"
#include "import/kinds/croc_clip_class_lookup.h"
#include "import/kinds/croc_clip_kind_registration.h"
#include "platform/ascii_case.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace tsx {
namespace {

// The classes that exist for ids no file can name.
const std::map<int, std::string> UnnamedClasses = {
    {116, "TCrocClipChainObj"},   {122, "TCrocClipForceObj"},       {123, "TCrocClipGeneratorObj"},
    {131, "TCrocClipRackPinObj"}, {135, "TCrocClipSpringFixedObj"}, {136, "TCrocClipTorqueObj"},
    {137, "TCrocClipTwoCogsObj"}, {150, "TCrocClipPulleyObj"},      {151, "TCrocClipTrolleysObj"}};

// Walks every id from 1 to CrocClipClassCount and expects a class exactly where the id has a name
// or stands in UnnamedClasses. An id with neither must give null, so a class added without a name
// is caught as well as one that is missing.
TEST(CrocClipKindRegistryTest, EveryNamedIdAndTheNineUnnamedKindsHaveTheirClass)
{
  int classes = 0;
  for (int id = 1; id <= CrocClipClassCount; ++id) {
    SCOPED_TRACE(id);
    const TCrocClipClass* c = FindCrocClipClass(id);
    const std::string name = CrocClipClassName(id);
    if (name.empty() && !UnnamedClasses.count(id)) {
      EXPECT_EQ(c, nullptr);
      continue;
    }
    ASSERT_NE(c, nullptr);
    ++classes;
    // The class name is derived from the file's name by replacing the leading "C": "CResistor"
    // becomes "TCrocClip" + "Resistor" + "Obj". An unnamed id has nothing to derive from and takes
    // its name from the map.
    const std::string expected =
        name.empty() ? UnnamedClasses.at(id) : "TCrocClip" + name.substr(1) + "Obj";
    EXPECT_EQ(c->ClassName(), expected);
    // The class makes objects of its kind, and the entries that stand for its class records.
    EXPECT_FALSE(c->Create()->IsClassEntry);
    EXPECT_TRUE(c->CreateClassEntry()->IsClassEntry);
    // The object must point back to the very class the look-up returned, since kinds are compared
    // by address elsewhere in these tests.
    EXPECT_EQ(c->Create()->Class, c);
  }
  // The loop alone would accept a name and its class vanishing together; the fixed total does not.
  EXPECT_EQ(classes, 181);
  // Covers gaps as well as ids outside the loop's range, such as 0, -1 and 0x7FFF, which must give
  // null rather than index a table.
  for (int id : {14, 121, 182, 0, -1, 185, 0x7FFF, 0x8001})
    EXPECT_EQ(FindCrocClipClass(id), nullptr) << id;
}

// Each test gets a fresh list, but the kinds' classes and their own alias records are shared by
// the whole program. Registering once more in TearDown empties those records again, so a test that
// applied the built-in aliases leaves nothing behind for the next.
class CrocClipKindRegistrationTest : public ::testing::Test
{
protected:
  void SetUp() override { RegisterCrocClipKinds(list); }
  void TearDown() override { RegisterCrocClipKinds(list); }
  TImportComponentList list;
};

// The equal counts together with a successful look-up of each row tie the list to the alias table,
// so the list cannot hold an entry for a kind the table leaves out.
TEST_F(CrocClipKindRegistrationTest, EveryKindOfTheAliasTableIsRegisteredWithItsKeywordNameAndClass)
{
  ASSERT_EQ(list.Count(), BuiltInAliases().size());
  for (const TBuiltInAlias& row : BuiltInAliases()) {
    SCOPED_TRACE(row.Keyword);
    TImportComponentListItem* item = list.FindKeyword(row.Keyword);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Keyword, row.Keyword);
    EXPECT_EQ(item->DisplayName, CrocClipKindName(row.KindId));
    // Compared by address: the entry must hold the same class object that the file reader finds
    // for the id.
    EXPECT_EQ(item->PartClass, FindCrocClipClass(row.KindId));
    EXPECT_NE(item->PartClass, nullptr);
    // The working record is cleared, names the kind and holds its class.
    ASSERT_TRUE(item->Alias);
    // Registration only prepares the record. The choices arrive later, through
    // ApplyBuiltInAliases.
    EXPECT_EQ(item->Alias->SlotCount, 0);
    EXPECT_EQ(item->Alias->Name, item->DisplayName);
    EXPECT_EQ(item->Alias->KindName, item->DisplayName);
    EXPECT_EQ(item->Alias->PartClass, item->PartClass);
  }
  // Listed by display name.
  for (size_t i = 1; i < list.Count(); ++i)
    EXPECT_LE(CompareIgnoringCase(list.Item(i - 1).DisplayName, list.Item(i).DisplayName), 0);
}

// A choice is held in two places, the kind's own record and the list entry's working record. The
// test fills both, registers again and expects both to be empty, with the number of entries
// unchanged rather than doubled.
TEST_F(CrocClipKindRegistrationTest, RegisteringAgainStartsAfreshAndEmptiesTheKindsOwnRecords)
{
  const TCrocClipClass* mosfet = FindCrocClipClass(FindCrocClipClassId("CMOSFETn"));
  ApplyBuiltInAliases(list);
  // Guards the access to Slots[0] on the next line.
  ASSERT_EQ(mosfet->AliasData()->SlotCount, 1);
  EXPECT_EQ(mosfet->AliasData()->Slots[0].SymbolID, "TRN:BUK453-60A");
  EXPECT_EQ(list.FindKeyword("MOSFETn")->Alias->SlotCount, 1);

  RegisterCrocClipKinds(list);
  EXPECT_EQ(list.Count(), BuiltInAliases().size());
  EXPECT_EQ(mosfet->AliasData()->SlotCount, 0) << "empty until the alias settings are read";
  EXPECT_EQ(list.FindKeyword("MOSFETn")->Alias->SlotCount, 0);
}

TEST_F(CrocClipKindRegistrationTest, AKindPlacedAsAnotherSharesItsRecordAndBuiltInAlias)
{
  const TCrocClipClass* lamp = FindCrocClipClass(FindCrocClipClassId("CFilament"));
  const TCrocClipClass* upright = FindCrocClipClass(FindCrocClipClassId("CFilamentH"));
  ASSERT_TRUE(lamp && upright);
  EXPECT_EQ(upright->AliasData(), lamp->AliasData());
  // Holds the addresses of the registered classes, so membership means the same class object and
  // not merely an equal name.
  std::set<const TImportAliasPartClass*> registered;
  for (size_t i = 0; i < list.Count(); ++i)
    registered.insert(list.Item(i).PartClass);
  EXPECT_TRUE(registered.count(lamp));
  EXPECT_FALSE(registered.count(upright)) << "no entry of its own";

  // Fills the lamp's record. The upright kind has no entry to fill, so its objects below can get
  // their import flag and slot only through the record it shares.
  ApplyBuiltInAliases(list);
  // A separate record, so building the upright kind's default alias does not disturb the shared
  // one that Create reads below.
  TImportComponentAliasData built;
  upright->BuildDefaultAlias(built);
  EXPECT_EQ(built.Name, "Filament Lamp");
  ASSERT_EQ(built.SlotCount, 3);
  EXPECT_EQ(built.Slots[2].SymbolID, "OUT:LAMP.FILAMENT.4");
  EXPECT_EQ(upright->Create()->ImportEnabled, 1);
  EXPECT_EQ(upright->Create()->AliasSlot, 2) << "the lamp's default choice";
}

// The link still needs a record, because its objects take their import flag from one, yet it must
// not show up as an entry in the list.
TEST_F(CrocClipKindRegistrationTest, TheRailLinkHasARecordOfItsOwnThatIsNotRegistered)
{
  const TCrocClipClass* link = FindCrocClipClass(FindCrocClipClassId("CRailThru"));
  ASSERT_NE(link, nullptr);
  for (size_t i = 0; i < list.Count(); ++i)
    EXPECT_NE(list.Item(i).PartClass, link);
  TImportComponentAliasData* own = link->AliasData();
  ASSERT_NE(own, nullptr);
  EXPECT_TRUE(own->Import);
  EXPECT_EQ(own->SlotCount, 0);
  // Its built-in alias only switches the import on.
  own->SetImport(false);
  // Builds into the kind's live record, not a copy, so the object created below sees the result.
  link->BuildDefaultAlias(*own);
  EXPECT_TRUE(own->Import);
  EXPECT_EQ(own->SlotCount, 0);
  EXPECT_TRUE(own->Name.empty());
  EXPECT_EQ(link->Create()->ImportEnabled, 1);
  EXPECT_FALSE(link->NeedsPcbSymbol());
}

} // namespace
} // namespace tsx
