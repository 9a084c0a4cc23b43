#include "gui/shell/LogTime.hpp"

#include "qtio/Text.hpp"

namespace kiv::gui {
namespace {

// The locale's long time format with its zone fields ("t", "tt", ...) taken out. Quoted
// literal text is kept as it is; blanks left around a removed field are dropped.
QString WithoutZone(const QString& format) {
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == '\'') quoted = !quoted;
        if (!quoted && c == 't') {
            while (!out.isEmpty() && out.back().isSpace()) out.chop(1);
            continue;
        }
        out += c;
    }
    return out.trimmed();
}

} // namespace

QString LongTimeText(const QLocale& locale, const QTime& time) {
    return locale.toString(time, WithoutZone(locale.timeFormat(QLocale::LongFormat)));
}

std::string LongTimeNow() { return qt::ToCp1251(LongTimeText(QLocale::system(), QTime::currentTime())); }

} // namespace kiv::gui
