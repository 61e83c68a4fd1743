// The bill of materials' copy, export, print and options reached through the menus with a
// document window open: Edit > Copy on the Bill of Materials tab puts the tab-separated rows on
// the clipboard, File > Export... writes a ".csv" name as the bill, File > Print's "Bill of
// Materials" style prints its rows to a PDF file, and Options > Bill of Materials... shows the
// options.
#include "../pcb/circuit/symbol_fixture.h"
#include "bom/database/ui/supplier_database_dialog.h"
#include "bom/output/bill_commands.h"
#include "bom/output/bom_options.h"
#include "bom/output/ui/bom_options_dialog.h"
#include "bom/print/ui/print_dialog.h"
#include "document_window_fixture.h"
#include "framework/document/test_objects.h"
#include "file_dialog_driver.h"
#include "framework/app/message_box.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/print/printer_page.h"
#include "framework/print/ui/qt_print_platform.h"
#include "platform/byte_stream.h"
#include "platform/text_codec.h"
#include "shell/document/tdocument_view.h"
#include "shell/document/view_mode.h"
#include "shell/main_window/main_menu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QListWidget>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>

namespace tsx {
namespace {

// The columns a new window's bill shows: Name, Unit Cost, Quantity and Total.
constexpr TShownColumns ANewWindowsColumns{true, false, false, true, true, true, false};

class BoMOutputCommandsTest : public DocumentWindowFixture
{
protected:
  void SetUp() override
  {
    DocumentWindowFixture::SetUp();
    recorder_.emplace(mrOk);
  }
  void TearDown() override
  {
    ++DialogActionGeneration();
    recorder_.reset();
    BoMOptions() = {};
    DocumentWindowFixture::TearDown();
  }
  // A document window whose circuit has two priced resistors and a capacitor named with a comma
  // and a quote, shown on its Bill of Materials tab.
  TAfxDocumentView* BillView()
  {
    TAfxDocumentView* v = OpenDocumentView("amp.zqz");
    if (!v) return nullptr;
    for (const auto& [name, cost] :
         {std::pair{"Resistor", 5}, std::pair{"Resistor", 5}, std::pair{"Cap, 2\"", 1000000}}) {
      auto s = MakeSymbol({0, 0, 100, 100});
      s->Name = name;
      s->BomMode = 2;
      s->Supplier = "Halden";
      s->UnitCost = cost;
      v->Document->AddObjectToPage(v->Page, std::move(s));
    }
    SetViewMode(*static_cast<TDocumentView*>(v), BillOfMaterialsMode);
    return v;
  }
  void Trigger(const char* item)
  {
    QAction* action = FindMenuItem(item);
    ASSERT_TRUE(action && action->isEnabled()) << item;
    action->trigger();
  }
  std::string Title(TAfxDocumentView* v) const
  {
    return NativeTextToString(v->Document->GetDisplayTitle());
  }

  std::optional<TMessageRecorder> recorder_; // every message box, answered OK
};

TEST_F(BoMOutputCommandsTest, EditCopyOnTheBillTabCopiesTheRows)
{
  TAfxDocumentView* v = BillView();
  ASSERT_TRUE(v);
  BoMOptions().ExportFormat = efExcel;
  // A new window hides Supplier, Stock Code and Notes; with them shown the copy holds all seven.
  for (const char* column :
       {"ViewBoMColumnsSupplier", "ViewBoMColumnsStockCode", "ViewBoMColumnsNotes"})
    Trigger(column);
  Trigger("EditCopy");
  const std::string text = QStringToString(QGuiApplication::clipboard()->text());
  EXPECT_EQ(text,
            BillClipboardText(Title(v), DocumentBillRows(*v->Document), AllColumnsShown, efExcel));
  EXPECT_NE(text.find("\"Cap, 2\"\"\"\t\"Halden\"\t\"\"\t\"10000.00\"\t\"1\"\t\"=D4*E4\""),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\"=SUM(F4:F5)\"\t\"\"\r\n"), std::string::npos) << text;
}

TEST_F(BoMOutputCommandsTest, FileExportWritesACsvNameAsTheBill)
{
  TAfxDocumentView* v = BillView();
  ASSERT_TRUE(v);
  const std::string path = dir.filePath("amp.csv").toStdString();
  std::string filter;
  WhenDialogShows([path](QDialog* dialog) { TypeNameAndEnter(dialog, path); });
  Trigger("FileExport");
  const std::vector<uint8_t> bytes = ReadFileBytes(path);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()),
            BillCsvText(Title(v), DocumentBillRows(*v->Document), ANewWindowsColumns, efTextOnly));
  EXPECT_EQ(recorder_->messages, std::vector<std::string>{"Bill of Materials successfully exported"});
}

TEST_F(BoMOutputCommandsTest, OptionsBillOfMaterialsShowsTheOptions)
{
  ASSERT_TRUE(BillView());
  bool shown = false;
  WhenDialogShows([&shown](QDialog* dialog) {
    auto* options = qobject_cast<TDlgOptionsBoM*>(dialog);
    shown = options != nullptr;
    if (options) QTest::mouseClick(options->BtnCancel, Qt::LeftButton);
  });
  Trigger("OptionsBillOfMaterials");
  EXPECT_TRUE(shown);
}

TEST_F(BoMOutputCommandsTest, TheOptionsEditButtonOpensTheSupplierDatabase)
{
  ASSERT_TRUE(BillView());
  bool enabled = false, databaseShown = false;
  WhenDialogShows([&](QDialog* dialog) {
    auto* options = qobject_cast<TDlgOptionsBoM*>(dialog);
    if (!options) return;
    enabled = options->BtnDBEdit->isEnabled() && options->BtnDBDisk->isEnabled();
    WhenDialogShows([&databaseShown](QDialog* database) {
      databaseShown = qobject_cast<TDlgBoMDB*>(database) != nullptr;
    });
    QTest::mouseClick(options->BtnDBEdit, Qt::LeftButton);
    QTest::mouseClick(options->BtnCancel, Qt::LeftButton);
  });
  Trigger("OptionsBillOfMaterials");
  EXPECT_TRUE(enabled) << "the database's dialogs exist, so both buttons reach them";
  EXPECT_TRUE(databaseShown);
}

QByteArray RunTool(const QString& program, const QStringList& arguments)
{
  QProcess p;
  p.start(program, arguments);
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
  return p.readAllStandardOutput();
}

// Pixels darker than mid-grey in the rectangle of the page rendered at 50 dpi.
int DarkPixels(const QImage& page, const QRect& r)
{
  int dark = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (qGray(page.pixel(x, y)) < 128) ++dark;
  return dark;
}

TEST_F(BoMOutputCommandsTest, FilePrintsBillOfMaterialsStylePrintsTheRows)
{
  QPrinter& printer = ProgramPrinter();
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
  SetPrinterPageSource([] { return std::optional<TPrinterPage>(TPrinterPage{}); });
  ASSERT_TRUE(BillView());
  const QString pdf = dir.filePath("bill.pdf");
  printer.setOutputFileName(pdf);
  bool driven = false;
  QTimer::singleShot(0, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    auto* dialog = qobject_cast<TDlgPrint*>(modal);
    if (!dialog) {
      if (modal) modal->close();
      return;
    }
    const QList<QListWidgetItem*> found =
        dialog->StyleList->findItems("Bill of Materials", Qt::MatchExactly);
    if (found.isEmpty()) return;
    driven = true;
    const QRect row = dialog->StyleList->visualItemRect(found.front());
    QTest::mouseClick(dialog->StyleList->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
  });
  Trigger("FilePrint");
  ASSERT_TRUE(driven) << "File > Print showed the print dialog with the style";
  ASSERT_TRUE(QFile::exists(pdf));
  EXPECT_EQ(RunTool("pdfinfo", {pdf}).contains("Pages:           1"), true);
  const QString stem = dir.filePath("page");
  RunTool("pdftoppm", {"-png", "-gray", "-r", "50", "-singlefile", pdf, stem});
  const QImage page(stem + ".png");
  ASSERT_FALSE(page.isNull());
  // At 50 dots per inch: the title from a quarter inch in on the first line, the column titles
  // on the third and the two list rows on the fifth and sixth; below them only the rules.
  const int line = 50 * 9 / 72;
  EXPECT_GT(DarkPixels(page, QRect(12, 0, 60, line)), 20) << "the title";
  EXPECT_GT(DarkPixels(page, QRect(12, 2 * line, 20, line)), 5) << "Name";
  EXPECT_GT(DarkPixels(page, QRect(12, 4 * line, 40, 2 * line)), 20) << "the rows";
  EXPECT_EQ(DarkPixels(page, QRect(12, 12 * line, 80, 300)), 0) << "nothing below the total";
}

} // namespace
} // namespace tsx
