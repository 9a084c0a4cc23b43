// Language files in the window: Options > Program Settings > Language lists the shipped
// languages by their own names and "Other file..." for the Lng_Dlg dialog, and the
// start-up applies the remembered one through ctx.LoadLanguage. A language file also
// chooses the language of every other text (LanguageOfFile): russian.lng gives Russian.
#pragma once

#include "core/shell/Language.hpp"

#include <QObject>
#include <string>

namespace kiv::gui {

struct AppContext;

class LanguageLoader final : public QObject {
  public:
    explicit LanguageLoader(AppContext& ctx);
    ~LanguageLoader() override;

    // Remembers `path` (file-system bytes, as the settings file holds it; an older file's
    // Windows-1251 bytes are taken in that form when only they name a file) as the
    // language file, then applies the file. A file that cannot be read throws KivError and
    // changes no caption; the path stays remembered.
    void LoadLanguage(const std::string& path);

    // Sets the captions on every control of the window (floating boxes included) that
    // bears a form name of the line order; controls that do not exist are passed over.
    void Apply(const LanguageTexts& texts);

  private:
    void ChooseFile();
    // The window's texts, help, pictures and new names in `language`.
    void SwitchLanguage(NameLanguage language);

    AppContext& ctx_;
};

} // namespace kiv::gui
