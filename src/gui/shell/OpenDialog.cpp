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

namespace {

// What an open and a save dialog share: the form name, the filter and the mode.
void SetUp(QFileDialog& dialog, const char* dialogName, const QString& filter, QFileDialog::FileMode fileMode,
           QFileDialog::AcceptMode acceptMode) {
    dialog.setObjectName(dialogName);
    dialog.setFileMode(fileMode);
    dialog.setAcceptMode(acceptMode);
    dialog.setNameFilters(NameFilters(filter));
    // The user sees the description alone, as the filter names it.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
}

// The file chosen; empty when the dialog was cancelled.
QString Chosen(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles().value(0);
}

} // namespace

QString RunFileOpenDialog(QWidget* parent, const char* dialogName, const QString& filter, const QString& folder) {
    QFileDialog dialog(parent);
    SetUp(dialog, dialogName, filter, QFileDialog::ExistingFile, QFileDialog::AcceptOpen);
    dialog.setDirectory(folder);
    return Chosen(dialog);
}

QString RunFileSaveDialog(QWidget* parent, const char* dialogName, const QString& filter, const QString& proposed) {
    QFileDialog dialog(parent);
    SetUp(dialog, dialogName, filter, QFileDialog::AnyFile, QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("kiv");
    const QFileInfo file(proposed);
    dialog.setDirectory(file.absolutePath());
    dialog.selectFile(file.fileName());
    return Chosen(dialog);
}

} // namespace kiv::gui
