// The shipped language files against the designed geometry: every caption, measured with
// the designed font, fits inside its control and keeps clear of the control beside it.
// Labels and buttons do not grow with their text, so a caption that is too long is cut
// or runs into its neighbour.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QtTest>
#include <map>

#include "core/shell/Language.hpp"
#include "gui/shell/DesignedFont.hpp"
#include "gui/support/Window.hpp"
#include "qtio/Text.hpp"

using kiv::test::Shipped;
using kiv::test::WindowFixture;

namespace {

// The free pixels a caption keeps to the edge of its control and to its neighbour.
constexpr int kClearance = 3;
// What a push button's frame and padding take from each side.
constexpr int kButtonPadding = 4;
// Where a group box's title begins, and how high its strip at the top edge is.
constexpr int kTitleLeft = 8;
constexpr int kTitleStrip = 14;

// Where a caption's text runs, in the coordinates of `area`, and how much room it has.
struct Run {
    int left = 0;
    int width = 0; // of the text
    int room = 0;  // the width the control gives its text
    QWidget* area = nullptr; // whose other children must keep clear of the text; none: no one's
    QRect band;    // the rows the text occupies in `area`
    int Right() const { return left + width; }
};

std::optional<Run> RunOf(QWidget* w, const QString& text, const QFontMetrics& fm) {
    const QRect g = w->geometry();
    Run r;
    r.width = fm.horizontalAdvance(text);
    r.area = w->parentWidget();
    r.band = g;
    if (auto* box = qobject_cast<QGroupBox*>(w)) {
        // The title runs along the top edge, where the box's own "?" and "X" sit.
        r.area = box;
        r.band = QRect(0, 0, box->width(), kTitleStrip);
        r.left = kTitleLeft;
        r.room = box->width() - 2 * kTitleLeft;
    } else if (qobject_cast<QPushButton*>(w)) {
        r.room = g.width() - 2 * kButtonPadding;
        r.left = g.left() + (g.width() - r.width) / 2; // centred
        r.area = nullptr; // a centred text that fits stays inside the button
    } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
        const bool radio = qobject_cast<QRadioButton*>(w);
        QStyle* style = w->style();
        const int indicator =
            style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, w) +
            style->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
        r.left = g.left() + indicator;
        r.room = g.width() - indicator;
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        const int inset = label->contentsRect().left() + label->margin() + std::max(0, label->indent());
        r.left = g.left() + inset;
        r.room = g.width() - inset;
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        if (!combo->lineEdit()) return std::nullopt;
        r.left = g.left() + combo->lineEdit()->x();
        r.room = combo->lineEdit()->width() - 2 * kClearance;
        r.area = nullptr; // the text runs inside the combo box's field
    } else {
        return std::nullopt; // menu entries size themselves
    }
    return r;
}

// Why `text` does not fit `w`, as "control "text": why"; nothing when it fits.
QStringList Misfits(QWidget* w, const QString& text, const QFontMetrics& fm) {
    QStringList misfits;
    const std::optional<Run> run = RunOf(w, text, fm);
    if (!run) return misfits;
    const QString what = QString("%1 \"%2\"").arg(w->objectName(), text);
    if (run->width > run->room)
        misfits << QString("%1: %2 px wide, room for %3").arg(what).arg(run->width).arg(run->room);
    if (!run->area) return misfits;
    for (QWidget* other : run->area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other == w || other->isHidden()) continue;
        const QRect o = other->geometry();
        const bool sameRows = o.top() <= run->band.bottom() && o.bottom() >= run->band.top();
        if (sameRows && o.left() >= run->left && run->Right() + kClearance > o.left())
            misfits << QString("%1: ends at %2, %3 begins at %4")
                           .arg(what)
                           .arg(run->Right())
                           .arg(other->objectName())
                           .arg(o.left());
    }
    return misfits;
}

// Every caption of `file` that does not fit.
QStringList Misfits(WindowFixture& f, const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) return {"cannot read " + file};
    const kiv::LanguageTexts texts = kiv::ParseLanguage(in.readAll().toStdString());
    const QFontMetrics fm(kiv::gui::DesignedFont());
    QStringList misfits;
    for (const kiv::LanguageCaption& c : texts.captions) {
        const QString text = kiv::qt::FromCp1251(c.text);
        if (text.isEmpty()) continue;
        for (QWidget* w : f.window().findChildren<QWidget*>(QString::fromStdString(c.control)))
            misfits << Misfits(w, text, fm);
    }
    return misfits;
}

// The caption a control shows now; none for controls without one.
std::optional<QString> ShownCaption(QWidget* w) {
    if (auto* box = qobject_cast<QGroupBox*>(w)) return box->title();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    return std::nullopt;
}

// Every caption the window shows, from the language file or from the translation, that
// does not fit, by control. The log's rows show lines, not captions.
std::map<QString, QStringList> ShownMisfits(WindowFixture& f) {
    const QFontMetrics fm(kiv::gui::DesignedFont());
    std::map<QString, QStringList> misfits;
    for (QWidget* w : f.window().findChildren<QWidget*>()) {
        if (w->objectName().startsWith("logstring")) continue;
        const std::optional<QString> caption = ShownCaption(w);
        if (!caption || caption->isEmpty()) continue;
        if (const QStringList why = Misfits(w, *caption, fm); !why.isEmpty()) misfits[w->objectName()] << why;
    }
    return misfits;
}

} // namespace

class LanguageFitTest : public QObject {
    Q_OBJECT
private slots:
    void theDesignedFaceIsThere() {
        // The captions were sized for a face of Arial's widths; a wider fallback would
        // make every measurement here meaningless.
        const QString family = QFontInfo(kiv::gui::DesignedFont()).family(); // "Nimbus Sans [urw]"
        const bool designed = family.startsWith("Liberation Sans") || family.startsWith("Nimbus Sans") ||
                              family.startsWith("Arial");
        QVERIFY2(designed,
                 qPrintable("the designed font resolves to " + family + "; scripts/setup.sh installs fonts-urw-base35"));
    }

    void everyShippedCaptionFitsItsControl_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("russian") << "russian.lng";
        QTest::newRow("english") << "english.lng";
    }

    void everyShippedCaptionFitsItsControl() {
        QFETCH(QString, file);
        WindowFixture f;
        const QStringList misfits = Misfits(f, Shipped(file));
        QVERIFY2(misfits.isEmpty(), qPrintable("\n" + misfits.join("\n")));
    }

    // The texts the language files have no line for come from the translation: in
    // Russian every caption on view fits wherever the designed English one does,
    // whichever of the two gave it (a few designed controls are narrower than their
    // English captions, the radio buttons that show only a bit's digit among them).
    void everyRussianCaptionFitsWhereTheEnglishOneDoes() {
        WindowFixture english;
        const auto designed = ShownMisfits(english);
        WindowFixture f;
        f.ctx().LoadLanguage(Shipped("russian.lng").toStdString());
        QStringList misfits;
        for (const auto& [control, why] : ShownMisfits(f))
            if (!designed.count(control)) misfits << why;
        QVERIFY2(misfits.isEmpty(), qPrintable("\n" + misfits.join("\n")));
    }
};

QTEST_MAIN(LanguageFitTest)
#include "LanguageFitTest.moc"
