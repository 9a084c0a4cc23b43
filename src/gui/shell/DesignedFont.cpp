#include "gui/shell/DesignedFont.hpp"

#include <QStringList>

namespace kiv::gui {

QFont DesignedFont() {
    // Narrow faces first: the captions were sized for a narrow 8-point face, and a wide
    // one would run past the buttons and labels.
    QFont font;
    font.setFamilies({"Liberation Sans", "Nimbus Sans", "Arial", "DejaVu Sans", "Sans Serif"});
    font.setPixelSize(11);
    return font;
}

} // namespace kiv::gui
