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

// Runs a modal save dialog proposing the file `proposed` (a path: its folder is shown
// first); it asks before an existing file is replaced and gives a name without an
// extension the filter's. Returns the chosen file, empty when cancelled.
QString RunFileSaveDialog(QWidget* parent, const char* dialogName, const QString& filter, const QString& proposed);

} // namespace kiv::gui
