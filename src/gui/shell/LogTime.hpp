// The time stamp of a log line: the time of day in the user's long time format, without
// the time zone that Qt's long formats carry.
#pragma once

#include <QLocale>
#include <QString>
#include <QTime>
#include <string>

namespace kiv::gui {

// A Qt time format with its zone field taken out, together with the brackets, comma and
// blanks that only served to set the zone apart ("h:mm:ss AP t" -> "h:mm:ss AP",
// "H:mm:ss (t)" -> "H:mm:ss"). Quoted literal text is kept as it is.
QString TimeFormatWithoutZone(const QString& format);

QString LongTimeText(const QLocale& locale, const QTime& time);

// The log's clock: now, in the system locale, as Windows-1251 bytes.
std::string LongTimeNow();

} // namespace kiv::gui
