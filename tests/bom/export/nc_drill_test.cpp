// The NC drill file of a small board: its bytes worked by hand, and what an Excellon reader makes
// of it compared with the board's drilled pads and vias.
#include "export_fixture.h"

#include "bom/export/nc_drill.h"
#include "bom/export/output_numbers.h"
#include "bom/export/placed_objects.h"
#include "platform/byte_stream.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <tuple>

namespace tsx {

namespace {

// A hole as a reader sees it: its diameter and its centre, both in thou.
using THole = std::tuple<int, int, int>;

// Reads the Excellon subset the file uses: a header from M48 to % with INCH,LZ and the tools'
// diameters (TnnC0.040), tool selections Tnn, absolute XnnnnnYnnnnn lines with leading zeros
// kept (format 2.3, so 01580 is 1.580"), and M30. Fails the test on anything else.
std::vector<THole> ReadExcellon(const std::string& text)
{
  std::vector<THole> holes;
  std::map<int, int> diameters;
  std::istringstream in(text);
  std::string line;
  int tool = 0, number = 0;
  bool header = true, ended = false;
  const std::regex toolDefinition("T([0-9]{2,})C([0-9]+)\\.([0-9]{3})"), toolLine("T([0-9]{2,})"),
      holeLine("X(-?[0-9]{5,})Y(-?[0-9]{5,})");
  std::smatch m;
  while (std::getline(in, line)) {
    EXPECT_TRUE(!line.empty() && line.back() == '\r') << "line without CR LF: " << line;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    EXPECT_FALSE(ended) << "after M30: " << line;
    if (++number == 1) {
      EXPECT_EQ(line, "M48");
    } else if (number == 2) {
      EXPECT_EQ(line, "INCH,LZ");
    } else if (header && std::regex_match(line, m, toolDefinition)) {
      diameters[std::stoi(m[1])] = std::stoi(m[2]) * 1000 + std::stoi(m[3]);
    } else if (header) {
      EXPECT_EQ(line, "%");
      header = false;
    } else if (std::regex_match(line, m, toolLine)) {
      tool = std::stoi(m[1]);
      EXPECT_TRUE(diameters.count(tool)) << "tool " << tool << " not declared";
    } else if (std::regex_match(line, m, holeLine)) {
      EXPECT_GT(tool, 0) << "hole before a tool";
      holes.emplace_back(diameters[tool], std::stoi(m[1]), std::stoi(m[2]));
    } else if (line == "M30") {
      ended = true;
    } else {
      ADD_FAILURE() << "not an Excellon line: " << line;
    }
  }
  EXPECT_TRUE(ended);
  return holes;
}

// Thou rounded to tens, from document units: what a drill reads for a coordinate.
int Thou(int units)
{
  return std::stoi(DrillNumber(units));
}

TEST(NcDrill, SmallBoardGivesTheHandWorkedFile)
{
  TExportFixture f;
  f.AddBoard();
  // The 20-thou tool first; the via and the grouped pad share it, in page order.
  EXPECT_EQ(NcDrillText(*f.doc, f.view), "M48\r\nINCH,LZ\r\nT01C0.020\r\nT02C0.040\r\n%\r\n"
                                         "T01\r\nX01000Y00400\r\nX01500Y00400\r\n"
                                         "T02\r\nX00500Y00400\r\n"
                                         "M30\r\n");
}

TEST(NcDrill, AReaderFindsEveryHoleAtItsPlaceAndSize)
{
  TExportFixture f;
  f.AddBoard();
  f.AddPad({1828, 1371}, psSquashedPad, 100, 62);
  f.AddPad({0, 366}, psRoundPad, 80, 40);
  f.page().Origin = {91, 0};
  const std::optional<std::string> text = NcDrillText(*f.doc, f.view);
  ASSERT_TRUE(text);

  // What the board holds: every drilled pad's centre and hole, walked through the groups.
  std::set<std::tuple<int16_t, int, int>> expected;
  VisitPlacedObjects(f.page(), {[&](TAfxDocumentObj& o, const TRect& r) {
                                  auto* pad = dynamic_cast<TPCBPadObj*>(&o);
                                  if (!pad || !pad->HasHole) return;
                                  const TPoint c{r.left + r.Width() / 2, r.top + r.Height() / 2};
                                  expected.emplace(pad->Hole, Thou(c.x - 91), Thou(c.y));
                                },
                                {},
                                {}});
  ASSERT_EQ(expected.size(), 5u);
  std::set<std::tuple<int16_t, int, int>> read;
  for (const auto& [d, x, y] : ReadExcellon(*text))
    read.emplace(int16_t(d), x, y);
  EXPECT_EQ(read, expected);
  EXPECT_NE(text->find("X-00100Y00400"), std::string::npos) << "a hole 0.1 inch left of the origin";
}

TEST(NcDrill, CentresSnapToTheViewsFineGrid)
{
  TExportFixture f;
  f.view->GridDivisionsX = f.view->GridDivisionsY = 1;
  f.view->GridSpacingX = f.view->GridSpacingY = 9140; // fine grid 0.025": 228.5 units
  f.AddPad({458, 458}, psRoundPad, 80, 40);           // 1 unit beside 2 x 228.5 = 457
  f.AddPad({463, 0}, psRoundPad, 80, 40);             // 6 units off: kept
  EXPECT_EQ(NcDrillText(*f.doc, f.view),
            "M48\r\nINCH,LZ\r\nT01C0.040\r\n%\r\nT01\r\nX00500Y00500\r\n"
            "X00510Y00000\r\n"
            "M30\r\n");
}

TEST(NcDrill, TheHundredthSizeIsToolT100)
{
  TExportFixture f;
  for (int16_t d = 1; d <= 100; ++d)
    f.AddPad({100 + 10 * d, 100}, psRoundPad, 120, d * 10);
  const std::string text = NcDrillText(*f.doc, nullptr).value();
  EXPECT_NE(text.find("\r\nT99\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nT100\r\nX"), std::string::npos);
  EXPECT_NE(text.find("\r\nT100C1.000\r\n%\r\n"), std::string::npos);
  EXPECT_EQ(text.find("T099"), std::string::npos);
}

TEST(NcDrill, WithoutHolesNoFileIsMade)
{
  TExportFixture f;
  f.AddPad({600, 600}, psSurfaceMountPad, 60, 0);
  QTemporaryDir dir;
  const std::string path = QDir(dir.path()).filePath("board.drl").toStdString();
  TMessageRecorder messages;
  EXPECT_FALSE(WriteNcDrill(path, *f.doc));
  EXPECT_EQ(messages.messages, std::vector<std::string>{
                                   "No drill holes were found on the circuit. Export cancelled."});
  EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
}

TEST(NcDrill, WritesTheFileUnderAnyName)
{
  TExportFixture f;
  f.AddBoard();
  QTemporaryDir dir;
  const std::string path = QDir(dir.path()).filePath("holes.txt").toStdString();
  PcbDefaults().InfoMessages = true;
  TMessageRecorder messages;
  EXPECT_TRUE(WriteNcDrill(path, *f.doc));
  EXPECT_EQ(messages.messages, std::vector<std::string>{"NC Drill data successfully exported"});
  const std::vector<uint8_t> bytes = ReadFileBytes(path);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), NcDrillText(*f.doc, f.view));
}

} // namespace
} // namespace tsx
