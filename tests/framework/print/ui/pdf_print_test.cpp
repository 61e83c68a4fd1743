// Printing through Qt's printer to a PDF file, read back with poppler's tools: the page count,
// the marks where the objects are, the status window during the print, Cancel between pages and
// a page that fails.
#include "framework/print/print_platform.h"
#include "framework/print/print_settings.h"
#include "framework/print/print_test_objects.h"
#include "framework/print/printer_page.h"
#include "framework/print/ui/print_status_form.h"
#include "framework/print/ui/qt_print_platform.h"
#include "framework/view/view_fixture.h"
#include "platform/exceptions.h"
#include "platform/file_size_limit.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace tsx {
namespace {

// Rendering resolution of the checks: one pixel is 1/50 inch.
constexpr int CheckDpi = 50;
// Document units per inch (a unit is 1/36 mm).
constexpr int UnitsPerInch = 914;

// Runs a poppler tool; answers its standard output, empty when it failed.
QByteArray RunTool(const QString& program, const QStringList& arguments)
{
  // A program that cannot start, runs past 30 seconds or ends with a non-zero code gives the same
  // empty answer, so a missing tool shows up as a failed check in the caller.
  QProcess p;
  p.start(program, arguments);
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
  return p.readAllStandardOutput();
}

// Reads the number after the "Pages:" label, so "Pages:   3" gives 3. The -1 for a missing label
// cannot be mistaken for a real count.
int PdfPageCount(const QString& file)
{
  const QByteArray info = RunTool("pdfinfo", {file});
  for (const QByteArray& line : info.split('\n'))
    if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
  return -1;
}

QImage RenderFirstPage(const QString& file, const QString& folder)
{
  const QString stem = QDir(folder).filePath("page");
  // With -singlefile the tool adds no page number to the name, so the picture is exactly stem +
  // ".png". If the tool fails there is no such file and the returned image is null, which callers
  // have to check before reading pixels.
  RunTool("pdftoppm", {"-png", "-gray", "-r", QString::number(CheckDpi), "-f", "1", "-l", "1",
                       "-singlefile", file, stem});
  return QImage(stem + ".png");
}

// The point must lie inside the image. The tests go no further than 250 on either axis, on a page
// 414 pixels wide.
bool IsDark(const QImage& image, int x, int y)
{
  return qGray(image.pixel(x, y)) < 128;
}

// The temporary folder is declared first because the PDF path is built from it, and it is removed
// last, after the objects that use it.
struct PdfPrintTest : ::testing::Test
{
  QTemporaryDir folder;
  QString pdf = QDir(folder.path()).filePath("out.pdf");
  TViewFixture f;
  TPrintOptionsHook hook;
  TPrintSettings savedSettings = PrintSettings();
  // Installing null takes out the former platform and keeps it here; the constructor body then
  // puts Qt's in its place.
  std::unique_ptr<TPrintPlatform> previous = InstallPrintPlatform(nullptr);

  PdfPrintTest()
  {
    InitPrintUnit();
    InstallQtPrintPlatform();
    // The program has one shared printer, so every fixture sets format, file and page again; a
    // file name from an earlier test would point into a folder already removed.
    QPrinter& printer = ProgramPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    // Without margins, positions count from the edge of the paper: two inches in the document are
    // pixel 100 in the rendered page.
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    PrintSettings().Centred = false; // objects print where they are on the page
    f.doc->DisplayTitle = "AMP.ZQZ";
  }
  ~PdfPrintTest() override
  {
    PrintSettings() = savedSettings;
    // The page source is cleared too, so later tests do not read the page size of this printer.
    SetPrinterPageSource(nullptr);
    InstallPrintPlatform(std::move(previous));
    InitPrintUnit();
  }
  // A block from two to four inches right and down.
  TTestPrintBlock* AddBlock()
  {
    return f.Add<TTestPrintBlock>(
        {2 * UnitsPerInch, 2 * UnitsPerInch, 4 * UnitsPerInch, 4 * UnitsPerInch}, PrintedLayer);
  }
};

TEST_F(PdfPrintTest, ADocumentPrintsToAPdfFileWithItsObjectsWhereTheyAre)
{
  AddBlock();
  PrintWithHookedOptions(*f.view);
  ASSERT_TRUE(QFile::exists(pdf));
  EXPECT_FALSE(QFile::exists(pdf + ".part")) << "the partial file took the final name";
  EXPECT_EQ(PdfPageCount(pdf), 1);
  const QImage page = RenderFirstPage(pdf, folder.path());
  ASSERT_FALSE(page.isNull());
  // 210 / 25.4 * 50 is 413.4, hence 414.
  EXPECT_EQ(page.width(), 414) << "A4: 210 mm at 50 dots per inch, rounded up";
  // The block covers pixels 100 to 200 both ways. The corner points sit two or three pixels
  // inside, at 102 and 197, so rounding at the edges cannot decide the result; the outer points at
  // 50 and 250 are well clear of it.
  const struct
  {
    const char* name;
    int x, y;
    bool dark;
  } cases[] = {
      {"inside the block", 3 * CheckDpi, 3 * CheckDpi, true},
      {"near its top-left corner", 2 * CheckDpi + 2, 2 * CheckDpi + 2, true},
      {"near its bottom-right corner", 4 * CheckDpi - 3, 4 * CheckDpi - 3, true},
      {"above and left of it", CheckDpi, CheckDpi, false},
      {"below and right of it", 5 * CheckDpi, 5 * CheckDpi, false},
      {"beside it", 5 * CheckDpi, 3 * CheckDpi, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsDark(page, c.x, c.y), c.dark);
  }
}

TEST_F(PdfPrintTest, APageRangeGivesOnePdfPagePerPage)
{
  AddBlock();
  // The range starts at 1, the hook's default. The block stands on the first page only, so the
  // count also shows that empty pages are written.
  hook.toPage = 3;
  PrintWithHookedOptions(*f.view);
  EXPECT_EQ(PdfPageCount(pdf), 3);
}

TEST_F(PdfPrintTest, TheStatusWindowShowsBeforeTheFirstPagePrints)
{
  struct
  {
    bool visible = false;
    QString document, printer, port, page;
  } seen;
  // The labels are copied while the first page prints, because the window is closed again by the
  // time the print returns.
  AddBlock()->BeforePrint = [&] {
    TAfxPrintStatusForm& form = PrintStatusForm();
    seen = {form.isVisible(), form.DocumentNameLabel->text(), form.PrinterNameLabel->text(),
            form.PortNameLabel->text(), form.PageNumLabel->text()};
  };
  PrintWithHookedOptions(*f.view);
  EXPECT_TRUE(seen.visible);
  EXPECT_EQ(seen.document, "AMP.ZQZ");
  EXPECT_EQ(seen.printer, "PDF file");
  // The port line gives the file name alone, without its folder.
  EXPECT_EQ(seen.port, "on out.pdf");
  EXPECT_EQ(seen.page, "Page 1");
  EXPECT_FALSE(PrintStatusForm().isVisible()) << "closed after the last page";
}

TEST_F(PdfPrintTest, TheStatusWindowNamesFilesAsTheSystemWritesThem)
{
  const QString japanese = QString::fromUtf8("\xE6\x97\xA5\xE6\x9C\xAC"); // 日本
  // Replaces the file chosen by the fixture, so the last check builds this path again instead of
  // using pdf.
  ProgramPrinter().setOutputFileName(QDir(folder.path()).filePath(japanese + ".pdf"));
  // Once the document has a file name, the window shows the last part of it and not the
  // DisplayTitle set by the fixture. The name is stored as UTF-8, which toStdString produces.
  f.doc->FileName = QDir(folder.path()).filePath(japanese + ".zqz").toStdString();
  QString document, port;
  AddBlock()->BeforePrint = [&] {
    document = PrintStatusForm().DocumentNameLabel->text();
    port = PrintStatusForm().PortNameLabel->text();
  };
  PrintWithHookedOptions(*f.view);
  EXPECT_EQ(document, japanese + ".zqz");
  EXPECT_EQ(port, "on " + japanese + ".pdf");
  EXPECT_TRUE(QFile::exists(QDir(folder.path()).filePath(japanese + ".pdf")));
}

TEST_F(PdfPrintTest, CancelStopsThePrintBetweenPagesAndLeavesNoFile)
{
  int printed = 0;
  AddBlock()->BeforePrint = [&] {
    ++printed;
    // The click arrives in the middle of page 1. The job acts on it before the next page and
    // returns normally: a cancel is not reported as an exception.
    QTest::mouseClick(PrintStatusForm().CancelBtn, Qt::LeftButton);
  };
  hook.toPage = 3;
  PrintWithHookedOptions(*f.view);
  EXPECT_EQ(printed, 1) << "pages 2 and 3 never start"; // the block is on page 1 only
  EXPECT_EQ(PrintUnit().CurrentPrintJob, nullptr);
  // Neither the final name nor the partial one may remain, since a half-written PDF could be taken
  // for a finished print.
  EXPECT_FALSE(QFile::exists(pdf)) << "a cancelled print is not a finished file";
  EXPECT_FALSE(QFile::exists(pdf + ".part"));
  EXPECT_FALSE(PrintStatusForm().isVisible());
}

TEST_F(PdfPrintTest, APageThatFailsIsReportedAndKeepsTheEarlierFile)
{
  {
    // The inner scope closes the file, so its text is on disk before the print starts.
    QFile old(pdf);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("earlier print");
  }
  AddBlock()->BeforePrint = [] { throw ETsxError("the printer went away"); };
  EXPECT_THROW(PrintWithHookedOptions(*f.view), ETsxError);
  QFile old(pdf);
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  // The old text survives because pages go to the ".part" file, which takes the final name only
  // after a complete print.
  EXPECT_EQ(old.readAll(), "earlier print") << "the failed print replaced nothing";
  EXPECT_FALSE(QFile::exists(pdf + ".part"));
  EXPECT_FALSE(PrintStatusForm().isVisible());
}

TEST_F(PdfPrintTest, APrintThatFillsTheDiskIsReportedAndKeepsTheEarlierFile)
{
  {
    QFile old(pdf);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("earlier print");
  }
  AddBlock();
  // The page's picture makes a file of many kilobytes; the system stops it at 2 KB.
  const std::string answer = RunWithFileSizeLimit(2048, [this]() -> std::string {
    // The failure is turned into text inside the limited call and compared outside it. "printed"
    // is what a print that met no limit would answer, and it would fail the comparison.
    try {
      PrintWithHookedOptions(*f.view);
    } catch (const ETsxError& e) {
      return e.what();
    }
    return "printed";
  });
  // A write failure names the whole path of the file, unlike a failed page, which is reported by
  // page number and title.
  EXPECT_EQ(answer, "Unable to write the file " + pdf.toStdString());
  QFile old(pdf);
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), "earlier print") << "the failed print replaced nothing";
  // Hidden files are listed as well, so a temporary with a leading dot would also be found.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.pdf"})
      << "neither the partial file nor a temporary is left";
}

} // namespace
} // namespace tsx

namespace tsx {

// A machine without a printer prints to the PDF file chosen in Print Setup: the file stands for
// the printer, with the page it was set up for.
TEST_F(PdfPrintTest, APdfFileChosenInPrintSetupStandsForThePrinter)
{
  EXPECT_TRUE(PrinterAvailable());
  // The size comes from the A4 layout that the fixture gave the printer, with no printing device
  // involved.
  EXPECT_EQ(GetPrinterPage().sizeMm, (TPoint{210, 297}));
  ProgramPrinter().setOutputFileName("");
  // With a real printer installed, clearing the file need not make printing unavailable, so the
  // check is made only on machines that have none.
  if (QPrinterInfo::availablePrinters().isEmpty())
    EXPECT_FALSE(PrinterAvailable()) << "no file chosen, no printer";
}

} // namespace tsx
