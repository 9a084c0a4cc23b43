#include "gui/shell/Installers.hpp"

#include "gui/shell/AppContext.hpp"

namespace kiv::gui {

void InstallBoxContents(AppContext& ctx) {
    // One call per subsystem, in start-up order: connection diagram, function editor rows,
    // controller link (direct address), aspects, port list and RAM grids, DCC devices,
    // feedbacks, keys, indication, panel, help and language.
    (void)ctx;
}

} // namespace kiv::gui
