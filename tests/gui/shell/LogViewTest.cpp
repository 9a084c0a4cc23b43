// The log on the window: rows and colours, the scroll bar, "Clear LOG", the place of
// the log after a resize, and the time stamp.
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QtTest>

#include "gui/shell/LogTime.hpp"
#include "gui/support/Window.hpp"

using kiv::LogColour;
using kiv::test::WindowFixture;

namespace {

// Reads the five fixed rows from top to bottom, so the last entry is the row that holds the newest
// line when the log is at its end. Rows that a higher log adds, such as LogRowAbove3, are not read
// here.
QStringList Rows(WindowFixture& f) {
    QStringList rows;
    for (const char* name : {"logstring1", "logstring2", "logstring3", "logstring4", "logstring5"})
        rows << f.find<QLabel>(name)->text();
    return rows;
}

// Puts the same stamp before every text, so a comparison holds only when the log stamps its lines
// with 12:00:00. Blank rows have no stamp and are added by the callers as "".
QStringList Lines(std::initializer_list<const char*> texts) {
    QStringList lines;
    for (const char* t : texts) lines << QString("12:00:00 | ") + t;
    return lines;
}

// Reads the palette's WindowText entry, so a colour set by other means, such as a style sheet,
// would not be seen here.
QColor TextColour(QLabel* row) { return row->palette().color(QPalette::WindowText); }

} // namespace

// Each test that needs a window builds its own WindowFixture, and those that count lines click
// logclear first so that line indexes start at 0. The zone and time stamp tests call plain
// functions and need no window.
class LogViewTest : public QObject {
    Q_OBJECT
private slots:
    void rowsShowTheNewestLinesInTheirColours() {
        WindowFixture f;
        auto& log = f.ctx().log;
        f.click("logclear");
        // A row without a line is blank, not even stamped, which tells it apart from a line whose
        // text is empty.
        QCOMPARE(Rows(f), QStringList({"", "", "", "", ""}));
        log.AddLog("");
        QCOMPARE(Rows(f), QStringList({"", "", "", ""}) + Lines({""})); // the stamp stands even for an empty text
        auto* bar = f.find<QScrollBar>("logscroll");
        // The bar counts in line indexes, not in pages: one line gives the maximum 0, three lines
        // give 2.
        QCOMPARE(bar->maximum(), 0);
        QCOMPARE(bar->value(), 0);

        log.AddLog("error", LogColour::Red);
        log.AddLog("warning", LogColour::Olive);
        log.AddLog("done", LogColour::Green);
        log.AddLog("next");
        // Five lines fill the five rows exactly, so the empty line added first has moved from the
        // bottom row to the top one.
        QCOMPARE(Rows(f), Lines({"", "error", "warning", "done", "next"}));
        // Lines added without a colour are expected in black. Green here is 0, 128, 0, not
        // Qt::green, which is 0, 255, 0.
        const QColor expected[] = {Qt::black, QColor(255, 0, 0), QColor(128, 128, 0), QColor(0, 128, 0), Qt::black};
        const char* names[] = {"logstring1", "logstring2", "logstring3", "logstring4", "logstring5"};
        for (int r = 0; r < 5; ++r) QCOMPARE(TextColour(f.find<QLabel>(names[r])), expected[r]);
        for (const char* name : names) QCOMPARE(f.find<QLabel>(name)->palette().color(QPalette::Window), QColor(Qt::white));
    }

    void manyLinesKeepTheNewestAndRowsStayTheirSize() {
        WindowFixture f;
        auto& log = f.ctx().log;
        f.click("logclear");
        for (int i = 1; i <= 600; ++i) log.AddLog(std::to_string(i) + std::string(i == 600 ? 300 : 0, 'x'));
        const QString last = "12:00:00 | 600" + QString(300, 'x');
        QCOMPARE(Rows(f), Lines({"596", "597", "598", "599"}) << last);
        auto* bar = f.find<QScrollBar>("logscroll");
        // The maximum is the index of the last line, so 511 means 512 lines are held. Of the 600
        // added, the oldest 88 are gone and 89 to 600 remain.
        QCOMPARE(bar->maximum(), 511);
        QCOMPARE(bar->value(), 511);
        auto* bottom = f.find<QLabel>("logstring5");
        QCOMPARE(bottom->size(), QSize(769, 17)); // the long line is cut at the row's edge, not grown into
    }

    void theScrollBarShowsOlderLinesAndSpringsBack() {
        WindowFixture f;
        auto& log = f.ctx().log;
        auto* bar = f.find<QScrollBar>("logscroll");
        f.click("logclear");
        for (const char* t : {"0", "1", "2"}) log.AddLog(t);
        bar->setValue(0); // the top: clamped to the maximum, nothing moves
        // The value is the index of the line in the bottom row. With fewer lines than rows there
        // is nothing to scroll, so 0 is pushed back to 2, the last index.
        QCOMPARE(bar->value(), 2);
        QCOMPARE(Rows(f), QStringList({"", ""}) + Lines({"0", "1", "2"}));

        for (const char* t : {"3", "4", "5", "6", "7", "8", "9"}) log.AddLog(t);
        bar->setValue(0);
        // With ten lines the lowest value is 4, because the bottom row must show at least the
        // fifth line for all five rows to be filled.
        QCOMPARE(bar->value(), 4);
        QCOMPARE(Rows(f), Lines({"0", "1", "2", "3", "4"}));
        bar->setValue(7);
        // Bottom row 7 puts 7 - 4 = 3 in the top row.
        QCOMPARE(Rows(f), Lines({"3", "4", "5", "6", "7"}));
        // Scrolled up, the lines being read stay; at the bottom, the newest line shows.
        log.AddLog("10");
        QCOMPARE(bar->value(), 7);
        QCOMPARE(Rows(f), Lines({"3", "4", "5", "6", "7"}));
        // Being at the maximum, now 10, is what makes the log follow: the next line moves the
        // value to 11, while at 7 the added line left it alone.
        bar->setValue(bar->maximum());
        log.AddLog("11");
        QCOMPARE(bar->value(), 11);
        QCOMPARE(Rows(f), Lines({"7", "8", "9", "10", "11"}));
    }

    void theHandleMakesTheLogHigherTheWheelScrollsItAndTheHeightIsKept() {
        WindowFixture f;
        f.window().show();
        // The mouse and wheel steps below use screen positions, so the window has to be on the
        // screen first.
        QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
        auto& log = f.ctx().log;
        f.click("logclear");
        for (int i = 0; i < 20; ++i) log.AddLog(std::to_string(i));
        auto* handle = f.find<QWidget>("LogSplitter");
        auto* bottom = f.find<QLabel>("logstring5");
        // Taken before the drag, since the bottom row has to stay put while the rows are added
        // above it.
        const QRect bottomBefore = bottom->geometry();
        const int clearBefore = f.find<QWidget>("logclear")->y();
        // Dragged up by three rows' height.
        QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(100, 2));
        QMouseEvent move(QEvent::MouseMove, QPointF(100, 2 - 48), handle->mapToGlobal(QPointF(100, 2 - 48)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        // The move is built by hand to carry the held left button in its button state. It goes up
        // 48 pixels, three rows of 16.
        QCoreApplication::sendEvent(handle, &move);
        QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(100, 2 - 48));
        QCOMPARE(log.RowCount(), 8);
        QCOMPARE(bottom->geometry(), bottomBefore); // the bottom row stays where it was
        QCOMPARE(f.find<QWidget>("logclear")->y(), clearBefore - 48);
        QCOMPARE(f.find<QLabel>("LogRowAbove3")->text(), QString("12:00:00 | 12"));
        QCOMPARE(bottom->text(), QString("12:00:00 | 19"));

        // A notch of the wheel over the rows goes three lines back.
        QWheelEvent wheel(QPointF(10, 5), bottom->mapToGlobal(QPointF(10, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // An angle delta of 120 is one notch of a usual wheel, and the last line shown goes from
        // 19 to 16.
        QCoreApplication::sendEvent(bottom, &wheel);
        QCOMPARE(bottom->text(), QString("12:00:00 | 16"));
        QCOMPARE(f.find<QScrollBar>("logscroll")->value(), 16);

        f.restart();
        QCOMPARE(f.ctx().log.RowCount(), 8);
        // Five rows take 4 * 16 + 17 = 81 pixels, and the drag adds 48, which gives 129. The line
        // ends on both sides make the whole line match, so LOG=1290 would not pass.
        QVERIFY(kiv::test::ReadFile(f.path("window.cfg")).contains("\r\nLOG=129\r\n"));
    }

    void aResizeMovesOnlyTheLogArea() {
        WindowFixture f;
        f.window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
        auto* box = f.find<QWidget>("FBBox");
        const QRect boxPlace = box->geometry();
        f.window().resize(1100, 700);
        // The window system may carry out a resize later, so the size is waited for before
        // anything is measured.
        QTRY_COMPARE(f.window().size(), QSize(1100, 700));
        // The outer size as the designed frame counts it, whatever frame the desktop draws.
        const QSize client = f.find<QWidget>("ClientArea")->size();
        // The expected places below are counted from the outer size, so the designed frame is
        // added back to the measured client area.
        const int H = client.height() + kiv::gui::TForm1::kDesignedFrameHeight;
        const int W = client.width() + kiv::gui::TForm1::kDesignedFrameWidth;
        QCOMPARE(f.find<QLabel>("logstring5")->geometry().bottom(), client.height() - 7);
        QCOMPARE(f.find<QScrollBar>("logscroll")->geometry().right(), client.width() - 1);
        const char* rows[] = {"logstring1", "logstring2", "logstring3", "logstring4", "logstring5"};
        for (int r = 0; r < 5; ++r) {
            const QRect g = f.find<QLabel>(rows[r])->geometry();
            // Rows start 16 pixels apart but are 17 high, so neighbours share one pixel line. The
            // fifth starts at H - 128 + 64 = H - 64.
            QCOMPARE(g, QRect(8, H - 128 + 16 * r, W - 32, 17));
        }
        // The bar is as high as the five rows together, 4 * 16 + 17 = 81, and starts level with
        // the first.
        QCOMPARE(f.find<QScrollBar>("logscroll")->geometry(), QRect(W - 28, H - 128, 17, 81));
        QCOMPARE(f.find<QPushButton>("logclear")->geometry(), QRect(8, H - 158, 65, 25));
        // Only the position is compared, not the label's size.
        QCOMPARE(f.find<QLabel>("HintLabel")->pos(), QPoint(80, H - 150));
        QCOMPARE(box->geometry(), boxPlace);
    }

    void theHintLineShowsWhatCoreWrites() {
        WindowFixture f;
        f.ctx().views.SetHint("\xcf\xf0\xe8\xe2\xe5\xf2"); // Windows-1251
        // The core hands over six single bytes, one for each letter, and the label must show them
        // decoded.
        QCOMPARE(f.find<QLabel>("HintLabel")->text(), QString::fromUtf8("Привет"));
    }

    // The zone field goes together with the blank, comma or brackets around it, at either end of
    // the format, and a run such as tttt goes whole. Quoted text stays, quotes included.
    void zoneFieldsLeaveTheFormatCleanly_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("expected");
        const char* rows[][2] = {
            {"h:mm:ss AP t", "h:mm:ss AP"},          {"HH:mm:ss t", "HH:mm:ss"},
            {"H:mm:ss (t)", "H:mm:ss"},              {"APh:mm:ss [t]", "APh:mm:ss"},
            {"HH:mm:ss, t", "HH:mm:ss"},             {"t HH:mm:ss", "HH:mm:ss"},
            {"HH 'h' mm 'min' ss 's' t", "HH 'h' mm 'min' ss 's'"},
            {"'kl'. HH:mm:ss t", "'kl'. HH:mm:ss"},  {"HH:mm:ss tttt", "HH:mm:ss"},
        };
        // The format doubles as the row's name, so a failure tells which one it was.
        for (const auto& r : rows) QTest::newRow(r[0]) << r[0] << r[1];
    }
    void zoneFieldsLeaveTheFormatCleanly() {
        QFETCH(QString, format);
        QFETCH(QString, expected);
        QCOMPARE(kiv::gui::TimeFormatWithoutZone(format), expected);
    }

    // A one-digit hour is used because it shows the difference: the 24-hour locales pad it to 09,
    // en_US leaves 9.
    void timeStampsFollowTheLocaleWithoutAZone_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("expected");
        QTest::newRow("24-hour") << "de_DE" << "09:05:07";
        QTest::newRow("12-hour") << "en_US" << "9:05:07 AM";
        QTest::newRow("Russian") << "ru_RU" << "09:05:07";
    }
    void timeStampsFollowTheLocaleWithoutAZone() {
        QFETCH(QString, locale);
        QFETCH(QString, expected);
        const QString text = kiv::gui::LongTimeText(QLocale(locale), QTime(9, 5, 7));
        QCOMPARE(text.simplified(), expected); // some locales put a narrow blank before AM
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it.
QTEST_MAIN(LogViewTest)
#include "LogViewTest.moc"
