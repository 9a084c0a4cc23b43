// The end of start-up and of shutdown: the settings file, the remembered language file
// and the remembered port.
#pragma once

namespace kiv::gui {

struct AppContext;

// Reads settings.cfg into the context and the port box, applies the language file and
// opens the port. Without a settings file (the first start) the defaults are written and
// logged; a file that cannot be read (the settings or the language) is shown in a
// message box naming it and ends start-up there: the port then stays closed.
void ApplySettingsStep(AppContext& ctx);

// Closes the port, then writes settings.cfg; a failure is shown, and the program ends anyway.
void ShutdownStep(AppContext& ctx);

} // namespace kiv::gui
