// The shell's own box contents: the connection diagram, the Help box and the language
// files.
#pragma once

namespace kiv::gui {

struct AppContext;

// Fills ConDiag and HelpBox, listens for ShowHelp, wires Options > Program Settings >
// Language and sets ctx.LoadLanguage. Runs first: the diagram's positions are set early
// in start-up.
void InstallShellContents(AppContext& ctx);

} // namespace kiv::gui
