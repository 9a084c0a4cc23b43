/*
 * Builds the icon anew from its resource path at each call.
 */
#include "gui/link/ResetPicture.hpp"

#include <QIcon>

namespace kiv::gui {

QIcon ResetPicture() { return QIcon(":/icons/Reset.svg"); }

} // namespace kiv::gui
