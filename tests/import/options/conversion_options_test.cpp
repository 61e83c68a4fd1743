// The conversion options as the settings file holds them: defaults, clamping and the order and
// encoding of what is written back.
#include "import/options/conversion_options.h"
#include "platform/ini_file.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <string>

namespace tsx {
namespace {

// Each test works on a CONFIG.INI in a temporary directory of its own, so no values carry over
// from one test to another. The file is either absent, written as raw text by WriteFile, or
// produced by WriteConversionOptions. A TIniFile opened on the same path then feeds
// ReadConversionOptions, and the result is compared with expected fields or a whole
// TConversionOptions. FileText reads the raw bytes back, so key order and line endings can be
// checked too.
class ConversionOptionsTest : public ::testing::Test
{
protected:
  QTemporaryDir dir;
  // Initialised from dir, so it must stay declared after it.
  std::string path = dir.filePath("CONFIG.INI").toStdString();

  void WriteFile(const std::string& text)
  {
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.data(), qint64(text.size()));
  }
  std::string FileText()
  {
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
  }
};

TEST_F(ConversionOptionsTest, AMissingSectionGivesTheDefaults)
{
  const TIniFile ini(path);
  EXPECT_EQ(ReadConversionOptions(ini, CircuitDiagramSection), TConversionOptions{});
}

TEST_F(ConversionOptionsTest, ValuesOutOfRangeAreClampedOrReadAsNets)
{
  struct Row
  {
    const char* line;
    // Expected result after reading the one line; columns it does not touch show the defaults 2,
    // 1, 20, 4, 2. TrackWidth=5 is raised to 10 and 5000 lowered to 1000, while Connections=7 and
    // -1 both read as 2, which is nets.
    int compact, margin, width, style, connections;
  } rows[] = {
      {"Connections=7", 2, 1, 20, 4, 2},  {"Connections=-1", 2, 1, 20, 4, 2},
      {"Connections=0", 2, 1, 20, 4, 0},  {"Connections=1", 2, 1, 20, 4, 1},
      {"CompactLevel=9", 4, 1, 20, 4, 2}, {"CompactLevel=-3", 0, 1, 20, 4, 2},
      {"VazarAdiroMargin=5", 2, 4, 20, 4, 2}, {"TrackWidth=5", 2, 1, 10, 4, 2},
      {"TrackWidth=5000", 2, 1, 1000, 4, 2}, {"Style=70000", 2, 1, 20, 4, 2},
      {"Style=-1", 2, 1, 20, 0, 2},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.line);
    // Opening with WriteOnly truncates the file, so a row never sees the key of the row before.
    WriteFile(std::string("[Circuit Diagram]\n") + r.line + "\n");
    const TIniFile ini(path);
    const TConversionOptions o = ReadConversionOptions(ini, CircuitDiagramSection);
    EXPECT_EQ(o.CompactLevel, r.compact);
    EXPECT_EQ(o.BoardMargin, r.margin);
    EXPECT_EQ(o.TrackWidth, r.width);
    EXPECT_EQ(o.Style, r.style);
    EXPECT_EQ(ConnectionsValue(o), r.connections);
  }
}

TEST_F(ConversionOptionsTest, WritingGivesTheKeysInTheirOrderAndReadsBackTheSame)
{
  TConversionOptions o;
  o.AutoPlace = false;
  o.CompactLevel = 0;
  o.BoardMargin = 3;
  o.AddConnections = true;
  o.ConnectionsAsNets = false;
  o.TrackWidth = 50;
  o.UseStyle = false;
  o.Style = 1;
  {
    // The inner scope ends this TIniFile before the raw text is read and a second one is opened.
    TIniFile ini(path);
    ASSERT_TRUE(WriteConversionOptions(ini, CrocodileClipsSection, o));
  }
  // The two connection flags go out as one number: connections on but not as nets gives 1. The
  // keys for the fields not set above carry the default 1.
  EXPECT_EQ(FileText(), "[Crocodile Clips]\r\nAutoPlace=0\r\nCompactLevel=0\r\nVazarAdiroMargin=3\r\n"
                        "AddLabels=1\r\nAutoNumber=1\r\nAddVazarAdiro=1\r\nConnections=1\r\n"
                        "TrackWidth=50\r\nAutoRoute=1\r\nUseStyle=0\r\nStyle=1\r\n");
  const TIniFile ini(path);
  EXPECT_EQ(ReadConversionOptions(ini, CrocodileClipsSection), o);
}

} // namespace
} // namespace tsx
