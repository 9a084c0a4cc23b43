/*
 * Gives menu captions their underlined letters and keeps them right while menus change. An event
 * filter on the menu bar and on the menus under it catches action events, reduces the holder's
 * visible captions to plain text, runs them through WithMnemonics and writes back those that
 * differ. The filter object is a child of the bar and lives as long as it does.
 */
#include "gui/shell/Mnemonics.hpp"

#include <QAction>
#include <QActionEvent>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <vector>

namespace kiv::gui {
namespace {

// Watches the widgets that show menu items and sets their items' texts by the rule.
class MnemonicKeeper final : public QObject {
public:
    explicit MnemonicKeeper(QMenuBar* bar) : QObject(bar) { Watch(bar); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::ActionAdded:
            // An item that brings its own menu has that menu watched too, before the letters of
            // its holder are given out again.
            if (QMenu* menu = static_cast<QActionEvent*>(event)->action()->menu()) Watch(menu);
            [[fallthrough]];
        case QEvent::ActionChanged:
        case QEvent::ActionRemoved:
            if (auto* widget = qobject_cast<QWidget*>(watched)) Assign(widget);
            break;
        default:
            break;
        }
        return false;
    }

private:
    void Watch(QWidget* holder) {
        if (watched_.contains(holder)) return;
        watched_.insert(holder);
        holder->installEventFilter(this);
        // The set holds plain pointers, so a destroyed menu must leave it; otherwise a new menu at
        // the same address would pass for one already watched.
        connect(holder, &QObject::destroyed, this, [this, holder] { watched_.remove(holder); });
        for (QAction* action : holder->actions())
            if (QMenu* menu = action->menu()) Watch(menu);
        Assign(holder);
    }

    void Assign(QWidget* holder) {
        // Setting a text tells every holder of the item again; the rule gives the same
        // texts the second time, so one pass is enough.
        if (assigning_) return;
        assigning_ = true;
        std::vector<QAction*> items;
        QStringList plain;
        for (QAction* action : holder->actions()) {
            if (action->isSeparator() || !action->isVisible()) continue;
            items.push_back(action);
            plain << PlainCaption(action->text());
        }
        const QStringList marked = WithMnemonics(plain);
        for (std::size_t i = 0; i < items.size(); ++i) {
            const QString& text = marked[static_cast<int>(i)];
            // An unchanged text is not set again, which spares needless change events.
            if (items[i]->text() != text) items[i]->setText(text);
        }
        assigning_ = false;
    }

    QSet<QWidget*> watched_;
    bool assigning_ = false;
};

} // namespace

// Captions are served in order, so earlier items get the better letters: "Save", "Save As",
// "Simulation" become "&Save", "S&ave As", "S&imulation", since S is taken after the first.
QStringList WithMnemonics(const QStringList& plainCaptions) {
    QSet<QString> taken;
    QStringList marked;
    for (const QString& caption : plainCaptions) {
        QString text;
        bool marking = true;
        for (const QChar c : caption) {
            if (c == u'&') {
                text += QStringLiteral("&&");
                continue;
            }
            const QString key = QString(c).toCaseFolded();
            if (marking && c.isLetterOrNumber() && !taken.contains(key)) {
                taken.insert(key);
                text += u'&';
                marking = false;
            }
            text += c;
        }
        marked << text;
    }
    return marked;
}

void KeepMnemonics(QMenuBar* bar) { new MnemonicKeeper(bar); }

} // namespace kiv::gui
