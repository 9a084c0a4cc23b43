// The window's file-open dialogs, made when they are used.
#pragma once

#include <QString>

class QWidget;

namespace kiv::gui {

// "Description|*.ext|Other|*.o" as the dialog's name filters, "Description (*.ext)".
QStringList NameFilters(const QString& filter);

// Runs a modal open dialog named `dialogName` that shows the descriptions of `filter` and
// starts in `folder`; returns the chosen file, empty when cancelled.
QString RunFileOpenDialog(QWidget* parent, const char* dialogName, const QString& filter, const QString& folder);

} // namespace kiv::gui
