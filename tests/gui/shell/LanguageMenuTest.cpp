// Language files in the window: chosen from the menu or remembered in the settings,
// applied to the controls by their form names, and the shipped files.
#include "core/shell/Language.hpp"
#include "gui/frame/BoxDocking.hpp"
#include "gui/shell/Mnemonics.hpp"
#include "gui/support/Window.hpp"
#include "qtio/Text.hpp"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>
#include <map>
#include <optional>

using kiv::test::Shipped;
using kiv::test::WindowFixture;

namespace {

// Lines "T1", "T2", ... each between `before` and `after`.
QByteArray Numbered(int count, const char* eol, const char* before = "", const char* after = "") {
    QByteArray text;
    for (int n = 1; n <= count; ++n)
        text += before + QByteArray("T") + QByteArray::number(n) + after + eol;
    return text;
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The file `name` holding `bytes`, chosen through Language > Other file.
void ChooseLanguageFile(WindowFixture& f, const QString& name, const QByteArray& bytes) {
    Write(f.path(name), bytes);
    f.dialogAnswers = {f.path(name)};
    f.trigger("LanguageOther");
}

// The caption a language line sets on this kind of control; none for other kinds.
std::optional<QString> CaptionOf(QObject* o) {
    if (auto* box = qobject_cast<QGroupBox*>(o)) return box->title();
    if (auto* button = qobject_cast<QAbstractButton*>(o)) return button->text();
    if (auto* label = qobject_cast<QLabel*>(o)) return label->text();
    if (auto* action = qobject_cast<QAction*>(o)) return kiv::gui::PlainCaption(action->text());
    if (auto* combo = qobject_cast<QComboBox*>(o))
        return combo->isEditable() ? combo->currentText() : combo->placeholderText();
    return std::nullopt;
}

// Every caption of the line order, by control, as the window shows it now.
std::multimap<QString, QString> Captions(WindowFixture& f) {
    std::multimap<QString, QString> shown;
    for (const char* name : kiv::kLanguageLineOrder) {
        if (!name || QString(name) == kiv::kInputTypeCombo) continue;
        for (QObject* o : f.window().findChildren<QObject*>(name))
            if (auto caption = CaptionOf(o)) shown.emplace(name, *caption);
    }
    return shown;
}

QStringList InputTypes(WindowFixture& f) {
    QStringList items;
    if (auto* combo = f.window().findChild<QComboBox*>("input_type"))
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
    return items;
}

// Every existing control shows the text its line gives it.
void ExpectApplied(WindowFixture& f, const QByteArray& bytes) {
    const kiv::LanguageTexts texts = kiv::ParseLanguage(bytes.toStdString());
    int seen = 0;
    for (const auto& c : texts.captions)
        for (QObject* o : f.window().findChildren<QObject*>(QString::fromStdString(c.control)))
            if (auto caption = CaptionOf(o)) {
                QCOMPARE(*caption, kiv::qt::FromCp1251(c.text));
                ++seen;
            }
    QVERIFY2(seen >= 40, "the boxes, the menus and the diagram's controls at least");
}

} // namespace

class LanguageMenuTest : public QObject {
    Q_OBJECT
  private slots:
    void aChosenFileIsAppliedAndRemembered() {
        WindowFixture f;
        auto* floating = f.find<QGroupBox>("ConDiag"); // a floating box takes its texts too
        f.window().Docking().FloatBox(floating, QPoint(1000, 100));
        QVERIFY(f.window().Docking().IsFloating(floating));
        const QByteArray bytes = Numbered(102, "\r\n");
        ChooseLanguageFile(f, "test.lng", bytes);
        QCOMPARE(f.dialogsOpened, (std::vector<QString>{"Lng_Dlg"}));
        QCOMPARE(QString::fromStdString(f.ctx().LanguageFile), f.path("test.lng"));
        ExpectApplied(f, bytes);
        QCOMPARE(f.find<QGroupBox>("ConDiag")->title(), QString("T7"));
        QCOMPARE(kiv::gui::PlainCaption(f.find<QMenu>("File1")->title()), QString("T71"));
        QCOMPARE(f.find<QLabel>("Label6")->text(), QString("T8"));
        QCOMPARE(f.find<QComboBox>("ComboBox1")->count(), 4); // only its shown text changes
        if (f.window().findChild<QComboBox*>("input_type"))
            QCOMPARE(InputTypes(f), (QStringList{"T45", "T46", "T47"}));
        QVERIFY(f.messages.empty());

        const QString settings = f.path("settings.cfg");
        f.closeWindow();
        QFile saved(settings);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll().contains("LANG=" + f.path("test.lng").toUtf8() + "\r\n"));
    }

    void labelsShowTheirLanguageTextAsPlainText() {
        WindowFixture f;
        ChooseLanguageFile(f, "markup.lng", Numbered(102, "\r\n", "<b>", "</b>&amp;"));
        int labels = 0;
        for (const char* name : kiv::kLanguageLineOrder) {
            if (!name) continue;
            for (QLabel* label : f.window().findChildren<QLabel*>(name)) {
                // Shown as markup, the text would be a short bold "T5&"; as plain text it
                // needs the room of every character of the line.
                const QString line = label->text();
                QVERIFY2(line.startsWith("<b>T") && line.endsWith("</b>&amp;"), name);
                QVERIFY2(label->sizeHint().width() >= label->fontMetrics().horizontalAdvance(line), name);
                ++labels;
            }
        }
        QVERIFY(labels >= 26); // every label of the line order
        for (const char* name : {"Label1", "Label16", "Label17", "Label22", "Label23"}) QVERIFY(f.find<QLabel>(name));
    }

    void anAmpersandInALineIsShownAndMarksNoLetter() {
        WindowFixture f;
        ChooseLanguageFile(f, "amp.lng", Numbered(102, "\r\n", "&", " & Co"));
        int buttons = 0, boxes = 0;
        for (const char* name : kiv::kLanguageLineOrder) {
            if (!name) continue;
            for (QAbstractButton* button : f.window().findChildren<QAbstractButton*>(name)) {
                // "&&" is shown as "&"; a single "&" would underline the T and make Alt+T
                // press the button.
                QVERIFY2(button->text().startsWith("&&T") && button->text().endsWith(" && Co"), name);
                QVERIFY2(button->shortcut().isEmpty(), name);
                ++buttons;
            }
            for (QGroupBox* box : f.window().findChildren<QGroupBox*>(name)) {
                QVERIFY2(box->title().startsWith("&&T") && box->title().endsWith(" && Co"), name);
                ++boxes;
            }
        }
        QVERIFY(buttons >= 20);
        QVERIFY(boxes >= 10);
    }

    void theInputKindChooserAndTheListOnViewAgreeAfterALanguageFile() {
        WindowFixture f;
        auto* chooser = f.find<QComboBox>("input_type");
        auto* box = f.find<QGroupBox>("inputsbox");
        const char* lists[] = {"F_FB_LIST", "F_Key_list", "F_def_list"};
        for (int kind = 0; kind < 3; ++kind) {
            chooser->setCurrentIndex(kind == 0 ? 1 : 0);
            QTest::keyClick(chooser, kind == 0 ? Qt::Key_Up : Qt::Key_Down); // the user's choice
            if (kind == 2) QTest::keyClick(chooser, Qt::Key_Down);
            QCOMPARE(chooser->currentIndex(), kind);
            QVERIFY(f.find<QListWidget>(lists[kind])->isVisibleTo(box));

            ChooseLanguageFile(f, "test.lng", Numbered(102, "\r\n"));
            QCOMPARE(InputTypes(f), (QStringList{"T45", "T46", "T47"}));
            QCOMPARE(chooser->currentIndex(), kind);
            for (int other = 0; other < 3; ++other)
                QCOMPARE(f.find<QListWidget>(lists[other])->isVisibleTo(box), other == kind);
        }
    }

    // A short file would blank the captions of its missing lines, the menu among them:
    // it is refused whole with a red line naming it, and the captions stay.
    void aShortRememberedFileIsRefusedWholeAtStart() {
        QTemporaryDir elsewhere;
        const QString path = elsewhere.filePath("short.lng");
        Write(path, Numbered(50, "\n"));
        WindowFixture designed;
        const auto captions = Captions(designed);
        WindowFixture f("[SETTINGS]\r\nCOM=\r\nLANG=" + path.toStdString() + "\r\n[END]\r\n");
        QCOMPARE(Captions(f), captions);
        QCOMPARE(kiv::gui::PlainCaption(f.find<QMenu>("File1")->title()), QString("File"));
        QVERIFY(f.messages.empty());
        const std::string red = "Language file " + path.toStdString() + " not applied: it has 50 of its 102 lines";
        bool logged = false;
        for (int i = 0; i < f.ctx().log.Count(); ++i)
            logged = logged || (QString::fromStdString(f.ctx().log.Line(i)).endsWith(QString::fromStdString(red)) &&
                                f.ctx().log.Colour(i) == kiv::LogColour::Red);
        QVERIFY(logged);
    }

    void aFileThatCannotBeOpenedChangesNoCaptionButIsRemembered() {
        WindowFixture f;
        const auto designed = Captions(f);
        f.dialogAnswers = {f.path("missing.lng"), QString()};
        f.trigger("LanguageOther");
        QCOMPARE(f.messages, (std::vector<QString>{"File not found"}));
        QCOMPARE(QString::fromStdString(f.ctx().LanguageFile), f.path("missing.lng"));
        QCOMPARE(Captions(f), designed);

        f.trigger("LanguageOther"); // cancelled: nothing happens
        QCOMPARE(f.messages.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(f.ctx().LanguageFile), f.path("missing.lng"));
    }

    void russianAndBackToTheDesignedCaptions() {
        WindowFixture f;
        const auto designed = Captions(f);
        const QStringList designedItems = InputTypes(f);

        // Copies in the working folder: picking a file moves the working folder to its folder,
        // where the shutdown then writes the settings.
        for (const char* name : {"russian.lng", "english.lng"})
            QVERIFY(QFile::copy(Shipped(name), f.path(name)));
        f.dialogAnswers = {f.path("russian.lng"), f.path("english.lng")};
        f.trigger("LanguageOther");
        QCOMPARE(f.find<QGroupBox>("ConDiag")->title(), QString::fromUtf8("Подключение"));
        QCOMPARE(kiv::gui::PlainCaption(f.find<QMenu>("File1")->title()), QString::fromUtf8("Файл"));
        QVERIFY(Captions(f) != designed);

        f.trigger("LanguageOther");
        QVERIFY(f.messages.empty());
        QCOMPARE(Captions(f), designed);
        QCOMPARE(InputTypes(f), designedItems);
    }
};

QTEST_MAIN(LanguageMenuTest)
#include "LanguageMenuTest.moc"
