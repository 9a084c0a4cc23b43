// What the boxes' controls tell the user beyond their captions: the tips and accessible
// names of the picture and sign buttons, and fields that look as read-only as they are.
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "gui/frame/BoxTable.hpp"
#include "gui/support/Window.hpp"

using kiv::test::WindowFixture;

class BoxLookTest : public QObject {
    Q_OBJECT
private slots:
    void signButtonsSayWhatTheyDo() {
        WindowFixture f;
        int checked = 0;
        for (const auto& spec : kiv::gui::BoxTable()) {
            const struct {
                const char* button;
                const char* meaning;
            } corner[] = {{spec.closeButton, "Close"}, {spec.helpButton, "Help"}};
            for (const auto& c : corner) {
                if (!c.button) continue;
                auto* button = f.find<QPushButton>(c.button);
                QCOMPARE(button->toolTip(), QString(c.meaning));
                QCOMPARE(button->accessibleName(), QString(c.meaning));
                ++checked;
            }
        }
        QCOMPARE(checked, 21 + 19); // every "X" and every "?" of the boxes
        for (const char* nestedClose : {"PI_close", "fn_info_close"}) {
            auto* button = f.find<QPushButton>(nestedClose);
            QCOMPARE(button->toolTip(), QString("Close"));
            QCOMPARE(button->accessibleName(), QString("Close"));
        }
        auto* reset = f.find<QPushButton>("BitBtn1");
        QVERIFY(reset->text().isEmpty() && !reset->icon().isNull());
        QCOMPARE(reset->toolTip(), QString("Reset controller"));
        QCOMPARE(reset->accessibleName(), QString("Reset controller"));
    }

    // Every read-only field of the boxes: the key's byte and bit, the indicator block's
    // address, the name of the function being set.
    void theReadOnlyFieldsLookReadOnlyInTheirPlaces() {
        WindowFixture f;
        auto* name = f.find<QLineEdit>("Key_Name");
        const struct {
            const char* field;
            const char* box;
            QRect place;
        } rows[] = {{"Key_byte", "KeyBox", {80, 42, 89, 21}},
                    {"Key_bit", "KeyBox", {80, 66, 89, 21}},
                    {"LED_Adr", "IndicatorBox", {320, 18, 49, 21}},
                    {"F_name", "FunctionBox", {32, 18, 289, 18}}};
        for (const auto& r : rows) {
            auto* field = f.find<QLineEdit>(r.field);
            QVERIFY2(field->isReadOnly(), r.field);
            QCOMPARE(field->geometry(), r.place);
            for (auto group : {QPalette::Active, QPalette::Inactive}) {
                // The window's grey, where an editable field shows its field colour.
                const QColor base = field->palette().color(group, QPalette::Base);
                QVERIFY2(base == field->palette().color(group, QPalette::Window), r.field);
                QVERIFY(name->palette().color(group, QPalette::Base) != base);
            }
            // Typing leaves the text as it is.
            f.ctx().ShowBox(f.find<QGroupBox>(r.box), true);
            const QString before = field->text();
            QTest::keyClicks(field, "7");
            QCOMPARE(field->text(), before);
        }
    }
};

QTEST_MAIN(BoxLookTest)
#include "BoxLookTest.moc"
