#pragma once

#include "game/gamestate.h"
#include "game/gamewindow.h"
#include "game/randomsource.h"
#include "game/recordbook.h"

#include <QString>

#include <optional>

namespace dovik {

// The rules of the game: new game, cave generation, the panel turn, the battle,
// the treasure sensor, the score and the message log's bookkeeping. They change
// the game state and reach the screen only through GameWindow, the records only
// through RecordBook.
class Game {
public:
    Game(GameState &state, GameWindow &window, RandomSource &random, RecordBook &records);

    GameState &state() { return state_; }
    const GameState &state() const { return state_; }

    // New game at the current CaveLevel (also the work of F5).
    void StartNewGame();
    // Sets CaveLevel, EasyLevel to HardLevel, then starts a new game.
    void ChooseLevel(qint16 level);
    void GenerateCave(const qint16 &coins, const qint16 &monsters1, const qint16 &monsters2,
                      const qint16 &monsters3, const qint16 &items, const qint16 &events);

    // One whole turn of the panel at index; an index off the board does nothing.
    // It returns with the turn decided; the window shows its steps afterwards.
    void TurnPanel(qint16 index);

    // A turn that ended TurnEnd::NewRecord has stored the score; this gives
    // the record its holder and keeps it. With no record waiting it does nothing.
    void NameRecord(const QString &name);
    bool RecordWaiting() const { return recordLevel_.has_value(); }

    void Battle(MonsterKind kind);
    void RunSensor(const qint16 &index);
    void UpdateScore();
    void PushMessage(const QString &text);

private:
    // One draw of r made into a choice among n: Int(r × n), 0 to n - 1.
    qint16 DrawChoice(int n);
    // Writes a figure into its box as plain decimal text.
    void ShowFigure(ValueBox box, qint16 value);

    void ItemTurn();
    void EventTurn();
    void Earthquake();
    void Light();
    void WinningTurn();
    void LosingTurn();
    void CloseTurn(qint16 index);

    GameState &state_;
    GameWindow &window_;
    RandomSource &random_;
    RecordBook &records_;
    // The level whose new record waits for its holder's name.
    std::optional<qint16> recordLevel_;
};

} // namespace dovik
