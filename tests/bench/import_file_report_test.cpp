// What import_file prints with --json for hand-made circuits: the analysis of a taken circuit,
// component by component in list order, and of a refused one, with the message it was refused
// with.
#include "bench/import_file_report.h"
#include "import/croc_clip/circuit_fixture.h"

#include <gtest/gtest.h>

namespace tsx {
namespace {

// TearDown runs before the members are destroyed, so the circuit tables are emptied while the
// aliases and the written files still exist.
class ImportFileReportTest : public ::testing::Test
{
protected:
  // The analysis leaves its components in tables outside the fixture, where ImportableComponents
  // finds them; without the reset they would still be there for the next test.
  void TearDown() override { ResetCircuitTables(); }
  TBuiltInAliasesScope aliases;
  TCircuitFiles files;
};

TEST_F(ImportFileReportTest, ATakenCircuitIsReportedComponentByComponentInListOrder)
{
  // The isolator is written between the two MOSFETs but listed after both, so the table indexes
  // read 7, 12, 9. It has no default symbol, which disables it and brings the message, yet the
  // circuit as a whole is still accepted. The nets are null because the analysis alone does not
  // fill them in.
  const TCircuitBytes circuit = TCircuitBytes()
                                    .Component("CMOSFETn", 3, {1, 2, 3, 4})
                                    .Component("CIsolator", 4)
                                    .Text()
                                    .Component("CMOSFETn", 3);
  const TImportAnalysisReport report = AnalyseForReport(files.Write(circuit.Bytes()));
  EXPECT_TRUE(report.Accepted);
  EXPECT_EQ(
      ImportAnalysisJson(report),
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
  // The valid component ahead of the unknown part does not show up: a refused circuit reports an
  // empty component list, while the archive version and the load table count still tell how far
  // reading came. The message names the class without its leading C.
  const TCircuitBytes circuit = TCircuitBytes().Component("CMOSFETp", 3).Part("CFoo");
  const TImportAnalysisReport report = AnalyseForReport(files.Write(circuit.Bytes()));
  EXPECT_FALSE(report.Accepted);
  EXPECT_EQ(ImportAnalysisJson(report),
            "{\"result\":\"refused\",\"message\":\"Unable to import this Crocodile Clips circuit "
            "(unknown object 'Foo' found)\",\"archive_version\":2,\"load_table_count\":8,"
            "\"components\":[],\"nets\":null}");
}

TEST_F(ImportFileReportTest, NetsAreTheTerminalsOfEachNetIdInListOrder)
{
  // Each rectangle gives one terminal, so the isolator gets four and the MOSFET three.
  const TCircuitBytes circuit =
      TCircuitBytes()
          .LinkedComponent("CIsolator",
                           {{0, 0, 0, 10}, {5, 0, 5, 10}, {9, 0, 9, 10}, {12, 0, 12, 9}})
          .LinkedComponent("CMOSFETn", {{30, 0, 30, 10}, {40, 0, 40, 10}, {50, 0, 50, 10}});
  TImportAnalysisReport report = AnalyseForReport(files.Write(circuit.Bytes()));
  ASSERT_TRUE(report.Accepted);
  // The list puts the MOSFET first although the isolator was written first, so the indexes below
  // follow the list and not the file.
  ASSERT_EQ(ImportableComponents().size(), 2u);
  TCrocClipBaseComponentObj& mosfet = *ImportableComponents()[0].Component;
  TCrocClipBaseComponentObj& isolator = *ImportableComponents()[1].Component;
  ASSERT_EQ(mosfet.Terminals.size(), 3u);
  ASSERT_EQ(isolator.Terminals.size(), 4u);
  // The net ids are set through these pointers below, so a null one has to end the test here.
  for (auto* t : mosfet.Terminals)
    ASSERT_NE(t, nullptr);
  // The fourth rectangle comes back as the terminal at index 3, so terminals keep the order in
  // which they were written.
  EXPECT_EQ(isolator.Terminals[3]->Bounds, (TRect{12, 0, 12, 9}));
  // As the first pass numbers them: the drain with the cathode, the source alone.
  mosfet.Terminals[0]->NetId = 2;
  // Net 2 now holds MOSFET terminal 0 and isolator terminal 1, net 1 only MOSFET terminal 2. The
  // other terminals keep the id the analysis left them.
  isolator.Terminals[1]->NetId = 2;
  mosfet.Terminals[2]->NetId = 1;
  report.Nets = NetGroupsOfTerminals();
  const std::string json = ImportAnalysisJson(report);
  // Groups come in the order of their ids: net 1 is first although terminal 0, met earlier in the
  // list, belongs to net 2. The closing brackets in the text show that no further group follows,
  // so the terminals not numbered above are left out.
  EXPECT_NE(json.find("\"nets\":[[\"MOSFETn1.t2\"],[\"MOSFETn1.t0\",\"Isolator1.t1\"]]}"),
            std::string::npos)
      << json;
  EXPECT_NE(json.find("\"label\":\"MOSFETn1\",\"table_index\":14"), std::string::npos) << json;
}

TEST_F(ImportFileReportTest, TextsAreEscapedAsUtf8)
{
  // The report is filled by hand, so only the conversion to JSON is tested here and no circuit is
  // read.
  TImportAnalysisReport report;
  // The literal is split after \xB5 because a hex escape takes in all hex digits that follow, and
  // the F would become part of it.
  report.Message = "\"50\xB5"
                   "F\" \\ \x01";
  report.Nets = std::vector<std::vector<std::string>>{{"MOSFETn1.t0", "Isolator1.t2"}, {"A.t1"}};
  const std::string json = ImportAnalysisJson(report);
  EXPECT_NE(json.find("\"message\":\"\\\"50\xC2\xB5"
                      "F\\\" \\\\ \\u0001\""),
            std::string::npos)
      << json;
  EXPECT_NE(json.find("\"nets\":[[\"MOSFETn1.t0\",\"Isolator1.t2\"],[\"A.t1\"]]"),
            std::string::npos)
      << json;
}

} // namespace
} // namespace tsx
