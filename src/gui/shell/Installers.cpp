#include "gui/shell/Installers.hpp"

#include "gui/frame/AppContext.hpp"
#include "gui/shell/ConnectionHelpLanguage.hpp"
#include "gui/logic/FunctionBoxes.hpp"
#include "gui/link/LinkBoxes.hpp"
#include "gui/objects/ObjectBoxes.hpp"
#include "gui/panel/PanelBoxView.hpp"

namespace kiv::gui {

void InstallBoxContents(AppContext& ctx) {
    // One call per subsystem, in start-up order: connection diagram, function editor rows,
    // controller link (direct address), aspects, port list and RAM grids, DCC devices,
    // feedbacks, keys, indication, panel, help and language.
    InstallShellContents(ctx);
    InstallFunctionBoxes(ctx);
    InstallLinkBoxes(ctx);
    InstallObjectBoxes(ctx);
    InstallPanelBox(ctx);
    (void)ctx;
}

} // namespace kiv::gui
