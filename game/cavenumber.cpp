#include "game/cavenumber.h"

namespace dovik {

std::optional<quint32> ParseCaveNumber(QStringView text)
{
    if (text.size() != 10)
        return std::nullopt;
    quint32 number = 0;
    for (const QChar c : text) {
        // ASCII digits only: QChar::isDigit would take other scripts' digits too.
        if (c < u'0' || c > u'9')
            return std::nullopt;
        number = number * 10 + quint32(c.unicode() - u'0');
    }
    const qint16 level = CaveNumberLevel(number);
    if (level < EasyLevel || level > LevelCount)
        return std::nullopt;
    return number;
}

} // namespace dovik
