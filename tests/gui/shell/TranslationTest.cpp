// Both languages are complete: in Russian no text the window shows stays English but the
// few written down below, and going back to English gives every English text again. The
// walk covers every control of every box, nested box, menu and floating window as it
// finds them, so a box added later is checked without being named here.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QDir>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QtTest>

#include "gui/frame/BoxTable.hpp"
#include "gui/support/Window.hpp"
#include "qtio/Text.hpp"

using kiv::test::Shipped;
using kiv::test::WindowFixture;

namespace {

// What may stay as it is in Russian, as whole words: the names of the port SIM and of
// COM ports, of DCC and of the RS485 bus; the outputs F0..F7, the DCC codes F8..FF and
// the controller's own byte names and bits (FB_ADR0, MSB, LSB); the logic words of
// functions, which the listing and every language share (=, NOT, AND, OR, END); "OK";
// the program's name; "English", the English language's own name in the language menu;
// the signs X and Fx; and file names (Condiag1.bmp). Not walked at all: the log's rows
// (log lines stay as they are, scripts read them) and the port chooser's entries (the
// system's names of its ports). The user's own names do not appear: the project of
// these tests is empty, and its one name is Russian.
const QRegularExpression kAllowed(
    R"(\b(SIM|COM|DCC|RS485|F[0-9A-F]|(FB|KBRD|DISPL)_ADR[0-7]?|MSB|LSB|NOT|AND|OR|END|OK|KIV|Configurator|English|X|Fx)\b|[\w.-]+\.(bmp|lng|kiv|txt|bin))");
// Controls whose texts are not the program's own words.
const QStringList kNotWalked{"ComboBox2"};
const QRegularExpression kLatin("[A-Za-z]");

bool Untranslated(QString text) { return text.remove(kAllowed).contains(kLatin); }

using Texts = QList<QPair<QString, QString>>; // where, what

void Add(Texts& texts, const QObject* o, const char* what, const QString& text) {
    if (!text.isEmpty()) texts.append({o->objectName() + "." + what, text});
}

// Every text the window shows or says about its controls (tips and accessible names
// included), with where it stands. Typed values (the fields' texts) are the user's.
Texts ShownTexts(QMainWindow& window) {
    QList<QObject*> objects{&window};
    objects += window.findChildren<QObject*>();
    for (QWidget* top : QApplication::topLevelWidgets())
        if (!objects.contains(top)) objects += top, objects += top->findChildren<QObject*>();
    Texts texts;
    for (QObject* o : objects) {
        if (o->objectName().startsWith("logstring") || kNotWalked.contains(o->objectName())) continue;
        if (auto* w = qobject_cast<QWidget*>(o)) {
            Add(texts, o, "toolTip", w->toolTip());
            Add(texts, o, "accessibleName", w->accessibleName());
            if (w->isWindow()) Add(texts, o, "windowTitle", w->windowTitle());
        }
        if (auto* box = qobject_cast<QGroupBox*>(o)) Add(texts, o, "title", box->title());
        if (auto* button = qobject_cast<QAbstractButton*>(o)) Add(texts, o, "text", button->text());
        if (auto* label = qobject_cast<QLabel*>(o)) Add(texts, o, "text", label->text());
        if (auto* edit = qobject_cast<QLineEdit*>(o)) Add(texts, o, "placeholder", edit->placeholderText());
        if (auto* action = qobject_cast<QAction*>(o)) {
            Add(texts, o, "text", action->text());
            const QString derived = QString(action->text()).remove('&').remove("...").trimmed();
            if (action->toolTip() != derived) Add(texts, o, "toolTip", action->toolTip());
        }
        if (auto* combo = qobject_cast<QComboBox*>(o)) {
            Add(texts, o, "placeholder", combo->placeholderText());
            if (combo->isEditable()) Add(texts, o, "shown", combo->currentText());
            for (int i = 0; i < combo->count(); ++i) Add(texts, o, "item", combo->itemText(i));
        }
        if (auto* list = qobject_cast<QListWidget*>(o))
            for (int i = 0; i < list->count(); ++i) Add(texts, o, "line", list->item(i)->text());
        if (auto* grid = qobject_cast<QTableWidget*>(o))
            for (int r = 0; r < grid->rowCount(); ++r)
                for (int c = 0; c < grid->columnCount(); ++c)
                    if (grid->item(r, c)) Add(texts, o, "cell", grid->item(r, c)->text());
    }
    return texts;
}

// Every box and nested box of the window on view, as the user opens them one by one.
void ShowEveryBox(WindowFixture& f) {
    for (const kiv::gui::BoxSpec& spec : kiv::gui::BoxTable()) f.ctx().ShowBox(f.ctx().Box(spec.name), true);
    for (const kiv::gui::NestedBoxSpec& spec : kiv::gui::NestedBoxTable()) f.ctx().Box(spec.name)->show();
}

// The messages and questions a user meets in a session of mistakes, in the language
// chosen: empty names, a missing language file, missing diagram pictures and the save
// question.
void MeetTheMessages(WindowFixture& f) {
    f.click("Button13"); // a new key, stored without a name
    f.find<QLineEdit>("Key_Name")->clear();
    f.click("Button14");
    f.click("Button37"); // a new feedback, stored without a name
    f.find<QLineEdit>("fb_name")->clear();
    f.click("fb_ok");
    f.trigger("Name1"); // a project without a name
    f.find<QLineEdit>("Project_name")->clear();
    f.click("Name_OK");
    f.dialogAnswers = {f.path("missing.lng")};
    f.trigger("LanguageOther");
    f.click("Button34"); // the diagram pictures are not in the working folder
    f.find<QLineEdit>("Project_name")->setText(QString::fromUtf8("Вокзал"));
    f.click("Name_OK");
    f.trigger("NewProject1"); // the changed project: the save question
}

} // namespace

class TranslationTest : public QObject {
    Q_OBJECT
private slots:
    void inRussianNothingShownStaysEnglish() {
        WindowFixture f;
        QVERIFY(QFile::copy(Shipped("russian.lng"), f.path("russian.lng")));
        f.trigger("LanguageRussian");
        QVERIFY2(f.messages.empty(), f.messages.empty() ? "" : qPrintable(f.messages.front()));
        // A new project in Russian: its timers are named in Russian (the start's project
        // keeps the names it was given in English).
        f.trigger("NewProject1");
        f.find<QLineEdit>("Project_name")->setText(QString::fromUtf8("Станция"));
        f.click("Name_OK");
        ShowEveryBox(f);
        f.window().findChild<QAction*>("VirtualController1")->setEnabled(true);
        Texts texts = ShownTexts(f.window());
        MeetTheMessages(f);
        QVERIFY(f.messages.size() >= 5);
        QCOMPARE(f.questions.size(), size_t(1));
        for (const QString& m : f.messages) texts.append({"message", m});
        for (const QString& q : f.questions) texts.append({"question", q});

        QStringList english;
        for (const auto& [where, text] : texts)
            if (Untranslated(text)) english << where + ": \"" + text + "\"";
        english.removeDuplicates();
        QVERIFY2(english.isEmpty(), qPrintable("English in the Russian window:\n" + english.join("\n")));
        // The walk saw the whole window, not an empty one.
        QVERIFY(texts.size() > 300);
        // Qt's own texts (the file dialog) follow where the system has their translation.
        if (QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_ru.qm"))
            QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8("Отмена"));
    }

    void backInEnglishEveryTextIsTheDesignedOneAgain() {
        WindowFixture f;
        for (const char* file : {"russian.lng", "english.lng"})
            QVERIFY(QFile::copy(Shipped(file), f.path(file)));
        ShowEveryBox(f);
        const Texts designed = ShownTexts(f.window());
        f.trigger("LanguageRussian");
        QVERIFY(ShownTexts(f.window()) != designed);
        f.trigger("LanguageEnglish");
        const Texts again = ShownTexts(f.window());
        QStringList differ;
        for (const auto& text : designed)
            if (!again.contains(text)) differ << "lost " + text.first + ": \"" + text.second + "\"";
        for (const auto& text : again)
            if (!designed.contains(text)) differ << "new " + text.first + ": \"" + text.second + "\"";
        QVERIFY2(differ.isEmpty(), qPrintable("\n" + differ.join("\n")));
        QCOMPARE(again, designed);
        QVERIFY(f.messages.empty());
    }

    // Every shipped help topic and picture has its Russian form, in Russian letters.
    void everyShippedTopicAndPictureHasItsRussianForm() {
        const QDir help(Shipped("help"));
        const QStringList topics = help.entryList({"*.txt"}, QDir::Files);
        QVERIFY(topics.size() >= 19);
        for (const QString& topic : topics) {
            QFile russian(help.filePath("ru/" + topic));
            QVERIFY2(russian.open(QIODevice::ReadOnly), qPrintable("no help/ru/" + topic));
            const QString text = kiv::qt::FromCp1251(russian.readAll().toStdString());
            QVERIFY2(text.count(QRegularExpression("[А-Яа-я]")) > text.count(kLatin), qPrintable(topic));
        }
        for (const char* picture : {"ru/Condiag1.bmp", "ru/Condiag2.bmp"})
            QVERIFY2(!QImage(Shipped(picture)).isNull(), picture);
    }

    // The help and the diagram pictures follow the language; a topic on view is shown
    // again in the language just chosen. New names follow it too, names given stay.
    void helpPicturesAndNewNamesFollowTheLanguage() {
        WindowFixture f;
        QDir().mkpath(f.path("help/ru"));
        QDir().mkpath(f.path("ru"));
        for (const char* file : {"russian.lng", "english.lng", "help/COM.txt", "help/ru/COM.txt", "Condiag1.bmp",
                                 "ru/Condiag1.bmp"})
            QVERIFY(QFile::copy(Shipped(file), f.path(file)));
        f.click("Com_Help");
        auto* help = f.find<QPlainTextEdit>("HelpText");
        QVERIFY(help->toPlainText().startsWith("COM - SERIAL PORT"));
        f.trigger("LanguageRussian");
        QVERIFY(help->toPlainText().startsWith(QString::fromUtf8("COM-ПОРТ И ПРЯМОЙ РЕЖИМ")));
        f.click("Button34");
        const QImage shown = f.find<QLabel>("ConView")->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage russian = QImage(Shipped("ru/Condiag1.bmp")).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.pixelColor(60, 335), russian.pixelColor(60, 335)); // inside the matrix's name
        QVERIFY(QImage(Shipped("Condiag1.bmp")).convertToFormat(QImage::Format_RGB32) != russian);

        f.trigger("Name1"); // a stored turnout keeps its name; a new one is named in Russian
        f.find<QLineEdit>("Project_name")->setText("P");
        f.click("Name_OK");
        f.find<QRadioButton>("chooseturn")->setChecked(true);
        f.click("Button30");
        QCOMPARE(f.find<QLineEdit>("ts_name")->text(), QString::fromUtf8("БлокСтрелок0"));
        f.click("ts_ok");
        f.trigger("LanguageEnglish");
        QVERIFY(help->toPlainText().startsWith("COM - SERIAL PORT"));
        f.click("Button30");
        QCOMPARE(f.find<QLineEdit>("ts_name")->text(), QString("TurnoutBlock1"));
        QCOMPARE(kiv::qt::FromCp1251(f.ctx().project.Turnouts[0].name), QString::fromUtf8("БлокСтрелок0"));
        QVERIFY2(f.messages.empty(), f.messages.empty() ? "" : qPrintable(f.messages.front()));
    }
};

QTEST_MAIN(TranslationTest)
#include "TranslationTest.moc"
