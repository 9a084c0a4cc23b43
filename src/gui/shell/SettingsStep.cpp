#include "gui/shell/SettingsStep.hpp"

#include <QComboBox>
#include <QMainWindow>

#include "core/model/KivError.hpp"
#include "core/shell/Settings.hpp"
#include "gui/frame/AppContext.hpp"
#include "qtio/Text.hpp"

namespace kiv::gui {

void ApplySettingsStep(AppContext& ctx) {
    try {
        const SettingsValues settings = ReadSettings(ctx.ProgramFile(kSettingsFile));
        // The remembered port stands in the port box even when the system no longer lists it.
        ctx.PortName = settings.PortName;
        if (auto* combo = ctx.window->findChild<QComboBox*>("ComboBox2"))
            combo->setCurrentText(qt::FromCp1251(ctx.PortName));
        ctx.LanguageFile = settings.LanguageFile;
        if (!ctx.LanguageFile.empty() && ctx.LoadLanguage) ctx.LoadLanguage(ctx.LanguageFile);
    } catch (const KivError& e) {
        ctx.ReportError(e);
        return;
    }
    if (ctx.OpenRememberedPort) ctx.Guarded(ctx.OpenRememberedPort);
}

void ShutdownStep(AppContext& ctx) {
    if (ctx.ClosePort) ctx.Guarded(ctx.ClosePort);
    ctx.Guarded([&ctx] { WriteSettings({ctx.PortName, ctx.LanguageFile}, ctx.log, ctx.ProgramFile(kSettingsFile)); });
}

} // namespace kiv::gui
