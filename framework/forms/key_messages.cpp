/*
 * Translates one Qt key event into zero, one or two Windows-style messages, key-down before
 * character.
 */
#include "framework/forms/key_messages.h"

#include "framework/forms/virtual_keys.h"
#include "platform/text_codec.h"

#include <QKeyEvent>

namespace tsx {

std::vector<TMessage> KeyMessagesOf(const QKeyEvent& e)
{
  std::vector<TMessage> out;
  const bool press = e.type() == QEvent::KeyPress;
  if (!press && e.type() != QEvent::KeyRelease) return out;
  const uint16_t key = VirtualKeyOf(e);
  int32_t flags = e.count() > 0 ? (e.count() & 0xFFFF) : 1;
  if (e.modifiers() & Qt::AltModifier) flags |= 1 << 29;
  // An auto-repeated press with count 1 gives 0x40000001; its release also sets bit 31, giving
  // 0xC0000001. The character message reuses the flags of its key-down.
  if (!press || e.isAutoRepeat()) flags |= 1 << 30;
  if (!press) flags |= int32_t(1u << 31);
  if (key != 0) out.push_back({press ? WM_KEYDOWN : WM_KEYUP, key, flags, 0});
  // Delete types nothing, although the desktop reports it as the DEL character.
  const QString text = e.text();
  if (press && text.size() == 1 && key != VK_DELETE) {
    const std::string bytes = QStringToString(text);
    out.push_back({WM_CHAR, uint8_t(bytes[0]), flags, 0});
  }
  return out;
}

} // namespace tsx
