#pragma once

#include "game/gamestate.h"
#include "game/leveltable.h"
#include "tests/common/scriptedrandom.h"

#include <QList>

#include <map>
#include <set>

// Scripts the draws of one Nomal cave: the treasure and the panels the test
// names, and every other content in the bottom rows, far from the panels a test
// turns. Place panels in rows 0 to 9 only.
struct CaveScript {
    int treasure = 499;
    std::map<qint16, QList<int>> placed; // kind -> panels

    void AddTo(ScriptedRandom &random) const
    {
        // Nomal's counts, in the order the cave is filled.
        const dovik::LevelCounts &nomal = dovik::NormalCounts;
        const std::pair<qint16, int> counts[] = {
            {dovik::PanelCoin, nomal.coins},         {dovik::PanelMonster1, nomal.monsters1},
            {dovik::PanelMonster2, nomal.monsters2}, {dovik::PanelMonster3, nomal.monsters3},
            {dovik::PanelItem, nomal.items},         {dovik::PanelEvent, nomal.events},
        };
        std::set<int> taken = {treasure};
        for (const auto &[kind, panels] : placed)
            taken.insert(panels.begin(), panels.end());

        random.AddChoice(treasure, dovik::PanelCount);
        int filler = 260; // rows 13 to 24 hold the rest
        for (const auto &[kind, count] : counts) {
            const QList<int> chosen = placed.count(kind) ? placed.at(kind) : QList<int>();
            for (int p : chosen)
                random.AddChoice(p, dovik::PanelCount);
            for (qsizetype i = chosen.size(); i < count; ++i) {
                while (taken.count(filler))
                    ++filler;
                taken.insert(filler);
                random.AddChoice(filler, dovik::PanelCount);
            }
        }
    }
};
