// File > Export... and File > Make in the running program: the dialogs' filters and default
// extension, the drill file, bitmap and metafile written under the typed names, the CAD/CAM text
// on the clipboard, and a name without an extension refused.
#include "bom/export/cadcam_text.h"
#include "bom/export/nc_drill.h"
#include "document_window_fixture.h"
#include "framework/document/test_objects.h"
#include "file_dialog_driver.h"
#include "framework/app/file_dialog.h"
#include "framework/app/message_box.h"
#include "pcb/copper/pcb_pad.h"
#include "platform/byte_stream.h"
#include "platform/metafile_reader.h"
#include "shell/main_window/main_menu.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <optional>

namespace tsx {
namespace {

// Each test opens a document with two pads, triggers a File menu command and checks the message it
// recorded against what reached the disk or the clipboard.
class ExportCommandsTest : public DocumentWindowFixture
{
protected:
  void SetUp() override
  {
    DocumentWindowFixture::SetUp();
    // Emplaced after the base set-up and reset before the base tear-down, so the recorder covers
    // just the test's own message boxes.
    recorder_.emplace(mrOk);
  }
  void TearDown() override
  {
    ++DialogActionGeneration();
    recorder_.reset();
    DocumentWindowFixture::TearDown();
  }
  // A document window with a 40-thou pad and a 20-thou pad.
  TAfxDocumentView* ViewWithPads()
  {
    TAfxDocumentView* v = OpenDocumentView("board.zqz");
    if (!v) return nullptr;
    // The pads share one y and differ in x, and the larger hole goes in first. The drill test
    // relies on that order: its tool list must still begin with the 20-thou hole.
    for (const auto& [x, hole] : {std::pair{457, 40}, std::pair{914, 20}}) {
      auto pad = std::make_unique<TPCBPadObj>();
      pad->CreatePadAt({x, 366});
      pad->SetPadAttributes(true, psRoundPad, 80, 80, int16_t(hole), true);
      v->Document->AddObjectToPage(v->Page, std::move(pad));
    }
    return v;
  }
  // Triggers the item while the next dialog gets the name; answers the dialog's filter.
  std::string Run(const char* item, const std::string& name)
  {
    std::string filter;
    // The action has to be armed before the trigger, because the dialog runs inside trigger() and
    // the filter is returned straight afterwards. The filter is read before the name is typed,
    // since Enter may close the dialog. It stays empty when no file dialog appears.
    WhenDialogShows([&filter, name](QDialog* dialog) {
      if (auto* d = qobject_cast<QFileDialog*>(dialog))
        filter = d->nameFilters().join("|").toStdString();
      TypeNameAndEnter(dialog, name);
    });
    QAction* action = FindMenuItem(item);
    EXPECT_TRUE(action && action->isEnabled()) << item;
    if (action) action->trigger();
    return filter;
  }

  std::optional<TMessageRecorder> recorder_; // every message box, answered OK
};

TEST_F(ExportCommandsTest, NcDrillGoesToTheTypedFile)
{
  TAfxDocumentView* v = ViewWithPads();
  ASSERT_TRUE(v);
  const std::string path = dir.filePath("board.drl").toStdString();
  const std::string filter = Run("FileMakeNCDrill", path);
  EXPECT_EQ(filter, "NC Drill (*.drl)");
  const std::vector<uint8_t> bytes = ReadFileBytes(path);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), NcDrillText(*v->Document, v));
  // The first 58 characters are the header, both tools and the first hole. T01 is the 0.020 tool
  // although its pad was added second, and that pad's position 914, 366 is written as
  // X01000Y00400.
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()).substr(0, 58),
            "M48\r\nINCH,LZ\r\nT01C0.020\r\nT02C0.040\r\n%\r\nT01\r\nX01000Y00400\r\n");
  EXPECT_EQ(recorder_->messages, std::vector<std::string>{"NC Drill data successfully exported"});
}

TEST_F(ExportCommandsTest, ExportChoosesTheWriterByExtension)
{
  TAfxDocumentView* v = ViewWithPads();
  ASSERT_TRUE(v);
  const std::string bitmap = dir.filePath("board.bmp").toStdString();
  EXPECT_EQ(Run("FileExport", bitmap),
            "Bitmap (*.bmp)|Bill of Materials (*.csv)|Metafile (*.wmf)|NC Drill (*.drl)");
  QImage image;
  ASSERT_TRUE(image.load(QString::fromStdString(bitmap), "BMP"));
  // The pads lie side by side, 457 units apart in x at the same y, so a picture cropped to the
  // circuit is wider than tall.
  EXPECT_GT(image.width(), image.height());

  // Typed without an extension, the name takes the bitmap filter's.
  Run("FileExport", dir.filePath("again").toStdString());
  EXPECT_TRUE(QImage().load(dir.filePath("again.bmp"), "BMP"));

  const std::string metafile = dir.filePath("board.wmf").toStdString();
  Run("FileExport", metafile);
  EXPECT_FALSE(ReadMetafile(ReadFileBytes(metafile)).records.empty());
  // The recorder is not cleared between the exports, so the list also proves their order and that
  // none of them raised a further message.
  EXPECT_EQ(recorder_->messages, (std::vector<std::string>{"Circuit successfully exported as a bitmap",
                                                "Circuit successfully exported as a bitmap",
                                                "Circuit successfully exported as a metafile"}));
}

TEST_F(ExportCommandsTest, DrillNameWithoutExtensionIsRefused)
{
  ASSERT_TRUE(ViewWithPads());
  // Unlike Export, which turned "again" into again.bmp, this command adds nothing to the name: it
  // reports the omission and must not write a file called "holes".
  Run("FileMakeNCDrill", dir.filePath("holes").toStdString());
  EXPECT_EQ(recorder_->messages, std::vector<std::string>{
                          "No file extension specified. You must include a suitable extension."});
  EXPECT_FALSE(QFile::exists(dir.filePath("holes")));
}

TEST_F(ExportCommandsTest, CadCamTextGoesOnTheClipboard)
{
  TAfxDocumentView* v = ViewWithPads();
  ASSERT_TRUE(v);
  // This command shows no file dialog, so the item is triggered directly instead of through Run.
  QAction* action = FindMenuItem("FileMakeCadCam");
  ASSERT_TRUE(action && action->isEnabled());
  action->trigger();
  EXPECT_EQ(recorder_->messages, std::vector<std::string>{"CAD/CAM output data created"});
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_TRUE(data);
  const QByteArray bytes = data->data(CadCamMimeType);
  ASSERT_FALSE(bytes.isEmpty());
  EXPECT_EQ(bytes.back(), '\0');
  // The size includes the terminating zero, so it becomes the last character of the string. The
  // plain text on the clipboard has no such zero, which is why the last comparison drops one
  // character.
  const std::string text(bytes.constData(), size_t(bytes.size()));
  EXPECT_EQ(text.rfind("; Tessarix CAD/CAM output\r\n", 0), 0u);
  EXPECT_NE(text.find("  object pad\r\n"), std::string::npos);
  EXPECT_EQ(data->text().toStdString(), text.substr(0, text.size() - 1));
}

} // namespace
} // namespace tsx
