#pragma once
// Answers the file dialogs that a command opens the way a user does: once the dialog is up, the
// name is typed into its name field (pasted) and Enter pressed. Works for the platform's dialog and
// the simplified one. A dialog the action left open is cancelled, so a failing test never hangs.
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>

namespace tsx {

using TDialogAction = std::function<void(QDialog* dialog)>;

// Bumped when a test ends: actions still waiting belong to it and are dropped.
inline int& DialogActionGeneration()
{
  static int generation = 0;
  return generation;
}

inline void WhenDialogShows(TDialogAction action, int tries = 300)
{
  QTimer::singleShot(10, [action, tries, generation = DialogActionGeneration()] {
    if (generation != DialogActionGeneration()) return;
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) {
      if (tries > 0) WhenDialogShows(action, tries - 1);
      return;
    }
    QPointer<QDialog> guard(dialog);
    action(dialog);
    if (guard && guard->isVisible()) guard->reject();
  });
}

// The name field of either dialog.
inline QLineEdit* NameField(QDialog* dialog)
{
  if (auto* edit = dialog->findChild<QLineEdit*>("edName")) return edit;
  return dialog->findChild<QLineEdit*>("fileNameEdit");
}

inline void TypeNameAndEnter(QDialog* dialog, const std::string& name)
{
  QLineEdit* edit = NameField(dialog);
  if (!edit) return;
  edit->setFocus();
  // Pasted rather than typed key by key: the platform dialog completes and follows folders as
  // each key arrives, which would change the name on its way in.
  edit->setText(QString::fromStdString(name));
  // A completion list that came up is dismissed first, as a user would.
  if (QCompleter* completer = edit->completer(); completer && completer->popup()->isVisible())
    QTest::keyClick(completer->popup(), Qt::Key_Escape);
  QTest::keyClick(edit, Qt::Key_Return);
}

// The next dialog gets the name typed and Enter; `stayed` tells whether it was still open after.
inline void AnswerNextDialog(const std::string& name, bool* stayed = nullptr)
{
  WhenDialogShows([name, stayed](QDialog* dialog) {
    TypeNameAndEnter(dialog, name);
    if (stayed) *stayed = dialog->isVisible();
  });
}

inline void CancelNextDialog()
{
  WhenDialogShows([](QDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
}

} // namespace tsx
