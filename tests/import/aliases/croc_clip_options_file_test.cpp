// Options files of the circuit import: an export is a file of its own that reads back to the
// same alias records, and a file that is not one is refused without changing anything.
#include "framework/app/message_box.h"
#include "import/aliases/component_alias_ini.h"
#include "import/aliases/croc_clip_options_file.h"
#include "import/options/conversion_options.h"
#include "platform/ini_file.h"
#include "tests/import/aliases/alias_test_kinds.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

namespace tsx {
namespace {

// Each test gets a fresh temporary folder and a component list with one entry, NPN. SetUp loads
// that list's working alias records from an ini file that was not created, so they start at their
// defaults, and swaps in a message box handler that stores each message. The tests then change the
// working records, write or read an options file at a path in that folder, and compare the file
// text, the records and the stored messages. The handler is shared outside the fixture, so SetUp
// and TearDown must stay paired.
class CrocClipOptionsFile : public ::testing::Test
{
protected:
  void SetUp() override
  {
    list.Add("NPN", "NPN Transistor", &npn);
    LoadComponentAliases(TIniFile(dir.filePath("none.ini").toStdString()), false, list);
    // The handler that was installed before is kept for TearDown. Answering mrCancel at once lets
    // a refused file be tested without a dialog waiting for a user.
    previous = SetMessageBoxHandler([this](const std::string& text, TMessageKind kind,
                                           TMessageButtons buttons, int32_t, int, int) {
      messages.push_back({text, kind, buttons});
      return int16_t(mrCancel);
    });
  }
  // The installed lambda holds this fixture's address, so it must be gone before the fixture is
  // destroyed.
  void TearDown() override { SetMessageBoxHandler(previous); }

  void WriteFile(const std::string& path, const std::string& text)
  {
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.data(), qint64(text.size()));
  }
  std::string FileText(const std::string& path) const
  {
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
  }
  // This is the list's working record, separate from the kind's own npn.AliasData(). The keyword
  // must be in the list, because the result is dereferenced unchecked.
  TImportComponentAliasData& Npn() { return *list.FindKeyword("NPN")->Alias; }

  struct TMessage
  {
    std::string text;
    TMessageKind kind;
    TMessageButtons buttons;
  };
  // Declaration order matters: path is built from dir, and list is given the address of npn, so
  // npn has to outlive it.
  QTemporaryDir dir;
  std::string path = dir.filePath("mine.zqo").toStdString();
  TTestPartClass npn{3, 74};
  TImportComponentList list;
  std::vector<TMessage> messages;
  TMessageBoxHandler previous;
};

TEST_F(CrocClipOptionsFile, AnExportReplacesTheOldFileAndReadsBackToTheSameAliases)
{
  // The old file holds a foreign section and a stale title, so a merge instead of a replacement
  // would show up in the searches below.
  WriteFile(path, "[Menus]\nOld=1\n[Crocodile Clips.Components]\nNPN.Title=Stale\n");
  Npn().SetDefaultSlot(5);
  Npn().SetSlotSymbolID(0, "TRN:2N2222");
  ASSERT_TRUE(WriteCrocClipOptionsFile(path, list));
  const std::string text = FileText(path);
  // Searching backwards from position 0 can match only at the very start, which makes this a
  // prefix test; it also fixes the CRLF line ends.
  EXPECT_EQ(text.rfind("[Export]\r\nID=Export/CrocClip/2.00\r\n\r\n[Crocodile Clips]\r\n", 0), 0u)
      << text;
  EXPECT_EQ(text.find("[Menus]"), std::string::npos) << "an export is a file of its own";
  EXPECT_EQ(text.find("Stale"), std::string::npos);
  EXPECT_EQ(TIniFile(path).ReadInteger(CrocodileClipsSection, "TrackWidth", 0),
            CrocodileClipsOptions().TrackWidth);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"mine.zqo"})
      << "no temporary left beside it";
  EXPECT_TRUE(QFileInfo(QString::fromStdString(path)).permissions() & QFileDevice::ReadOther)
      << "readable as any settings file";

  // With the records emptied first, the values checked next can only have come from the file.
  Npn().ClearAlias();
  ASSERT_TRUE(ReadCrocClipOptionsFile(path, list));
  EXPECT_EQ(Npn().DefaultSlot, 5);
  EXPECT_EQ(Npn().Slots[0].SymbolID, "TRN:2N2222");
  EXPECT_EQ(Npn().SlotCount, 10);
  EXPECT_EQ(npn.AliasData()->SlotCount, 0) << "only the working records take the file";
  EXPECT_TRUE(messages.empty());
}

TEST_F(CrocClipOptionsFile, AFileWithoutTheIdIsRefusedAndChangesNothing)
{
  // The first row has no [Export] section, the second an ID of another kind. Both carry
  // NPN.Default=5, so a file taken by mistake would turn the default slot from 1 into 5.
  const struct
  {
    const char* file;
    const char* text;
  } rows[] = {
      {"plain.zqo", "[Crocodile Clips.Components]\nNPN.Default=5\n"},
      {"R&D.zqo", "[Export]\nID=Export/Tessarix/Options/2.00\n"
                  "[Crocodile Clips.Components]\nNPN.Default=5\n"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.file);
    messages.clear();
    const std::string file = dir.filePath(r.file).toStdString();
    WriteFile(file, r.text);
    EXPECT_FALSE(ReadCrocClipOptionsFile(file, list));
    EXPECT_EQ(Npn().DefaultSlot, 1);
    ASSERT_EQ(messages.size(), 1u);
    // An ampersand in a file name is expected doubled in the message text, the usual escape for
    // showing a literal one in a label.
    const std::string shown = std::string(r.file) == "R&D.zqo" ? "R&&D.zqo" : r.file;
    EXPECT_EQ(messages[0].text,
              "Unable to load options: File '" + shown + "' is not a valid Tessarix Options file");
    EXPECT_EQ(messages[0].kind, mkError);
  }
}

TEST_F(CrocClipOptionsFile, AnExportThatCannotBeWrittenIsReported)
{
  // The folder "missing" is never created, so no file can be opened at this path.
  EXPECT_FALSE(WriteCrocClipOptionsFile(dir.filePath("missing/mine.zqo").toStdString(), list));
}

} // namespace
} // namespace tsx
