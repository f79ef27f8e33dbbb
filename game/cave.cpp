/*
 * Lays out a fresh cave. Every panel is cleared to empty and face down, one treasure goes on a
 * drawn panel, and then each kind's count is put on drawn panels that are still empty.
 */
#include "game/game.h"

namespace dovik {

void Game::GenerateCave(const qint16 &coins, const qint16 &monsters1, const qint16 &monsters2,
                        const qint16 &monsters3, const qint16 &items, const qint16 &events)
{
    for (int i = 0; i < PanelCount; ++i) {
        state_.PanelKind[i] = PanelEmpty;
        state_.PanelTurned[i] = 0;
    }

    const qint16 treasure = DrawChoice(PanelCount);
    state_.PanelKind[treasure] = PanelTreasure;
    state_.TreasurePanel = treasure;

    const auto place = [this](qint16 count, qint16 kind) {
        for (int placed = 0; placed < count; ++placed) {
            qint16 p = DrawChoice(PanelCount);
            // Redraws until an empty panel comes up, so a placement never overwrites the treasure
            // or an earlier one.
            while (state_.PanelKind[p] != PanelEmpty)
                p = DrawChoice(PanelCount);
            state_.PanelKind[p] = kind;
        }
    };
    place(coins, PanelCoin);
    place(monsters1, PanelMonster1);
    place(monsters2, PanelMonster2);
    place(monsters3, PanelMonster3);
    place(items, PanelItem);
    place(events, PanelEvent);
}

} // namespace dovik
