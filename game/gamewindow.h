#pragma once

#include "game/cuefiles.h"
#include "game/monsters.h"
#include "game/portrait.h"
#include "game/recordbook.h"
#include "game/turnend.h"
#include "game/valuebox.h"

#include <QString>
#include <QtGlobal>

namespace dovik {

// Everything the rules may do to the main window, its speaker and its dialogs.
// The rules decide a turn at once: the window keeps each call as a step of
// the turn and shows the steps afterwards, paced by the pauses. The tests
// implement a fake that records each call.
class GameWindow {
public:
    virtual ~GameWindow() = default;

    // A turn of the panel at index begins, and what it came to once its last
    // step is done.
    virtual void TurnBegan(qint16 index) = 0;
    virtual void TurnEnded(TurnEnd end) = 0;

    // The board. Both refresh it at once.
    virtual void DrawPanel(qint16 index, qint16 kind) = 0;
    virtual void DrawCoveredCave() = 0;
    // The message log's lines 0 (oldest) to 2.
    virtual void SetMessageLine(int line, const QString &text) = 0;
    virtual void SetValue(ValueBox box, const QString &text) = 0;

    // The steps after a pause are shown about ms milliseconds after the ones
    // before it. Both return at once.
    virtual void Pause(qint16 ms) = 0;
    virtual void PlayCue(Cue cue) = 0;

    // The stage: ピモ's portrait, the monsters in their frames 1 to
    // MonsterFrameCount, and the treasure.
    virtual void ShowPortrait(Portrait portrait) = 0;
    virtual void SetPortraitVisible(bool visible) = 0;
    virtual void SetMonsterVisible(MonsterKind kind, bool visible) = 0;
    virtual void ShowMonsterFrame(MonsterKind kind, int frame) = 0;
    virtual void SetTreasureVisible(bool visible) = 0;

    // The window's input: off while a turn runs. The board alone stays off
    // after a game ends.
    virtual void SetWindowEnabled(bool enabled) = 0;
    virtual void SetBoardEnabled(bool enabled) = 0;

    // Tells the player the records could not be kept.
    virtual void ShowRecordsNotSaved(const FileFailure &failure) = 0;
};

} // namespace dovik
