/*
 * Builds the main window's menu bar and records each action in public fields so another class can
 * connect them. The constructor creates every menu and action with an empty text, sets object
 * names, shortcuts and check marks, and calls Retranslate last to fill in the texts. Retranslate
 * can run again after a language change. Level actions are stored at their level value. Speed
 * actions are stored at int(Speed) and read their texts from SpeedItems. Language actions follow
 * the rows of LanguageItems, and the Check functions and languageItem rely on that same order.
 */
#include "ui/menubar.h"

#include "game/levels.h"
#include "ui/gamekeys.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include <cstddef>
#include <iterator>

namespace dovik {

namespace {

// Each language is named in itself and the submenu's title is the same in both,
// so a player who cannot read the one on screen still finds their own.
const struct {
    Language language;
    const char *name;
    const char *objectName;
} LanguageItems[] = {{Language::Japanese, "日本語(&J)", "language(ja)"},
                     {Language::English, "&English", "language(en)"}};

// In the order of Speed.
const struct {
    const char *text;
    const char *objectName;
} SpeedItems[] = {
    {QT_TRANSLATE_NOOP("dovik::MainWindow", "ゆっくり(&S)"), "speed(slow)"},
    {QT_TRANSLATE_NOOP("dovik::MainWindow", "ふつう(&N)"), "speed(normal)"},
    {QT_TRANSLATE_NOOP("dovik::MainWindow", "はやい(&F)"), "speed(fast)"},
};

} // namespace

MenuBar::MenuBar(QMenuBar *bar, qint16 level, bool soundOn, Speed speed, Language language) : bar_(bar)
{
    // A disabled menu bar keeps its look, as the rest of the window does.
    QPalette palette = bar->palette();
    // Copies each active text colour into the disabled group, so SetEnabled(false) stops input
    // without greying the bar.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
    bar->setPalette(palette);

    gameMenu = bar->addMenu(QString());
    gameMenu->setObjectName(QStringLiteral("gameMenu"));
    newGame = gameMenu->addAction(QString());
    newGame->setObjectName(QStringLiteral("newGame"));
    newGame->setShortcut(QKeySequence(KeyOfCommand(KeyCommand::NewGame)));

    levelMenu = gameMenu->addMenu(QString());
    levelMenu->setObjectName(QStringLiteral("levelMenu"));
    // Fills levels from EasyLevel to LevelCount; the array has LevelCount + 1 slots, so any slot
    // below EasyLevel stays null.
    for (qint16 index = EasyLevel; index <= LevelCount; ++index) {
        levels[index] = levelMenu->addAction(QString());
        levels[index]->setObjectName(QStringLiteral("level(%1)").arg(index));
        levels[index]->setCheckable(true);
    }
    // Only the item equal to level is checked; a level outside the range leaves every item
    // unchecked.
    CheckLevel(level);

    records = gameMenu->addAction(QString());
    records->setObjectName(QStringLiteral("records"));
    sound = gameMenu->addAction(QString());
    sound->setObjectName(QStringLiteral("sound"));
    sound->setCheckable(true);
    sound->setChecked(soundOn);

    speedMenu = gameMenu->addMenu(QString());
    speedMenu->setObjectName(QStringLiteral("speedMenu"));
    // The speed items share an exclusive group, so one stays marked; the level items have no
    // group, and CheckLevel must reset their marks.
    auto *speedGroup = new QActionGroup(speedMenu);
    speedGroup->setExclusive(true);
    for (const Speed each : Speeds) {
        QAction *item = speedMenu->addAction(QString());
        // SpeedItems is indexed by int(each), so its rows must follow the order of Speed.
        item->setObjectName(QLatin1String(SpeedItems[int(each)].objectName));
        item->setCheckable(true);
        speedGroup->addAction(item);
        speeds[int(each)] = item;
    }
    CheckSpeed(speed);

    // This title is set once and never in Retranslate, so it reads the same in both languages.
    languageMenu = new QMenu(QStringLiteral("言語 / Lan&guage"), gameMenu);
    languageMenu->setObjectName(QStringLiteral("languageMenu"));
    auto *group = new QActionGroup(languageMenu);
    group->setExclusive(true);
    for (std::size_t i = 0; i < std::size(LanguageItems); ++i) {
        // Language names are taken from the table without tr, so each stays in its own language.
        languageItems_[i] = languageMenu->addAction(QString::fromUtf8(LanguageItems[i].name));
        languageItems_[i]->setObjectName(QLatin1String(LanguageItems[i].objectName));
        languageItems_[i]->setCheckable(true);
        group->addAction(languageItems_[i]);
    }
    CheckLanguage(language);
    gameMenu->addMenu(languageMenu);

    gameMenu->addSeparator();
    end = gameMenu->addAction(QString());
    end->setObjectName(QStringLiteral("end"));

    about = bar->addAction(QString());
    about->setObjectName(QStringLiteral("about"));
    // About(&A) stays a command of its own; How to play stands beside it.
    howToPlay = bar->addAction(QString());
    howToPlay->setObjectName(QStringLiteral("howToPlay"));
    howToPlay->setShortcut(QKeySequence(KeyOfCommand(KeyCommand::HowToPlay)));
    // Every text above was left empty; this call fills them all in.
    Retranslate();
}

void MenuBar::Retranslate()
{
    gameMenu->setTitle(tr("Game(&G)"));
    newGame->setText(tr("New Game(&N)"));
    levelMenu->setTitle(tr("Level(&L)"));
    for (qint16 index = EasyLevel; index <= LevelCount; ++index)
        levels[index]->setText(tr("%1", "a Level menu item: the level's name, with an access key in English")
                                   .arg(LevelName(index)));
    records->setText(tr("High Score(&H)"));
    sound->setText(tr("Sound(&S)"));
    speedMenu->setTitle(tr("速さ(&P)"));
    for (const Speed each : Speeds)
        speeds[int(each)]->setText(tr(SpeedItems[int(each)].text));
    end->setText(tr("End(&X)"));
    about->setText(tr("About(&A)"));
    howToPlay->setText(tr("遊び方(&H)"));
}

namespace {

void SetActionsEnabled(const QList<QAction *> &actions, bool enabled)
{
    for (QAction *action : actions) {
        action->setEnabled(enabled);
        // Recurses into each submenu, reaching Level, Speed and Language under Game.
        if (QMenu *menu = action->menu())
            SetActionsEnabled(menu->actions(), enabled);
    }
}

} // namespace

void MenuBar::SetEnabled(bool enabled)
{
    // Disabling the bar widget alone covers only the bar drawn in the window; the loop also
    // disables each action.
    bar_->setEnabled(enabled);
    SetActionsEnabled(bar_->actions(), enabled);
}

void MenuBar::CheckLevel(qint16 level)
{
    for (qint16 index = EasyLevel; index <= LevelCount; ++index)
        levels[index]->setChecked(index == level);
}

void MenuBar::CheckLanguage(Language language)
{
    for (std::size_t i = 0; i < std::size(LanguageItems); ++i)
        languageItems_[i]->setChecked(LanguageItems[i].language == language);
}

void MenuBar::CheckSpeed(Speed speed)
{
    for (const Speed each : Speeds)
        speeds[int(each)]->setChecked(each == speed);
}

QAction *MenuBar::languageItem(Language language) const
{
    for (std::size_t i = 0; i < std::size(LanguageItems); ++i)
        if (LanguageItems[i].language == language)
            return languageItems_[i];
    // No row of LanguageItems matched, so the caller gets null.
    return nullptr;
}

} // namespace dovik
