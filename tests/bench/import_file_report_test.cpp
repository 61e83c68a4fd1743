// What import_file prints with --json for hand-made circuits: the analysis of a taken circuit,
// component by component in list order, and of a refused one, with the message it was refused
// with.
#include "bench/import_file_report.h"
#include "import/croc_clip/circuit_fixture.h"

#include <gtest/gtest.h>

namespace tsx {
namespace {

class ImportFileReportTest : public ::testing::Test
{
protected:
  void TearDown() override { ResetCircuitTables(); }
  TBuiltInAliasesScope aliases;
  TCircuitFiles files;
};

TEST_F(ImportFileReportTest, ATakenCircuitIsReportedComponentByComponentInListOrder)
{
  const TCircuitBytes circuit = TCircuitBytes()
                                    .Component("CMOSFETn", 3, {1, 2, 3, 4})
                                    .Component("CIsolator", 4)
                                    .Text()
                                    .Component("CMOSFETn", 3);
  const TImportAnalysisReport report = AnalyseForReport(files.Write(circuit.Bytes()));
  EXPECT_TRUE(report.Accepted);
  EXPECT_EQ(ImportAnalysisJson(report),
            "{\"result\":\"accepted\",\"message\":\"The imported circuit contains one or more "
            "components that currently have no associated PCB symbols. These components have been "
            "automatically disabled.\",\"archive_version\":2,\"load_table_count\":14,"
            "\"components\":["
            "{\"label\":\"MOSFETn1\",\"table_index\":7,\"class\":\"CMOSFETn\",\"kind_id\":183,"
            "\"display_name\":\"MOSFET (N Channel)\",\"value_text\":\"\",\"terminals\":["
            "{\"index\":0,\"pin\":1,\"name\":\"Drain\"},{\"index\":1,\"pin\":2,\"name\":\"Gate\"},"
            "{\"index\":2,\"pin\":3,\"name\":\"Source\"}],\"orientation\":[0,0,0],"
            "\"default_symbol\":{\"slot\":0,\"description\":\"BUK453\",\"symbol_id\":"
            "\"TRN:BUK453-60A\"},\"enabled\":true},"
            "{\"label\":\"MOSFETn2\",\"table_index\":12,\"class\":\"CMOSFETn\",\"kind_id\":183,"
            "\"display_name\":\"MOSFET (N Channel)\",\"value_text\":\"\",\"terminals\":["
            "{\"index\":0,\"pin\":1,\"name\":\"Drain\"},{\"index\":1,\"pin\":2,\"name\":\"Gate\"},"
            "{\"index\":2,\"pin\":3,\"name\":\"Source\"}],\"orientation\":[0,0,0],"
            "\"default_symbol\":{\"slot\":0,\"description\":\"BUK453\",\"symbol_id\":"
            "\"TRN:BUK453-60A\"},\"enabled\":true},"
            "{\"label\":\"Isolator1\",\"table_index\":9,\"class\":\"CIsolator\",\"kind_id\":124,"
            "\"display_name\":\"Opto-Isolator\",\"value_text\":\"\",\"terminals\":["
            "{\"index\":0,\"pin\":1,\"name\":\"Anode\"},{\"index\":1,\"pin\":2,\"name\":\"Cathode\"},"
            "{\"index\":2,\"pin\":3,\"name\":\"Emitter\"},{\"index\":3,\"pin\":4,\"name\":"
            "\"Collector\"}],\"orientation\":[0,0,0],\"default_symbol\":null,\"enabled\":false}"
            "],\"nets\":null}");
}

TEST_F(ImportFileReportTest, ARefusedCircuitCarriesItsMessageAndWhatWasRead)
{
  const TCircuitBytes circuit = TCircuitBytes().Component("CMOSFETp", 3).Part("CFoo");
  const TImportAnalysisReport report = AnalyseForReport(files.Write(circuit.Bytes()));
  EXPECT_FALSE(report.Accepted);
  EXPECT_EQ(ImportAnalysisJson(report),
            "{\"result\":\"refused\",\"message\":\"Unable to import this Crocodile Clips circuit "
            "(unknown object 'Foo' found)\",\"archive_version\":2,\"load_table_count\":8,"
            "\"components\":[],\"nets\":null}");
}

TEST_F(ImportFileReportTest, TextsAreEscapedAsUtf8)
{
  TImportAnalysisReport report;
  report.Message = "\"50\xB5" "F\" \\ \x01";
  report.Nets = std::vector<std::vector<std::string>>{{"MOSFETn1.t0", "Isolator1.t2"}, {"A.t1"}};
  const std::string json = ImportAnalysisJson(report);
  EXPECT_NE(json.find("\"message\":\"\\\"50\xC2\xB5" "F\\\" \\\\ \\u0001\""), std::string::npos)
      << json;
  EXPECT_NE(json.find("\"nets\":[[\"MOSFETn1.t0\",\"Isolator1.t2\"],[\"A.t1\"]]"),
            std::string::npos)
      << json;
}

} // namespace
} // namespace tsx
