/*
 * Reduces a path to its lower-case extension and runs the matching writer, whose answer is passed
 * back unchanged.
 */
#include "bom/export/export_by_extension.h"

#include "bom/export/nc_drill.h"
#include "bom/export/picture_export.h"
#include "bom/output/bill_commands.h"
#include "framework/app/message_box.h"
#include "framework/app/path_utils.h"

#include <QString>

namespace tsx {

namespace {

std::string Cased(const std::string& text, bool upper)
{
  const QString s = QString::fromStdString(text);
  return (upper ? s.toUpper() : s.toLower()).toStdString();
}

} // namespace

std::string ExportExtension(const std::string& path)
{
  // The folder is cut off first, so that a dot in a folder name is not taken for the start of an
  // extension.
  const std::string ext = GetExtensionText(StripFolder(path));
  return ext.empty() ? std::string() : "." + Cased(ext, false);
}

bool ExportByExtension(const std::string& path, TAfxDocument& doc, const TShownColumns& shown)
{
  const std::string ext = ExportExtension(path);
  if (ext == ".drl") return WriteNcDrill(path, doc);
  if (ext == ".bmp") return ExportBitmap(path, doc);
  if (ext == ".wmf") return ExportMetafile(path, doc);
  if (ext == ".csv") return ExportBillOfMaterialsCsv(path, doc, shown);
  // A name without an extension ends here too, with nothing between the quotes.
  ShowMessageBox("Unknown export format '" + Cased(ext, true) + "'", mkError, mbCancel);
  return false;
}

} // namespace tsx
