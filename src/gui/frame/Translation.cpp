#include "gui/frame/Translation.hpp"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QTableWidget>
#include <QTranslator>
#include <memory>
#include <optional>

#include "qtio/Text.hpp"

namespace kiv::gui {
namespace {

struct Source {
    QByteArray context;
    QByteArray text;
    QByteArray disambiguation;
};

// Sits in front of the loaded translation and remembers, for every text it hands out,
// which source it came from. Translating the window again is then a lookup of what is
// shown, with no list of controls to keep: a box added later follows the language too.
class RecordingTranslator final : public QTranslator {
public:
    std::unique_ptr<QTranslator> loaded; // none for English, the sources' language
    // Qt's own texts (the file dialog's buttons, a field's context menu) in the same
    // language, from the system's Qt translations where they are installed.
    std::unique_ptr<QTranslator> qt;
    NameLanguage language = NameLanguage::English;

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        if (!sourceText || !context) return {};
        QString translated = loaded ? loaded->translate(context, sourceText, disambiguation, n) : QString();
        if (translated.isEmpty() && qt) translated = qt->translate(context, sourceText, disambiguation, n);
        // Copied before the table changes: the caller's texts may live in it.
        const Source source{context, sourceText, disambiguation ? QByteArray(disambiguation) : QByteArray()};
        const QString english = QString::fromUtf8(sourceText);
        shown_.insert(translated.isEmpty() ? english : translated, source);
        shown_.insert(english, source);
        return translated;
    }
    bool isEmpty() const override { return false; }

    // Where the text `shown` came from, when it came from a translation.
    std::optional<Source> SourceOf(const QString& shown) const {
        if (shown.isEmpty()) return std::nullopt;
        const auto it = shown_.constFind(shown);
        if (it == shown_.constEnd()) return std::nullopt;
        return it.value(); // a copy: translating again changes the table
    }

private:
    mutable QHash<QString, Source> shown_;
};

RecordingTranslator& Recorder() {
    // Installed once, before the first text is translated, and for the program's life.
    static RecordingTranslator* recorder = [] {
        auto* r = new RecordingTranslator;
        r->setParent(QCoreApplication::instance());
        QCoreApplication::installTranslator(r);
        return r;
    }();
    return *recorder;
}

// The tip Qt derives from an action's text: no marks and no "...".
QString DerivedTip(const QString& menuText) {
    return PlainCaption(menuText).remove(QStringLiteral("...")).remove(QChar(0x2026)).trimmed();
}

QString Translate(const Source& s) {
    return QCoreApplication::translate(s.context.constData(), s.text.constData(),
                                       s.disambiguation.isEmpty() ? nullptr : s.disambiguation.constData());
}

// Translates one text of one control again. The control remembers where its text came
// from and what it showed then (a dynamic property per text), so a text that several
// sources translate alike (a box's title and a menu entry) goes back to its own source;
// a text the code has changed since is looked up afresh.
template <class Get, class Set>
void Again(const RecordingTranslator& r, QObject* object, const char* key, Get get, Set set) {
    const QString shown = get();
    if (shown.isEmpty()) return;
    const QByteArray property = QByteArray("kivTranslated_") + key;
    const QStringList memo = object->property(property.constData()).toStringList();
    std::optional<Source> source;
    if (memo.size() == 4 && memo[3] == shown)
        source = Source{memo[0].toUtf8(), memo[1].toUtf8(), memo[2].toUtf8()};
    else
        source = r.SourceOf(shown);
    if (!source) return;
    const QString text = Translate(*source);
    if (text != shown) set(text);
    object->setProperty(property.constData(),
                        QStringList{QString::fromUtf8(source->context), QString::fromUtf8(source->text),
                                    QString::fromUtf8(source->disambiguation), text});
}

void TranslateObject(const RecordingTranslator& r, QObject* object, const QWidget* mainWindow) {
    if (auto* w = qobject_cast<QWidget*>(object)) {
        Again(r, w, "toolTip", [w] { return w->toolTip(); }, [w](const QString& t) { w->setToolTip(t); });
        Again(r, w, "accessibleName", [w] { return w->accessibleName(); }, [w](const QString& t) { w->setAccessibleName(t); });
        Again(r, w, "accessibleDescription", [w] { return w->accessibleDescription(); }, [w](const QString& t) { w->setAccessibleDescription(t); });
        // The main window's caption is the project's name; its own view translates it.
        if (w->isWindow() && w != mainWindow)
            Again(r, w, "windowTitle", [w] { return w->windowTitle(); }, [w](const QString& t) { w->setWindowTitle(t); });
    }
    if (auto* box = qobject_cast<QGroupBox*>(object))
        Again(r, box, "title", [box] { return box->title(); }, [box](const QString& t) { box->setTitle(t); });
    else if (auto* button = qobject_cast<QAbstractButton*>(object))
        Again(r, button, "text", [button] { return button->text(); }, [button](const QString& t) { button->setText(t); });
    else if (auto* label = qobject_cast<QLabel*>(object))
        Again(r, label, "text", [label] { return label->text(); }, [label](const QString& t) { label->setText(t); });
    else if (auto* edit = qobject_cast<QLineEdit*>(object))
        // What is typed is the user's; only the grey prompt is the program's.
        Again(r, edit, "placeholder", [edit] { return edit->placeholderText(); }, [edit](const QString& t) { edit->setPlaceholderText(t); });
    else if (auto* combo = qobject_cast<QComboBox*>(object)) {
        Again(r, combo, "placeholder", [combo] { return combo->placeholderText(); }, [combo](const QString& t) { combo->setPlaceholderText(t); });
        for (int i = 0; i < combo->count(); ++i)
            Again(r, combo, QByteArray("item" + QByteArray::number(i)).constData(), [combo, i] { return combo->itemText(i); }, [combo, i](const QString& t) { combo->setItemText(i, t); });
    } else if (auto* grid = qobject_cast<QTableWidget*>(object)) {
        for (int row = 0; row < grid->rowCount(); ++row)
            for (int column = 0; column < grid->columnCount(); ++column)
                if (QTableWidgetItem* item = grid->item(row, column))
                    Again(r, grid, QByteArray("cell" + QByteArray::number(row) + "_" + QByteArray::number(column)).constData(),
                          [item] { return item->text(); }, [item](const QString& t) { item->setText(t); });
        for (int column = 0; column < grid->columnCount(); ++column)
            if (QTableWidgetItem* item = grid->horizontalHeaderItem(column))
                Again(r, grid, QByteArray("column" + QByteArray::number(column)).constData(), [item] { return item->text(); },
                      [item](const QString& t) { item->setText(t); });
        for (int row = 0; row < grid->rowCount(); ++row)
            if (QTableWidgetItem* item = grid->verticalHeaderItem(row))
                Again(r, grid, QByteArray("row" + QByteArray::number(row)).constData(), [item] { return item->text(); },
                      [item](const QString& t) { item->setText(t); });
    } else if (auto* action = qobject_cast<QAction*>(object)) {
        // An action's tip follows its text unless one was set of its own.
        const bool ownTip = action->toolTip() != DerivedTip(action->text());
        Again(r, action, "text", [action] { return PlainCaption(action->text()); },
              [action](const QString& t) { action->setText(CaptionAsWritten(t)); });
        if (ownTip)
            Again(r, action, "toolTip", [action] { return action->toolTip(); },
                  [action](const QString& t) { action->setToolTip(t); });
    }
}

} // namespace

QString PlainCaption(const QString& menuText) {
    QString plain;
    plain.reserve(menuText.size());
    for (qsizetype i = 0; i < menuText.size(); ++i) {
        if (menuText[i] == u'&' && i + 1 < menuText.size()) ++i; // "&x" is x, "&&" is "&"
        plain += menuText[i];
    }
    return plain;
}

QString CaptionAsWritten(const QString& text) { return QString(text).replace(u'&', QStringLiteral("&&")); }

void SetWindowLanguage(QWidget* window, NameLanguage language) {
    RecordingTranslator& r = Recorder();
    if (language != r.language) {
        r.language = language;
        r.loaded.reset();
        r.qt.reset();
        if (language == NameLanguage::Russian) {
            auto russian = std::make_unique<QTranslator>();
            if (russian->load(QStringLiteral(":/translations/kiv_ru.qm"))) r.loaded = std::move(russian);
            auto qt = std::make_unique<QTranslator>();
            if (qt->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
                r.qt = std::move(qt);
        }
        // Re-installing tells every widget of the change (QEvent::LanguageChange).
        QCoreApplication::removeTranslator(&r);
        QCoreApplication::installTranslator(&r);
    }
    if (!window) return;
    QList<QObject*> objects{window};
    objects += window->findChildren<QObject*>();
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != window && !objects.contains(top)) {
            objects += top;
            objects += top->findChildren<QObject*>();
        }
    for (QObject* object : objects) TranslateObject(r, object, window);
}

NameLanguage WindowLanguage() { return Recorder().language; }

namespace {

// Core's fixed texts that the window shows (messages, hints, captions core fills in),
// listed here so that the translation tools find them: core itself has no Qt. A text
// with "%1" is one that core composes around a name or a path.
constexpr const char* kCoreTexts[] = {
    QT_TRANSLATE_NOOP("Core", "No Project"),
    QT_TRANSLATE_NOOP("Core", "Enter Project name!"),
    QT_TRANSLATE_NOOP("Core", "Save changes to \"%1\"?"),
    QT_TRANSLATE_NOOP("Core", "File not found"),
    QT_TRANSLATE_NOOP("Core", "Not a regular file (%1)"),
    QT_TRANSLATE_NOOP("Core", "'%1' is not a valid integer value"),
    QT_TRANSLATE_NOOP("Core", "Cannot allocate memory"),
    QT_TRANSLATE_NOOP("Core", "Cannot read the controller image %1"),
    QT_TRANSLATE_NOOP("Core", "Cannot open file %1"),
    QT_TRANSLATE_NOOP("Core", "No free key slot!"),
    QT_TRANSLATE_NOOP("Core", "Enter Key name!"),
    QT_TRANSLATE_NOOP("Core", "Error! Key Bit/Byte combination already used!"),
    QT_TRANSLATE_NOOP("Core", "Enter feedback name!"),
    QT_TRANSLATE_NOOP("Core", "Too many Feedback adresses!"),
    QT_TRANSLATE_NOOP("Core", "Feedback address/bit combination already in use! (%1)"),
    QT_TRANSLATE_NOOP("Core", "No free feedback slot!"),
    QT_TRANSLATE_NOOP("Core", "No free DCC device slot!"),
    QT_TRANSLATE_NOOP("Core", "Not enough free indicator LEDs!"),
    QT_TRANSLATE_NOOP("Core", "Click a cell to set the software controller's input"),
    QT_TRANSLATE_NOOP("Core", "Ошибка при открытии COM-порта!"),
    QT_TRANSLATE_NOOP("Core", "Ошибка, порт недоступен!"),
    QT_TRANSLATE_NOOP("Core", "Func.Number"),
    QT_TRANSLATE_NOOP("Core", "Aspect Name"),
    QT_TRANSLATE_NOOP("Core", "DCC Code"),
    QT_TRANSLATE_NOOP("Core", "Set..."),
    QT_TRANSLATE_NOOP("Core", "Name:%1"),
    QT_TRANSLATE_NOOP("Core", "Controlled by:"),
    QT_TRANSLATE_NOOP("Core", "Controls:"),
};

} // namespace

QString CoreText(const std::string& cp1251) { return CoreText(qt::FromCp1251(cp1251)); }

QString CoreText(const QString& text) {
    Recorder();
    for (const char* known : kCoreTexts) {
        const QString source = QString::fromUtf8(known);
        const qsizetype hole = source.indexOf(QStringLiteral("%1"));
        if (hole < 0) {
            if (text == source) return QCoreApplication::translate("Core", known);
            continue;
        }
        const QString before = source.left(hole), after = source.mid(hole + 2);
        if (text.size() >= before.size() + after.size() && text.startsWith(before) && text.endsWith(after))
            return QCoreApplication::translate("Core", known)
                .arg(text.mid(before.size(), text.size() - before.size() - after.size()));
    }
    return text;
}

} // namespace kiv::gui
