/*
 * Carries out the game rules' GameWindow calls for a screen of separate parts, passing each to the
 * board, the status panel, the stage or the cue player. The narrator is told of each shown panel,
 * bottom message line, score, changed figure and pause. Input is never switched here:
 * SetWindowEnabled and SetBoardEnabled only store flags and emit inputChanged, and the turn's end
 * and a failed save leave as signals.
 */
#include "ui/gamescreen.h"

#include "game/cues.h"
#include "game/tiles.h"
#include "sound/cueplayer.h"
#include "ui/accessiblenames.h"
#include "ui/boardgeometry.h"
#include "ui/boardview.h"
#include "ui/layout.h"
#include "ui/narrator.h"
#include "ui/stage.h"
#include "ui/statuspanel.h"

namespace dovik {

GameScreen::GameScreen(const GameState &state, BoardView &board, StatusPanel &status, Stage &stage,
                       CuePlayer &cues, Narrator &narrator, QObject *parent)
    : QObject(parent),
      state_(state),
      board_(board),
      status_(status),
      stage_(stage),
      cues_(cues),
      narrator_(narrator)
{
}

void GameScreen::TurnBegan(qint16 index)
{
    narrator_.TurnBegan(index);
}

void GameScreen::TurnEnded(TurnEnd end)
{
    narrator_.TurnEnded(end);
    emit turnEnded(end);
}

void GameScreen::DrawPanel(qint16 index, qint16 kind)
{
    const std::optional<Tile> tile = TileFor(kind);
    // A kind with no tile draws nothing and is not narrated.
    if (!tile)
        return;
    narrator_.PanelShown(index, PanelName(Index(*tile)));
    board_.DrawTile(index, Index(*tile));
    board_.Refresh(PanelSquare(index));
}

void GameScreen::DrawCoveredCave()
{
    for (int i = 0; i < PanelCount; ++i)
        board_.DrawTile(i, Index(Tile::FaceDown));
    board_.Refresh(board_.rect());
}

void GameScreen::SetMessageLine(int line, const QString &text)
{
    status_.SetMessageLine(line, text);
    // Every new line comes in at the bottom; the lines above only move up.
    if (line == 2 && !text.isEmpty())
        narrator_.Line(text);
}

void GameScreen::SetValue(ValueBox box, const QString &text)
{
    // The score is narrated even when unchanged, and the level's spoken name is set each time from
    // state_, before the change check.
    const bool changed = status_.SetValue(box, text);
    if (box == ValueBox::Score)
        narrator_.Score(text);
    if (box == ValueBox::CaveLevel)
        status_.SetSpokenValue(box, SpokenLevelName(state_.CaveLevel));
    if (!changed)
        return;
    // A changed box is narrated once for each caption that names it.
    for (int c = 0; c < ValueBoxCount; ++c)
        if (layout::Captions[c].valueBox == box)
            narrator_.Figure(c, status_.Caption(box), status_.SpokenValue(box));
}

void GameScreen::Pause(qint16)
{
    // Nothing waits here; the narrator alone hears of the pause.
    narrator_.Pause();
}

void GameScreen::PlayCue(Cue cue)
{
    cues_.PlayCue(CueText(cue));
}

void GameScreen::ShowPortrait(Portrait portrait)
{
    stage_.ShowPortrait(portrait);
}

void GameScreen::SetPortraitVisible(bool visible)
{
    stage_.SetPortraitVisible(visible);
}

void GameScreen::SetMonsterVisible(MonsterKind kind, bool visible)
{
    stage_.SetMonsterVisible(kind, visible);
}

void GameScreen::ShowMonsterFrame(MonsterKind kind, int frame)
{
    stage_.ShowMonsterFrame(kind, frame);
}

void GameScreen::SetTreasureVisible(bool visible)
{
    stage_.SetTreasureVisible(visible);
}

void GameScreen::SetWindowEnabled(bool enabled)
{
    // Disabling the window marks a running turn, so enabled false gives turnRunning true.
    turnRunning_ = !enabled;
    emit inputChanged();
}

void GameScreen::SetBoardEnabled(bool enabled)
{
    gameOpen_ = enabled;
    emit inputChanged();
}

void GameScreen::ShowRecordsNotSaved(const FileFailure &failure)
{
    emit recordsNotSaved(failure);
}

} // namespace dovik
