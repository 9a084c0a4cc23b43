#include "gui/logic/FunctionBoxes.hpp"

#include "gui/logic/ExplainBox.hpp"
#include "gui/logic/FunctionsListBox.hpp"
#include "gui/logic/InputChooserBox.hpp"
#include "gui/logic/SetFunctionBox.hpp"
#include "gui/frame/AppContext.hpp"

namespace kiv::gui {

void InstallFunctionBoxes(AppContext& ctx) {
    // Each controller is a child of its box and lives as long as the window.
    auto* editor = new SetFunctionBox(ctx, ctx.Box("FunctionBox"));
    new InputChooserBox(ctx, ctx.Box("inputsbox"), *editor);
    new FunctionsListBox(ctx, ctx.Box("FunctionsBox"));
    InstallExplainBox(ctx);
}

} // namespace kiv::gui
