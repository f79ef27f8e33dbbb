#pragma once

#include "game/levels.h"
#include "ui/language.h"
#include "ui/speedsetting.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <array>

class QAction;
class QMenu;
class QMenuBar;

namespace dovik {

// The main window's menus: Game (New Game F5, Level, High Score, Sound,
// Speed, 言語 / Language, End), About, and How to play F1, with their object names,
// shortcuts, check marks and texts. It only builds them: the main window
// connects each command to what it does, and the benchmark's floor window
// shows them bare. It links QtWidgets alone (the level names are a header's
// table), so the floor takes nothing of the game with it.
class MenuBar {
    // The menus are the main window's, and their texts are translated as such.
    Q_DECLARE_TR_FUNCTIONS(dovik::MainWindow)

public:
    // Fills bar, with level, soundOn, speed and language checked.
    MenuBar(QMenuBar *bar, qint16 level, bool soundOn, Speed speed, Language language);

    // Every text in the language installed now.
    void Retranslate();
    // Every command of the bar, its menus and their submenus, on or off. A
    // menu bar that the desktop shows outside the window runs the actions
    // themselves, so disabling the bar alone would leave them working.
    void SetEnabled(bool enabled);

    // The one mark of each group: the level in play, the language on screen.
    void CheckLevel(qint16 level);
    void CheckLanguage(Language language);
    void CheckSpeed(Speed speed);

    QAction *languageItem(Language language) const;

    QMenu *gameMenu = nullptr;
    QAction *newGame = nullptr;
    QMenu *levelMenu = nullptr;
    std::array<QAction *, LevelCount + 1> levels{}; // at the levels, EasyLevel up
    QAction *records = nullptr;
    QAction *sound = nullptr;
    QMenu *speedMenu = nullptr;
    std::array<QAction *, 3> speeds{}; // at the speeds, Slow first
    QMenu *languageMenu = nullptr;
    QAction *end = nullptr;
    QAction *about = nullptr;
    QAction *howToPlay = nullptr;

private:
    QMenuBar *bar_;
    std::array<QAction *, 2> languageItems_{}; // Japanese, English
};

} // namespace dovik
