// The window's texts in the chosen language. Every text is written in English in the
// code, through QCoreApplication::translate or tr(); Qt's translation file
// translations/kiv_ru.ts, compiled into the program at build time, gives it in Russian.
// A change of language takes effect at once: every text of the window that came out of a
// translation is translated again, wherever the code put it and whoever built the box.
#pragma once

#include <QString>
#include <string>

#include "core/model/Texts.hpp"

class QWidget;

namespace kiv::gui {

// Installs the translation of `language` for the whole program (English needs none) and
// translates again every text of `window` and of the boxes floating from it: captions,
// titles, tips, accessible names, placeholder texts, grid headers and cells, chooser
// entries. A text the code composed (a translation with a name filled in) is left as it
// is; its widget redraws it when it gets QEvent::LanguageChange, which Qt sends as well.
void SetWindowLanguage(QWidget* window, NameLanguage language);

// A menu text as the user reads it: the mnemonic marks taken out, "&&" read as "&". The
// menus mark their own letters, so the marks are no part of a translation.
QString PlainCaption(const QString& menuText);
// The caption that shows `text` as written: every "&" doubled, so that no letter of it
// becomes a shortcut (PlainCaption of it is `text` again).
QString CaptionAsWritten(const QString& text);
NameLanguage WindowLanguage();

// One of core's fixed texts (Windows-1251) as the window shows it: in the chosen
// language when the translation file knows it (context "Core"), else as it is.
QString CoreText(const std::string& cp1251);
QString CoreText(const QString& text);

} // namespace kiv::gui
