// The supplier database's file: loading with the load's messages, start-up with a missing or
// damaged SUPPLIER.ZQD, replacing the current database, a save that fails at the operating
// system, paths of any length, and the text report.
#include "bom/database/supplier_database_file.h"
#include "bom/database/supplier_report.h"

#include "framework/app/program_files.h"
#include "framework/document/test_objects.h"
#include "framework/stream/persistent.h"
#include "platform/byte_stream.h"
#include "platform/file_size_limit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

namespace tsx {
namespace {

// Entry i gets the ID "RES:i" and one component with stock code "HC-i" and cost 3 + i. With three
// entries the last is RES:2 with HC-2 at 5, so a test can tell from the values whether the order
// survived.
std::unique_ptr<TBoMDatabase> Database(const std::string& title, int entries)
{
  auto db = std::make_unique<TBoMDatabase>();
  db->Title = title;
  for (int i = 0; i < entries; ++i) {
    auto item = std::make_unique<TBoMDatabaseItem>();
    item->SymbolId = "RES:" + std::to_string(i);
    item->Name = "Resistor " + std::to_string(i);
    auto c = std::make_unique<TBoMDatabaseComponent>();
    c->Supplier = "Halden Components";
    c->StockCode = "HC-" + std::to_string(i);
    c->UnitCost = 3 + i;
    c->Notes = "Carbon film";
    AddDatabaseComponent(*item, std::move(c));
    AddDatabaseItem(*db, std::move(item));
  }
  return db;
}

// Truncating drops whatever the path held before, so tests that rewrite one path in a loop load
// exactly the bytes given. The stream closes when the function returns, and the file is complete
// by then.
void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// The temporary folder stands in for the program folder, so the start-up file is looked for there.
// The program folder and the current database outlive a test, which is why SetUp sets both and
// TearDown resets both.
class SupplierDatabaseFileTest : public testing::Test
{
protected:
  void SetUp() override
  {
    // A failed assertion leaves SetUp at once, before the program folder is pointed at a folder
    // that does not exist.
    ASSERT_TRUE(dir.isValid());
    RegisterBoMDatabaseClasses();
    SetProgramFolder(dir.path().toStdString());
    SetCurrentSupplierDatabase(Database("before", 1));
  }
  void TearDown() override
  {
    SetCurrentSupplierDatabase(std::make_unique<TBoMDatabase>());
    // The folder itself is deleted later, with the dir member, so the program folder is cleared
    // while it still exists.
    SetProgramFolder("");
  }
  std::string Path(const std::string& name) const
  {
    return dir.filePath(QString::fromStdString(name)).toStdString();
  }
  // The bytes the writer gives a database (checked against hand-worked bytes elsewhere).
  static std::vector<uint8_t> BytesOf(const TBoMDatabase& db)
  {
    TMemoryStream s;
    TObjectStreamingScope scope;
    // The cast lets callers pass a const database to Store, which cannot be called on one.
    const_cast<TBoMDatabase&>(db).Store(s);
    return s.Bytes();
  }

  QTemporaryDir dir;
};

TEST_F(SupplierDatabaseFileTest, ASavedDatabaseLoadsBackAsItWas)
{
  const auto db = Database("Our parts", 3);
  const std::string path = Path("parts.zqd");
  SaveSupplierDatabase(path, *db);
  // The file must hold the streamed bytes of the database and nothing besides, neither a header
  // nor a trailer.
  EXPECT_EQ(ReadFileBytes(path), BytesOf(*db));
  TMessageRecorder messages;
  const auto loaded = LoadSupplierDatabase(path, true);
  EXPECT_TRUE(messages.messages.empty());
  EXPECT_EQ(BytesOf(*loaded), BytesOf(*db)) << "read, written and read again alike";
  EXPECT_EQ(loaded->Title, "Our parts");
  ASSERT_EQ(loaded->Entries.size(), 3u);
  EXPECT_EQ(loaded->Entries[2]->Components[0]->StockCode, "HC-2");
}

TEST_F(SupplierDatabaseFileTest, AMissingFileIsNamedInTheLoadsMessage)
{
  const std::string path = Path("none.zqd");
  TMessageRecorder messages;
  EXPECT_THROW(LoadSupplierDatabase(path, true), EAbort);
  EXPECT_EQ(messages.messages,
            std::vector<std::string>{"Unable to locate database file '" + path + "'"});
  messages.messages.clear();
  // The flag decides only whether the user is told: the load ends in EAbort either way, so a
  // caller cannot mistake a silent failure for a loaded database.
  EXPECT_THROW(LoadSupplierDatabase(path, false), EAbort);
  EXPECT_TRUE(messages.messages.empty()) << "without messages the load stays silent";
}

TEST_F(SupplierDatabaseFileTest, EveryTruncationOfAFileIsRefusedWithTheLoadsMessage)
{
  const auto bytes = BytesOf(*Database("T", 2));
  const std::string path = Path("cut.zqd");
  // The lengths run from 0, an empty file, to one byte short of the whole. The full length is left
  // out because it would load. A cut between two entries must fail like one inside a field, not
  // give a shorter database.
  for (size_t length = 0; length < bytes.size(); ++length) {
    SCOPED_TRACE(length);
    WriteBytes(path, std::vector<uint8_t>(bytes.begin(), bytes.begin() + std::ptrdiff_t(length)));
    TMessageRecorder messages;
    EXPECT_THROW(LoadSupplierDatabase(path, true), EAbort);
    EXPECT_EQ(messages.messages, std::vector<std::string>{"Unable to load this database file"});
  }
}

TEST_F(SupplierDatabaseFileTest, AFileOfAnotherVersionOrClassIsRefused)
{
  auto bytes = BytesOf(*Database("T", 1));
  const struct
  {
    const char* name;
    size_t at;
    // Each case changes a single byte of a valid file: the one at offset 6 for the version, the
    // one at offset 0 for the class. The last case puts a class there that belongs to an entry and
    // not to a database.
    uint8_t value;
  } cases[] = {{"version 2", 6, 2}, {"unknown class", 0, 0x01}, {"an entry's class", 0, 198}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts from the intact bytes, so the damage of one does not carry over into the
    // next.
    auto damaged = bytes;
    damaged[c.at] = c.value;
    WriteBytes(Path("bad.zqd"), damaged);
    TMessageRecorder messages;
    EXPECT_THROW(LoadSupplierDatabase(Path("bad.zqd"), true), EAbort);
    EXPECT_EQ(messages.messages, std::vector<std::string>{"Unable to load this database file"});
  }
}

TEST_F(SupplierDatabaseFileTest, StartUpReadsSupplierZqdBesideTheProgram)
{
  const auto db = Database("shipped", 2);
  // The name is found without regard to case.
  SaveSupplierDatabase(Path("supplier.zqd"), *db);
  TMessageRecorder messages;
  ReadStartupSupplierDatabase();
  EXPECT_TRUE(messages.messages.empty());
  // SetUp left a database titled "before", so this title can only come from the file.
  EXPECT_EQ(CurrentSupplierDatabase().Title, "shipped");
  EXPECT_EQ(CurrentSupplierDatabase().Entries.size(), 2u);
}

TEST_F(SupplierDatabaseFileTest, AMissingOrDamagedStartUpFileGivesTwoMessagesAndAnEmptyDatabase)
{
  const std::string path = Path(SupplierDatabaseFileName);
  const struct
  {
    const char* name;
    bool present;
    std::string first;
  } cases[] = {
      {"missing", false, "Unable to locate database file '" + path + "'"},
      {"damaged", true, "Unable to load this database file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The first case needs the path empty, and the removal keeps the cases independent of their
    // order.
    QFile::remove(QString::fromStdString(path));
    if (c.present) WriteBytes(path, {0xC7, 0x00, 0xD8, 0x2C});
    // The current database is filled again for each case. The empty one found afterwards is then
    // the work of the start-up read and not a leftover of the previous round.
    SetCurrentSupplierDatabase(Database("before", 1));
    TMessageRecorder messages;
    EXPECT_NO_THROW(ReadStartupSupplierDatabase());
    // The first message comes from the load and the second from the start-up read, which also
    // stops the load's EAbort from reaching its caller.
    EXPECT_EQ(messages.messages,
              (std::vector<std::string>{c.first, "Unable to read component supplier database"}));
    EXPECT_TRUE(CurrentSupplierDatabase().Entries.empty());
    EXPECT_TRUE(CurrentSupplierDatabase().Title.empty());
  }
}

TEST_F(SupplierDatabaseFileTest, ReplacingFromADamagedFileKeepsTheCurrentDatabase)
{
  WriteBytes(Path("bad.zqd"), {0x00});
  // The address is kept, not a copy, so the later comparison shows that the very same object is
  // still current and pointers to it stay valid.
  TBoMDatabase* before = &CurrentSupplierDatabase();
  TMessageRecorder messages;
  EXPECT_FALSE(ReplaceSupplierDatabase(Path("bad.zqd")));
  EXPECT_EQ(&CurrentSupplierDatabase(), before);
  EXPECT_EQ(messages.messages,
            (std::vector<std::string>{"Unable to load this database file",
                                      "Unable to read component supplier database file"}));
  // SUPPLIER.ZQD did not exist before, and a refused replacement must not create it.
  EXPECT_FALSE(QFile::exists(QString::fromStdString(Path(SupplierDatabaseFileName))));
}

TEST_F(SupplierDatabaseFileTest, ReplacingFromAGoodFileMakesItCurrentAndTheStartUpFile)
{
  const auto db = Database("update", 4);
  SaveSupplierDatabase(Path("update.zqd"), *db);
  TMessageRecorder messages;
  EXPECT_TRUE(ReplaceSupplierDatabase(Path("update.zqd")));
  EXPECT_EQ(CurrentSupplierDatabase().Title, "update");
  // Replacing also writes the start-up file, so the next start reads the new database and not the
  // previous one.
  EXPECT_EQ(ReadFileBytes(SupplierDatabasePath()), BytesOf(*db));
  EXPECT_EQ(messages.messages,
            std::vector<std::string>{"Component supplier database successfully updated"});
}

TEST_F(SupplierDatabaseFileTest, AFailedSaveKeepsThePreviousFileByteForByteAndSaysSo)
{
  const std::string path = Path(SupplierDatabaseFileName);
  const auto old = Database("old", 1);
  SaveSupplierDatabase(path, *old);
  const auto oldBytes = ReadFileBytes(path);
  const auto bigger = Database("new", 200);
  // This guards the premise of the test: a database of 4096 bytes or fewer would fit under the
  // limit and the save would succeed.
  ASSERT_GT(BytesOf(*bigger).size(), 4096u);
  // The body reduces its outcome to one string, which is checked after the limit is gone: "saved"
  // without an exception, "silent" for an EAbort without a message, or else the first message.
  const std::string answer = RunWithFileSizeLimit(4096, [&] {
    TMessageRecorder messages;
    try {
      SaveSupplierDatabase(path, *bigger);
      return std::string("saved");
    } catch (const EAbort&) {
      return messages.messages.empty() ? std::string("silent") : messages.messages.front();
    }
  });
  EXPECT_EQ(answer, "Unable to save the component supplier database file '" + path +
                        "'. The disk may be full; the previous file has been kept.");
  EXPECT_EQ(ReadFileBytes(path), oldBytes);
  // The listing covers every file in the folder, so a temporary file left by the failed save would
  // show up under any name.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{SupplierDatabaseFileName})
      << "no half-written file is left beside it";
}

TEST_F(SupplierDatabaseFileTest, PathsOfAnyLengthAreUsedWhole)
{
  std::string deep = dir.path().toStdString();
  // Each round adds 26 characters and the loop stops at the first length of 200 or more. A shorter
  // temporary path therefore ends between 200 and 225 characters, before the file name is added.
  while (deep.size() < 200)
    deep += "/a-folder-with-a-long-name";
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(deep)));
  const std::string path = deep + "/parts.zqd";
  SaveSupplierDatabase(path, *Database("deep", 1));
  EXPECT_EQ(LoadSupplierDatabase(path, false)->Title, "deep");
}

// The statistics are printed even for an empty database, while the "Component List" heading is
// left out with the list. The time is passed in as text, which keeps the expected report fixed.
TEST(SupplierReport, AnEmptyDatabaseHasNoComponentList)
{
  TBoMDatabase db;
  db.Title = "Ours";
  EXPECT_EQ(SupplierReportText(db, "01/02/2026, 10:11:12"),
            "Tessarix 2.5 Component Supplier Database Report\r\n"
            "Generated 01/02/2026, 10:11:12\r\n"
            "\r\n"
            "Database Statistics\r\n"
            "\r\n"
            "  Title = Ours\r\n"
            "  Number of Components = 0\r\n"
            "\r\n");
}

// The cost comes out as the stored whole number: the builder gives entry 0 the cost 3, and the
// report prints 3, not 0.03. An empty title still leaves its line, ending in the space after the
// equals sign.
TEST(SupplierReport, EachEntryListsItsComponentsWithTheCostInHundredths)
{
  const auto db = Database("", 1);
  db->Entries[0]->DefaultComponent = 0;
  EXPECT_EQ(SupplierReportText(*db, "now"), "Tessarix 2.5 Component Supplier Database Report\r\n"
                                            "Generated now\r\n"
                                            "\r\n"
                                            "Database Statistics\r\n"
                                            "\r\n"
                                            "  Title = \r\n"
                                            "  Number of Components = 1\r\n"
                                            "\r\n"
                                            "Component List\r\n"
                                            "\r\n"
                                            "  Component = Resistor 0\r\n"
                                            "  Symbol ID = RES:0\r\n"
                                            "  Default = 0\r\n"
                                            "    Halden Components, HC-0, 3, Carbon film\r\n");
}

} // namespace
} // namespace tsx
