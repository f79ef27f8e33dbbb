#pragma once

#include <QFont>
#include <QStringList>

namespace dovik {

// The game's Japanese proportional Gothic at a pixel size, so the layout does not
// move with the screen's dpi (12 pt at 96 dpi is 16 px, 9.75 pt is 13 px, 9 pt is 12 px).
// The first face is the one the game was drawn for; the others stand in for it.
inline QFont JapaneseGothic(int pixelSize, bool bold = false)
{
    QFont font;
    font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
                      QStringLiteral("IPAPGothic"), QStringLiteral("VL PGothic"),
                      QStringLiteral("Noto Sans CJK JP")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// The windows' own font: message lines, dialog labels, text box and buttons.
inline QFont DefaultGothic()
{
    return JapaneseGothic(12);
}

} // namespace dovik
