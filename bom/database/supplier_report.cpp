/*
 * Builds the whole report as one string and writes it in a single call, so formatting is finished
 * before a file is opened. The date text comes in as an argument, which makes SupplierReportText
 * depend on nothing but what it is given.
 */
#include "bom/database/supplier_report.h"

#include "framework/app/date_time_text.h"
#include "framework/app/message_box.h"
#include "pcb/copper/pcb_defaults.h"
#include "platform/byte_stream.h"

#include <QtGlobal>

namespace tsx {

std::string SupplierReportText(const TBoMDatabase& db, const std::string& generated)
{
  std::string out;
  const auto line = [&out](const std::string& text) { out += text + "\r\n"; };
  line("Tessarix 2.5 Component Supplier Database Report");
  line("Generated " + generated);
  line("");
  line("Database Statistics");
  line("");
  line("  Title = " + db.Title);
  // Counts the entries, not the components inside them: two entries with three components each
  // give 2.
  line("  Number of Components = " + std::to_string(db.Entries.size()));
  line("");
  if (!db.Entries.empty()) line("Component List");
  for (const auto& entry : db.Entries) {
    line("");
    line("  Component = " + entry->Name);
    line("  Symbol ID = " + entry->SymbolId);
    // The stored index, counted from 0.
    line("  Default = " + std::to_string(entry->DefaultComponent));
    // The cost is printed as stored, in hundredths: 12.50 appears as 1250.
    for (const auto& c : entry->Components)
      line("    " + c->Supplier + ", " + c->StockCode + ", " + std::to_string(c->UnitCost) + ", " +
           c->Notes);
  }
  return out;
}

void WriteSupplierReport(const std::string& path, const TBoMDatabase& db)
{
  const std::string text = SupplierReportText(db, DateTimeText());
  try {
    TSafeFileStream file(path, false);
    file.WriteBuffer(text.data(), int64_t(text.size()));
    // Without this call the previous file stays; the success message below is reached only after
    // it.
    file.Commit();
  } catch (const std::exception& e) {
    const auto* write = dynamic_cast<const EStreamWriteError*>(&e);
    qWarning("Supplier report not written: %s", write ? write->Reason.c_str() : e.what());
    ShowMessageBox("Unable to write the report file '" + path +
                       "'. The disk may be full; any previous file has been kept.",
                   mkError, mbCancel);
    throw EAbort();
  }
  if (PcbDefaults().InfoMessages)
    ShowMessageBox("Component supplier database report successfully exported", mkInformation, mbOK);
}

} // namespace tsx
