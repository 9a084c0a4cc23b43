// The common look of a box: its caption, place and size, hidden at start, with the "X"
// close button and the "?" help button in its top right corner.
#pragma once

class QGroupBox;
class QWidget;

namespace kiv::gui {

struct AppContext;
struct BoxSpec;
struct NestedBoxSpec;

inline constexpr int kBoxButtonSize = 17;
inline constexpr int kCloseButtonFromRight = 17; // left edge at width - 17
inline constexpr int kHelpButtonFromRight = 49;  // left edge at width - 49

// Creates the box on `parent`. Its close button hides it; its help button shows its help
// topic through ctx.views.
QGroupBox* CreateBox(QWidget* parent, const BoxSpec& spec, AppContext& ctx);

// Finishes a box once its subsystem has filled it: the sign-only buttons ("X", "?") get
// their tips and accessible names, and its grids and text areas let Tab leave them.
void FinishBox(QGroupBox* box);

// A nested box inside its parent box: caption and, where designed, place; hidden.
QGroupBox* CreateNestedBox(QGroupBox* parent, const NestedBoxSpec& spec);

} // namespace kiv::gui
