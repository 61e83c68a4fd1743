#pragma once
// What a shown dialog must look like, measured with the font each control draws with: every
// label's and button's text fits its control (a word-wrapped label has the height its wrapped
// text needs), every control lies inside its parent, no two sibling controls overlap, and every
// "&" of a label marks a shortcut that works (a label's mnemonic needs a buddy to focus; a
// literal "&" is written "&&", which only a label with a buddy shows as one). Each answer is one
// line per fault, naming the control.
#include "framework/app/shell_look.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/controls/afx_label.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOption>
#include <QTabWidget>

#include <string>
#include <vector>

namespace tsx {

inline std::string Describe(const QWidget* w)
{
  QString text;
  if (auto* l = qobject_cast<const QLabel*>(w)) text = l->text();
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) text = b->text();
  if (auto* g = qobject_cast<const QGroupBox*>(w)) text = g->title();
  const QRect r = w->geometry();
  return std::string(w->metaObject()->className()) + " '" + w->objectName().toStdString() +
         "' \"" + text.toStdString() + "\" at " + std::to_string(r.x()) + "," +
         std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
         std::to_string(r.height());
}

// The text as drawn with its mnemonics: marks gone, "&&" a single "&".
inline QString WithoutMnemonics(const QString& text)
{
  QString out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
    out += text[i];
  }
  return out;
}

// True when some "&" of the text marks a letter (not "&&").
inline bool HasMnemonic(const QString& text)
{
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    if (text[i + 1] != QLatin1Char('&')) return true;
    ++i;
  }
  return false;
}

// Shown as the dialog shows: the control and every parent up to the dialog.
inline bool ShownIn(const QWidget* w, const QWidget* dialog)
{
  return w->isVisibleTo(dialog);
}

// Containers whose children are controls of their own; composite controls (combo boxes, spin
// boxes, lists) are measured whole.
inline bool IsContainer(const QWidget* w)
{
  if (qobject_cast<const QGroupBox*>(w) || qobject_cast<const QStackedWidget*>(w) ||
      qobject_cast<const QTabWidget*>(w) || qobject_cast<const QDialog*>(w))
    return true;
  const QMetaObject* m = w->metaObject();
  return m == &QWidget::staticMetaObject || m == &QFrame::staticMetaObject;
}

inline void CheckLabel(const QLabel& l, std::vector<std::string>& faults)
{
  const QString text = l.text();
  if (text.isEmpty() || l.textFormat() == Qt::RichText ||
      (l.textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
    return;
  if (text.contains(QLatin1Char('&'))) {
    QWidget* buddy = l.buddy();
    if (!buddy)
      faults.push_back(Describe(&l) + ": shows its \"&\" literally (no buddy)");
    else if (HasMnemonic(text) && !(buddy->focusPolicy() & Qt::TabFocus))
      faults.push_back(Describe(&l) + ": its buddy takes no focus");
  }
  const QString shown = l.buddy() ? WithoutMnemonics(text) : text;
  const QFontMetrics fm(l.font());
  const QRect room = l.contentsRect().adjusted(l.margin(), l.margin(), -l.margin(), -l.margin());
  if (l.wordWrap()) {
    // The framework's own label draws with flags of its own.
    const auto* own = qobject_cast<const TAfxLabel*>(&l);
    const int flags = own ? own->TextFlags() : int(Qt::TextWordWrap | l.alignment());
    const QRect needed = fm.boundingRect(QRect(0, 0, room.width(), 0), flags, shown);
    if (needed.height() > room.height() || needed.width() > room.width())
      faults.push_back(Describe(&l) + ": its wrapped text needs " +
                       std::to_string(needed.width()) + "x" + std::to_string(needed.height()) +
                       " (" + std::to_string(fm.horizontalAdvance(shown)) + " on one line)");
    return;
  }
  int width = 0;
  for (const QString& line : shown.split(QLatin1Char('\n')))
    width = std::max(width, fm.horizontalAdvance(line));
  const int height = fm.height() * int(shown.count(QLatin1Char('\n')) + 1);
  if (width > room.width() || height > room.height())
    faults.push_back(Describe(&l) + ": its text needs " + std::to_string(width) + "x" +
                     std::to_string(height));
}

inline void CheckButton(const QAbstractButton& b, std::vector<std::string>& faults)
{
  const QString shown = WithoutMnemonics(b.text());
  if (shown.isEmpty()) return;
  const QFontMetrics fm(b.font());
  const int text = fm.horizontalAdvance(shown);
  int needed = 0;
  const QStyle* style = b.style();
  if (auto* bit = qobject_cast<const TAfxBitBtn*>(&b)) {
    // The face's bevel on each side, the glyph cell, the spacing and a pixel of margin each side.
    const int bevel = NewShellLook ? 1 : 2;
    const QPixmap glyph = bit->Glyph();
    const int cell = glyph.isNull() ? 0 : glyph.width() / std::max(1, bit->NumGlyphs());
    needed = 2 * bevel + cell + (cell ? std::max(0, bit->Spacing()) : 0) + text + 2;
  } else if (qobject_cast<const QCheckBox*>(&b)) {
    needed = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &b) +
             style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &b) + text;
  } else if (qobject_cast<const QRadioButton*>(&b)) {
    needed = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &b) +
             style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &b) + text;
  } else {
    const int icon = b.icon().isNull() ? 0 : b.iconSize().width() + 4;
    needed = 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &b) + icon + text;
  }
  if (needed > b.width() || fm.height() > b.height())
    faults.push_back(Describe(&b) + ": its text needs " + std::to_string(needed) + "x" +
                     std::to_string(fm.height()));
}

inline void CheckGroupTitle(const QGroupBox& g, std::vector<std::string>& faults)
{
  const QString shown = WithoutMnemonics(g.title());
  if (shown.isEmpty()) return;
  // The title sits inside the frame, indented from its corner on both sides.
  const int needed = QFontMetrics(g.font()).horizontalAdvance(shown) + 16;
  if (needed > g.width())
    faults.push_back(Describe(&g) + ": its title needs " + std::to_string(needed));
}

// Every item of a combo box fits its edit field (the drop-down list widens itself to its widest
// row); every row of a list fits the list.
inline void CheckItems(const QWidget& w, std::vector<std::string>& faults)
{
  const QFontMetrics fm(w.font());
  if (auto* combo = qobject_cast<const QComboBox*>(&w)) {
    // The font list holds the families installed on the machine: their names are the system's,
    // as long as its fonts make them, and a check of them would test the machine, not the dialog.
    if (combo->objectName() == "FontNameCombo") return;
    QStyleOptionComboBox opt;
    opt.initFrom(combo);
    opt.editable = combo->isEditable();
    opt.frame = combo->hasFrame();
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt,
                                                       QStyle::SC_ComboBoxEditField, combo);
    for (int i = 0; i < combo->count(); ++i) {
      const QString text = combo->itemText(i);
      if (text.isEmpty()) continue;
      const int icon = combo->itemIcon(i).isNull() ? 0 : combo->iconSize().width() + 4;
      const int needed = fm.horizontalAdvance(text) + icon;
      if (needed > field.width())
        faults.push_back(Describe(combo) + ": its item \"" + text.toStdString() + "\" needs " +
                         std::to_string(needed) + " of " + std::to_string(field.width()));
    }
    return;
  }
  if (auto* list = qobject_cast<const QListView*>(&w)) {
    const QAbstractItemModel* model = list->model();
    if (!model) return;
    const int room = list->viewport()->width();
    QStyleOptionViewItem row;
    row.initFrom(list->viewport());
    row.rect = QRect(0, 0, room, 20);
    row.decorationSize = list->iconSize().isValid() ? list->iconSize() : QSize(16, 16);
    for (int i = 0; i < model->rowCount(list->rootIndex()); ++i) {
      const QModelIndex index = model->index(i, list->modelColumn(), list->rootIndex());
      const int needed = list->itemDelegateForIndex(index)->sizeHint(row, index).width();
      if (needed > room)
        faults.push_back(Describe(list) + ": its row \"" + index.data().toString().toStdString() +
                         "\" needs " + std::to_string(needed) + " of " + std::to_string(room));
    }
  }
}

// Children of a container that show: each inside the container, none over another.
inline void CheckSiblings(const QWidget& parent, const QWidget& dialog,
                          std::vector<std::string>& faults)
{
  std::vector<const QWidget*> shown;
  for (QObject* o : parent.children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w->isWindow() || !ShownIn(w, &dialog)) continue;
    shown.push_back(w);
  }
  // A stacked widget's and a tab widget's parts are laid out by them.
  if (qobject_cast<const QStackedWidget*>(&parent) || qobject_cast<const QTabWidget*>(&parent))
    return;
  for (const QWidget* w : shown)
    if (!parent.rect().contains(w->geometry()))
      faults.push_back(Describe(w) + ": cut off by " + Describe(&parent));
  for (size_t i = 0; i < shown.size(); ++i)
    for (size_t j = i + 1; j < shown.size(); ++j)
      if (shown[i]->geometry().intersects(shown[j]->geometry()))
        faults.push_back(Describe(shown[i]) + " overlaps " + Describe(shown[j]));
}

inline std::vector<std::string> DialogLayoutFaults(const QDialog& dialog)
{
  std::vector<std::string> faults;
  std::vector<const QWidget*> containers{&dialog};
  for (QWidget* w : dialog.findChildren<QWidget*>()) {
    if (w->isWindow() || !ShownIn(w, &dialog)) continue;
    // Parts of composite controls are theirs to lay out.
    bool inComposite = false;
    for (QWidget* p = w->parentWidget(); p && p != &dialog; p = p->parentWidget())
      if (!IsContainer(p)) inComposite = true;
    if (inComposite) continue;
    if (auto* l = qobject_cast<QLabel*>(w)) CheckLabel(*l, faults);
    if (auto* b = qobject_cast<QAbstractButton*>(w)) CheckButton(*b, faults);
    if (auto* g = qobject_cast<QGroupBox*>(w)) CheckGroupTitle(*g, faults);
    CheckItems(*w, faults);
    if (IsContainer(w)) containers.push_back(w);
  }
  for (const QWidget* c : containers)
    CheckSiblings(*c, dialog, faults);
  return faults;
}

} // namespace tsx
