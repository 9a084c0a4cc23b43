/*
 * Makes the log's time stamp: the locale's long format loses its zone field, then formats the
 * current time.
 */
#include "gui/shell/LogTime.hpp"

#include "qtio/Text.hpp"

namespace kiv::gui {
namespace {

void DropTrailing(QString& text, const QString& chars) {
    while (!text.isEmpty() && chars.contains(text.back())) text.chop(1);
}

} // namespace

QString TimeFormatWithoutZone(const QString& format) {
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        // A doubled quote flips the flag twice and so leaves it unchanged.
        if (c == '\'') quoted = !quoted;
        if (quoted || c != 't') {
            out += c;
            continue;
        }
        // The order matters: "H:mm:ss (" loses its bracket first, then the blank before it, giving
        // "H:mm:ss".
        DropTrailing(out, " ");
        DropTrailing(out, "([");
        DropTrailing(out, " ,");
        while (i + 1 < format.size() && QString("t)]").contains(format[i + 1])) ++i;
    }
    // A zone at the front leaves its following blank behind; trimming removes it.
    return out.trimmed();
}

QString LongTimeText(const QLocale& locale, const QTime& time) {
    return locale.toString(time, TimeFormatWithoutZone(locale.timeFormat(QLocale::LongFormat)));
}

std::string LongTimeNow() { return qt::ToCp1251(LongTimeText(QLocale::system(), QTime::currentTime())); }

} // namespace kiv::gui
