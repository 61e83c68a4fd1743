#pragma once
// What the pop-up tests share: choosing a pop-up item as a user does with the keyboard, a number
// of document windows for the framework to see, and the check that a pop-up item stands for its
// main-menu twin: the twin's hint, help context and (unless the item keeps its own) caption, the
// shortcut only written beside it, and choosing it runs whatever handler the command has.
#include "framework/app/main_window_redraw.h"
#include "framework/controls/help_context.h"
#include "shell/main_window/command_handlers.h"
#include "shell/main_window/command_table.h"
#include "shell/main_window/popup_binding.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>

namespace tsx {

// The menu the item sits on.
inline QMenu* MenuOf(QAction& item)
{
  for (QObject* o : item.associatedObjects())
    if (auto* menu = qobject_cast<QMenu*>(o)) return menu;
  return nullptr;
}

// Its menu opened (which runs the menu's opening rules), the item highlighted, Return: nothing
// happens when the item is disabled.
inline void ChooseItem(QAction& item)
{
  QMenu* menu = MenuOf(item);
  ASSERT_TRUE(menu) << item.objectName().toStdString();
  menu->popup({0, 0});
  menu->setActiveAction(&item);
  QTest::keyClick(menu, Qt::Key_Return);
  menu->hide();
  QApplication::processEvents();
}

// The framework sees this many document windows while the object lives.
class TDocumentWindows
{
public:
  explicit TDocumentWindows(int count)
  {
    TMainWindowHandlers h = SetMainWindowHandlers({});
    previous_ = h;
    h.DocumentWindowCount = [count] { return count; };
    SetMainWindowHandlers(h);
  }
  ~TDocumentWindows() { SetMainWindowHandlers(previous_); }

private:
  TMainWindowHandlers previous_;
};

struct TBoundItem
{
  const char* item;
  const char* command;
  const char* ownCaption; // nil: the command's
  const char* shortcut;   // written beside the caption
};

inline void ExpectBoundToTwin(QMenu& menu, const TBoundItem& b)
{
  SCOPED_TRACE(b.item);
  QAction* a = menu.findChild<QAction*>(QString::fromLatin1(b.item));
  ASSERT_TRUE(a) << "on " << menu.objectName().toStdString();
  const TCommandLine* twin = FindCommandLine(b.command);
  ASSERT_TRUE(twin);
  EXPECT_EQ(BoundCommand(*a), b.command);
  QString caption = QString::fromLatin1(b.ownCaption ? b.ownCaption : twin->Caption);
  if (*b.shortcut) caption += '\t' + QString::fromLatin1(b.shortcut);
  EXPECT_EQ(a->text(), caption);
  EXPECT_TRUE(a->shortcut().isEmpty()) << "the main menu's item has the key";
  EXPECT_EQ(ActionHelpContext(a), twin->HelpContext);
  EXPECT_EQ(a->isCheckable(), (twin->Flags & cfCheckable) != 0);
  QMenu* holder = MenuOf(*a);
  ASSERT_TRUE(holder);
  const auto opened = [holder] {
    holder->popup({0, 0});
    QApplication::processEvents();
    holder->hide();
  };
  const TCommandHandler real = CommandHandler(b.command);
  if (!real) {
    opened();
    EXPECT_FALSE(a->isEnabled()) << "disabled while its command has no handler";
    const QString bare = QString::fromLatin1(twin->Caption).remove('&');
    EXPECT_EQ(a->statusTip().toStdString(), NotAvailableHint(bare.toStdString()));
  }
  // Whatever handler the command has when the item is chosen runs.
  int runs = 0;
  SetCommandHandler(b.command, [&runs] { ++runs; });
  opened();
  EXPECT_EQ(a->statusTip(), QString::fromLatin1(twin->Hint));
  // Which items show, and the item's own rules, are tested with its pop-up; a hidden item
  // cannot be chosen.
  a->setVisible(true);
  EnablePopupItem(*a, true);
  EXPECT_TRUE(a->isEnabled());
  a->trigger();
  SetCommandHandler(b.command, real);
  EXPECT_EQ(runs, 1);
}

// A submenu item that takes the labels of its main-menu twin but stands for no command.
inline void ExpectLabelledAsTwin(QMenu& menu, const char* item, const char* command)
{
  SCOPED_TRACE(item);
  QAction* a = menu.findChild<QAction*>(QString::fromLatin1(item));
  ASSERT_TRUE(a && a->menu());
  const TCommandLine* twin = FindCommandLine(command);
  ASSERT_TRUE(twin);
  EXPECT_EQ(a->text(), QString::fromLatin1(twin->Caption));
  EXPECT_EQ(a->statusTip(), QString::fromLatin1(twin->Hint));
  EXPECT_EQ(ActionHelpContext(a), twin->HelpContext);
  EXPECT_TRUE(BoundCommand(*a).empty());
}

} // namespace tsx
