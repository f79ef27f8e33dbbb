/*
 * Turns game values into the short translated words a screen reader speaks. Each table holds
 * source strings marked with QT_TRANSLATE_NOOP in the "AccessibleNames" context, and every lookup
 * translates them in that same context at call time. Lookups return an empty string for a tile,
 * portrait or frame that is out of range or has no entry.
 */
#include "ui/accessiblenames.h"

#include "game/levels.h"
#include "game/tiles.h"

#include <QCoreApplication>

#include <map>

namespace dovik {

namespace {

// The board's cells, by the tile they show.
const char *const PanelNames[TileCount] = {
    QT_TRANSLATE_NOOP("AccessibleNames", "ふせたパネル"), // face down
    QT_TRANSLATE_NOOP("AccessibleNames", "なにもない"),
    QT_TRANSLATE_NOOP("AccessibleNames", "金貨"),
    QT_TRANSLATE_NOOP("AccessibleNames", "モンスター"),
    QT_TRANSLATE_NOOP("AccessibleNames", "アイテム"),
    QT_TRANSLATE_NOOP("AccessibleNames", "イベント"),
    QT_TRANSLATE_NOOP("AccessibleNames", "お宝"),
};

// The stage's pictures: ピモ's poses, the monsters and their frames, the treasure.
const std::map<int, const char *> PortraitNames = {
    {1, QT_TRANSLATE_NOOP("AccessibleNames", "ピモ、立っている")},
    {3, QT_TRANSLATE_NOOP("AccessibleNames", "ピモ、頭の後ろで手を組んでにっこり")},
    {4, QT_TRANSLATE_NOOP("AccessibleNames", "ピモ、あごに手を当てて首をかしげる")},
    {5, QT_TRANSLATE_NOOP("AccessibleNames", "ピモ、両手を上げて大喜び")},
    {6, QT_TRANSLATE_NOOP("AccessibleNames", "ピモ、背を向けて帰っていく")},
    {7, QT_TRANSLATE_NOOP("AccessibleNames", "ピモ、ナイフを構える")},
    {8, QT_TRANSLATE_NOOP("AccessibleNames", "ピモ、腕を振り上げて叫ぶ")},
    {9, QT_TRANSLATE_NOOP("AccessibleNames", "ピモ、ナイフを振り下ろす")},
    {10, QT_TRANSLATE_NOOP("AccessibleNames", "ピモ、目をつぶって痛がる")},
    {11, QT_TRANSLATE_NOOP("AccessibleNames", "ピモ、座っておにぎりを食べる")},
    {12, QT_TRANSLATE_NOOP("AccessibleNames", "ピモ、座ってコップで飲む")},
};
// Indexed by Number(kind); slot 0 is an empty placeholder.
const char *const MonsterKindNames[4] = {"", QT_TRANSLATE_NOOP("AccessibleNames", "青いスライム"),
                                     QT_TRANSLATE_NOOP("AccessibleNames", "毛むくじゃらの獣"),
                                     QT_TRANSLATE_NOOP("AccessibleNames", "赤いドラゴン")};
// Indexed by frame from 1, which MonsterName checks before it reads.
const char *const MonsterFrames[4] = {"", QT_TRANSLATE_NOOP("AccessibleNames", "かまえている"),
                                      QT_TRANSLATE_NOOP("AccessibleNames", "おそいかかる"),
                                      QT_TRANSLATE_NOOP("AccessibleNames", "やられた")};
const char *const Treasure = QT_TRANSLATE_NOOP("AccessibleNames", "お宝の箱、金貨と宝石がいっぱい");
// The levels as a reader says them: the level box shows "Nomal", which a
// Japanese voice would spell out as a word it does not know.
const char *const SpokenLevels[4] = {"", QT_TRANSLATE_NOOP("AccessibleNames", "イージー"),
                                     QT_TRANSLATE_NOOP("AccessibleNames", "ノーマル"),
                                     QT_TRANSLATE_NOOP("AccessibleNames", "ハード")};

QString Translated(const char *text)
{
    // The context must match the one in QT_TRANSLATE_NOOP; with no translation loaded, the source
    // text is returned unchanged.
    return QCoreApplication::translate("AccessibleNames", text);
}

} // namespace

QString PanelName(int tile)
{
    // A tile outside 0 to TileCount - 1 gives an empty name instead of reading past the table.
    return tile >= 0 && tile < TileCount ? Translated(PanelNames[tile]) : QString();
}

QString PortraitName(Portrait portrait)
{
    // Portraits missing from the map, such as number 2, give an empty name.
    const auto found = PortraitNames.find(Number(portrait));
    return found != PortraitNames.end() ? Translated(found->second) : QString();
}

QString MonsterName(MonsterKind kind, int frame)
{
    if (frame < 1 || frame > MonsterFrameCount)
        return {};
    //: A monster and what it does, as in 青いスライム、かまえている.
    return QCoreApplication::translate("AccessibleNames", "%1、%2")
        .arg(Translated(MonsterKindNames[Number(kind)]), Translated(MonsterFrames[frame]));
}

QString TreasureName()
{
    return Translated(Treasure);
}

QString SpokenLevelName(qint16 level)
{
    // Any level other than EasyLevel or NormalLevel is read with the hard name, and the level
    // value indexes SpokenLevels directly.
    return Translated(SpokenLevels[level == EasyLevel || level == NormalLevel ? level : HardLevel]);
}

} // namespace dovik
