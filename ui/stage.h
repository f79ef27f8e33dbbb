#pragma once

#include "game/monsters.h"
#include "game/portrait.h"
#include "ui/pictures.h"

#include <QLabel>

#include <array>
#include <optional>

namespace dovik {

class PictureBox;

// The stage: the black sunken frame with ピモ's portrait, the three monsters
// and the treasure on it, each named for a screen reader by what it shows.
// It renders its pictures for its own device pixel ratio, and again at another.
class Stage : public QLabel {
    Q_OBJECT

public:
    Stage(qreal ratio, QWidget *client);

    void ShowPortrait(Portrait portrait);
    void SetPortraitVisible(bool visible);
    void SetMonsterVisible(MonsterKind kind, bool visible);
    // Frames 1 to MonsterFrameCount; another frame does nothing.
    void ShowMonsterFrame(MonsterKind kind, int frame);
    void SetTreasureVisible(bool visible);

    // Renders every picture shown again for another device pixel ratio.
    void SetRatio(qreal ratio);
    qreal ratio() const { return pictures_.ratio(); }
    // The pictures' names in the language installed now.
    void Retranslate();

private:
    Pictures pictures_;
    PictureBox *portraitBox_ = nullptr;
    std::array<PictureBox *, 4> monsterBoxes_{}; // at the monster kinds 1..3
    PictureBox *treasureBox_ = nullptr;
    // What each display shows: none, or 0 for no frame yet.
    std::optional<Portrait> portrait_;
    std::array<int, 4> monsterFrame_{};
};

} // namespace dovik
