/*
 * Closes the main window twice over one modified document. The first close is answered with Cancel
 * and must leave the window, the document and its Modified flag as they were; the second is
 * answered with No and must remove the document window. The message recorders give the answers and
 * count the questions.
 */
#include "shell_fixture.h"

#include "framework/app/afx_app.h"
#include "framework/document/test_objects.h"

namespace tsx {
namespace {

using MainFormCloseTest = ShellFixture;

// A modified document asks whether to save it when the program closes; Cancel keeps everything.
TEST_F(MainFormCloseTest, ACancelledSaveQuestionKeepsTheProgramOpenAndTheNextCloseAsksAgain)
{
  const std::string path = MakeDocument("board.zqz");
  Start({QString::fromStdString(path)});
  ASSERT_EQ(DocumentWindows(), 1);
  TAfxDocument* doc = ActiveDocument();
  ASSERT_NE(doc, nullptr);
  doc->SetModified();
  {
    TMessageRecorder cancel(mrCancel);
    EXPECT_FALSE(form->close());
    ASSERT_EQ(cancel.messages.size(), 1u) << "asked once";
    // rfind from position 0 can match only at the start, so this tests a prefix and leaves the
    // file name open.
    EXPECT_EQ(cancel.messages[0].rfind("File '", 0), 0u) << cancel.messages[0];
  }
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(DocumentWindows(), 1) << "the document window stays";
  EXPECT_EQ(ActiveDocument(), doc);
  EXPECT_TRUE(doc->Modified) << "nothing lost";
  EXPECT_FALSE(ApplicationClosing);

  TMessageRecorder no(mrNo);
  EXPECT_TRUE(form->close());
  EXPECT_EQ(no.messages.size(), 1u) << "asked again, and only once more";
  EXPECT_EQ(DocumentWindows(), 0);
}

} // namespace
} // namespace tsx
