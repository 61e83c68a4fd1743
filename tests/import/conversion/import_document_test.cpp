// The new document every conversion starts from: the default document when the program folder
// has one, else the caller's error box, shown without the hour-glass, and an empty document of
// one page.
#include "drawing/drawing_module.h"
#include "framework/app/program_files.h"
#include "framework/app/wait_cursor.h"
#include "framework/document/document.h"
#include "framework/document/document_page.h"
#include "framework/document/test_objects.h"
#include "import/conversion/import_document.h"
#include "pcb/pcb_module.h"
#include "shell/document/tdocument.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <memory>

namespace tsx {
namespace {

// Creates the import's document with and without a default document in the program folder. Class
// registration comes first, since loading the default document depends on it. The program folder
// and the message box handler outlive a single test, so both have to be put back.
class ImportDocumentTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // The default document is a layout of the program's own classes.
    InitDocumentModule();
    RegisterShellDocumentClasses();
    InitDrawingModule();
    InitPcbModule();
  }
  void TearDown() override
  {
    // The first test points the folder at a temporary directory that is deleted when the test
    // ends, so the path must not carry over.
    SetProgramFolder("");
    FreeDeferredReleases();
  }
};

TEST_F(ImportDocumentTest, WithoutADefaultDocumentTheCallerSaysSoAndGetsAnEmptyOne)
{
  QTemporaryDir empty;
  SetProgramFolder(empty.path().toStdString());
  const struct
  {
    std::string given; // empty: the import's own words
    const char* shown;
  } cases[] = {
      {"", "Unable to use the default document. A blank document will be created instead.\n\nTo "
           "specify a default document, first select the circuit you require and then choose "
           "Default Circuit from the Options | Customize menu."},
      {"Unable to use the default document", "Unable to use the default document"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    std::vector<std::string> shown;
    // The count is sampled inside the handler because it can differ once the box has closed.
    std::vector<int> waitsWhileShown;
    const TMessageBoxHandler previous = SetMessageBoxHandler(
        [&](const std::string& text, TMessageKind, TMessageButtons, int32_t, int, int) {
          shown.push_back(text);
          waitsWhileShown.push_back(WaitCursorCount);
          // Answers at once, so no real box waits for a user.
          return int16_t(mrOk);
        });
    std::unique_ptr<TAfxDocument> doc(c.given.empty() ? CreateImportDocument()
                                                      : CreateImportDocument(c.given));
    // The handler refers to locals of this loop pass, so it is removed before they go, and before
    // an ASSERT can leave the test early.
    SetMessageBoxHandler(previous);
    ASSERT_TRUE(doc);
    // Comparing whole vectors also proves the box came up exactly once.
    EXPECT_EQ(shown, std::vector<std::string>{c.shown});
    EXPECT_EQ(waitsWhileShown, std::vector<int>{0}) << "the hour-glass is away while it shows";
    EXPECT_EQ(doc->Pages.size(), 1u);
    EXPECT_EQ(WaitCursorCount, 0);
  }
}

TEST_F(ImportDocumentTest, TheProgramsDefaultDocumentIsUsedQuietly)
{
  SetProgramFolder(QCoreApplication::applicationDirPath().toStdString());
  // The fallback also yields a document with a page, so the checks on doc alone could not tell the
  // two apart; an empty recorder does.
  TMessageRecorder recorder(mrOk);
  std::unique_ptr<TAfxDocument> doc(CreateImportDocument());
  ASSERT_TRUE(doc);
  EXPECT_TRUE(recorder.messages.empty());
  EXPECT_FALSE(doc->Pages.empty());
  EXPECT_TRUE(doc->FileName.empty()) << "a new untitled document";
}

} // namespace
} // namespace tsx
