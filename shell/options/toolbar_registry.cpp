// The toolbar registry: the main window's five toolbars with their buttons.
#include "shell/options/toolbar_registry.h"

#include "framework/controls/toolbar_options.h"
#include "platform/ini_file.h"
#include "platform/text_codec.h"

#include <QAction>
#include <QMainWindow>
#include <QToolBar>
#include <QWidgetAction>

#include <array>
#include <memory>
#include <vector>

namespace tsx {

namespace {

// Owns the toolbar objects, which the records reach through record->Toolbar; holding each by
// unique_ptr keeps its address steady when the vector grows.
std::vector<std::unique_ptr<TMainToolbar>>& Toolbars()
{
  static std::vector<std::unique_ptr<TMainToolbar>> toolbars;
  return toolbars;
}

// The registered item of the action; a separator is registered here, under no command.
TAfxToolbarResource* ResourceOf(QAction* action)
{
  // The lookup comes before the separator test, so a separator that already has an item gets that
  // one back.
  for (TAfxToolbarResource* item : ToolbarItemRegistry())
    if (item->Control == action) return item;
  if (action->isSeparator()) return RegisterToolbarItem(0, action, "");
  return nullptr;
}

template <class T> void Register(QMainWindow& window, const char* control, const char* name)
{
  auto* bar = window.findChild<QToolBar*>(control, Qt::FindDirectChildrenOnly);
  // A bar the window lacks gets no record, and ToolbarHasAvailableButton then answers true for it.
  if (!bar) return;
  auto toolbar = std::make_unique<T>(*bar);
  TAfxOptionsToolbarDetails* record = TAfxOptionsToolbarDetails::Create(*toolbar, name);
  // The strings keep one digit per button: separators have no choice to keep.
  std::erase_if(record->Items, [](const TAfxToolbarResource* item) {
    return !item->Control || item->Control->isSeparator();
  });
  Toolbars().push_back(std::move(toolbar));
}

} // namespace

TMainToolbar::TMainToolbar(QToolBar& bar)
{
  Control = &bar;
  // The bar's own hidden flag is read, since isVisible() would be false for every bar while the
  // window is not on screen.
  Shown = !bar.isHidden();
  LargeButtons = LargeToolbarButtons;
  for (QAction* action : bar.actions()) {
    TAfxToolbarResource* item = ResourceOf(action);
    if (!item) continue;
    // The customisation list names each button as its tooltip does, not by its control's name.
    QString tip = action->toolTip();
    // For a hosted widget its own tooltip wins over the action's; the action's stays when the
    // widget has none.
    if (auto* hosted = qobject_cast<QWidgetAction*>(action); hosted && hosted->defaultWidget())
      if (tip.isEmpty() || !hosted->defaultWidget()->toolTip().isEmpty())
        tip = hosted->defaultWidget()->toolTip();
    if (!action->isSeparator() && !tip.isEmpty())
      item->Name = QStringToString(tip).substr(0, ToolbarItemNameCapacity);
    Items.push_back(item);
  }
}

std::string TMainToolbar::GetCaption()
{
  return Control ? QStringToString(Control->windowTitle()) : std::string();
}

void RegisterToolbarOptions(QMainWindow& window)
{
  // Dropping the earlier records first lets this run again without doubling them.
  ForgetToolbarOptions();
  Register<TControlToolbar>(window, "StandardBar", "ControlBar");
  Register<TItemToolbar>(window, "ItemBar", "ItemBar");
  Register<TToolsToolbar>(window, "ToolsBar", "ToolsBar");
  Register<TStyleToolbar>(window, "StyleBar", "StyleBar");
  Register<TLayersToolbar>(window, "LayersBar", "LayersBar");
}

void ReadToolbarStrings(const TIniFile& ini)
{
  for (TAfxOptionsToolbarDetails* record : ToolbarDetailsList()) {
    std::string text = ini.ReadString(ToolbarOptionsSection, record->Name, "");
    const TAfxToolbar* toolbar = record->Toolbar;
    // Digits follow a two-character prefix, so "1-10110" counts five; text without the dash in
    // second place counts none.
    const size_t digits = text.size() >= 2 && text[1] == '-' ? text.size() - 2 : 0;
    // The sizes differ when the toolbar has separators, which Register removed from the record
    // only. With five items, the third and fifth being separators, "1-10110" becomes "1-101"; a
    // string that already has three digits passes unchanged.
    if (toolbar && toolbar->Items.size() != record->Items.size() &&
        digits == toolbar->Items.size()) {
      std::string buttons = text.substr(0, 2);
      for (size_t i = 0; i < toolbar->Items.size(); ++i) {
        const TAfxToolbarResource* item = toolbar->Items[i];
        // This must stay the same test as the filter in Register, so that one digit is left for
        // each item of the record.
        if (item->Control && !item->Control->isSeparator()) buttons += text[2 + i];
      }
      text = buttons;
    }
    record->SetAvailabilityString(text);
  }
}

void ForgetToolbarOptions()
{
  // Records go first because they point to the toolbar objects destroyed next.
  ClearToolbarDetails();
  Toolbars().clear();
}

bool ToolbarHasAvailableButton(int index)
{
  // The order the menus ask in, which is not the registry's.
  static constexpr std::array<const char*, 5> Names = {"ControlBar", "ItemBar", "LayersBar",
                                                       "ToolsBar", "StyleBar"};
  if (index < 0 || index >= int(Names.size())) return false;
  // The search goes by name because positions differ: index 2 is LayersBar here, though it is
  // registered last.
  for (const TAfxOptionsToolbarDetails* record : ToolbarDetailsList())
    if (record->Name == Names[size_t(index)]) return record->HasAvailableButton();
  return true;
}

} // namespace tsx
