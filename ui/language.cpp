#include "ui/language.h"

#include "ui/settingsfile.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace dovik {

namespace {

const char *const LanguageKey = "language";
const char *const JapaneseCode = "ja";
const char *const EnglishCode = "en";

Language current = Language::Japanese;

// Installed for the whole run, emptied and filled again on a switch.
QTranslator &GameTranslator()
{
    static QTranslator *translator = new QTranslator(QCoreApplication::instance());
    return *translator;
}

QTranslator &QtTranslator()
{
    static QTranslator *translator = new QTranslator(QCoreApplication::instance());
    return *translator;
}

} // namespace

Language LanguageForUiLanguages(const QStringList &uiLanguages)
{
    if (uiLanguages.isEmpty())
        return Language::Japanese;
    const QString first = uiLanguages.first().trimmed();
    // "ja", "ja-JP", "ja_JP.UTF-8"; C, POSIX and their encodings are no language.
    const QString language = first.section(QLatin1Char('-'), 0, 0)
                                 .section(QLatin1Char('_'), 0, 0)
                                 .section(QLatin1Char('.'), 0, 0)
                                 .toLower();
    if (language.isEmpty() || language == QLatin1String("c") || language == QLatin1String("posix")
        || language == QLatin1String(JapaneseCode))
        return Language::Japanese;
    return Language::English;
}

std::optional<Language> LoadLanguage()
{
    const SettingsFile settings;
    const QString code = settings.value(QLatin1String(LanguageKey)).toString();
    if (code == QLatin1String(JapaneseCode))
        return Language::Japanese;
    if (code == QLatin1String(EnglishCode))
        return Language::English;
    return std::nullopt;
}

// A setting that cannot be written only means the next run asks the desktop again.
void SaveLanguage(Language language)
{
    SettingsFile settings;
    settings.setValue(QLatin1String(LanguageKey),
                      QLatin1String(language == Language::English ? EnglishCode : JapaneseCode));
}

Language StartLanguage()
{
    if (const std::optional<Language> saved = LoadLanguage())
        return *saved;
    return LanguageForUiLanguages(QLocale::system().uiLanguages());
}

void ApplyLanguage(Language language)
{
    QTranslator &game = GameTranslator();
    QTranslator &qt = QtTranslator();
    QCoreApplication::removeTranslator(&game);
    QCoreApplication::removeTranslator(&qt);
    current = language;
    if (language == Language::English) {
        // Built into the program: a missing file would be a broken build.
        if (game.load(QStringLiteral(":/i18n/dovik_en.qm")))
            QCoreApplication::installTranslator(&game);
        else
            qWarning("The English translation is missing from the program");
    } else {
        // Qt's own texts (standard buttons, the name field's context menu); the
        // game's are Japanese in the code. Without the file they stay English.
        if (qt.load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&qt);
    }
}

Language CurrentLanguage()
{
    return current;
}

void ChooseLanguage(Language language)
{
    if (language != CurrentLanguage())
        ApplyLanguage(language);
    SaveLanguage(language);
}

} // namespace dovik
