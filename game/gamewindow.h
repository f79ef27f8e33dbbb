#pragma once

#include "game/cuefiles.h"
#include "game/monsters.h"
#include "game/portrait.h"
#include "game/recordbook.h"
#include "game/valuebox.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace dovik {

// Everything the rules may do to the main window, its speaker and its dialogs.
// MainWindow implements it for real; the tests implement a fake that records each call.
class GameWindow {
public:
    virtual ~GameWindow() = default;

    // The board. Both refresh it at once.
    virtual void DrawPanel(qint16 index, qint16 kind) = 0;
    virtual void DrawCoveredCave() = 0;
    // The message log's lines 0 (oldest) to 2.
    virtual void SetMessageLine(int line, const QString &text) = 0;
    virtual void SetValue(ValueBox box, const QString &text) = 0;

    // Pause returns after about ms milliseconds, the window repainting
    // meanwhile; PlayCue returns at once.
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

    // Asks the player who set a new record on the level for a name, modally.
    // None when the prompt was cut short by the program's end.
    virtual std::optional<QString> AskRecordName(qint16 level) = 0;
    // Tells the player the records could not be kept.
    virtual void ShowRecordsNotSaved(const FileFailure &failure) = 0;
};

} // namespace dovik
