#pragma once

#include <QtGlobal>

#include <algorithm>
#include <limits>

namespace dovik {

// Figures are 16-bit; a result that would leave that range sticks at its end
// instead of wrapping, since a record compared or saved later must stay sensible.
constexpr qint16 Saturate(qint64 value)
{
    return static_cast<qint16>(std::clamp<qint64>(value, std::numeric_limits<qint16>::min(),
                                                   std::numeric_limits<qint16>::max()));
}

constexpr qint16 SaturatingAdd(qint16 figure, qint64 amount)
{
    return Saturate(qint64{figure} + amount);
}

} // namespace dovik
