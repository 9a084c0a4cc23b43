/*
 * Creates the objects behind the connection diagram, the Help box and language loading.
 */
#include "gui/shell/ConnectionHelpLanguage.hpp"

#include "gui/frame/AppContext.hpp"
#include "gui/shell/ConnectionView.hpp"
#include "gui/shell/HelpView.hpp"
#include "gui/shell/LanguageLoader.hpp"

namespace kiv::gui {

void InstallShellContents(AppContext& ctx) {
    // The view makes the box its QObject parent, so the box deletes it.
    new ConnectionView(ctx, ctx.Box("ConDiag"));
    new HelpView(ctx, ctx.Box("HelpBox"));
    new LanguageLoader(ctx);
}

} // namespace kiv::gui
