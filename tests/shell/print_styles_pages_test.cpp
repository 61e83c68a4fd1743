// Every print style of File > Print, printed through the print dialog onto raster pages: a
// board made from a circuit shows every component's outline in the styles that show components,
// the sample board keeps its caption and its solder-side tracks where the style prints them,
// and at 1:1 a board prints where it lies on the page, as the view shows it.
#include "bom/print/ui/print_dialog.h"
#include "drawing/text/text_obj.h"
#include "framework/app/clipboard_objects.h"
#include "framework/app/message_box.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/document/document_page.h"
#include "framework/print/print_platform.h"
#include "framework/print/print_settings.h"
#include "framework/print/printer_page.h"
#include "framework/print/ui/qt_print_platform.h"
#include "import/make_pcb/make_pcb_dialog.h"
#include "import/options/conversion_options.h"
#include "pcb/circuit/schematic_conversion.h"
#include "pcb/circuit/symbol_obj.h"
#include "pcb/circuit/wire_obj.h"
#include "pcb/copper/pcb_layers.h"
#include "platform/canvas_raster.h"
#include "platform/muldiv.h"
#include "shell/main_window/main_menu.h"
#include "shell_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QListWidget>

namespace tsx {
namespace {

// Document units per inch (a unit is 1/36 mm) and the pages' resolution.
constexpr int UnitsPerInch = 914;
constexpr int PageDpi = 100;
// An A4 sheet, printable to its edges.
constexpr int PageWidth = 827, PageHeight = 1169;

constexpr int ArtworkStyle = 3, SilkScreenStyle = 4, PlusComponentsStyle = 5;
constexpr int SolderSideStyle = 7, SolderSilkStyle = 8;
constexpr int ComponentSideStyle = 9, ComponentSilkStyle = 10;

// A printer whose pages are images, kept when the job ends.
class TRasterPrinter : public TPrinterDocument
{
public:
  explicit TRasterPrinter(std::vector<QImage>& pages) : pages_(pages) { StartPage(); }
  TCanvas& Canvas() override { return *canvas_; }
  TPoint Resolution() const override { return {PageDpi, PageDpi}; }
  TPoint PrintableSize() const override { return {PageWidth, PageHeight}; }
  void NewPage() override
  {
    pages_.push_back(image_.copy());
    StartPage();
  }
  bool Printing() const override { return printing_; }
  void EndDoc() override
  {
    pages_.push_back(image_.copy());
    printing_ = false;
  }
  void Abort() override { printing_ = false; }
  std::string DeviceName() const override { return "raster"; }
  std::string PortName() const override { return ""; }

private:
  void StartPage()
  {
    canvas_.reset();
    image_ = QImage(PageWidth, PageHeight, QImage::Format_RGB32);
    image_.fill(Qt::white);
    canvas_ = std::make_unique<TRasterCanvas>(image_);
  }
  std::vector<QImage>& pages_;
  QImage image_;
  std::unique_ptr<TRasterCanvas> canvas_;
  bool printing_ = true;
};

// The program's print platform with the raster printer: the print dialog shows modally as in
// the program, the status window is left out.
class TRasterPlatform : public TPrintPlatform
{
public:
  std::vector<QImage> pages;
  std::unique_ptr<TPrinterDocument> BeginDocument(const std::string&) override
  {
    return std::make_unique<TRasterPrinter>(pages);
  }
  int ShowModal(QDialog* form) override { return form ? form->exec() : 0; }
};

bool Inked(QRgb pixel)
{
  return qGray(pixel) < 250;
}

int InkIn(const QImage& page, const QRect& r)
{
  int n = 0;
  const QRect clipped = r.intersected(page.rect());
  for (int y = clipped.top(); y <= clipped.bottom(); ++y)
    for (int x = clipped.left(); x <= clipped.right(); ++x)
      n += Inked(page.pixel(x, y));
  return n;
}

// Pixels inked on one page and not the other, inside the rectangle.
int InkAddedIn(const QImage& page, const QImage& base, const QRect& r)
{
  int n = 0;
  const QRect clipped = r.intersected(page.rect());
  for (int y = clipped.top(); y <= clipped.bottom(); ++y)
    for (int x = clipped.left(); x <= clipped.right(); ++x)
      n += Inked(page.pixel(x, y)) && !Inked(base.pixel(x, y));
  return n;
}

QRgb DarkestIn(const QImage& page, const QRect& r)
{
  QRgb darkest = qRgb(255, 255, 255);
  const QRect clipped = r.intersected(page.rect());
  for (int y = clipped.top(); y <= clipped.bottom(); ++y)
    for (int x = clipped.left(); x <= clipped.right(); ++x)
      if (qGray(page.pixel(x, y)) < qGray(darkest)) darkest = page.pixel(x, y);
  return darkest;
}

QRect InkBounds(const QImage& page)
{
  QRect r;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      if (Inked(page.pixel(x, y))) r |= QRect(x, y, 1, 1);
  return r;
}

class PrintStylesPagesTest : public ShellFixture
{
protected:
  void SetUp() override
  {
    ShellFixture::SetUp();
    previousBox_ = SetMessageBoxHandler(
        [this](const std::string& text, TMessageKind, TMessageButtons, int32_t, int, int) {
          messages.push_back(text);
          return int16_t(mrCancel);
        });
    previousDialog_ = SetMakePcbDialogRunner([] { return true; });
    // A printer is installed.
    SetPrinterPageSource([] { return std::optional<TPrinterPage>(TPrinterPage{}); });
  }
  void TearDown() override
  {
    for (TAfxDocument* d : DocState().DocumentList)
      d->Modified = false;
    // The program's printer and printer page, as the platform services made them.
    InstallQtPrintPlatform();
    SetMakePcbDialogRunner(previousDialog_);
    SetMessageBoxHandler(previousBox_);
    CircuitDiagramOptions() = {};
    PrintSettings() = savedSettings;
    ShellFixture::TearDown();
  }

  void InstallShippedLibraries()
  {
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/DEFAULT.ZQZ",
                            QString::fromStdString(ProgramDir() + "/DEFAULT.ZQZ")));
    const QDir from(QCoreApplication::applicationDirPath() + "/LIBRARY");
    ASSERT_TRUE(from.exists());
    const QDir to(QString::fromStdString(ProgramDir()));
    ASSERT_TRUE(to.mkpath("LIBRARY"));
    for (const QString& name : from.entryList({"*.LIB"}, QDir::Files))
      ASSERT_TRUE(QFile::copy(from.filePath(name), to.filePath("LIBRARY/" + name)));
  }

  // The circuit part with that title pasted into doc at `at`, numbered 1.
  static TAfxSymbolObj* AddPart(TAfxDocument& doc, const std::string& title, TPoint at)
  {
    TAfxLibraryItem* part = nullptr;
    for (TAfxLibrary* lib : LibrariesOfCategory(2))
      for (auto& item : lib->Items)
        if (item->Name == title) part = item.get();
    EXPECT_TRUE(part) << title;
    if (!part) return nullptr;
    std::unique_ptr<TAfxDocument> item = ReadLibraryItemDocument(*part, "symbol", true);
    std::vector<TAfxDocumentObj*> objects;
    for (auto& o : item->FirstPage()->Objects)
      objects.push_back(o.get());
    TAfxClipboard store;
    CopyObjectsToClipboard(store, objects);
    const TPoint kept = DocState().PasteOffset;
    DocState().PasteOffset = at;
    TAfxSymbolObj* first = nullptr;
    for (TAfxDocumentObj* o : store.PasteFromClipboard(doc, nullptr))
      if (auto* s = dynamic_cast<TAfxSymbolObj*>(o)) {
        s->Number = 1;
        UpdateSymbolIdentifier(*s);
        if (!first) first = s;
      }
    DocState().PasteOffset = kept;
    return first;
  }
  static void Wire(TAfxDocument& doc, TAfxSymbolObj* a, int pinA, TAfxSymbolObj* b, int pinB)
  {
    ASSERT_TRUE(a && b);
    auto w = CreateWireBetween(SymbolPinPosition(*a, int16_t(pinA), false),
                               SymbolPinPosition(*b, int16_t(pinB), false));
    w->RecalcBounds(nullptr, true, 0);
    doc.AddObjectToPage(doc.FirstPage(), std::move(w));
  }

  // A battery, a switch, a resistor, a transistor and an LED in a loop, saved beside the test.
  std::string TorchCircuit()
  {
    std::unique_ptr<TAfxDocument> doc(TAfxDocument::CreateNew());
    doc->AddPage(TAfxDocumentPage::CreateNew(TAfxDocumentPage::StaticClass(), nullptr));
    TAfxSymbolObj* battery = AddPart(*doc, "Battery", {0, 0});
    TAfxSymbolObj* sw = AddPart(*doc, "SPST Switch", {1800, 0});
    TAfxSymbolObj* resistor = AddPart(*doc, "Resistor", {3600, 0});
    TAfxSymbolObj* transistor = AddPart(*doc, "NPN Transistor", {3600, 1800});
    TAfxSymbolObj* led = AddPart(*doc, "LED (Red)", {1800, 1800});
    Wire(*doc, battery, 1, sw, 1);
    Wire(*doc, sw, 2, resistor, 1);
    Wire(*doc, resistor, 2, transistor, 2);
    Wire(*doc, transistor, 1, led, 2);
    Wire(*doc, led, 1, battery, 2);
    const std::string path = dir.filePath("torch.zqz").toStdString();
    doc->SaveToFile(path, "", false, 0, false);
    doc.reset();
    FreeDeferredReleases();
    return path;
  }

  // File > Print with the style clicked in the print dialog and OK; answers the printed pages.
  std::vector<QImage> PrintStyle(int style)
  {
    auto platform = std::make_unique<TRasterPlatform>();
    TRasterPlatform& printer = *platform;
    auto previous = InstallPrintPlatform(std::move(platform));
    bool driven = false;
    QTimer::singleShot(0, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      auto* dialog = qobject_cast<TDlgPrint*>(modal);
      if (!dialog) {
        if (modal) modal->close(); // not the print dialog: the test must not hang on it
        return;
      }
      driven = true;
      const QRect row = dialog->StyleList->visualItemRect(dialog->StyleList->item(style));
      QTest::mouseClick(dialog->StyleList->viewport(), Qt::LeftButton, Qt::NoModifier,
                        row.center());
      QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
    });
    FindMenuItem("FilePrint")->trigger();
    EXPECT_TRUE(driven) << "File > Print showed the print dialog";
    std::vector<QImage> pages = std::move(printer.pages);
    InstallPrintPlatform(std::move(previous));
    return pages;
  }
  QImage PrintedPage(int style)
  {
    std::vector<QImage> pages = PrintStyle(style);
    EXPECT_EQ(pages.size(), 1u) << "style " << style;
    return pages.empty() ? QImage() : pages.front();
  }

  // Where a rectangle of the active document prints at 1:1 without centring: its place on the
  // page, less the page's margins.
  static QRect OnPaper(const TRect& r)
  {
    const TPoint m = ActiveDocument()->Margins.TopLeft();
    const auto px = [](int units) { return MulDiv(units, PageDpi, UnitsPerInch); };
    return QRect(QPoint(px(r.left - m.x), px(r.top - m.y)),
                 QPoint(px(r.right - m.x), px(r.bottom - m.y)));
  }

  std::vector<std::string> messages;
  TPrintSettings savedSettings = PrintSettings();

private:
  TMessageBoxHandler previousBox_;
  TMakePcbDialogRunner previousDialog_;
};

TEST_F(PrintStylesPagesTest, AMadeBoardPrintsEveryComponentInTheStylesThatShowComponents)
{
  InstallShippedLibraries();
  TMainForm& f = Start({});
  RereadLibraries();
  const std::string circuit = TorchCircuit();
  CircuitDiagramOptions().AutoRoute = false;
  f.OpenDocumentFile(circuit);
  FindMenuItem("DesignCircuitMakePCB")->trigger();
  // A test before may have left the parts bin closed, which the conversion offers to open.
  ASSERT_FALSE(messages.empty());
  ASSERT_EQ(messages.back(), "PCB layout successfully converted");
  messages.clear();
  TAfxDocument& layout = *ActiveDocument();
  std::vector<std::pair<std::string, QRect>> components;
  for (auto& o : layout.FirstPage()->Objects)
    if (auto* s = dynamic_cast<TAfxSymbolObj*>(o.get()))
      components.emplace_back(SymbolLabelText(IdentifierSlot, *s), OnPaper(s->Bounds));
  ASSERT_EQ(components.size(), 5u);

  std::vector<QImage> page(11);
  for (int style : {0, 2, 3, 4, 5, 6, 7, 8, 9, 10})
    page[size_t(style)] = PrintedPage(style);
  EXPECT_TRUE(messages.empty()) << "printing said nothing";

  // Each style against the style it adds layers to: the added layer draws at every component.
  const struct
  {
    const char* name;
    int style, base;
  } added[] = {
      {"Artwork (Silk Screen) adds the silk screen outlines", SilkScreenStyle, ArtworkStyle},
      {"Artwork plus Components adds the real components", PlusComponentsStyle, ArtworkStyle},
      {"Component Side (Silk Screen) adds the silk screen outlines", ComponentSilkStyle,
       ComponentSideStyle},
      {"the Current View shows the components as the view does", 0, ArtworkStyle},
  };
  for (const auto& c : added) {
    SCOPED_TRACE(c.name);
    for (const auto& [name, r] : components)
      EXPECT_GT(InkAddedIn(page[size_t(c.style)], page[size_t(c.base)], r), 20) << name;
  }
  // The pads print in every artwork style, at each component.
  for (int style : {ArtworkStyle, SolderSideStyle, ComponentSideStyle})
    for (const auto& [name, r] : components)
      EXPECT_GT(InkIn(page[size_t(style)], r), 20) << "style " << style << ", " << name;
  // The headings print what the style below them prints; the made board has no back silk
  // screen, so its solder side prints the same with and without it.
  EXPECT_EQ(page[2], page[ArtworkStyle]);
  EXPECT_EQ(page[6], page[SolderSideStyle]);
  EXPECT_EQ(page[SolderSilkStyle], page[SolderSideStyle]);

  // At 1:1 the board prints where it lies on the page: its corner marks bound the ink.
  const QRect board = OnPaper(layout.GetPageObjectsBounds());
  for (int style : {0, ArtworkStyle, PlusComponentsStyle, ComponentSilkStyle}) {
    SCOPED_TRACE(style);
    const QRect ink = InkBounds(page[size_t(style)]);
    EXPECT_LE((ink.topLeft() - board.topLeft()).manhattanLength(), 4);
    EXPECT_LE((ink.bottomRight() - board.bottomRight()).manhattanLength(), 4);
  }
}

TEST_F(PrintStylesPagesTest, TheSampleBoardPrintsItsCaptionAndTracksWhereTheStyleShowsThem)
{
  const QString sample = dir.filePath("board.zqz");
  ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/Samples/board.zqz", sample));
  TMainForm& f = Start({});
  f.OpenDocumentFile(sample.toStdString());
  TAfxDocument& doc = *ActiveDocument();
  const TAfxDocumentObj* caption = nullptr;
  const TAfxDocumentObj* track = nullptr;
  for (auto& o : doc.FirstPage()->Objects) {
    if (dynamic_cast<const TAfxTextObj*>(o.get())) caption = o.get();
    if (!track && o->Layer == SolderLayer) track = o.get();
  }
  ASSERT_TRUE(caption && track);
  const QRect captionOnPaper = OnPaper(caption->Bounds);
  // The first track's middle, clear of its pads.
  const QPoint trackMiddle = OnPaper(track->Bounds).center();
  const QRect trackOnPaper(trackMiddle - QPoint(5, 2), trackMiddle + QPoint(5, 2));

  const struct
  {
    int style;
    bool caption, tracks;
  } cases[] = {
      {0, true, true},                     {2, false, true},
      {ArtworkStyle, false, true},         {SilkScreenStyle, true, true},
      {PlusComponentsStyle, false, true},  {6, false, true},
      {SolderSideStyle, false, true},      {SolderSilkStyle, false, true},
      {ComponentSideStyle, false, false},  {ComponentSilkStyle, true, false},
  };
  const QRect board = OnPaper(doc.GetPageObjectsBounds());
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "style " << c.style);
    const QImage page = PrintedPage(c.style);
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(InkIn(page, captionOnPaper) > 30, c.caption) << "the caption";
    EXPECT_EQ(InkIn(page, trackOnPaper) > 10, c.tracks) << "the solder side's track";
    if (c.tracks) {
      // The Current View prints in the view's colours (solder side red); the artwork styles
      // print in solid black.
      const QRgb ink = DarkestIn(page, trackOnPaper);
      if (c.style == 0)
        EXPECT_TRUE(qRed(ink) > 150 && qGreen(ink) < 100 && qBlue(ink) < 100) << std::hex << ink;
      else
        EXPECT_TRUE(qRed(ink) < 60 && qGreen(ink) < 60 && qBlue(ink) < 60) << std::hex << ink;
    }
    // Inside the board's corner marks, where the page shows it.
    EXPECT_TRUE(board.adjusted(-2, -2, 2, 2).contains(InkBounds(page)));
  }
  // On screen the page holds the board 20 mm from its left and top edges; so does the paper.
  EXPECT_EQ(board.topLeft(), QPoint(MulDiv(720, PageDpi, UnitsPerInch),
                                    MulDiv(720, PageDpi, UnitsPerInch)));
  // The bill of materials prints in place of the artwork: its title and column titles lie above
  // the board, where no artwork style prints.
  for (const QImage& page : PrintStyle(1))
    EXPECT_GT(InkIn(page, QRect(0, 0, page.width(), board.top() - 3)), 20);
  EXPECT_TRUE(messages.empty());
}

} // namespace
} // namespace tsx
