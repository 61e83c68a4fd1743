/*
 * Makes the drill text in two rounds over the first page. The first gathers the distinct hole
 * diameters and sorts them into a tool list; the second visits the page again for each tool and
 * writes the centres of its holes. Header and body number the tools from the same list, so they
 * agree. WriteNcDrill chooses the view, saves the text and reports the outcome.
 */
#include "bom/export/nc_drill.h"

#include "bom/export/export_file.h"
#include "bom/export/output_numbers.h"
#include "bom/export/placed_objects.h"
#include "framework/app/message_box.h"
#include "framework/app/wait_cursor.h"
#include "framework/document/document.h"
#include "framework/document/document_page.h"
#include "framework/view/document_view.h"
#include "framework/view/grid_snap.h"
#include "pcb/copper/pcb_defaults.h"
#include "pcb/copper/pcb_pad.h"
#include "pcb/copper/pcb_units.h"

#include <QString>

#include <algorithm>
#include <vector>

namespace tsx {

namespace {

struct THoleData
{
  int16_t diameter = 0; // thou
  std::string key;
};

// The drilled pads (vias included) of the page at their placed rectangles.
void ForEachDrilledPad(TAfxDocumentPage& page,
                       const std::function<void(const TPCBPadObj&, const TRect&)>& f)
{
  VisitPlacedObjects(page, {[&f](TAfxDocumentObj& o, const TRect& r) {
                              auto* pad = dynamic_cast<TPCBPadObj*>(&o);
                              // A pad marked as having a hole but with a diameter below 1 is
                              // skipped, so every tool gets a positive diameter.
                              if (pad && pad->HasHole && pad->Hole >= 1) f(*pad, r);
                            },
                            {},
                            {}});
}

// Pads to two digits: 1 gives "T01", 12 gives "T12" and 100 gives "T100".
std::string ToolLine(size_t number)
{
  const std::string n = std::to_string(number);
  return "T" + (n.size() < 2 ? "0" + n : n);
}

} // namespace

std::optional<std::string> NcDrillText(TAfxDocument& doc, const TAfxDocumentView* view)
{
  TAfxDocumentPage* page = view && view->Page ? view->Page : doc.FirstPage();
  TAfxDocumentPage* first = doc.FirstPage();
  if (!first || !page) return std::nullopt;
  std::vector<THoleData> sizes;
  ForEachDrilledPad(*first, [&sizes](const TPCBPadObj& pad, const TRect&) {
    const bool known = std::any_of(sizes.begin(), sizes.end(),
                                   [&pad](const THoleData& h) { return h.diameter == pad.Hole; });
    if (!known) sizes.push_back({pad.Hole, DrillNumber(pad.Hole)});
  });
  if (sizes.empty()) return std::nullopt;
  // The keys are padded to five digits, so their text order is their number order. Different
  // diameters can round to one key, as 32 and 33 both give "00040"; the stable sort then keeps the
  // order in which they were found.
  std::stable_sort(sizes.begin(), sizes.end(), [](const THoleData& a, const THoleData& b) {
    return QString::fromLatin1(a.key).compare(QString::fromLatin1(b.key), Qt::CaseInsensitive) < 0;
  });

  const TPoint origin = page->Origin;
  // The header names the units, the number form (leading zeros kept, so 01580 is 1.580") and
  // every tool's diameter, which Excellon readers otherwise guess.
  std::string text = "M48\r\nINCH,LZ\r\n";
  for (size_t i = 0; i < sizes.size(); ++i)
    text += ToolLine(i + 1) + "C" + LengthToText(sizes[i].diameter) + "\r\n";
  text += "%\r\n";
  for (size_t i = 0; i < sizes.size(); ++i) {
    text += ToolLine(i + 1) + "\r\n";
    ForEachDrilledPad(*first, [&](const TPCBPadObj& pad, const TRect& r) {
      // Matching goes by the diameter and not by the key, so diameters that share a key remain
      // separate tools.
      if (pad.Hole != sizes[i].diameter) return;
      // Half the extent is added to the left or top edge, so an odd extent rounds toward that edge
      // at negative positions as well: -3 to 0 gives 1 - 3 = -2. Snapping comes next, before the
      // origin is subtracted.
      TPoint c{(r.right - r.left) / 2 + r.left, (r.bottom - r.top) / 2 + r.top};
      if (view) c = SnapPointToFineGrid(c, *view);
      text += "X" + DrillNumber(c.x - origin.x) + "Y" + DrillNumber(c.y - origin.y) + "\r\n";
    });
  }
  return text + "M30\r\n";
}

bool WriteNcDrill(const std::string& path, TAfxDocument& doc)
{
  TAfxDocumentView* active = ActiveDocumentView();
  // A view of another document is ignored, since its page origin and grid do not belong to this
  // one.
  const TAfxDocumentView* view = active && active->Document == &doc ? active : nullptr;
  const std::optional<std::string> text = NcDrillText(doc, view);
  if (!text) {
    ShowMessageBox("No drill holes were found on the circuit. Export cancelled.", mkError,
                   mbCancel);
    return false;
  }
  {
    // The inner block ends the wait cursor before the success message appears.
    TWaitCursorScope wait;
    if (!WriteExportFile(path, std::vector<uint8_t>(text->begin(), text->end()))) return false;
  }
  if (PcbDefaults().InfoMessages)
    ShowMessageBox("NC Drill data successfully exported", mkInformation, mbOK);
  return true;
}

} // namespace tsx
