#include "gui/shell/SettingsStep.hpp"

#include <QComboBox>
#include <QMainWindow>

#include "core/model/KivError.hpp"
#include "core/shell/Settings.hpp"
#include "core/shell/StartSettings.hpp"
#include "gui/frame/AppContext.hpp"
#include "qtio/Text.hpp"

namespace kiv::gui {

void ApplySettingsStep(AppContext& ctx) {
    bool firstStart = false;
    try {
        // The first start finds no settings file: it starts with the defaults and writes them.
        const SettingsValues settings = ReadOrCreateSettings(ctx.ProgramFile(kSettingsFile), ctx.log, &firstStart);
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
    // A first start remembers no port, so there is none to open.
    if (!firstStart && ctx.OpenRememberedPort) ctx.Guarded(ctx.OpenRememberedPort);
}

void ShutdownStep(AppContext& ctx) {
    if (ctx.ClosePort) ctx.Guarded(ctx.ClosePort);
    ctx.Guarded([&ctx] { WriteSettings({ctx.PortName, ctx.LanguageFile}, ctx.log, ctx.ProgramFile(kSettingsFile)); });
}

} // namespace kiv::gui
