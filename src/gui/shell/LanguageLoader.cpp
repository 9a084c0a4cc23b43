#include "gui/shell/LanguageLoader.hpp"

#include "gui/frame/AppContext.hpp"
#include "gui/frame/Translation.hpp"
#include "qtio/Text.hpp"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <filesystem>
#include <system_error>

namespace kiv::gui {
namespace {

// The shipped languages, each named in itself, as the menu lists them.
struct Shipped {
    const char* action;
    const char* caption; // never translated: a reader finds their own language by it
    const char* file;
};
constexpr Shipped kShipped[] = {
    {"LanguageEnglish", "English", "english.lng"},
    {"LanguageRussian", "Русский", "russian.lng"},
};

// A language file's line is the caption as read: an "&" in it is shown, never taken as
// the mark of an underlined letter (the program gives the menus theirs itself).
void SetCaption(QObject* control, const QString& text) {
    if (auto* box = qobject_cast<QGroupBox*>(control))
        box->setTitle(CaptionAsWritten(text));
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(CaptionAsWritten(text));
    else if (auto* label = qobject_cast<QLabel*>(control)) {
        // A language file's line is a caption, never markup, whatever built the label.
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
    }
    else if (auto* action = qobject_cast<QAction*>(control))
        // A menu's own action carries the menu's title.
        action->setText(CaptionAsWritten(text));
    else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        // Only the shown text changes; the list of entries stays.
        if (combo->isEditable())
            combo->setEditText(text);
        else
            combo->setPlaceholderText(text);
    }
}

bool Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

// Older settings files hold the path in Windows-1251; it is taken as the file system's
// bytes when only that reading names a file, and is saved so from then on.
std::string FileSystemPath(const std::string& stored) {
    if (Exists(stored)) return stored;
    const std::string older = QFile::encodeName(qt::FromCp1251(stored)).toStdString();
    return Exists(older) ? older : stored;
}

} // namespace

LanguageLoader::LanguageLoader(AppContext& ctx) : QObject(ctx.window), ctx_(ctx) {
    ctx_.LoadLanguage = [this](const std::string& path) { LoadLanguage(path); };
    auto* menu = ctx_.window->findChild<QMenu*>("Language1");
    if (!menu) return;
    for (const Shipped& language : kShipped) {
        QAction* item = menu->addAction(QString::fromUtf8(language.caption));
        item->setObjectName(language.action);
        const std::string file = language.file;
        connect(item, &QAction::triggered, this,
                [this, file] { ctx_.Guarded([&] { LoadLanguage(ctx_.ProgramFile(file)); }); });
    }
    QAction* other = menu->addAction(QCoreApplication::translate("LanguageLoader", "Other file..."));
    other->setObjectName("LanguageOther");
    connect(other, &QAction::triggered, this, [this] { ChooseFile(); });
}

LanguageLoader::~LanguageLoader() { ctx_.LoadLanguage = nullptr; }

void LanguageLoader::ChooseFile() {
    const QString filter = QCoreApplication::translate("LanguageLoader", "Language files") + "|*.lng";
    const QString path = ctx_.RunOpenDialog("Lng_Dlg", filter, QFile::decodeName(ctx_.ProgramFolder.c_str()));
    if (path.isEmpty()) return;
    // The path is kept as the file system names it: any name it can hold survives the
    // settings file, not only those Windows-1251 can spell.
    ctx_.Guarded([&] { LoadLanguage(QFile::encodeName(path).toStdString()); });
}

void LanguageLoader::LoadLanguage(const std::string& path) {
    ctx_.LanguageFile = FileSystemPath(path);
    const LanguageTexts texts = ReadLanguageFile(ctx_.LanguageFile); // a failure changes nothing
    SwitchLanguage(LanguageOfFile(ctx_.LanguageFile));
    Apply(texts);
}

void LanguageLoader::SwitchLanguage(NameLanguage language) {
    ctx_.Language = language;
    // The texts beyond the language file's lines come from the translation; the file's
    // own lines are set over them afterwards.
    SetWindowLanguage(ctx_.window, language);
    ctx_.SetNames(language);
    ctx_.views.SetCaption(ctx_.project.ProjectName);
}

void LanguageLoader::Apply(const LanguageTexts& texts) {
    QMainWindow* window = ctx_.window;
    for (const LanguageCaption& caption : texts.captions) {
        const QString text = qt::FromCp1251(caption.text);
        for (QObject* control : window->findChildren<QObject*>(QString::fromLatin1(caption.control)))
            SetCaption(control, text);
    }
    for (QComboBox* combo : window->findChildren<QComboBox*>(kInputTypeCombo)) {
        // The chooser keeps naming the kind whose list is on view: refilled, it would
        // otherwise show the first kind over the list of another.
        const int kind = combo->currentIndex();
        combo->clear();
        for (const std::string& item : texts.inputTypes)
            combo->addItem(qt::FromCp1251(item));
        combo->setCurrentIndex(kind);
    }
}

} // namespace kiv::gui
