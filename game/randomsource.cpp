#include "game/randomsource.h"

#include <chrono>

namespace dovik {

ClockRandomSource::ClockRandomSource()
    : engine_(static_cast<std::mt19937_64::result_type>(
          std::chrono::system_clock::now().time_since_epoch().count()))
{
}

double ClockRandomSource::Next()
{
    // uniform_real_distribution may round up to 1.0 on some libraries; keep r < 1.
    double r = unit_(engine_);
    return r < 1.0 ? r : 0.0;
}

} // namespace dovik
