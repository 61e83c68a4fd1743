// The bill of materials exported as CSV from a document: through the export dispatcher by the
// file's extension, whole however long the bill and however deep the path; the text-only question
// when formula columns are hidden; and a write that fails at the operating system, which keeps the
// previous file and says so.
#include "bom/output/bill_commands.h"

#include "../../pcb/circuit/symbol_fixture.h"
#include "../../platform/file_size_limit.h"
#include "bill_text_parse.h"
#include "bom/database/bom_database.h"
#include "bom/export/export_by_extension.h"
#include "bom/export/export_file.h"
#include "bom/output/bom_options.h"
#include "framework/document/test_objects.h"
#include "pcb/copper/pcb_defaults.h"
#include "platform/byte_stream.h"
#include "platform/text_codec.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <memory>

namespace tsx {
namespace {

// Exports bills from a document into a temporary folder and checks the file's bytes, the messages
// and what is on disk after a refusal or a failed write. AddRows fills the page, and the expected
// text is built by BillCsvText from the same DocumentBillRows, so file and formatter must agree
// exactly. TMessageRecorder takes the user's place, collecting messages and giving the answer it
// was made with. The options and the message switch are shared by the whole program, so TearDown
// puts them back.
class BillExport : public testing::Test, TSymbolTest
{
protected:
  void SetUp() override
  {
    RegisterBoMDatabaseClasses();
    doc.reset(TAfxDocument::CreateNew());
    doc->AddPage(TAfxDocumentPage::CreateNew(TAfxDocumentPage::StaticClass(), nullptr));
    // Keeps the success message out of the tests. The one that checks it turns the switch on
    // again.
    PcbDefaults().InfoMessages = false;
  }
  void TearDown() override
  {
    doc.reset();
    FreeDeferredReleases();
    BoMOptions() = {};
    PcbDefaults().InfoMessages = true;
  }
  // Symbols priced by themselves: count distinct rows of one each.
  void AddRows(int count, const std::string& supplier = "Halden, \"Ltd\"")
  {
    for (int i = 0; i < count; ++i) {
      auto s = MakeSymbol({0, 0, 100, 100});
      // Counting from 100000 keeps every number at six digits, so sorting by name gives the order
      // of creation. The names differ, so no two symbols share a row.
      s->Name = "Part " + std::to_string(100000 + i);
      s->BomMode = 2;
      s->Supplier = supplier;
      s->StockCode = "S" + std::to_string(i);
      s->UnitCost = 1000000 + i;
      doc->AddObjectToPage(doc->FirstPage(), std::move(s));
    }
  }
  std::string Title() const { return NativeTextToString(doc->GetDisplayTitle()); }
  std::string Read(const std::string& path) const
  {
    const std::vector<uint8_t> bytes = ReadFileBytes(path);
    return std::string(bytes.begin(), bytes.end());
  }

  std::unique_ptr<TAfxDocument> doc;
  QTemporaryDir dir;
};

TEST_F(BillExport, ALongBillGoesWholeToADeepPathByItsExtension)
{
  AddRows(1200);
  std::string deep = dir.path().toStdString();
  while (deep.size() < 120)
    deep += "/a-folder-with-a-long-name";
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(deep)));
  // The extension is in capitals to show that the choice of exporter ignores case.
  const std::string path = deep + "/bill.CSV";
  BoMOptions().ExportFormat = efExcel;
  PcbDefaults().InfoMessages = true;
  TMessageRecorder messages;
  ASSERT_TRUE(ExportByExtension(path, *doc));
  EXPECT_EQ(messages.messages, std::vector<std::string>{"Bill of Materials successfully exported"});
  const std::string csv = Read(path);
  EXPECT_EQ(csv, BillCsvText(Title(), DocumentBillRows(*doc), AllColumnsShown, efExcel));
  const auto table = ParseDelimited(csv, ',');
  ASSERT_TRUE(table);
  // Title and empty line, column titles, items, total.
  ASSERT_EQ(table->size(), 2u + 1u + 1200u + 1u);
  for (size_t r = 2; r < table->size(); ++r)
    ASSERT_EQ((*table)[r].size(), 7u) << "row " << r;
  EXPECT_EQ((*table)[3], (std::vector<std::string>{"Part 100000", "Halden, \"Ltd\"", "S0",
                                                   "10000.00", "1", "=D4*E4", ""}));
  // The items fill sheet rows 4 to 1203, 1200 in all.
  EXPECT_EQ(table->back()[5], "=SUM(F4:F1203)");
  // Table indexes count from 0: the first item is at 3, the last at 3 + 1199 = 1202.
  EXPECT_EQ((*table)[1202][0], "Part 101199");
}

TEST_F(BillExport, HiddenFormulaColumnsAskForTextOnly)
{
  AddRows(2);
  BoMOptions().ExportFormat = efLotus;
  TShownColumns shown = AllColumnsShown;
  // Each total is unit cost times quantity, so with this column hidden a formula has no cell to
  // refer to.
  shown[UnitCostColumn - 1] = false;
  const std::string path = dir.filePath("bill.csv").toStdString();
  {
    // The block ends this recorder's life before the one that answers Yes is made.
    TMessageRecorder no(mrNo);
    EXPECT_FALSE(ExportBillOfMaterialsCsv(path, *doc, shown));
    EXPECT_EQ(no.messages, std::vector<std::string>{TextOnlyQuestion("export")});
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
  }
  TMessageRecorder yes(mrYes);
  ASSERT_TRUE(ExportBillOfMaterialsCsv(path, *doc, shown));
  // Yes replaces Lotus by text only for the export, and the hidden column stays out.
  EXPECT_EQ(Read(path), BillCsvText(Title(), DocumentBillRows(*doc), shown, efTextOnly));
  TMessageRecorder none;
  // With no column shown the formula columns are missing too, yet only the message about columns
  // may appear, so that check has to come first.
  EXPECT_FALSE(ExportBillOfMaterialsCsv(path, *doc, TShownColumns{}));
  EXPECT_EQ(none.messages, std::vector<std::string>{"No columns were selected to export"});
}

TEST_F(BillExport, AFailedWriteKeepsThePreviousFileAndSaysSo)
{
  const std::string path = dir.filePath("bill.csv").toStdString();
  AddRows(1);
  ASSERT_TRUE(ExportByExtension(path, *doc));
  const std::string old = Read(path);
  AddRows(200, "Brackwell");
  // Makes sure that the new bill is larger than the limit below. Otherwise the write could succeed
  // and the test would show nothing.
  ASSERT_GT(BillCsvText(Title(), DocumentBillRows(*doc), AllColumnsShown, efTextOnly).size(),
            8192u);
  // The outcome is reduced to one string: "written" on success, "silent" for a failure without a
  // message, or else the first message.
  const std::string answer = RunWithFileSizeLimit(8192, [&] {
    TMessageRecorder messages;
    if (ExportByExtension(path, *doc)) return std::string("written");
    return messages.messages.empty() ? std::string("silent") : messages.messages.front();
  });
  EXPECT_EQ(answer.rfind("Unable to write the file '" + path + "'", 0), 0u) << answer;
  EXPECT_NE(answer.find("left unchanged"), std::string::npos) << answer;
  EXPECT_EQ(Read(path), old);
  // The folder may hold nothing but the old file, so a failed write must not leave a partial or
  // temporary one beside it.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"bill.csv"});
}

} // namespace
} // namespace tsx
