#pragma once
// A printer document on a QPrinter. Each page is drawn on a raster canvas at no more than
// MaxRasterDpi (the canvas keeps the graphics platform's pixel rules) and handed to the printer
// when the page ends. A PDF is written beside its final name and takes that name only when the
// whole document is complete, so a failed or cancelled print never leaves a half-written file.
#include "framework/print/print_platform.h"
#include "platform/canvas_raster.h"

#include <QImage>
#include <QPainter>
#include <QString>

#include <memory>

class QPrinter;

namespace tsx {

// Enough for sharp print, small enough that an A4 page buffer stays near 35 MB.
constexpr int MaxRasterDpi = 300;

class TQtPrinterDocument : public TPrinterDocument
{
public:
  // Starts the printer's document; throws ETsxError when the printer cannot start.
  explicit TQtPrinterDocument(QPrinter& printer);
  ~TQtPrinterDocument() override;

  TCanvas& Canvas() override { return *canvas_; }
  TPoint Resolution() const override { return {dpi_, dpi_}; }
  TPoint PrintableSize() const override { return {page_.width(), page_.height()}; }
  void NewPage() override;
  bool Printing() const override { return printing_; }
  void EndDoc() override;
  void Abort() override;
  std::string DeviceName() const override;
  std::string PortName() const override;

private:
  void FlushPage();
  void ClearPage();
  // Gives the printer back its own output name and removes the partial file.
  void DropPartialFile();

  QPrinter& printer_;
  QPainter painter_;
  QImage page_;
  std::unique_ptr<TRasterCanvas> canvas_;
  int dpi_ = MaxRasterDpi;
  bool printing_ = false;
  QString finalName_;   // the PDF's name; empty when printing to a printer
  QString partialName_; // where the PDF is written until it is complete
};

} // namespace tsx
