#include "gui/shell/OpenDialog.hpp"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

namespace kiv::gui {

QStringList NameFilters(const QString& filter) {
    const QStringList parts = filter.split('|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) filters << parts[i] + " (" + parts[i + 1] + ")";
    return filters;
}

QString RunFileOpenDialog(QWidget* parent, const char* dialogName, const QString& filter, const QString& folder) {
    QFileDialog dialog(parent);
    dialog.setObjectName(dialogName);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilters(NameFilters(filter));
    // The user sees the description alone, as the filter names it.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setDirectory(folder);
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles().value(0);
}

QString RunFileSaveDialog(QWidget* parent, const char* dialogName, const QString& filter, const QString& proposed) {
    QFileDialog dialog(parent);
    dialog.setObjectName(dialogName);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(NameFilters(filter));
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setDefaultSuffix("kiv");
    const QFileInfo file(proposed);
    dialog.setDirectory(file.absolutePath());
    dialog.selectFile(file.fileName());
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles().value(0);
}

} // namespace kiv::gui
