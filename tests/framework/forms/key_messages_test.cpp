/*
 * Checks the window messages KeyMessagesOf makes from Qt key events. Each table row pairs an event
 * with the whole ordered list it must give, so a surplus WM_CHAR fails as surely as a missing one.
 */
#include "framework/forms/key_messages.h"

#include "framework/forms/virtual_keys.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace tsx {
namespace {

using TFields = std::tuple<uint32_t, uint32_t, int32_t>;

// Tuples give EXPECT_EQ a comparison over just these three fields.
std::vector<TFields> Fields(const std::vector<TMessage>& messages)
{
  std::vector<TFields> out;
  for (const TMessage& m : messages)
    out.emplace_back(m.Msg, m.WParam, m.LParam);
  return out;
}

TEST(KeyMessagesTest, PressesGiveKeyDownAndTypedCharacterReleasesKeyUp)
{
  // LParam carries the repeat count in its low bits and these flags above it: a held key reported
  // 3 times gives 3 | wasDown, a release 1 | wasDown | up.
  constexpr int32_t alt = 1 << 29, wasDown = 1 << 30, up = int32_t(1u << 31);
  struct TCase
  {
    QKeyEvent event;
    std::vector<TFields> expected;
  };
  const TCase cases[] = {
      {{QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"},
       {{WM_KEYDOWN, 'A', 1}, {WM_CHAR, 'a', 1}}},
      {{QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7F))},
       {{WM_KEYDOWN, VK_DELETE, 1}}},
      {{QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, "", true, 3},
       {{WM_KEYDOWN, VK_LEFT, 3 | wasDown}}},
      {{QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier}, {{WM_KEYUP, VK_LEFT, 1 | wasDown | up}}},
      {{QEvent::KeyPress, Qt::Key_X, Qt::AltModifier, ""}, {{WM_KEYDOWN, 'X', 1 | alt}}},
      {{QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QString(QChar(0xE9))},
       {{WM_CHAR, 0xE9, 1}}},
      {{QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b"},
       {{WM_KEYDOWN, VK_ESCAPE, 1}, {WM_CHAR, 0x1B, 1}}},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(Fields(KeyMessagesOf(c.event)), c.expected) << c.event.key();
}

} // namespace
} // namespace tsx
