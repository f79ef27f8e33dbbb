#pragma once

#include <random>

namespace dovik {

// The game's one source of chance: each Next() is one draw of r, 0 <= r < 1.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double Next() = 0;
};

// Seeded once from the clock, when it is made at start-up.
class ClockRandomSource final : public RandomSource {
public:
    ClockRandomSource();
    double Next() override;

private:
    std::mt19937_64 engine_;
    std::uniform_real_distribution<double> unit_{0.0, 1.0};
};

} // namespace dovik
