#include "shell/main_window/angle_mode_menu.h"

#include "pcb/copper/node_path_tool.h"
#include "shell/main_window/main_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace tsx {

QMenu* AddAngleModeMenu(QMenu& parent, const char* menuName,
                        const std::array<const char*, 3>& itemNames, TNodePathTool& tool,
                        std::function<void()> makeCurrent)
{
  QMenu* mode = parent.addMenu("&Mode");
  mode->menuAction()->setObjectName(menuName);
  auto* group = new QActionGroup(mode);
  const char* const captions[] = {"&Any Angle", "&45\xB0", "&90\xB0"};
  const uint8_t modes[] = {AnyAngle, Angle45, Angle90};
  for (size_t i = 0; i < itemNames.size(); ++i) {
    const uint8_t value = modes[i];
    TNodePathTool* t = &tool;
    QAction* action = AddMenuCommand(*mode, itemNames[i], captions[i], "", [t, value, makeCurrent] {
      t->AngleMode = value;
      makeCurrent();
    });
    action->setText(QString::fromLatin1(captions[i])); // the degree sign is Windows-1252
    action->setCheckable(true);
    group->addAction(action);
  }
  QObject::connect(mode, &QMenu::aboutToShow, mode, [mode, t = &tool] {
    const QList<QAction*> items = mode->actions();
    for (int i = 0; i < items.size(); ++i)
      items[i]->setChecked(i == t->AngleMode);
  });
  return mode;
}

} // namespace tsx
