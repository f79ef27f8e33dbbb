#include "game/cuefiles.h"
#include "game/game.h"
#include "game/sensorreadings.h"
#include "game/sensorrings.h"

#include <span>

namespace dovik {

namespace {

// True when the ring's offset names a board panel in the row and column it
// means; an offset past the left or right edge would otherwise wrap into the
// neighbouring row, and one past the bottom row could reach index 500.
bool MatchesTreasure(const GameState &state, int index, int offset)
{
    const RingStep step = SplitOffset(offset);
    const int row = PanelRow(index) + step.rows;
    const int column = PanelColumn(index) + step.columns;
    if (row < 0 || row >= BoardRows || column < 0 || column >= BoardColumns)
        return false;
    return state.PanelKind[PanelAt(row, column)] == PanelTreasure;
}

bool RingHoldsTreasure(const GameState &state, int index, std::span<const qint16> ring)
{
    for (qint16 offset : ring) {
        if (MatchesTreasure(state, index, offset))
            return true;
    }
    return false;
}

} // namespace

void Game::RunSensor(const qint16 &index)
{
    if (state_.SensorRange >= 3 && RingHoldsTreasure(state_, index, WideRing)) {
        window_.PlayCue(Cue::SensorFar);
        window_.ShowPortrait(Portrait::Pleased);
        PushMessage(ReadingText(FaintReading));
    } else if (state_.SensorRange >= 2 && RingHoldsTreasure(state_, index, MiddleRing)) {
        window_.PlayCue(Cue::SensorFar);
        window_.ShowPortrait(Portrait::Pleased);
        PushMessage(ReadingText(SomeReading));
    } else if (state_.SensorRange >= 1 && RingHoldsTreasure(state_, index, NearRing)) {
        window_.PlayCue(Cue::SensorNear);
        window_.ShowPortrait(Portrait::Pleased);
        PushMessage(ReadingText(StrongReading));
    } else {
        window_.ShowPortrait(Portrait::Puzzled);
        PushMessage(ReadingText(NoReaction));
    }
}

} // namespace dovik
