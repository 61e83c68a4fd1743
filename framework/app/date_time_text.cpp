/*
 * Formats a moment by the system locale, fetched anew on each call, not by the program's default
 * QLocale; DateTimeText supplies the current local time.
 */
#include "framework/app/date_time_text.h"

#include "platform/text_codec.h"

#include <QDateTime>
#include <QLocale>

namespace tsx {

std::string DateTimeText()
{
  return DateTimeTextOf(QDateTime::currentDateTime());
}

std::string DateTimeTextOf(const QDateTime& moment)
{
  const QLocale locale = QLocale::system();
  return QStringToString(locale.toString(moment.date(), QLocale::ShortFormat) + ", " +
                         locale.toString(moment.time(), QLocale::LongFormat));
}

} // namespace tsx
