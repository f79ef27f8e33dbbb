/*
 * Builds the stage label and its hidden picture boxes, then shows, hides, re-renders and renames
 * them as the game asks. ShowPortrait and ShowMonsterFrame record what they put on screen before
 * they set the pixmap and accessible name. SetRatio and Retranslate use that record to redo only
 * the displays that have content. The treasure keeps no record, so its own pixmap tells whether it
 * was ever drawn.
 */
#include "ui/stage.h"

#include "ui/accessiblenames.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/picturebox.h"

namespace dovik {

using namespace layout;

namespace {

PictureBox *MakePictureBox(QWidget *stage, const QString &name, const QRect &geometry)
{
    auto *box = new PictureBox(stage);
    box->setObjectName(name);
    // The layout places it in the client area.
    box->setGeometry(geometry.translated(-layout::Stage.topLeft()));
    // Every box starts hidden until one of the Set...Visible calls shows it.
    box->hide();
    return box;
}

} // namespace

Stage::Stage(qreal ratio, QWidget *client) : QLabel(client), pictures_(ratio)
{
    setObjectName(QStringLiteral("stage"));
    setGeometry(layout::Stage);
    setTextFormat(Qt::PlainText);
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setPalette(LabelPalette(StageText, StageGround));
    setAutoFillBackground(true);

    // Each kind gets its box at its own number, the name monster<n> and the size of its own
    // pictures.
    const auto monsterBox = [this](MonsterKind kind) {
        monsterBoxes_[Number(kind)] =
            MakePictureBox(this, QStringLiteral("monster%1").arg(Number(kind)),
                           QRect(MonsterCorners[Number(kind)], Pictures::MonsterSize(kind)));
    };
    // Made in stacking order: the dragon stands behind ピモ, the slime and the
    // beast before him.
    monsterBox(MonsterKind::Dragon);
    portraitBox_ = MakePictureBox(this, QStringLiteral("portrait"), PortraitArea);
    monsterBox(MonsterKind::Beast);
    monsterBox(MonsterKind::Slime);
    // The chest is rendered when it is first shown.
    treasureBox_ = MakePictureBox(this, QStringLiteral("treasure"), TreasureArea);
    // Only the treasure gets a name here, since no portrait or frame has been recorded yet.
    Retranslate();
}

void Stage::ShowPortrait(Portrait portrait)
{
    // Recorded so that SetRatio and Retranslate can redraw and rename this portrait later.
    portrait_ = portrait;
    portraitBox_->setPixmap(pictures_.Portrait(portrait));
    portraitBox_->setAccessibleName(PortraitName(portrait));
}

void Stage::SetPortraitVisible(bool visible)
{
    portraitBox_->setVisible(visible);
}

void Stage::SetMonsterVisible(MonsterKind kind, bool visible)
{
    monsterBoxes_[Number(kind)]->setVisible(visible);
}

void Stage::ShowMonsterFrame(MonsterKind kind, int frame)
{
    if (frame < 1 || frame > MonsterFrameCount)
        return;
    // A recorded frame of 0 means none shown yet; SetRatio and Retranslate skip that kind.
    monsterFrame_[Number(kind)] = frame;
    monsterBoxes_[Number(kind)]->setPixmap(pictures_.MonsterFrame(kind, frame));
    monsterBoxes_[Number(kind)]->setAccessibleName(MonsterName(kind, frame));
}

void Stage::SetTreasureVisible(bool visible)
{
    // The picture is rendered only on showing; hiding keeps the last pixmap, which SetRatio then
    // renders again.
    if (visible)
        treasureBox_->setPixmap(pictures_.Treasure());
    treasureBox_->setVisible(visible);
}

void Stage::SetRatio(qreal ratio)
{
    // The boxes keep the old pixmaps until each is set again below.
    pictures_ = Pictures(ratio);
    if (portrait_)
        portraitBox_->setPixmap(pictures_.Portrait(*portrait_));
    for (const MonsterKind kind : MonsterKinds)
        if (monsterFrame_[Number(kind)] != 0)
            monsterBoxes_[Number(kind)]->setPixmap(pictures_.MonsterFrame(kind, monsterFrame_[Number(kind)]));
    // A non-null pixmap means the chest has been shown at least once.
    if (!treasureBox_->pixmap().isNull())
        treasureBox_->setPixmap(pictures_.Treasure());
}

void Stage::Retranslate()
{
    if (portrait_)
        portraitBox_->setAccessibleName(PortraitName(*portrait_));
    for (const MonsterKind kind : MonsterKinds)
        if (monsterFrame_[Number(kind)] != 0)
            monsterBoxes_[Number(kind)]->setAccessibleName(MonsterName(kind, monsterFrame_[Number(kind)]));
    treasureBox_->setAccessibleName(TreasureName());
}

} // namespace dovik
