/*
 * Turns a stored matrix position into a drawable view: name, picture and two lines. Keys and
 * indicators each have their own position; a step call moves it to a used entry, then builds the
 * view the non-stepping call gives.
 */
#include "core/shell/ConnectionDiagram.hpp"

namespace kiv {
namespace {

constexpr int kColumnX0 = 76, kColumnDx = 56, kColumnTerminalY = 53;
constexpr int kRowX = 91, kRowY0 = 67, kRowDy = 30;
constexpr int kDeviceX1 = 185, kDeviceX2 = 348, kDeviceY = 380;

// Moves before testing, so the start is tried last and a full circle ends the loop even if nothing
// is used.
template <typename Used> int Step(int position, int direction, Used used) {
    const int n = ConnectionDiagram::kPositions;
    const int start = position;
    do {
        // C++ keeps the sign in %, so n is added back: from 0 with -1, (-1 + 64) % 64 = 63.
        position = ((position + direction) % n + n) % n;
    } while (!used(position) && position != start);
    return position;
}

DiagramView ViewAt(int position, const std::string& name, const char* picture) {
    return {position, name, picture, ConnectionDiagram::ColumnLine(position),
            ConnectionDiagram::RowLine(position)};
}

} // namespace

DiagramLine ConnectionDiagram::ColumnLine(int k) {
    // Position 10 is column 2, x = 76 + 56 * 2 = 188, and row 1, y = 67 + 30 = 97.
    return {kColumnX0 + kColumnDx * (k % 8), kColumnTerminalY, kDeviceX1, kDeviceY};
}

DiagramLine ConnectionDiagram::RowLine(int k) {
    return {kRowX, kRowY0 + kRowDy * (k / 8), kDeviceX2, kDeviceY};
}

DiagramView ConnectionDiagram::StepKeyDiagram(const Project& project, int direction) {
    keyPosition_ = Step(keyPosition_, direction, [&](int k) { return project.Keys[k].used; });
    return KeyView(project);
}

DiagramView ConnectionDiagram::StepIndicatorDiagram(const Project& project, int direction) {
    indicatorPosition_ =
        Step(indicatorPosition_, direction, [&](int j) { return project.Indicators[j].used; });
    return IndicatorView(project);
}

DiagramView ConnectionDiagram::KeyView(const Project& project) const {
    return ViewAt(keyPosition_, project.Keys[keyPosition_].name, kKeyPicture);
}

DiagramView ConnectionDiagram::IndicatorView(const Project& project) const {
    return ViewAt(indicatorPosition_, project.Indicators[indicatorPosition_].name, kIndicatorPicture);
}

} // namespace kiv
