#pragma once

#include <QString>

namespace dovik {

// Japanese has no spaces, and Qt may wrap it between any two characters, so
// a line read aloud can end inside a word (教 / えて). This joins each run of
// Japanese into phrases with invisible word joiners (U+2060): a line may then
// break only where a phrase ends, after its hiragana ending and before the
// next word, or where punctuation or a space allows. Text without Japanese
// comes back as it was.
QString KeepWordsWhole(const QString &text);

inline constexpr QChar WordJoiner = QChar(0x2060);

} // namespace dovik
