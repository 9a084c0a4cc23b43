#include "gui/objects/ObjectBoxes.hpp"

#include "gui/objects/SignalTypesBox.hpp"
#include "gui/objects/DeviceBoxes.hpp"
#include "gui/objects/FeedbackBoxes.hpp"
#include "gui/objects/IndicationBoxes.hpp"
#include "gui/objects/KeyBoxes.hpp"

namespace kiv::gui {

void InstallObjectBoxes(AppContext& ctx) {
    // The aspects come first: the signal box copies its type names.
    auto* aspects = new SignalTypesBox(ctx);
    new DeviceBoxes(ctx, aspects->TypeChooser());
    new FeedbackBoxes(ctx);
    new KeyBoxes(ctx);
    new IndicationBoxes(ctx);
}

} // namespace kiv::gui
