#include "ui/narrator.h"

#include "ui/announcer.h"

#include <QCoreApplication>

namespace dovik {

// The texts were the main window's first, and are translated as such.

void Narrator::TurnBegan(qint16 panel)
{
    turnPanel_ = panel;
    showingEnd_ = false;
}

void Narrator::PanelShown(qint16 panel, const QString &name)
{
    if (turnPanel_ == panel) {
        narration_.Panel(name);
        turnPanel_.reset();
    }
}

void Narrator::Pause()
{
    // A battle is read a step at a time, as it is shown.
    if (!showingEnd_)
        Speak();
}

void Narrator::Speak()
{
    // Shown at once, the lines the log scrolled past are not said: only the
    // three the log ends on.
    announcer_.Say(narration_.Take(showingEnd_ ? 3 : -1));
}

void Narrator::TurnEnded(TurnEnd end)
{
    Speak();
    showingEnd_ = false;
    turnPanel_.reset();
    won_ = end != TurnEnd::Lost;
    if (end == TurnEnd::Lost || end == TurnEnd::Won)
        GameOver();
}

void Narrator::GameOver()
{
    announcer_.Say(
        won_ ? QCoreApplication::translate("dovik::MainWindow", "お宝を見つけた！スコアは%1。F5キーで新しいゲームを始めます。")
                   .arg(score_)
             : QCoreApplication::translate("dovik::MainWindow", "ゲームオーバー。スコアは%1。F5キーで新しいゲームを始めます。")
                   .arg(score_));
}

void Narrator::ShowingEnd()
{
    announcer_.Clear();
    narration_.Drop();
    showingEnd_ = true;
}

void Narrator::Refused()
{
    announcer_.Clear();
    GameOver();
}

void Narrator::NewGame(const QString &level)
{
    narration_.Drop();
    announcer_.Clear();
    //: Said when a new game starts: its level, then its opening log line.
    announcer_.Say(QCoreApplication::translate("dovik::MainWindow", "新しいゲーム、洞窟のレベルは%1。%2").arg(level, lastLine_));
}

} // namespace dovik
