// The File menu, Project > Name and Project > Compile, with the project name box.
#pragma once

#include <QObject>
#include <QString>

#include "core/model/FileIO.hpp"

class QGroupBox;
class QLineEdit;

namespace kiv::gui {

struct AppContext;

class ProjectMenu final : public QObject {
public:
    explicit ProjectMenu(AppContext& ctx);
    ~ProjectMenu() override;

    void NewProject1Click();
    void Name1Click();
    void Name_OKClick();
    void Open1Click();
    // What Open does with the chosen file: its folder becomes the current folder, then
    // the project is loaded; a file that cannot be read is shown as Open shows it.
    void OpenFile(const QString& path);
    void Save1Click();
    void SaveAs1Click();
    void Exit1Click();
    void Compile1Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override; // Escape in the name field

private:
    // A project opened or saved becomes the newest of File > Recent Projects.
    void RememberProject(const QString& path);

    AppContext& ctx_;
    QGroupBox* NameBox = nullptr;
    QLineEdit* Project_name = nullptr;
    // File > New is waiting for the name box's OK.
    bool newPending_ = false;
};

// The message box of a project that could not be opened: "Truncated.kiv, line 212:
// Wrong record number (1)".
QString OpenFailureText(const QString& fileName, const OpenFailure& failure);

} // namespace kiv::gui
