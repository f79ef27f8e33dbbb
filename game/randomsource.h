#pragma once

#include <QtGlobal>

namespace dovik {

// The game's one source of chance: each Next() is one draw of r, 0 <= r < 1.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double Next() = 0;
    // Each new game calls this first, with the level it is to be played at. A
    // source that deals caves by number (CaveDealer) starts the next cave here
    // and returns its number; the others go on drawing and return 0.
    virtual quint32 StartCave(qint16 level)
    {
        Q_UNUSED(level);
        return 0;
    }
};

} // namespace dovik
