// File > New... and Options > Customize > Templates... as a user meets them: the rows each list
// shows, what each choice makes, and templates added, updated and removed through the forms.
#include "templates_fixture.h"

#include "framework/app/afx_app.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/controls/help_context.h"
#include "framework/stream/persistent.h"
#include "platform/byte_stream.h"
#include "platform/file_size_limit.h"
#include "shell/document/document_copy.h"
#include "shell/file_dialog_driver.h"
#include "shell/main_window/main_menu.h"
#include "shell/options/general_options.h"
#include "shell/templates/new_document_form.h"
#include "shell/templates/new_template_form.h"
#include "shell/templates/templates_form.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace tsx {
namespace {

// Headings and placeholders are returned too, so a position in the expected list is also the row
// number to give ClickRow.
QStringList Rows(const QListWidget& list)
{
  QStringList out;
  for (int i = 0; i < list.count(); ++i)
    out << list.item(i)->text();
  return out;
}

// The page as the document writer streams it.
std::vector<uint8_t> PageBytes(const TAfxDocumentPage& page)
{
  // The scope is opened before the write and lasts until the return, so each call streams its page
  // by itself. Comparing the bytes covers all that is streamed, not a few chosen fields.
  TMemoryStream stream;
  TObjectStreamingScope scope;
  WriteStreamObject(stream, &page);
  return stream.Bytes();
}

void ClickRow(QListWidget& list, int row)
{
  // visualItemRect answers in viewport coordinates, so the click goes to the viewport and not to
  // the list. The row must exist and be in view. A real click, unlike setting the current row,
  // obeys the row's flags as a user's would.
  const QRect place = list.visualItemRect(list.item(row));
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, place.center());
}

// Tests write their templates first, then call StartProgram, then open a form. Templates written
// after the start are not in the start-up scan.
class TemplateFormsTest : public TemplatesFixture
{
protected:
  void TearDown() override
  {
    ++DialogActionGeneration();
    // The options are global and would carry into the next test, so they go back to their
    // defaults.
    GeneralOptions = {};
    TemplatesFixture::TearDown();
  }
  // The program started, having scanned the templates written so far; a blank circuit starts
  // from the default circuit that ships.
  void StartProgram()
  {
    // The file has to be in place before a blank circuit is asked for. QFile::copy does not
    // overwrite, so a DEFAULT.ZQZ already there would stay.
    QFile::copy(QCoreApplication::applicationDirPath() + "/DEFAULT.ZQZ",
                QString::fromStdString(ProgramDir() + "/DEFAULT.ZQZ"));
    Start({"-e"});
  }

  // File > New... with the form driven by `drive`.
  void FileNew(const std::function<void(TNewDocumentForm&)>& drive)
  {
    // The driver is registered before the trigger because the menu action runs the form and comes
    // back once it has closed. So `drive` must end by closing the form, and what it captures by
    // reference stays alive meanwhile.
    WhenDialogShows([drive](QDialog* d) {
      auto* form = qobject_cast<TNewDocumentForm*>(d);
      ASSERT_TRUE(form) << "the New form shows";
      drive(*form);
    });
    FindMenuItem("FileNew")->trigger();
  }
};

TEST_F(TemplateFormsTest, WithoutTemplatesOnlyTheBlankRowMakesADocument)
{
  StartProgram();
  EXPECT_EQ(FindMenuItem("FileNew")->text(), "&New...");
  // Records the message boxes and answers them, so that none waits for a user; it must outlive the
  // form.
  TGoAheadAnswers answers;
  FileNew([&](TNewDocumentForm& f) {
    EXPECT_EQ(f.windowTitle(), "New");
    EXPECT_EQ(HelpContext(&f), 1100);
    EXPECT_EQ(f.BtnOpen->text(), "&Open...");
    EXPECT_EQ(Rows(*f.TemplateListBox),
              (QStringList{"No template", "Templates", "(None available)"}));
    EXPECT_EQ(f.TemplateListBox->currentRow(), 0);
    EXPECT_EQ(f.lblDesc->text(), "Create a blank new circuit.");
    ClickRow(*f.TemplateListBox, 1);
    EXPECT_EQ(f.lblDesc->text(), "Choose one of the templates.");
    // Row 1 is the heading and row 2 the placeholder. OK on either gives its own message and
    // leaves the form open; row 0 closes it at the end.
    f.BtnOK->click();
    ClickRow(*f.TemplateListBox, 2);
    EXPECT_EQ(f.lblDesc->text(), "");
    f.BtnOK->click();
    EXPECT_TRUE(f.isVisible()) << "neither row closes the form";
    ClickRow(*f.TemplateListBox, 0);
    f.BtnOK->click();
  });
  // The order follows the clicks, heading then placeholder; the blank row adds no message.
  EXPECT_EQ(answers.messages,
            (std::vector<std::string>{"No template selected. You need to choose one of the "
                                      "available templates first.",
                                      "No templates are currently available"}));
  EXPECT_EQ(DocumentWindows(), 1) << "row 0 makes a blank circuit";
}

TEST_F(TemplateFormsTest, ATemplateMakesAnUntitledDocumentWithTheTemplatesPageAndNoSummary)
{
  MakeTemplate("AMP.zqt", "Amplifier", "A small amplifier board.");
  MakeTemplate("BUS.zqt", "bus board", "Strips for a bus.");
  StartProgram();
  ASSERT_EQ(Titles(), (std::vector<std::string>{"Amplifier", "bus board"}))
      << "the start-up scanned the folder";
  FileNew([](TNewDocumentForm& f) {
    EXPECT_EQ(Rows(*f.TemplateListBox),
              (QStringList{"No template", "Templates", "Amplifier", "bus board"}));
    // Templates start at row 2, after "No template" and the heading, so row 3 is the bus board and
    // row 2 the amplifier.
    ClickRow(*f.TemplateListBox, 3);
    EXPECT_EQ(f.lblDesc->text(), "Strips for a bus.");
    ClickRow(*f.TemplateListBox, 2);
    EXPECT_EQ(f.lblDesc->text(), "A small amplifier board.");
    // A double click is OK, as a user expects.
    const QPoint at = f.TemplateListBox->visualItemRect(f.TemplateListBox->item(2)).center();
    QTest::mouseDClick(f.TemplateListBox->viewport(), Qt::LeftButton, {}, at);
    // The double click may already have closed the form; the button is released only if it is
    // still up.
    if (f.isVisible()) QTest::mouseRelease(f.TemplateListBox->viewport(), Qt::LeftButton, {}, at);
  });
  ASSERT_EQ(DocumentWindows(), 1);
  TAfxDocument* doc = ActiveDocument();
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->FileName, "") << "untitled: saving asks for a name";
  // The template was saved with a title and comments, so empty fields here show that its summary
  // was dropped on the way.
  EXPECT_EQ(doc->Title, "");
  EXPECT_EQ(doc->Author, "");
  EXPECT_EQ(doc->Comments, "");
  // The page as the template holds it, byte for byte.
  TAfxDocument::TLoadOptions plain;
  // A second copy read straight from the template file is the reference for the page.
  std::unique_ptr<TAfxDocument> source(TAfxDocument::LoadFromFile(PathOf("AMP.zqt"), plain));
  ASSERT_TRUE(source);
  EXPECT_EQ(PageBytes(*doc->FirstPage()), PageBytes(*source->FirstPage()));
  // Two empty pages would compare equal too, so the page must hold something for the comparison to
  // mean anything.
  EXPECT_FALSE(doc->FirstPage()->Objects.empty());
  EXPECT_EQ(doc->PageSize, source->PageSize);
  // The reference document goes before the deferred releases are run, so that both are dealt with
  // inside this test.
  source.reset();
  FreeDeferredReleases();
}

TEST_F(TemplateFormsTest, ATemplateDamagedSinceTheScanIsReportedAndMakesNoDocument)
{
  MakeTemplate("AMP.zqt", "Amplifier", "");
  StartProgram();
  // The file is spoiled only after the start, when the scan has already listed it. Row 2 therefore
  // still offers the template, and the failure comes on loading it.
  WriteBytes("AMP.zqt", QByteArray("damaged after the scan"));
  TGoAheadAnswers answers;
  FileNew([](TNewDocumentForm& f) {
    ClickRow(*f.TemplateListBox, 2);
    f.BtnOK->click();
  });
  EXPECT_EQ(answers.messages, std::vector<std::string>{"Unable to load this file"});
  EXPECT_EQ(DocumentWindows(), 0);
  // Counting windows would miss a document that was created but never shown, so the list of
  // documents is checked too.
  EXPECT_TRUE(DocState().DocumentList.empty()) << "nothing half-made is left";
}

TEST_F(TemplateFormsTest, CancelMakesNothingAndOpenRunsTheOpenDialog)
{
  MakeTemplate("AMP.zqt", "Amplifier", "");
  const std::string board = MakeDocument("board.zqz");
  StartProgram();
  FileNew([](TNewDocumentForm& f) {
    // A template is selected before Cancel, to show that the choice alone makes nothing.
    ClickRow(*f.TemplateListBox, 2);
    f.BtnCancel->click();
  });
  EXPECT_EQ(DocumentWindows(), 0);
  FileNew([board](TNewDocumentForm& f) {
    // The answer is prepared before the click, because the click runs the file dialog.
    AnswerNextDialog(board);
    f.BtnOpen->click();
  });
  ASSERT_EQ(DocumentWindows(), 1);
  // Unlike a document made from a template, this one keeps its path, so a later save goes back to
  // the same file.
  EXPECT_EQ(ActiveDocument()->FileName, board) << "opened as itself";
}

// ---- The template manager ----------------------------------------------------------------

class TemplateManagerTest : public TemplateFormsTest
{
protected:
  // Options > Customize > Templates... with the form driven by `drive`.
  void Manage(const std::function<void(TTemplatesForm&)>& drive)
  {
    // Works like FileNew: the driver is registered first, and `drive` has to close the manager, or
    // the trigger does not return.
    WhenDialogShows([drive](QDialog* d) {
      auto* form = qobject_cast<TTemplatesForm*>(d);
      ASSERT_TRUE(form) << "the template manager shows";
      drive(*form);
    });
    FindMenuItem("OptionsTemplates")->trigger();
  }
  // The naming form that Add opens, driven by `drive` once it shows.
  static void WhenNamingShows(const std::function<void(TNewTemplateForm&)>& drive)
  {
    WhenDialogShows([drive](QDialog* d) {
      auto* form = qobject_cast<TNewTemplateForm*>(d);
      ASSERT_TRUE(form) << "the naming form shows";
      drive(*form);
    });
  }
};

TEST_F(TemplateManagerTest, WithoutACircuitAddAndUpdateAreOffAndRemoveDeletesTheTemplate)
{
  MakeTemplate("AMP.zqt", "Amplifier", "A small amplifier board.");
  // The path is kept so that the file itself can be looked for after the removal, not just its
  // row.
  const std::string bus = MakeTemplate("BUS.zqt", "Bus", "");
  StartProgram();
  // A template added behind the program's back: the manager scans afresh.
  MakeTemplate("CAP.zqt", "Capacitors", "");
  TGoAheadAnswers answers;
  Manage([&](TTemplatesForm& f) {
    EXPECT_EQ(f.windowTitle(), "Options - Templates");
    EXPECT_EQ(HelpContext(&f), 1503);
    EXPECT_EQ(f.BtnClose->text(), "&Close");
    EXPECT_EQ(Rows(*f.TemplateListBox),
              (QStringList{"Templates", "Amplifier", "Bus", "Capacitors"}));
    EXPECT_FALSE(f.BtnAdd->isEnabled()) << "no circuit is open";
    EXPECT_FALSE(f.BtnUpdate->isEnabled());
    // Two conditions are at work: Add and Update need an open circuit, Remove needs a template
    // row. With no circuit open, selecting row 1 turns on Remove alone, and the heading turns it
    // off again.
    EXPECT_FALSE(f.BtnRemove->isEnabled());
    ClickRow(*f.TemplateListBox, 1);
    EXPECT_EQ(f.lblDesc->text(), "A small amplifier board.");
    // The label shows the file name in capitals: AMP.zqt on disk, AMP.ZQT here.
    EXPECT_EQ(f.LblFileName->text(), "AMP.ZQT");
    EXPECT_FALSE(f.BtnUpdate->isEnabled());
    EXPECT_TRUE(f.BtnRemove->isEnabled());
    ClickRow(*f.TemplateListBox, 0);
    EXPECT_EQ(f.lblDesc->text(), "");
    EXPECT_FALSE(f.BtnRemove->isEnabled());
    ClickRow(*f.TemplateListBox, 2);
    f.BtnRemove->click();
    EXPECT_EQ(Rows(*f.TemplateListBox), (QStringList{"Templates", "Amplifier", "Capacitors"}));
    // After the removal no template is described, so the texts of the deleted one do not linger.
    EXPECT_EQ(f.lblDesc->text(), "");
    EXPECT_EQ(f.LblFileName->text(), "");
    f.BtnClose->click();
  });
  EXPECT_EQ(answers.messages, (std::vector<std::string>{
                                  "Template 'Bus' is about to be deleted. Do you wish to continue?",
                                  "Template successfully removed"}));
  // The first question carries the manager's own help number, 1503, so Help leads to the same
  // topic from both.
  EXPECT_EQ(answers.helps.front(), 1503);
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(bus)));
  // The program's own list has to follow as well as the form's rows, and it now includes the
  // template found by the fresh scan.
  EXPECT_EQ(Titles(), (std::vector<std::string>{"Amplifier", "Capacitors"}));
}

TEST_F(TemplateManagerTest, AddWritesTheActiveCircuitAsANewTemplateUnderTheNameGiven)
{
  MakeTemplate("AMP.zqt", "Amplifier", "");
  StartProgram();
  form->OpenDocumentFile(MakeDocument("relay.zqz"));
  TAfxDocument* doc = ActiveDocument();
  ASSERT_TRUE(doc);
  // The title, not the file name, becomes the row's text: the list shows "Relay driver" for
  // RELAY.zqt. Setting the summary also leaves the circuit with an unsaved change, which is
  // checked at the end.
  doc->SetSummary("Relay driver", "Designer", "A relay and its driver.");
  const std::string name = doc->FileName;
  TGoAheadAnswers answers;
  Manage([&](TTemplatesForm& f) {
    EXPECT_TRUE(f.BtnAdd->isEnabled());
    // Registered inside the manager's driver just before Add, so that the next dialog to show is
    // the naming form and not the manager.
    WhenNamingShows([](TNewTemplateForm& n) {
      EXPECT_EQ(n.windowTitle(), "Add Template");
      EXPECT_EQ(n.Directory->text(), "RELAY") << "the circuit's name in capitals";
      EXPECT_EQ(n.focusWidget(), n.Directory);
      // A name in use is refused and the form stays.
      n.Directory->setText("amp");
      // "amp" clashes with AMP.zqt, since names are compared without regard to case. The refusal
      // comes before the question about creating, so the messages hold one question, for RELAY.
      n.BtnOK->click();
      EXPECT_TRUE(n.isVisible());
      n.Directory->setText("RELAY");
      n.BtnOK->click();
    });
    // The click returns after the naming form has closed, so the rows read next already include
    // the new template.
    f.BtnAdd->click();
    EXPECT_EQ(Rows(*f.TemplateListBox), (QStringList{"Templates", "Amplifier", "Relay driver"}));
    f.BtnClose->click();
  });
  EXPECT_EQ(answers.messages,
            (std::vector<std::string>{"Template name 'amp' already in use",
                                      "Are you sure you wish to create new template 'RELAY'?",
                                      "Template successfully added"}));
  EXPECT_EQ(doc->FileName, name) << "the circuit keeps its own name";
  EXPECT_TRUE(doc->Modified) << "and its unsaved change";
  // An ordinary copy of the same circuit is the reference. Nothing may change the circuit between
  // Add and this copy, or the bytes would differ.
  const std::string copy = dir.filePath("copy.zqz").toStdString();
  ASSERT_TRUE(SaveDocumentCopy(*doc, copy, ""));
  EXPECT_EQ(FileBytes(PathOf("RELAY.zqt")), FileBytes(copy));
}

TEST_F(TemplateManagerTest, UpdateWritesOverTheTemplateOnlyWhenAnsweredYes)
{
  const std::string amp = MakeTemplate("AMP.zqt", "Amplifier", "");
  StartProgram();
  form->OpenDocumentFile(MakeDocument("relay.zqz"));
  TAfxDocument* doc = ActiveDocument();
  ASSERT_TRUE(doc);
  doc->SetSummary("Relay driver", "", "");
  const QByteArray before = FileBytes(amp);
  TGoAheadAnswers answers;
  // The same object answers both rounds: No for the first click, then switched to Yes while the
  // form is still open.
  answers.yes = false;
  Manage([&](TTemplatesForm& f) {
    ClickRow(*f.TemplateListBox, 1);
    EXPECT_TRUE(f.BtnUpdate->isEnabled());
    f.BtnUpdate->click();
    EXPECT_EQ(FileBytes(amp), before) << "No leaves it";
    answers.yes = true;
    // The row is not clicked again: the selection survives the refusal, and the same question is
    // asked a second time.
    f.BtnUpdate->click();
    // The row takes the circuit's title, while the file keeps the name AMP.zqt and only its
    // contents change.
    EXPECT_EQ(Rows(*f.TemplateListBox), (QStringList{"Templates", "Relay driver"}));
    f.BtnClose->click();
  });
  const std::string question =
      "Template 'Amplifier' is about to be updated with the current circuit. Do you wish to "
      "continue?";
  EXPECT_EQ(answers.messages,
            (std::vector<std::string>{question, question, "Template successfully updated"}));
  const std::string copy = dir.filePath("copy.zqz").toStdString();
  ASSERT_TRUE(SaveDocumentCopy(*doc, copy, ""));
  EXPECT_EQ(FileBytes(amp), FileBytes(copy));
}

TEST_F(TemplateManagerTest, AnUpdateOnAFullDiskKeepsTheOldTemplateAndReportsNoSuccess)
{
  const std::string amp = MakeTemplate("AMP.zqt", "Amplifier", "");
  StartProgram();
  form->OpenDocumentFile(MakeDocument("relay.zqz"));
  TAfxDocument* doc = ActiveDocument();
  ASSERT_TRUE(doc);
  // The summary adds 415 characters, so that the new file outgrows the limit set below, the size
  // of the old template.
  doc->SetSummary(std::string(80, 'T'), std::string(80, 'A'), std::string(255, 'C'));
  const QByteArray before = FileBytes(amp);
  // The windows' pending work done here, not left for the child to inherit.
  QTest::qWait(50);
  // The limit applies in a child process, whose variables do not come back. What the test needs is
  // therefore returned as one string, the messages and then the rows, joined by bars.
  const std::string answer = RunWithFileSizeLimit(before.size(), [&] {
    TGoAheadAnswers answers;
    std::string rows;
    Manage([&](TTemplatesForm& f) {
      ClickRow(*f.TemplateListBox, 1);
      f.BtnUpdate->click();
      rows = Rows(*f.TemplateListBox).join("|").toStdString();
      f.BtnClose->click();
    });
    std::string seen;
    for (const std::string& m : answers.messages)
      seen += m + "|";
    return seen + rows;
  });
  // Question, write error, then the two rows: no success message stands between them, and the row
  // still has the old title.
  EXPECT_EQ(answer, "Template 'Amplifier' is about to be updated with the current circuit. Do you "
                    "wish to continue?|Error writing file. The disk may be full.|Templates|"
                    "Amplifier");
  EXPECT_EQ(FileBytes(amp), before) << "byte for byte as it was";
  // Hidden files are listed too, so a leftover with a leading dot would also be found.
  EXPECT_EQ(QDir(QString::fromStdString(Folder())).entryList(QDir::Files | QDir::Hidden),
            QStringList{"AMP.zqt"})
      << "no temporary file is left behind";
}

TEST_F(TemplateManagerTest, TheNamingFormRefusesNamesThatAreNoFileName)
{
  StartProgram();
  // The form is shown without the manager and without running it as modal, so the test can press
  // its buttons directly.
  TNewTemplateForm n;
  n.show();
  EXPECT_EQ(n.Directory->maxLength(), 8);
  EXPECT_EQ(n.MaxLabel->text(), "(max 8 chars)");
  EXPECT_EQ(n.NameLabel->buddy(), n.Directory);
  const struct
  {
    const char* name;
    const char* message;
  } cases[] = {
      {"", "You must supply a template name"}, {"A B", "Invalid template name"},
      {"A.B", "Invalid template name"},        {"A/B", "Invalid template name"},
      {"A\\B", "Invalid template name"},       {"A*", "Invalid template name"},
      {"A$", "Invalid template name"},         {"A:B", "Invalid template name"},
      {"A?", "Invalid template name"},         {"A+B", "Invalid template name"},
      {"A|B", "Invalid template name"},        {"A\"B", "Invalid template name"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new recorder for each name, so the list holds that name's message alone.
    TGoAheadAnswers answers;
    // QLineEdit cuts text to maxLength, so names over 8 characters never reach the check; these
    // have at most 3.
    n.Directory->setText(c.name);
    n.BtnOK->click();
    EXPECT_EQ(answers.messages, std::vector<std::string>{c.message});
    EXPECT_TRUE(n.isVisible());
    // A result of 0 means the form was not accepted; since that is also a dialog's starting value,
    // visibility is checked beside it.
    EXPECT_EQ(n.result(), 0);
  }
  // Info... edits the active circuit's summary under its own caption.
  form->OpenDocumentFile(MakeDocument("relay.zqz"));
  std::string caption;
  // The caption is copied while the dialog is up, and rejecting it leaves the summary as it was.
  WhenDialogShows([&caption](QDialog* d) {
    caption = d->windowTitle().toStdString();
    d->reject();
  });
  n.BtnInfo->click();
  EXPECT_EQ(caption, "Circuit Info");
  // Cancel on the question keeps the form open too.
  TGoAheadAnswers answers(mrCancel);
  // NEWONE is a valid name not in use, so the cancelled question is what keeps the form open.
  n.Directory->setText("NEWONE");
  SetMessageBoxHandler([](const std::string&, TMessageKind, TMessageButtons, int32_t, int, int) {
    return int16_t(mrCancel);
  });
  n.BtnOK->click();
  EXPECT_TRUE(n.isVisible());
}

} // namespace
} // namespace tsx
