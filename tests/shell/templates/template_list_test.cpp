// The template scan: every "*.zqt" of the Template folder read by its summary alone, listed by
// title ignoring case, a damaged file left out and offered for deletion, and whole paths kept.
#include "templates_fixture.h"

#include "framework/app/wait_cursor.h"
#include "framework/document/test_objects.h"
#include "shell/document/tdocument.h"

#include <QFileInfo>

namespace tsx {
namespace {

using TemplateListTest = TemplatesFixture;

TEST_F(TemplateListTest, SoundTemplatesAreListedByTitleIgnoringCaseAndDamagedOnesLeftOut)
{
  MakeTemplate("AMP.zqt", "amp", "A small amplifier.");
  MakeTemplate("AMP2.ZQT", "Amp", "The same, in capitals."); // the pattern ignores case
  MakeTemplate("BLANK.zqt", "", "No title.");
  MakeTemplate("LONGTITL.zqt", std::string(120, 'T'), "");
  // A name that makes the whole path longer than 79 characters.
  const std::string longName = std::string(90, 'n') + ".zqt";
  MakeTemplate(longName, "Long name", "Found by its whole path.");
  WriteBytes("BAD.zqt", QByteArray("not a document at all"));
  WriteBytes("EMPTY.zqt", QByteArray());
  MakeTemplate("notes.zqz", "A circuit, not a template", "");

  TGoAheadAnswers answers;
  answers.yes = false; // keep the damaged files
  ScanTemplates();
  EXPECT_EQ(answers.messages,
            (std::vector<std::string>{
                "Invalid template file 'BAD.ZQT'. Do you wish to remove this template?",
                "Invalid template file 'EMPTY.ZQT'. Do you wish to remove this template?"}));
  EXPECT_EQ(Titles(), (std::vector<std::string>{"('BLANK.ZQT')", "amp", "Amp", "Long name",
                                                std::string(80, 'T')}))
      << "an empty title shows the name in capitals; a long one is cut to its 80 characters";
  ASSERT_EQ(TemplateList().size(), 5u);
  EXPECT_EQ(TemplateList()[1].FileName, PathOf("AMP.zqt"));
  EXPECT_EQ(TemplateList()[1].Description, "A small amplifier.");
  EXPECT_EQ(TemplateList()[3].FileName, PathOf(longName)) << "never cut";
  EXPECT_GT(TemplateList()[3].FileName.size(), 79u);
  EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(PathOf("BAD.zqt")))) << "No keeps it";

  // A second scan starts afresh; Yes deletes the damaged files.
  answers.yes = true;
  answers.messages.clear();
  ScanTemplates();
  EXPECT_EQ(answers.messages.size(), 2u);
  EXPECT_EQ(TemplateList().size(), 5u) << "freed and filled again, not added to";
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(PathOf("BAD.zqt"))));
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(PathOf("EMPTY.zqt"))));
  answers.messages.clear();
  ScanTemplates();
  EXPECT_TRUE(answers.messages.empty());
}

TEST_F(TemplateListTest, TheQuestionIsAskedWithoutTheWaitCursorWhichComesBackAfter)
{
  WriteBytes("BAD.zqt", QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08", 8));
  int levelAtQuestion = -1;
  TMessageBoxHandler previous = SetMessageBoxHandler(
      [&](const std::string&, TMessageKind, TMessageButtons, int32_t, int, int) {
        levelAtQuestion = WaitCursorCount;
        return int16_t(mrNo);
      });
  const int before = WaitCursorCount;
  BeginWaitCursor();
  ScanTemplates();
  const int after = WaitCursorCount;
  EndWaitCursor();
  SetMessageBoxHandler(previous);
  EXPECT_EQ(levelAtQuestion, 0);
  EXPECT_EQ(after, before + 1) << "the scan's caller's hour-glass is back";
}

TEST_F(TemplateListTest, AFileThatCannotBeReadIsNamedSkippedAndKept)
{
  // A link whose file is gone cannot be opened, even by the superuser, as a file on a
  // disconnected drive cannot.
  const std::string link = PathOf("GONE.zqt");
  ASSERT_TRUE(QFile::link(dir.filePath("nowhere.zqt"), QString::fromStdString(link)));
  MakeTemplate("OPEN.zqt", "Open", "");
  TGoAheadAnswers answers;
  ScanTemplates();
  EXPECT_EQ(answers.messages, std::vector<std::string>{"Unable to read template file 'GONE.ZQT'."});
  EXPECT_EQ(Titles(), std::vector<std::string>{"Open"});
  EXPECT_TRUE(QFileInfo(QString::fromStdString(link)).isSymLink()) << "never offered for deletion";
}

TEST_F(TemplateListTest, WithoutATemplateFolderTheListIsEmpty)
{
  QDir(QString::fromStdString(Folder())).removeRecursively();
  TemplateList().push_back({"x", "left over", ""});
  TGoAheadAnswers answers;
  ScanTemplates();
  EXPECT_TRUE(TemplateList().empty());
  EXPECT_TRUE(answers.messages.empty());
}

// The templates that ship: each one listed by its title, and each reads and writes back to the
// same bytes.
TEST(ShippedTemplates, EachIsListedAndReSavesToTheSameBytes)
{
  const QDir shipped(QCoreApplication::applicationDirPath() + "/Template");
  const QStringList names = shipped.entryList({"*.zqt"}, QDir::Files, QDir::Name);
  ASSERT_EQ(names, (QStringList{"DOUBLE.zqt", "SHEET.zqt", "SINGLE.zqt"}))
      << "the build writes the templates beside the programs";
  InitProgramModules();
  SetProgramFolder(QCoreApplication::applicationDirPath().toStdString());
  TMessageRecorder messages;
  ScanTemplates();
  SetProgramFolder("");
  EXPECT_TRUE(messages.messages.empty());
  EXPECT_EQ(Titles(), (std::vector<std::string>{"Circuit diagram sheet", "Double-sided board",
                                                "Single-sided board"}));
  for (const TTemplateItem& item : TemplateList()) {
    SCOPED_TRACE(item.Title);
    EXPECT_FALSE(item.Description.empty());
    TAfxDocument::TLoadOptions options;
    std::unique_ptr<TAfxDocument> doc(TAfxDocument::LoadFromFile(item.FileName, options));
    ASSERT_TRUE(doc);
    ASSERT_EQ(doc->Pages.size(), 1u);
    EXPECT_FALSE(doc->FirstPage()->Objects.empty()) << "an outline or a frame";
    // What a template draws is on layers it shows.
    auto* shown = dynamic_cast<TDocument*>(doc.get());
    ASSERT_TRUE(shown);
    for (const auto& object : doc->FirstPage()->Objects) {
      ASSERT_GE(object->Layer, 0);
      ASSERT_LE(object->Layer, AllLayers);
      if (object->Layer == AllLayers) continue; // the board outline shows on every layer
      EXPECT_TRUE(shown->Settings.LayerVisible[size_t(object->Layer)])
          << "an object on hidden layer " << object->Layer;
    }
    // The copper sides the board templates name (4 the solder side, 8 the component side).
    if (item.Title == "Single-sided board") {
      EXPECT_EQ(shown->Settings.ActiveLayer, 4);
      EXPECT_FALSE(shown->Settings.LayerVisible[8]);
    }
    if (item.Title == "Double-sided board") {
      EXPECT_TRUE(shown->Settings.LayerVisible[4] && shown->Settings.LayerVisible[8]);
    }
    QTemporaryDir dir;
    const std::string copy = dir.filePath("copy.zqt").toStdString();
    doc->SaveToFile(copy, "", false, 0, false);
    EXPECT_EQ(FileBytes(copy), FileBytes(item.FileName));
    doc.reset();
    FreeDeferredReleases();
  }
  TemplateList().clear();
}

} // namespace
} // namespace tsx
