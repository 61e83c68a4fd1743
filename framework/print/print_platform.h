#pragma once
// What printing needs of the printer and the screen: a printer document to draw pages on, the
// modal print-options form, the print status window and the printer set-up dialog. The
// user-interface layer installs the real printer (Qt's); the defaults have no printer, run the
// page loop without a window and show no dialog, so model code and tests print without a display.
#include "platform/installed_service.h"
#include "platform/types.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QDialog;

namespace tsx {

class TCanvas;

// One document being printed. Failures are thrown as ETsxError with the text the user sees.
class TPrinterDocument
{
public:
  virtual ~TPrinterDocument() = default;
  // The canvas of the current page, in printer pixels; it stays the same object for every page.
  virtual TCanvas& Canvas() = 0;
  // Pixels per inch of the canvas, in x and y.
  virtual TPoint Resolution() const = 0;
  // The printable part of the page, in canvas pixels; the canvas origin is its top-left corner.
  virtual TPoint PrintableSize() const = 0;
  virtual void NewPage() = 0;
  // True until the document is ended or abandoned.
  virtual bool Printing() const = 0;
  // Hands the pages to the printer (or completes the file).
  virtual void EndDoc() = 0;
  // Abandons the document: a printer drops the job, a file is not left behind.
  virtual void Abort() = 0;
  // Native text (UTF-8), as the system names them; empty when the printer cannot tell.
  virtual std::string DeviceName() const = 0;
  virtual std::string PortName() const = 0;
};

// The printer set-up dialog's options as the document prepares them.
enum TPrintDialogOption : uint8_t {
  pdWarning = 0x01, // warn when no printer is installed
  pdShowHelp = 0x02,
};
constexpr int32_t PrintDialogHelpContext = 1110;
struct TPrintDialogSetup
{
  uint8_t Options = 0;
  int32_t HelpContext = 0;
};

// What the status window shows besides the page number: messages (MessageToQString).
struct TPrintStatusText
{
  std::string document;
  std::string printer;
  std::string port;
};

class TPrintPlatform
{
public:
  virtual ~TPrintPlatform() = default;
  // Nil when nothing can take the job: no printer, or the user gave up choosing a file.
  virtual std::unique_ptr<TPrinterDocument> BeginDocument(const std::string& title)
  {
    return nullptr;
  }
  // Shows the form modally and answers its result (1 is OK).
  virtual int ShowModal(QDialog* form) { return 0; }
  // Shows the status window modally and runs pageLoop once the window shows; the window closes
  // when the loop returns. A failure of the loop passes on after the window has closed.
  virtual void RunStatusWindow(const TPrintStatusText& text, const std::function<void()>& pageLoop)
  {
    pageLoop();
  }
  virtual void SetStatusText(const std::string& text) {}
  // Lets pending input through; true once the user asked to stop the print.
  virtual bool CancelRequested() { return false; }
  // The printer set-up dialog.
  virtual void PrinterSetup(const TPrintDialogSetup& setup) {}
};

inline TPrintPlatform& PrintPlatform()
{
  return TInstalledService<TPrintPlatform>::Get();
}
inline std::unique_ptr<TPrintPlatform> InstallPrintPlatform(std::unique_ptr<TPrintPlatform> p)
{
  return TInstalledService<TPrintPlatform>::Install(std::move(p));
}

} // namespace tsx
