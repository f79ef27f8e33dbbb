#pragma once

#include "game/turnend.h"
#include "ui/narration.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace dovik {

class Announcer;

// What a screen reader is told of the game, from the turn's steps as they are
// shown: the panel turned, the new log lines and the figures that changed,
// said at each pause and at the turn's end, then the game's outcome once it
// is over.
class Narrator {
public:
    explicit Narrator(Announcer &announcer) : announcer_(announcer) {}

    void TurnBegan(qint16 panel);
    // A panel drawn anew, named by its tile: the turn's own is said first.
    void PanelShown(qint16 panel, const QString &name);
    // A new log line, at the bottom of the log.
    void Line(const QString &text)
    {
        narration_.Line(text);
        lastLine_ = text;
    }
    // The score as the window shows it now, for the game's outcome.
    void Score(const QString &score) { score_ = score; }
    void Figure(int place, const QString &caption, const QString &value)
    {
        narration_.Figure(place, caption, value);
    }
    // A pause begins: what was shown before it is said now.
    void Pause();
    // The turn ends; a lost or won game says its outcome with the score. A new
    // record's outcome waits for GameOver, after its holder's name.
    void TurnEnded(TurnEnd end);
    void GameOver();
    // The player asked for the turn's end at once: what the reader still had
    // to say is old news, and what the turn came to is said once, at its end.
    void ShowingEnd();
    // A key or a click after the game's end: the outcome again.
    void Refused();
    // A new game has been shown at the level (its spoken name): the level
    // and the game's opening line, the last one shown.
    void NewGame(const QString &level);
    // What was shown is no news to be read out.
    void Drop() { narration_.Drop(); }

private:
    void Speak();

    Announcer &announcer_;
    Narration narration_;
    std::optional<qint16> turnPanel_; // the panel turned, until it is named
    QString lastLine_;
    QString score_;
    bool won_ = false; // how the last game ended
    bool showingEnd_ = false;
};

} // namespace dovik
