#pragma once

// Where the main window's controls stand, in pixels of its client area below
// the menu bar, with their faces and colours. MainWindow builds the window from it,
// and the benchmark's floor window its bare stand-in.

#include "game/valuebox.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <Qt>

namespace dovik::layout {

inline constexpr QSize ClientSize(617, 376);
inline const QColor Grey(0xC0, 0xC0, 0xC0); // the client area and the captions' ground

// The board at the client area's corner; its size is the panels'.
inline constexpr QPoint BoardCorner(0, 0);

// Pixel sizes of the bold Japanese Gothic faces (JapaneseGothic).
inline constexpr int CaptionPixels = 16;
inline constexpr int ValueBoxPixels = 13;

struct Caption {
    ValueBox valueBox; // the box it stands beside
    const char *name;
    QRect geometry;
    Qt::Alignment alignment;
    QColor colour;
    const char *text; // translated when set
};

// The coloured captions beside the value boxes.
inline const Caption Captions[] = {
    {ValueBox::Score, "scoreCaption", {304, 8, 109, 16}, Qt::AlignRight, QColor(0xC0, 0xFF, 0xC0), QT_TRANSLATE_NOOP("dovik::MainWindow", "スコア")},
    {ValueBox::CaveLevel, "levelCaption", {304, 32, 108, 16}, Qt::AlignRight, QColor(0x00, 0x9D, 0x3C), QT_TRANSLATE_NOOP("dovik::MainWindow", "洞窟のレベル")},
    {ValueBox::Stamina, "staminaCaption", {512, 32, 36, 16}, Qt::AlignLeft, QColor(0x00, 0xFF, 0xFF), QT_TRANSLATE_NOOP("dovik::MainWindow", "体力")},
    {ValueBox::PanelsTurned, "panelsTurnedCaption", {304, 48, 108, 16}, Qt::AlignRight, QColor(0xFF, 0x0F, 0x7B), QT_TRANSLATE_NOOP("dovik::MainWindow", "めくったパネル")},
    {ValueBox::AttackLevel, "attackCaption", {488, 48, 63, 16}, Qt::AlignLeft, QColor(0xFF, 0x00, 0x00), QT_TRANSLATE_NOOP("dovik::MainWindow", "攻撃Lev")},
    {ValueBox::Coins, "coinsCaption", {304, 64, 108, 16}, Qt::AlignRight, QColor(0xFF, 0xFF, 0x00), QT_TRANSLATE_NOOP("dovik::MainWindow", "見つけた金貨")},
    {ValueBox::DefenseLevel, "defenseCaption", {488, 64, 63, 16}, Qt::AlignLeft, QColor(0x00, 0x00, 0xFF), QT_TRANSLATE_NOOP("dovik::MainWindow", "防御Lev")},
};

// The status panel that holds the captions, the value boxes and the message
// log; they stand at the places below, which are the client area's.
inline constexpr QRect StatusArea(304, 0, 313, 153);

// Top-left corners of the value boxes: white figures on black.
// Their object names, in the order of the corners.
inline constexpr const char *ValueBoxNames[ValueBoxCount] = {"levelBox", "panelsTurnedBox", "coinsBox", "staminaBox",
                                                 "attackBox", "defenseBox", "scoreBox"};
inline constexpr QPoint ValueBoxCorners[ValueBoxCount] = {{416, 32}, {416, 48}, {416, 64}, {552, 32},
                                              {552, 48}, {552, 64}, {416, 8}};
inline constexpr QSize ValueBoxSize(65, 17);
inline constexpr Qt::GlobalColor ValueBoxText = Qt::white;
inline constexpr Qt::GlobalColor ValueBoxGround = Qt::black;

// The message log: the white sunken frame and the three lines on it,
// in black.
inline constexpr QRect MessageFrame(304, 88, 313, 65);
inline constexpr Qt::GlobalColor MessageText = Qt::black;
inline constexpr Qt::GlobalColor MessageGround = Qt::white;
constexpr QRect MessageLine(int line)
{
    return QRect(305, 96 + 16 * line, 310, 17);
}

// The stage: the black sunken frame and the pictures on it. A monster
// display takes its picture's size; index 1..3 is the monster kind.
inline constexpr QRect Stage(304, 156, 313, 219);
inline constexpr Qt::GlobalColor StageText = Qt::white;
inline constexpr Qt::GlobalColor StageGround = Qt::black;
inline constexpr QPoint MonsterCorners[4] = {{}, {376, 288}, {312, 182}, {312, 160}};
inline constexpr QRect PortraitArea(480, 168, 130, 200);
inline constexpr QRect TreasureArea(376, 296, 100, 70);

} // namespace dovik::layout
