#pragma once

#include <QString>
#include <QStringList>

#include <optional>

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

// The player's choice in the Language menu: applied unless it is on screen
// already, and saved either way.
void ChooseLanguage(Language language);

} // namespace dovik
