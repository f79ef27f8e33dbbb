#include "ui/wholewords.h"

namespace dovik {

namespace {

bool IsHiragana(QChar c)
{
    return c.unicode() >= 0x3041 && c.unicode() <= 0x309F;
}

bool IsJapanese(QChar c)
{
    const char16_t u = c.unicode();
    return IsHiragana(c) || (u >= 0x30A0 && u <= 0x30FF) // katakana and ー
           || (u >= 0x4E00 && u <= 0x9FFF) || u == 0x3005; // kanji and 々
}

// A character that belongs to the word beside it: Japanese, or the figures
// and signs written into it (20×25枚, %1未満).
bool IsWordPart(QChar c)
{
    return IsJapanese(c) || c.isLetterOrNumber() || c == QChar(0x00D7) || c == QLatin1Char('%');
}

// Whether a line may break between a and b, two parts of words.
bool PhraseEndsBetween(QChar a, QChar b)
{
    // お and ご begin the word they are written on: お宝, ご褒美.
    return IsHiragana(a) && !IsHiragana(b) && a != QChar(0x304A) && a != QChar(0x3054);
}

} // namespace

QString KeepWordsWhole(const QString &text)
{
    QString joined;
    joined.reserve(text.size() + text.size() / 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i > 0) {
            const QChar a = text[i - 1];
            const QChar b = text[i];
            if (IsWordPart(a) && IsWordPart(b) && (IsJapanese(a) || IsJapanese(b)) && !PhraseEndsBetween(a, b))
                joined += WordJoiner;
        }
        joined += text[i];
    }
    return joined;
}

} // namespace dovik
