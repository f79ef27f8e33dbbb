#include "ui/accessiblenames.h"

#include <map>

namespace dovik {

namespace {

// The board's cells, by the tile they show.
const char *const PanelNames[7] = {
    "ふせたパネル", // face down
    "なにもない",
    "金貨",
    "モンスター",
    "アイテム",
    "イベント",
    "お宝",
};

// The stage's pictures: ピモ's poses, the monsters and their frames, the treasure.
const std::map<int, const char *> PortraitNames = {
    {1, "ピモ、立っている"},
    {3, "ピモ、頭の後ろで手を組んでにっこり"},
    {4, "ピモ、あごに手を当てて首をかしげる"},
    {5, "ピモ、両手を上げて大喜び"},
    {6, "ピモ、背を向けて帰っていく"},
    {7, "ピモ、ナイフを構える"},
    {8, "ピモ、腕を振り上げて叫ぶ"},
    {9, "ピモ、ナイフを振り下ろす"},
    {10, "ピモ、目をつぶって痛がる"},
    {11, "ピモ、座っておにぎりを食べる"},
    {12, "ピモ、座ってコップで飲む"},
};
const char *const MonsterKinds[4] = {"", "青いスライム", "毛むくじゃらの獣", "赤いドラゴン"};
const char *const MonsterFrames[4] = {"", "かまえている", "おそいかかる", "やられた"};
const char *const Treasure = "お宝の箱、金貨と宝石がいっぱい";

} // namespace

QString PanelName(int tile)
{
    return tile >= 0 && tile < 7 ? QString::fromUtf8(PanelNames[tile]) : QString();
}

QString PortraitName(int n)
{
    const auto found = PortraitNames.find(n);
    return found != PortraitNames.end() ? QString::fromUtf8(found->second) : QString();
}

QString MonsterName(int kind, int frame)
{
    if (kind < 1 || kind > 3 || frame < 1 || frame > 3)
        return {};
    return QString::fromUtf8(MonsterKinds[kind]) + QStringLiteral("、") + QString::fromUtf8(MonsterFrames[frame]);
}

QString TreasureName()
{
    return QString::fromUtf8(Treasure);
}

} // namespace dovik
