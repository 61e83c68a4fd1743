#include "framework/print/ui/qt_printer_document.h"

#include "platform/byte_stream.h"
#include "platform/exceptions.h"
#include "platform/muldiv.h"
#include "platform/text_codec.h"

#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

namespace tsx {

namespace {

// A PDF file ends with its end-of-file mark, perhaps followed by a line break.
bool EndsWithPdfTrailer(const std::vector<uint8_t>& bytes)
{
  static const std::string mark = "%%EOF";
  size_t end = bytes.size();
  while (end > 0 && (bytes[end - 1] == '\n' || bytes[end - 1] == '\r'))
    --end;
  return end >= mark.size() &&
         std::equal(mark.begin(), mark.end(), bytes.begin() + std::ptrdiff_t(end - mark.size()));
}

} // namespace

TQtPrinterDocument::TQtPrinterDocument(QPrinter& printer) : printer_(printer)
{
  if (printer.outputFormat() == QPrinter::PdfFormat) {
    finalName_ = printer.outputFileName();
    partialName_ = finalName_ + ".part";
    QFile::remove(partialName_);
    printer.setOutputFileName(partialName_);
  }
  if (!painter_.begin(&printer)) {
    DropPartialFile();
    throw ETsxError("Unable to start printing on " + NativeTextToString(DeviceName()));
  }
  printing_ = true;
  const int deviceDpi = std::max(1, printer.resolution());
  dpi_ = std::min(deviceDpi, MaxRasterDpi);
  const QRectF area = printer.pageRect(QPrinter::DevicePixel);
  page_ = QImage(std::max(1, MulDiv(int(area.width()), dpi_, deviceDpi)),
                 std::max(1, MulDiv(int(area.height()), dpi_, deviceDpi)), QImage::Format_RGB32);
  ClearPage();
  canvas_ = std::make_unique<TRasterCanvas>(page_);
}

TQtPrinterDocument::~TQtPrinterDocument()
{
  Abort();
}

void TQtPrinterDocument::ClearPage()
{
  page_.fill(Qt::white);
}

void TQtPrinterDocument::FlushPage()
{
  // The painter's origin is the printable area's top-left corner, in device pixels.
  const QRectF area = printer_.pageRect(QPrinter::DevicePixel);
  painter_.drawImage(QRectF(0, 0, area.width(), area.height()), page_);
}

void TQtPrinterDocument::NewPage()
{
  if (!printing_) throw ETsxError("The printer is not printing");
  FlushPage();
  if (!printer_.newPage()) throw ETsxError("The printer could not start a new page");
  ClearPage();
}

void TQtPrinterDocument::EndDoc()
{
  if (!printing_) return;
  FlushPage();
  printing_ = false;
  const bool ended = painter_.end() && printer_.printerState() != QPrinter::Error;
  if (!ended) {
    DropPartialFile();
    throw ETsxError("The printer could not finish the document");
  }
  if (finalName_.isEmpty()) return;
  // Qt's PDF writer does not report a write that failed (a full disk): a file without its
  // closing mark is not finished. A finished one reaches its name through the safe-save
  // stream, which replaces the earlier file only when every byte is written.
  const std::string failed = "Unable to write the file " + NativeTextToString(finalName_.toStdString());
  try {
    TSafeFileStream out(finalName_.toStdString(), false);
    out.Bytes() = ReadFileBytes(partialName_.toStdString());
    if (!EndsWithPdfTrailer(out.Bytes())) throw ETsxError(failed);
    out.Commit();
  } catch (const ETsxError&) {
    DropPartialFile();
    throw ETsxError(failed);
  }
  DropPartialFile();
}

void TQtPrinterDocument::Abort()
{
  if (!printing_) return;
  printing_ = false;
  if (finalName_.isEmpty()) printer_.abort();
  if (painter_.isActive()) painter_.end();
  DropPartialFile();
}

void TQtPrinterDocument::DropPartialFile()
{
  if (finalName_.isEmpty()) return;
  printer_.setOutputFileName(finalName_);
  QFile::remove(partialName_);
}

std::string TQtPrinterDocument::DeviceName() const
{
  if (printer_.outputFormat() == QPrinter::PdfFormat) return "PDF file";
  return printer_.printerName().toStdString();
}

std::string TQtPrinterDocument::PortName() const
{
  if (!finalName_.isEmpty()) return QFileInfo(finalName_).fileName().toStdString();
  return QPrinterInfo::printerInfo(printer_.printerName()).location().toStdString();
}

} // namespace tsx
