/*
 * Connects the lists of the toolbar and menu dialogs with the availability records. Selecting a
 * toolbar or menu makes its record current and fills the second list with rows that carry their
 * item's index, through which the delegates read the record at each paint. A press in a button or
 * command list passes the viewport's event filter first, which notes whether it hit a check box;
 * the list's own signal then runs the click handler, which toggles or only describes. Keyboard
 * moves arrive through RowChosen, which never toggles. The handlers find their lists through
 * shared pointers that the Install functions set.
 */
#include "framework/controls/options_dialog_support.h"

#include "framework/app/afx_hook.h"
#include "framework/app/menu_text.h"
#include "framework/app/message_box.h"
#include "framework/controls/afx_option_list_box.h"
#include "framework/controls/button_glyph.h"
#include "framework/controls/menu_options.h"
#include "framework/controls/system_colours.h"
#include "framework/controls/toolbar_combo_picture.h"
#include "framework/controls/toolbar_options.h"
#include "platform/text_codec.h"

#include <QAction>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QWidgetAction>

namespace tsx {

// The records whose items fill the second list of each dialog; null means none is selected. The
// delegates and click handlers combine them with a row's stored index, so pointer and rows must
// change together.
TAfxOptionsToolbarDetails* CurrentToolbarDetails = nullptr;
TAfxOptionsMenuDetails* CurrentMenuDetails = nullptr;

namespace {

// Each row carries the index of its item in the current record.
constexpr int ItemRole = Qt::UserRole;
constexpr const char* RowHeightProperty = "tsxRowHeight";
// The check box of a row: x up to 17, or from 20 to 33 for a command of a submenu.
constexpr int CheckBoxRight = 17, SubItemBoxLeft = 20, SubItemBoxRight = 33;

// The pointers turn null by themselves when a dialog destroys its lists, which is why the
// functions below test them before use.
struct TDialogLists
{
  QPointer<TAfxOptionListBox> toolbars;
  QPointer<TAfxListBox> buttons;
  QPointer<TAfxOptionListBox> menus;
  QPointer<TAfxListBox> commands;
};

TDialogLists& Lists()
{
  static TDialogLists lists;
  return lists;
}

// Answers -1 for a missing list or row, which the click handlers reject before they index a
// record.
int RowItem(const QListWidget* list, int row)
{
  const QListWidgetItem* it = list ? list->item(row) : nullptr;
  return it ? it->data(ItemRole).toInt() : -1;
}

std::string RowText(const QListWidget* list, int row)
{
  const QListWidgetItem* it = list ? list->item(row) : nullptr;
  return it ? QStringToString(it->text()) : std::string();
}

// The second form is a separator inside a submenu, since ShowMenuItems puts ">" before the text of
// such items.
bool IsSeparatorRow(const std::string& text)
{
  return text == "-" || text == ">-";
}

void RedrawRow(QListWidget* list, int row)
{
  if (QListWidgetItem* it = list ? list->item(row) : nullptr)
    list->viewport()->update(list->visualItemRect(it));
}

// The long part of a button's hint: what the status line shows for it.
std::string LongHint(const QAction& action)
{
  // The status tip wins; otherwise the tool tip counts from behind its first bar, so "Save|Saves
  // the file" gives "Saves the file". A tool tip without a bar is used whole.
  if (!action.statusTip().isEmpty()) return QStringToString(action.statusTip());
  const std::string hint = QStringToString(action.toolTip());
  const size_t bar = hint.find('|');
  return bar == std::string::npos ? hint : hint.substr(bar + 1);
}

// The parts every row shares: cleared, and the pen and text colour of its selection state.
void BeginRow(QPainter& p, const QStyleOptionViewItem& option)
{
  const bool selected = option.state & QStyle::State_Selected;
  p.fillRect(option.rect, selected ? SysColour(scHighlight) : SysColour(scWindow));
  p.setPen(selected ? SysColour(scHighlightText) : SysColour(scWindowText));
}

// Gives the rows the height kept in a property of the list, so that SetOptionsRowHeight can change
// it without knowing the delegate.
class TRowHeightDelegate : public QStyledItemDelegate
{
public:
  TRowHeightDelegate(QListWidget* list, int height) : QStyledItemDelegate(list), list_(list)
  {
    // A height set before the delegate is installed stays; the default only fills the gap.
    if (!list->property(RowHeightProperty).isValid()) list->setProperty(RowHeightProperty, height);
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
  {
    // The 48 pixels are the room that a button row uses for its check box and picture before the
    // text starts.
    return {QStyledItemDelegate::sizeHint(option, index).width() + 48,
            list_->property(RowHeightProperty).toInt()};
  }

protected:
  QListWidget* list_;
};

// Draws a button row from the live record rather than from data in the row, so a toggle needs only
// a repaint.
class TButtonRowDelegate : public TRowHeightDelegate
{
public:
  explicit TButtonRowDelegate(QListWidget* list) : TRowHeightDelegate(list, ToolbarButtonRowHeight)
  {
  }
  void paint(QPainter* p, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override
  {
    const QRect r = option.rect;
    const int h = r.height();
    BeginRow(*p, option);
    const TAfxOptionsToolbarDetails* record = CurrentToolbarDetails;
    const int i = index.data(ItemRole).toInt();
    // A row without a valid item keeps just its background, because the index may not reach into
    // the current record.
    if (!record || i < 0 || size_t(i) >= record->Items.size()) return;
    const QAction* control = record->Items[size_t(i)]->Control;
    if (control && control->isSeparator()) {
      p->drawLine(r.left() + 2, r.top() + h / 2, r.right() - 2, r.top() + h / 2);
      return;
    }
    // The box is 13 pixels high and centred: in a row of 24 it starts (24 - 13) / 2 = 5 pixels
    // down.
    DrawOptionCheckBox(*p, QPoint(r.left() + 2, r.top() + (h - 13) / 2),
                       record->Available[size_t(i)]);
    // A control that is no button has no cell in the glyph sheet: it shows the combo picture.
    const QPoint picture(r.left() + 20, r.top() + (h - 22) / 2);
    // This test must come before the general one, since a QWidgetAction is a QAction too. A null
    // control gets no picture but still has its check box and text.
    if (qobject_cast<const QWidgetAction*>(control)) {
      if (!ToolbarComboPicture().isNull()) p->drawImage(picture, ToolbarComboPicture());
    } else if (control) {
      DrawGlyphButton(*p, picture, control);
    }
    p->drawText(QRect(r.left() + 48, r.top() + (h - 13) / 2, r.width() - 48, 13),
                Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, index.data().toString());
  }
};

// Draws a command row; the leading ">" of the text selects the indented layout and is not shown
// itself.
class TCommandRowDelegate : public TRowHeightDelegate
{
public:
  explicit TCommandRowDelegate(QListWidget* list) : TRowHeightDelegate(list, MenuCommandRowHeight)
  {
  }
  void paint(QPainter* p, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override
  {
    const QRect r = option.rect;
    const int h = r.height();
    BeginRow(*p, option);
    const std::string text = QStringToString(index.data().toString());
    if (IsSeparatorRow(text)) {
      // A separator of a submenu starts at 20, in line with the check boxes of its neighbours.
      const int from = r.left() + (text == "-" ? 2 : 20);
      p->drawLine(from, r.top() + h / 2, r.right() - 2, r.top() + h / 2);
      return;
    }
    const bool sub = !text.empty() && text[0] == '>';
    const int textX = r.left() + (sub ? 37 : 19);
    const TAfxOptionsMenuDetails* record = CurrentMenuDetails;
    const int i = index.data(ItemRole).toInt();
    const bool available =
        record && i >= 0 && size_t(i) < record->Items.size() && record->Available[size_t(i)];
    // The box starts at 19 - 17 = 2, or at 37 - 17 = 20 for a command of a submenu.
    // MenuItemListMouseDown tests presses against the same places, so both must be changed
    // together.
    DrawOptionCheckBox(*p, QPoint(textX - 17, r.top() + (h - 13) / 2), available);
    p->drawText(QPoint(textX, r.top() + 2 + p->fontMetrics().ascent()),
                StringToQString(sub ? text.substr(1) : text));
  }
};

} // namespace

TAfxOptionsDlgSupport& OptionsDlgSupport()
{
  static TAfxOptionsDlgSupport support;
  return support;
}

TAfxOptionListBox* ToolbarOptionsDialogList()
{
  return Lists().toolbars;
}
TAfxListBox* ToolbarButtonDialogList()
{
  return Lists().buttons;
}
TAfxOptionListBox* MenuOptionsDialogList()
{
  return Lists().menus;
}
TAfxListBox* MenuCommandDialogList()
{
  return Lists().commands;
}

// Adds the rows in record order, so that a row number is also the index of its record;
// SelectToolbarDetails and the click handlers rely on that. A record without a toolbar still gets
// a row, with an empty caption, to keep the numbers in step.
void TAfxOptionsToolbarDetails::FillDialogList()
{
  TAfxOptionListBox* list = Lists().toolbars;
  if (!list || !ApplicationHook().IsToolbarOptionsDialogOpen()) return;
  list->clear();
  const std::vector<TAfxOptionsToolbarDetails*>& records = ToolbarDetailsList();
  for (size_t i = 0; i < records.size(); ++i) {
    list->addItem(StringToQString(records[i]->Toolbar ? records[i]->Toolbar->GetCaption() : ""));
    list->SetChecked(int(i), records[i]->ToolbarAvailable);
  }
}

// Keeps row number and record index equal as the toolbar list does, but fills the list whenever it
// exists, without asking the hook whether a dialog is open.
void TAfxOptionsMenuDetails::FillDialogList()
{
  TAfxOptionListBox* list = Lists().menus;
  if (!list) return;
  list->clear();
  const std::vector<TAfxOptionsMenuDetails*>& records = MenuDetailsList();
  for (size_t i = 0; i < records.size(); ++i) {
    list->addItem(StringToQString(StripAccelerators(records[i]->Caption)));
    list->SetChecked(int(i), records[i]->MenuAvailable);
  }
}

// Ignores an index outside the records, such as the -1 of a list without a current row.
void SelectToolbarDetails(int index)
{
  const std::vector<TAfxOptionsToolbarDetails*>& records = ToolbarDetailsList();
  if (index < 0 || size_t(index) >= records.size()) return;
  // Setting the row emits currentRowChanged, which can come back here through RowChosen. The
  // comparison ends that circle, because the nested call finds the row already current.
  if (TAfxOptionListBox* list = Lists().toolbars)
    if (list->currentRow() != index) list->setCurrentRow(index);
  ShowToolbarButtons(records[size_t(index)]);
}

void ShowToolbarButtons(TAfxOptionsToolbarDetails* record)
{
  // The record becomes current even when no list exists, and before the rows are rebuilt, so that
  // rows painted later are looked up in the right record. A null record leaves the list empty.
  CurrentToolbarDetails = record;
  TAfxListBox* list = Lists().buttons;
  if (!list) return;
  list->clear();
  if (!record) return;
  for (size_t i = 0; i < record->Items.size(); ++i) {
    auto* row = new QListWidgetItem(StringToQString(record->Items[i]->Name));
    row->setData(ItemRole, int(i));
    list->addItem(row);
  }
}

// Works as SelectToolbarDetails does, including the comparison that stops the signal from coming
// round again.
void SelectMenuDetails(int index)
{
  const std::vector<TAfxOptionsMenuDetails*>& records = MenuDetailsList();
  if (index < 0 || size_t(index) >= records.size()) return;
  if (TAfxOptionListBox* list = Lists().menus)
    if (list->currentRow() != index) list->setCurrentRow(index);
  ShowMenuItems(records[size_t(index)]);
}

void ShowMenuItems(TAfxOptionsMenuDetails* record)
{
  CurrentMenuDetails = record;
  TAfxListBox* list = Lists().commands;
  if (!list) return;
  list->clear();
  if (!record) return;
  for (size_t i = 0; i < record->Items.size(); ++i) {
    const QAction* item = record->Items[i];
    // The suffix is added before the mark, so a submenu's item "Recent" that opens a menu itself
    // becomes ">Recent (submenu)". The mark must stay the first character: the delegate and the
    // mouse handler test just that place.
    std::string text = record->ItemCaptions[i];
    if (item && item->menu()) text += SubmenuSuffix;
    if (record->IsSubItem[i]) text = ">" + text;
    auto* row = new QListWidgetItem(StringToQString(StripAccelerators(text)));
    row->setData(ItemRole, int(i));
    list->addItem(row);
  }
}

void TAfxOptionsDlgSupport::ToolbarListClick()
{
  TAfxOptionListBox* list = Lists().toolbars;
  if (!list) return;
  // Any click counts as a customisation here, even one that only selects a row.
  ToolbarsCustomised = true;
  const int row = list->currentRow();
  SelectToolbarDetails(row);
  ApplicationHook().ShowToolbarDescription();
  const std::vector<TAfxOptionsToolbarDetails*>& records = ToolbarDetailsList();
  if (row < 0 || size_t(row) >= records.size()) return;
  // Applies to a click on the check box of an unchecked toolbar whose buttons are all unavailable.
  // The pending check click is cancelled and the row unchecked before the message opens, so the
  // list already shows the refusal behind it.
  if (list->CheckClick() && !list->Checked(row) && !records[size_t(row)]->HasAvailableButton()) {
    list->SetCheckClick(false);
    list->SetChecked(row, false);
    ShowMessageBox(EmptyToolbarRefusal, mkError, mbCancel);
  }
}

// Only notes where the press was; ButtonListClick, which follows from the list's itemPressed
// signal, uses the note and clears it.
void TAfxOptionsDlgSupport::ButtonListMouseDown(int x)
{
  CheckClick = x <= CheckBoxRight;
}

void TAfxOptionsDlgSupport::ButtonListClick(int row)
{
  TAfxListBox* list = Lists().buttons;
  TAfxOptionsToolbarDetails* record = CurrentToolbarDetails;
  const int i = RowItem(list, row);
  if (!record || i < 0 || size_t(i) >= record->Items.size()) return;
  ToolbarsCustomised = true;
  const QAction* control = record->Items[size_t(i)]->Control;
  // Separators and items without a control can be selected, but they have no availability to
  // toggle and no description.
  const bool button = control && !control->isSeparator();
  if (CheckClick) {
    if (button) record->Available[size_t(i)] = !record->Available[size_t(i)];
    RedrawRow(list, row);
    CheckClick = false;
    // Taking away the last available button also unchecks the toolbar. Its row is found by
    // searching for the record, as row and record numbers agree.
    if (!record->HasAvailableButton()) {
      const std::vector<TAfxOptionsToolbarDetails*>& records = ToolbarDetailsList();
      for (size_t k = 0; k < records.size(); ++k)
        if (records[k] == record && Lists().toolbars) Lists().toolbars->SetChecked(int(k), false);
    }
  }
  // Clearing first leaves an empty description for a separator, so the text of the entry clicked
  // before does not stay. Longer hints are cut to the capacity.
  record->Description.clear();
  if (button) record->Description = LongHint(*control).substr(0, OptionDescriptionCapacity);
  ApplicationHook().ShowToolbarButtonDescription();
}

void TAfxOptionsDlgSupport::MenuListClick()
{
  TAfxOptionListBox* list = Lists().menus;
  if (!list) return;
  MenusCustomised = true;
  SelectMenuDetails(list->currentRow());
  ApplicationHook().ShowMenuDescription();
}

// The check box of a submenu's command is indented, so its hit range depends on the row's text: x
// = 10 hits the box of a top command but misses that of a submenu's command, where x = 25 hits.
void TAfxOptionsDlgSupport::MenuItemListMouseDown(int x, int row)
{
  const std::string text = RowText(Lists().commands, row);
  if (!text.empty() && text[0] == '>')
    CheckClick = x >= SubItemBoxLeft && x <= SubItemBoxRight;
  else
    CheckClick = x <= CheckBoxRight;
}

void TAfxOptionsDlgSupport::MenuItemListClick(int row)
{
  TAfxListBox* list = Lists().commands;
  TAfxOptionsMenuDetails* record = CurrentMenuDetails;
  const int i = RowItem(list, row);
  if (!record || i < 0 || size_t(i) >= record->Items.size()) return;
  MenusCustomised = true;
  // A separator keeps its availability but still goes through the description step below.
  if (CheckClick && !IsSeparatorRow(RowText(list, row))) {
    record->Available[size_t(i)] = !record->Available[size_t(i)];
    RedrawRow(list, row);
  }
  CheckClick = false;
  const QAction* item = record->Items[size_t(i)];
  // Unlike a button, a command has no fallback to its tool tip: without a status tip, or without
  // an item, the description is empty.
  record->Description =
      item ? QStringToString(item->statusTip()).substr(0, OptionDescriptionCapacity) : "";
  ApplicationHook().ShowMenuItemDescription();
}

// Handles changes of the current row that no mouse press caused. During a press the list changes
// its row before it emits itemPressed, so working here as well would run the click handler twice
// and use up CheckClick too early.
void TAfxOptionsDlgSupport::RowChosen(QListWidget* list, int row)
{
  if (mousePressing_ || row < 0) return;
  // The button and command handlers would toggle if the flag were set, and they clear it
  // themselves. It is therefore saved, switched off for the call and put back afterwards.
  const bool check = CheckClick;
  CheckClick = false;
  if (list == Lists().toolbars) {
    SelectToolbarDetails(row);
    ApplicationHook().ShowToolbarDescription();
  } else if (list == Lists().menus) {
    SelectMenuDetails(row);
    ApplicationHook().ShowMenuDescription();
  } else if (list == Lists().buttons) {
    ButtonListClick(row);
  } else if (list == Lists().commands) {
    MenuItemListClick(row);
  }
  CheckClick = check;
}

bool TAfxOptionsDlgSupport::eventFilter(QObject* watched, QEvent* event)
{
  // The filter sits on the lists' viewports, which get the mouse.
  auto* list = qobject_cast<QListWidget*>(watched->parent());
  if (!list) return false;
  // Qt sends a double click in place of the second press, so it has to count as a press or fast
  // clicking would skip every other toggle.
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
    mousePressing_ = true;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint at = mouse->position().toPoint();
    const QListWidgetItem* it = list->itemAt(at);
    const int row = it ? list->row(it) : -1;
    // Another mouse button is given x = 18, which lies outside both check box ranges (up to 17,
    // and 20 to 33), so it selects without toggling.
    const int x = mouse->button() == Qt::LeftButton ? at.x() : CheckBoxRight + 1;
    if (list == Lists().buttons) ButtonListMouseDown(x);
    if (list == Lists().commands) MenuItemListMouseDown(x, row);
  } else if (event->type() == QEvent::MouseButtonRelease) {
    mousePressing_ = false;
  }
  // The event is only observed; the list must still get it to move its selection and emit
  // itemPressed.
  return false;
}

// The lists are registered before the signals are connected, because the handlers reach them
// through Lists() and not through their arguments alone. Either list may be null and is then
// skipped.
void InstallToolbarOptionsHandlers(TAfxOptionListBox* toolbarList, TAfxListBox* buttonList)
{
  TAfxOptionsDlgSupport& support = OptionsDlgSupport();
  Lists().toolbars = toolbarList;
  Lists().buttons = buttonList;
  if (toolbarList) {
    toolbarList->SetLockFirstItem(false);
    toolbarList->SetLockedIndex(-1);
    toolbarList->viewport()->installEventFilter(&support);
    QObject::connect(toolbarList, &TAfxOptionListBox::OnClick, &support,
                     [&support] { support.ToolbarListClick(); });
    QObject::connect(toolbarList, &QListWidget::currentRowChanged, &support,
                     [&support, toolbarList](int row) { support.RowChosen(toolbarList, row); });
  }
  if (buttonList) {
    // A view does not own its delegate, so the delegate is made a child of the list and goes with
    // it.
    buttonList->setItemDelegate(new TButtonRowDelegate(buttonList));
    buttonList->viewport()->installEventFilter(&support);
    // The press signal is used rather than a click on release, so the handler runs straight after
    // the filter has noted the position.
    QObject::connect(buttonList, &QListWidget::itemPressed, &support,
                     [&support, buttonList](QListWidgetItem* it) {
                       support.ButtonListClick(buttonList->row(it));
                     });
    QObject::connect(buttonList, &QListWidget::currentRowChanged, &support,
                     [&support, buttonList](int row) { support.RowChosen(buttonList, row); });
  }
}

// Sets up the menu dialog in the same way, on the same support object; both dialogs therefore
// share one CheckClick flag and one press state.
void InstallMenuOptionsHandlers(TAfxOptionListBox* menuList, TAfxListBox* commandList)
{
  TAfxOptionsDlgSupport& support = OptionsDlgSupport();
  Lists().menus = menuList;
  Lists().commands = commandList;
  if (menuList) {
    menuList->viewport()->installEventFilter(&support);
    QObject::connect(menuList, &TAfxOptionListBox::OnClick, &support,
                     [&support] { support.MenuListClick(); });
    QObject::connect(menuList, &QListWidget::currentRowChanged, &support,
                     [&support, menuList](int row) { support.RowChosen(menuList, row); });
  }
  if (commandList) {
    commandList->setItemDelegate(new TCommandRowDelegate(commandList));
    commandList->viewport()->installEventFilter(&support);
    QObject::connect(commandList, &QListWidget::itemPressed, &support,
                     [&support, commandList](QListWidgetItem* it) {
                       support.MenuItemListClick(commandList->row(it));
                     });
    QObject::connect(commandList, &QListWidget::currentRowChanged, &support,
                     [&support, commandList](int row) { support.RowChosen(commandList, row); });
  }
}

void SetOptionsRowHeight(TAfxListBox& list, int height)
{
  list.setProperty(RowHeightProperty, height);
  // The new height takes effect only when the rows are measured again through the delegate's
  // sizeHint.
  list.doItemsLayout();
}

void InitOptionsUnit()
{
  ClearToolbarDetails();
  ClearMenuDetails();
  // The current pointers refer to records of the lists just emptied, so they must not outlive
  // them.
  CurrentToolbarDetails = nullptr;
  CurrentMenuDetails = nullptr;
  Lists() = TDialogLists();
  OptionsDlgSupport().CheckClick = false;
  ToolbarsCustomised = true;
  MenusCustomised = true;
}

} // namespace tsx
