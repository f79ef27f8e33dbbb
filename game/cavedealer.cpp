#include "game/cavedealer.h"

#include "game/cavenumber.h"

#include <chrono>

namespace dovik {

CaveDealer::CaveDealer(std::optional<quint32> firstCave)
    : firstCave_(firstCave),
      numbers_(static_cast<std::mt19937_64::result_type>(
          std::chrono::system_clock::now().time_since_epoch().count()))
{
}

double CaveDealer::Next()
{
    // The top 53 bits as a double in [0, 1): the same on every library, unlike
    // uniform_real_distribution, so a number replays anywhere.
    return static_cast<double>(draws_() >> 11) * 0x1.0p-53;
}

quint32 CaveDealer::StartCave(qint16 level)
{
    quint32 number;
    if (firstCave_) {
        number = *firstCave_;
        firstCave_.reset();
    } else {
        number = MakeCaveNumber(level, quint32(numbers_() % CavesPerLevel));
    }
    draws_.seed(number);
    return number;
}

} // namespace dovik
