#pragma once
// The bill of materials' copy and export commands: the column checks, the text in the current
// export format, the clipboard or the file (through the safe-save stream, so a failed write keeps
// the previous file and says so), and the information message when those are on.
#include "bom/output/bill_cells.h"

#include <string>
#include <vector>

namespace tsx {

class TAfxDocument;

// The format a command uses with these columns: the current one, or text only when the user
// agrees to it for want of the formula columns; -1 when the command ends (the message shown).
int BillCommandFormat(const TShownColumns& shown, const std::string& command);
// The document's bill as its grid shows it.
std::vector<TBillGridRow> DocumentBillRows(TAfxDocument& document);
// Answers whether the text went on the clipboard.
bool CopyBillOfMaterialsText(const std::string& title, const std::vector<TBillGridRow>& rows,
                             const TShownColumns& shown);
// Answers whether the file was written. The path is taken whole.
bool ExportBillOfMaterialsCsv(const std::string& path, TAfxDocument& document,
                              const TShownColumns& shown = AllColumnsShown);

} // namespace tsx
