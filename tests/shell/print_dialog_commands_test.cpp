// Printing from the running program with the print styles: the toolbar's Print refuses an empty
// circuit and prints a circuit's artwork without a dialog; File > Print shows the print dialog
// and, on OK, prints the chosen style to a PDF file; it starts on the print style of the artwork
// the view shows.
#include "bom/print/ui/print_dialog.h"
#include "framework/app/afx_app.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/document/test_objects.h"
#include "framework/print/print_platform.h"
#include "framework/print/print_settings.h"
#include "framework/print/print_test_objects.h"
#include "framework/print/printer_page.h"
#include "framework/print/ui/qt_print_platform.h"
#include "hook_recorders.h"
#include "shell/display/display_style.h"
#include "shell/document/tdocument_view.h"
#include "shell/main_window/main_menu.h"
#include "shell_fixture.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>

#include <gtest/gtest.h>

namespace tsx {
namespace {

// Document units per inch (a unit is 1/36 mm), and the resolution the PDF is checked at.
constexpr int UnitsPerInch = 914;
constexpr int CheckDpi = 50;
// Bare paper renders at least this light.
constexpr int PaperGrey = 250;

QByteArray RunTool(const QString& program, const QStringList& arguments)
{
  QProcess p;
  p.start(program, arguments);
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
  return p.readAllStandardOutput();
}

int PdfPageCount(const QString& file)
{
  for (const QByteArray& line : RunTool("pdfinfo", {file}).split('\n'))
    if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
  return -1;
}

QImage RenderFirstPage(const QString& file, const QString& folder)
{
  const QString stem = QDir(folder).filePath("page");
  RunTool("pdftoppm", {"-png", "-gray", "-r", QString::number(CheckDpi), "-f", "1", "-l", "1",
                       "-singlefile", file, stem});
  return QImage(stem + ".png");
}

class PrintDialogCommandsTest : public ShellFixture
{
protected:
  TMessageRecorder messages;
  TPrintSettings savedSettings = PrintSettings();

  void TearDown() override
  {
    ForgetChanges();
    PrintSettings() = savedSettings;
    ShellFixture::TearDown();
  }

  TAfxDocument& OpenBoard()
  {
    TMainForm& f = Start({"-e"});
    f.OpenDocumentFile(MakeDocument("board.zqz"));
    EXPECT_NE(ActiveDocument(), nullptr);
    return *ActiveDocument();
  }

  // A block on the layer, from (x, y) to (x + 1, y + 1) inches.
  static void AddBlock(TAfxDocument& doc, int layer, int x, int y)
  {
    auto block = std::make_unique<TTestPrintBlock>();
    block->CreateRect(
        {x * UnitsPerInch, y * UnitsPerInch, (x + 1) * UnitsPerInch, (y + 1) * UnitsPerInch});
    block->Layer = int16_t(layer);
    doc.AddObjectToPage(doc.FirstPage(), std::move(block));
  }
};

TEST_F(PrintDialogCommandsTest, TheToolbarPrintOfAnEmptyCircuitPrintsNothing)
{
  OpenBoard();
  TPrintLog log;
  auto previous = InstallPrintPlatform(std::make_unique<TRecordingPlatform>(log));
  AfxApp.QuickPrint();
  InstallPrintPlatform(std::move(previous));
  EXPECT_EQ(messages.messages, (std::vector<std::string>{"Nothing to print. Print cancelled."}));
  EXPECT_TRUE(log.empty()) << "no print job began";
}

TEST_F(PrintDialogCommandsTest, TheToolbarPrintOfACircuitPrintsItsArtworkWithoutADialog)
{
  AddBlock(OpenBoard(), 4, 1, 1);
  TPrintLog log;
  auto previous = InstallPrintPlatform(std::make_unique<TRecordingPlatform>(log));
  AfxApp.QuickPrint();
  InstallPrintPlatform(std::move(previous));
  EXPECT_TRUE(messages.messages.empty());
  EXPECT_EQ(log, (TPrintLog{"begin Tessarix - board.zqz",
                            "status board.zqz / <unknown printer> / <unknown port>", "Page 1",
                            "end", "status closes"}));
  const TPrintSettings& s = PrintSettings();
  for (int layer = 0; layer < 18; ++layer) {
    const bool printed = layer == 4 || layer == 5 || layer == 8 || layer == 9 || layer == 12 ||
                         layer == 15 || layer == 17;
    EXPECT_EQ(s.PrintLayer[size_t(layer)], printed) << "layer " << layer;
  }
  EXPECT_TRUE(s.SingleColour) << "in solid black";
}

TEST_F(PrintDialogCommandsTest, FilePrintPrintsTheStyleChosenInTheDialogToAPdfFile)
{
  QPrinter& printer = ProgramPrinter();
  // The program's printer and printer page go back as the platform services made them.
  struct TRestore
  {
    QPrinter& printer;
    ~TRestore()
    {
      printer.setOutputFileName(QString());
      InstallQtPrintPlatform();
    }
  } restore{printer};
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                    QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
  // A printer is installed; its pages go to the PDF file.
  SetPrinterPageSource([] { return std::optional<TPrinterPage>(TPrinterPage{}); });
  TAfxDocument& doc = OpenBoard();
  AddBlock(doc, 4, 1, 1); // solder side, red in the view
  AddBlock(doc, 8, 3, 1); // component side, green in the view
  QAction* print = FindMenuItem("FilePrint");
  ASSERT_NE(print, nullptr);
  EXPECT_EQ(print->text(), "&Print...");
  EXPECT_EQ(print->shortcut(), QKeySequence("Ctrl+P"));

  // Both blocks are 1 inch square; at 1:1 they print where they lie on the page, 1 and 3 inches
  // from its left edge and 1 inch from its top.
  const QPoint solder(75, 75), component(175, 75);
  const struct
  {
    const char* name;
    int style;
    bool solderShows;
    int componentGreyAtMost; // 0 is black
  } cases[] = {
      {"Current View prints both in the view's colours", 0, true, 200},
      {"Component Side prints only its copper, in black", 9, false, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString pdf = dir.filePath(QString("out%1.pdf").arg(c.style));
    printer.setOutputFileName(pdf);
    bool driven = false;
    QTimer::singleShot(0, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      auto* dialog = qobject_cast<TDlgPrint*>(modal);
      if (!dialog) {
        if (modal) modal->close(); // not the print dialog: the test must not hang on it
        return;
      }
      driven = true;
      const QRect row = dialog->StyleList->visualItemRect(dialog->StyleList->item(c.style));
      QTest::mouseClick(dialog->StyleList->viewport(), Qt::LeftButton, Qt::NoModifier,
                        row.center());
      QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
    });
    print->trigger();
    ASSERT_TRUE(driven) << "File > Print showed the print dialog";
    EXPECT_TRUE(messages.messages.empty());
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(PdfPageCount(pdf), 1);
    const QImage page = RenderFirstPage(pdf, dir.path());
    ASSERT_FALSE(page.isNull());
    const int solderGrey = qGray(page.pixel(solder)), componentGrey = qGray(page.pixel(component));
    if (c.solderShows)
      EXPECT_LT(solderGrey, 200);
    else
      EXPECT_GE(solderGrey, PaperGrey) << "the solder side is not printed";
    EXPECT_LE(componentGrey, c.componentGreyAtMost);
    for (const QPoint& blank : {QPoint(25, 25), QPoint(125, 75), QPoint(75, 200)})
      EXPECT_GE(qGray(page.pixel(blank)), PaperGrey) << "nothing beside the blocks";
  }
}

TEST_F(PrintDialogCommandsTest, FilePrintStartsOnThePrintStyleOfTheArtworkTheViewShows)
{
  SetPrinterPageSource([] { return std::optional<TPrinterPage>(TPrinterPage{}); });
  OpenBoard();
  auto* view = dynamic_cast<TDocumentView*>(ActiveDocumentView());
  ASSERT_NE(view, nullptr);
  QAction* print = FindMenuItem("FilePrint");
  ASSERT_NE(print, nullptr);
  // Every display style against the print style of the same name; the display headings show
  // the artwork of the style below them, so they start there too.
  const struct
  {
    int16_t display;
    const char* printStyle;
  } cases[] = {
      {0, "Current View"},
      {1, "Current View"},
      {2, "Current View"},
      {3, "Artwork"},
      {4, "Artwork"},
      {5, "Artwork (Silk Screen)"},
      {6, "Artwork plus Components"},
      {7, "Solder Side"},
      {8, "Solder Side"},
      {9, "Solder Side (Silk Screen)"},
      {10, "Component Side"},
      {11, "Component Side (Silk Screen)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.display);
    ApplyDisplayStyle(*view, c.display);
    QString selected, described;
    bool driven = false;
    QTimer::singleShot(0, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      auto* dialog = qobject_cast<TDlgPrint*>(modal);
      if (!dialog) {
        if (modal) modal->close(); // not the print dialog: the test must not hang on it
        return;
      }
      driven = true;
      if (QListWidgetItem* item = dialog->StyleList->currentItem()) selected = item->text();
      described = dialog->DescriptionLabel->text();
      QTest::mouseClick(dialog->CancelBtn, Qt::LeftButton);
    });
    print->trigger();
    ASSERT_TRUE(driven) << "File > Print showed the print dialog";
    EXPECT_EQ(selected.toStdString(), c.printStyle);
    for (int style = 0; style < PrintStyleCount; ++style)
      if (selected == PrintStyleName(style))
        EXPECT_EQ(described.toStdString(), PrintStyleDescription(style));
  }
  EXPECT_TRUE(messages.messages.empty());
}

} // namespace
} // namespace tsx
