/*
 * Replaces a tree list's own heading with a separate header control placed above it. AttachHeader
 * copies headings and widths into sections, then keeps the columns in step on each sizing signal.
 * ListHeader finds the control again by object name, so the list's name and parent must not change
 * in between.
 */
#include "framework/controls/list_header.h"

#include "framework/controls/afx_header.h"
#include "platform/text_codec.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTreeWidget>

namespace tsx {

namespace {

// The list's columns at the sections' widths; the last one takes what is left of the list.
void PlaceColumns(QTreeWidget& list, const TAfxHeader& header)
{
  // The last section is left out because the list stretches its last column: with three sections,
  // columns 0 and 1 get widths and column 2 fills the rest.
  for (int i = 0; i + 1 < header.Sections.Count() && i < list.columnCount(); ++i)
    list.setColumnWidth(i, header.GetSectionWidth(i));
}

} // namespace

TAfxHeader* AttachHeader(QTreeWidget& list)
{
  auto* header = new TAfxHeader(list.parentWidget());
  header->setObjectName(list.objectName() + "Header");
  header->setFont(list.font());
  const QRect place = list.geometry();
  const int height = QFontMetrics(list.font()).height() + 6;
  header->setGeometry(place.x(), place.y(), place.width(), height);
  // The list gives up exactly the header's height: at y 20 and 200 high with a 20 pixel header, it
  // moves to y 40 and becomes 180 high.
  list.setGeometry(place.x(), place.y() + height, place.width(), place.height() - height);

  QTreeWidgetItem* headings = list.headerItem();
  header->Sections.BeginUpdate();
  for (int i = 0; i < list.columnCount(); ++i) {
    header->Sections.Add(QStringToString(headings->text(i)));
    header->SetSectionWidth(i, int16_t(list.columnWidth(i)));
  }
  header->Sections.EndUpdate();
  list.setHeaderHidden(true);
  list.header()->setStretchLastSection(true);
  // The header does not scroll: neither do the columns under it.
  list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  PlaceColumns(list, *header);
  // The list is the connection's context object, so the lambda is disconnected when the list is
  // destroyed and its reference never dangles.
  QObject::connect(header, &TAfxHeader::OnSizing, &list,
                   [&list, header] { PlaceColumns(list, *header); });
  header->show();
  return header;
}

TAfxHeader* ListHeader(const QTreeWidget& list)
{
  QWidget* parent = list.parentWidget();
  return parent ? parent->findChild<TAfxHeader*>(list.objectName() + "Header",
                                                 Qt::FindDirectChildrenOnly)
                : nullptr;
}

} // namespace tsx
