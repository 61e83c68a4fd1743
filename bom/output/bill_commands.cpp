/*
 * Runs the copy and export commands from the column check to the closing message. Both first
 * settle the format through BillCommandFormat, which may ask the user or end the command, and only
 * then build the text. Copy is given its rows by the caller, while export collects them from the
 * document itself.
 */
#include "bom/output/bill_commands.h"

#include "bom/database/supplier_database_file.h"
#include "bom/export/export_file.h"
#include "bom/output/bom_options.h"
#include "framework/app/message_box.h"
#include "framework/app/wait_cursor.h"
#include "framework/document/document.h"
#include "pcb/copper/pcb_defaults.h"
#include "platform/text_codec.h"

#include <QClipboard>
#include <QGuiApplication>

namespace tsx {

int BillCommandFormat(const TShownColumns& shown, const std::string& command)
{
  const std::string none = NoColumnsText(shown, command);
  if (!none.empty()) {
    ShowMessageBox(none, mkError, mbCancel);
    return -1;
  }
  // Clamping leaves no negative format, so -1 is free to mean that the command ended.
  const int format = ClampExportFormat(BoMOptions().ExportFormat);
  if (!FormulaeNeedTextOnly(shown, format)) return format;
  if (ShowMessageBox(TextOnlyQuestion(command), mkQuestion, mbYes | mbNo) != mrYes) return -1;
  // The choice holds for this command only; the stored export format is not changed.
  return efTextOnly;
}

std::vector<TBillGridRow> DocumentBillRows(TAfxDocument& document)
{
  // Collects anew on each call, so the rows follow the document and the supplier database as they
  // are now.
  return BillGridRows(CollectBillList(document, CurrentSupplierDatabase()));
}

bool CopyBillOfMaterialsText(const std::string& title, const std::vector<TBillGridRow>& rows,
                             const TShownColumns& shown)
{
  const int format = BillCommandFormat(shown, "copy");
  if (format < 0) return false;
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard) {
    ShowMessageBox("The clipboard is not available.", mkError, mbCancel);
    return false;
  }
  {
    // The block ends the wait cursor before the message box below opens.
    TWaitCursorScope wait;
    clipboard->setText(StringToQString(BillClipboardText(title, rows, shown, format)));
  }
  if (PcbDefaults().InfoMessages)
    ShowMessageBox("Bill of Materials copied to Clipboard", mkInformation, mbOK);
  return true;
}

bool ExportBillOfMaterialsCsv(const std::string& path, TAfxDocument& document,
                              const TShownColumns& shown)
{
  const int format = BillCommandFormat(shown, "export");
  if (format < 0) return false;
  // Declared outside the block so that the text outlives the wait cursor, which is gone before the
  // file is written.
  std::string text;
  {
    TWaitCursorScope wait;
    text = BillCsvText(NativeTextToString(document.GetDisplayTitle()), DocumentBillRows(document),
                       shown, format);
  }
  // A failed write ends the command here, without the success message.
  if (!WriteExportFile(path, std::vector<uint8_t>(text.begin(), text.end()))) return false;
  if (PcbDefaults().InfoMessages)
    ShowMessageBox("Bill of Materials successfully exported", mkInformation, mbOK);
  return true;
}

} // namespace tsx
