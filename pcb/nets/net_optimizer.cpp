/*
 * Carries the first page's net connections into TNetLists and the outcome back onto the objects.
 * Entry i of the collected vector, of the ends built from it and of NetIds belongs to the same
 * object, and an item's connection is that index too, so the vector must stay unchanged until its
 * last use. Both entry points number first; optimising then marks items, deletes the objects of
 * marked ones and places the remaining proposals.
 */
#include "pcb/nets/net_optimizer.h"

#include "framework/app/message_box.h"
#include "framework/app/wait_cursor.h"
#include "framework/document/document.h"
#include "framework/document/document_page.h"
#include "framework/document/undo_buffer.h"
#include "framework/view/document_view.h"
#include "pcb/copper/net_obj.h"
#include "pcb/copper/pcb_defaults.h"
#include "pcb/nets/net_lists.h"

#include <QtGlobal>
#include <unordered_set>

namespace tsx {

namespace {

std::vector<TNetObj*> PageNets(TAfxDocument& document)
{
  std::vector<TNetObj*> nets;
  if (TAfxDocumentPage* page = document.FirstPage())
    for (const auto& o : page->Objects)
      if (auto* net = dynamic_cast<TNetObj*>(o.get())) nets.push_back(net);
  return nets;
}

std::vector<TNetConnectionEnds> Ends(const std::vector<TNetObj*>& nets)
{
  std::vector<TNetConnectionEnds> ends;
  for (TNetObj* n : nets)
    ends.push_back({NetStartPoint(n->Bounds, false, false, *n),
                    NetEndPoint(n->Bounds, false, false, *n), n->Priority != 0});
  return ends;
}

} // namespace

TNetLists NumberNets(TAfxDocument& document)
{
  const std::vector<TNetObj*> nets = PageNets(document);
  TNetLists lists;
  // On an empty page Build fails, and the loop below then has nothing to number.
  lists.Build(Ends(nets), false);
  for (size_t i = 0; i < nets.size(); ++i)
    nets[i]->NetNumber = lists.NetIds[i];
  return lists;
}

void OptimizeNets(TAfxDocument& document, bool silent)
{
  const std::vector<TNetObj*> nets = PageNets(document);
  TNetLists lists;
  if (!lists.Build(Ends(nets))) {
    if (!silent)
      ShowMessageBox("Unable to optimize nets. The circuit must contain at least one net.", mkError,
                     mbCancel);
    return;
  }
  for (size_t i = 0; i < nets.size(); ++i)
    nets[i]->NetNumber = lists.NetIds[i];
  if (!silent) StoreUndo(&document, "Optimize Nets");
  lists.RemoveDuplicates();
  lists.RemoveLoops();

  // Each connection object is deleted at most once, and never while an item still names it.
  std::unordered_set<int> deleted;
  TAfxDocumentView* view = ActiveDocumentView();
  for (auto it = lists.Items.rbegin(); it != lists.Items.rend(); ++it) {
    // A removed proposal has connection -1 and was never placed, so it has no object to delete.
    if (!it->removed || it->connection < 0 || !deleted.insert(it->connection).second) continue;
    TNetObj* net = nets[it->connection];
    if (view && view->Document == &document) view->Deselect(net);
    net->Delete();
  }
  for (const TNetListItem& item : lists.Items) {
    if (item.removed) continue;
    // Net ids start at 1 but Nets at 0: id 3 reads Nets[2].
    const bool priority = lists.Nets[item.id - 1].priority;
    if (item.connection >= 0) {
      // An existing connection takes its net's priority in place of its own.
      nets[item.connection]->Priority = priority ? 1 : 0;
      continue;
    }
    try {
      std::unique_ptr<TNetObj> net = CreateNetBetween(item.first, item.second);
      net->Priority = priority ? 1 : 0;
      net->NetNumber = item.id;
      document.AddObject(std::move(net));
    } catch (const std::exception& e) {
      // One failed placement doesn't end the work: the loop goes on with the next item, and the
      // wait cursor is lifted only while the box is open.
      qWarning("Optimize Nets: %s", e.what());
      EndWaitCursor();
      ShowMessageBox("Unable to place net", mkError, mbCancel);
      BeginWaitCursor();
    }
  }
  if (!silent && PcbDefaults().InfoMessages)
    ShowMessageBox("Nets successfully optimized", mkInformation, mbOK);
}

} // namespace tsx
