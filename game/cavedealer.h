#pragma once

#include "game/randomsource.h"

#include <QtGlobal>

#include <optional>
#include <random>

namespace dovik {

// The program's chance: each new game deals a cave by its number (see
// cavenumber.h), and every draw of that game comes from a generator seeded
// with the number alone, so the number replays the game. The numbers of new
// caves come from a generator seeded once from the clock.
class CaveDealer final : public RandomSource {
public:
    // firstCave, when given, is the cave of the first game, at its own level.
    explicit CaveDealer(std::optional<quint32> firstCave = std::nullopt);

    double Next() override;
    quint32 StartCave(qint16 level) override;

private:
    std::optional<quint32> firstCave_;
    std::mt19937_64 numbers_;
    std::mt19937_64 draws_;
};

} // namespace dovik
