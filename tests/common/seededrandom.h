#pragma once

#include "game/randomsource.h"

#include <random>

// A repeatable source for tests that need many draws: the same seed, the same game.
class SeededRandom final : public dovik::RandomSource {
public:
    explicit SeededRandom(unsigned seed) : engine_(seed) {}

    double Next() override
    {
        // The top 53 bits of a draw, as a double in [0, 1).
        return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
    }

private:
    std::mt19937_64 engine_;
};
