/*
 * Turns a wanted window rectangle into one that fits a screen. ChooseWindowPlace picks the screen
 * and passes the rectangle to FitInto, which works on client geometry and leaves room for the
 * frame.
 */
#include "gui/shell/WindowPlace.hpp"

#include <algorithm>

namespace kiv::gui {
namespace {

// How much of a remembered window's top must lie on a screen to be grabbed and moved.
constexpr int kGrabWidth = 64;
constexpr int kGrabHeight = 16;

} // namespace

QRect FitInto(QRect client, QMargins frame, QRect area) {
    const QRect inner = area.marginsRemoved(frame);
    // Size is settled before position, since the limits below depend on it. The inner max keeps
    // the upper bound at 1 or more when the frame outgrows the area; std::clamp needs ordered
    // bounds.
    const int width = std::clamp(client.width(), 1, std::max(1, inner.width()));
    const int height = std::clamp(client.height(), 1, std::max(1, inner.height()));
    // QRect::right() is left + width - 1, hence the + 1. With inner spanning 4 to 1915, a 959 wide
    // client at 1500 moves to 957.
    const int left = std::clamp(client.left(), inner.left(), std::max(inner.left(), inner.right() + 1 - width));
    const int top = std::clamp(client.top(), inner.top(), std::max(inner.top(), inner.bottom() + 1 - height));
    return {left, top, width, height};
}

QRect ChooseWindowPlace(const std::optional<WindowRect>& remembered, QSize designed, QMargins frame,
                        const QList<QRect>& areas) {
    // With no areas nothing is fitted, and areas.front() below would be invalid.
    if (areas.isEmpty()) return remembered ? QRect(remembered->left, remembered->top, remembered->width,
                                                   remembered->height)
                                           : QRect(QPoint(0, 0), designed);
    if (remembered) {
        const QRect place(remembered->left, remembered->top, remembered->width, remembered->height);
        // The strip starts at the title bar, above the client area. With a 30 pixel title bar on a
        // 1080 high screen, a client top of 1094 still counts and 1095 does not.
        const QRect top(place.left(), place.top() - frame.top(), place.width(), frame.top() + kGrabHeight);
        for (const QRect& area : areas) {
            const QRect onScreen = area.intersected(top);
            // The first match in list order wins, even if a later screen shows more.
            if (onScreen.width() >= kGrabWidth && onScreen.height() >= kGrabHeight) return FitInto(place, frame, area);
        }
    }
    // Off every screen: the remembered size still holds, at the middle of the first.
    const QRect area = areas.front();
    const QSize size = remembered ? QSize(remembered->width, remembered->height) : designed;
    const QRect fitted = FitInto(QRect(area.topLeft(), size), frame, area);
    const QRect inner = area.marginsRemoved(frame);
    return {inner.left() + (inner.width() - fitted.width()) / 2, inner.top() + (inner.height() - fitted.height()) / 2,
            fitted.width(), fitted.height()};
}

} // namespace kiv::gui
