#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QMenu;
class QWidget;

namespace dovik {

// The game speaks Japanese, its own language, or English.
enum class Language { Japanese, English };

// The language for a desktop's preferred languages, most preferred first (as
// QLocale::uiLanguages gives them): Japanese first gives Japanese, any other
// real language first gives English, and the C and POSIX locales or no list at
// all give the game's own Japanese.
Language LanguageForUiLanguages(const QStringList &uiLanguages);

// The player's choice, kept between runs beside the Sound setting; none until
// one is made in the Language menu.
std::optional<Language> LoadLanguage();
void SaveLanguage(Language language);

// The saved choice, or else the desktop's.
Language StartLanguage();

// Puts the language's translators in place of the ones before: the game's own
// English, or Qt's Japanese for its standard texts. Every widget then gets a
// LanguageChange event and retranslates itself.
void ApplyLanguage(Language language);
Language CurrentLanguage();

// The Game menu's "言語 / Language" submenu: "日本語" and "English", each named in
// itself and with the same title in both languages, so a player who cannot read
// the one on screen still finds their own. Choosing one applies and saves it.
QMenu *MakeLanguageMenu(QWidget *parent);

} // namespace dovik
