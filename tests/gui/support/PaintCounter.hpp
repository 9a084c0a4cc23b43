// Records the areas a widget is asked to paint, so a test can say that a still picture
// costs nothing and a change repaints only its own place.
#pragma once

#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRect>
#include <QWidget>
#include <vector>

// The areas a widget was asked to paint, in order.
struct PaintCounter : QObject {
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) areas.push_back(static_cast<QPaintEvent*>(event)->rect());
        return QObject::eventFilter(watched, event);
    }
    std::vector<QRect> areas;
};
