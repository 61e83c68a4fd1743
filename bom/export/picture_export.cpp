/*
 * Makes bitmap or metafile bytes when the active view shows objects of the document, and saves
 * them through one shared routine. The two byte makers answer nothing when there is no picture to
 * make, which Export turns into the refusal message.
 */
#include "bom/export/picture_export.h"

#include "bom/export/export_file.h"
#include "framework/app/message_box.h"
#include "framework/app/wait_cursor.h"
#include "framework/document/document.h"
#include "framework/document/document_page.h"
#include "framework/document/page_images.h"
#include "framework/view/document_view.h"
#include "pcb/copper/pcb_defaults.h"

#include <QBuffer>
#include <QImage>

namespace tsx {

namespace {

constexpr const char* NothingToExport = "Nothing to export. Export cancelled.";

// The active view when it shows a page of the document that holds objects.
TAfxDocumentView* ViewWithObjects(TAfxDocument& doc)
{
  TAfxDocumentView* view = ActiveDocumentView();
  // The tests run from left to right, so the view and its page are known to exist before they are
  // read.
  if (!view || view->Document != &doc || !view->Page || view->Page->Objects.empty()) return nullptr;
  return view;
}

bool Export(const std::string& path, const std::optional<std::vector<uint8_t>>& bytes,
            const char* done)
{
  if (!bytes) {
    ShowMessageBox(NothingToExport, mkError, mbCancel);
    return false;
  }
  // WriteExportFile has already shown the reason for a failure, so no second message follows.
  if (!WriteExportFile(path, *bytes)) return false;
  if (PcbDefaults().InfoMessages) ShowMessageBox(done, mkInformation, mbOK);
  return true;
}

} // namespace

std::optional<std::vector<uint8_t>> BitmapFileBytes(TAfxDocument& doc)
{
  TAfxDocumentView* view = ViewWithObjects(doc);
  if (!view) return std::nullopt;
  TWaitCursorScope wait;
  QImage bitmap;
  // Objects that draw on no shown pass leave nothing to picture.
  if (!DrawViewBitmap(doc, *view, bitmap)) return std::nullopt;
  QByteArray bytes;
  // The buffer writes straight into bytes, which is declared first so that it outlives the buffer.
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // An empty answer would be reported as "Nothing to export", so a failed conversion throws
  // instead.
  if (!bitmap.save(&buffer, "BMP")) throw ETsxError("Unable to make the bitmap.");
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

std::optional<std::vector<uint8_t>> MetafileFileBytes(TAfxDocument& doc)
{
  // The view serves only as a test here; CreateMetafile is given the document alone.
  if (!ViewWithObjects(doc)) return std::nullopt;
  const std::unique_ptr<TAfxMetafile> metafile = CreateMetafile(doc, false);
  if (!metafile) return std::nullopt;
  return metafile->SaveToBytes();
}

bool ExportBitmap(const std::string& path, TAfxDocument& doc)
{
  return Export(path, BitmapFileBytes(doc), "Circuit successfully exported as a bitmap");
}

bool ExportMetafile(const std::string& path, TAfxDocument& doc)
{
  return Export(path, MetafileFileBytes(doc), "Circuit successfully exported as a metafile");
}

} // namespace tsx
