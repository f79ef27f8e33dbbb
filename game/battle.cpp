/*
 * Plays one fight with a monster. The monster's kind and ピモ's attack and defense levels pick from
 * two tables how many rounds it lasts and what each monster hit costs. In each round the monster
 * strikes first and then ピモ, and every step reaches the window as a cue, frame, portrait, message
 * or pause. The loop stops early, as a flight, once stamina falls below LowestStamina.
 */
#include "game/battletable.h"
#include "game/cuefiles.h"
#include "game/effects.h"
#include "game/figures.h"
#include "game/game.h"

#include <QCoreApplication>

#include <algorithm>

namespace dovik {

void Game::Battle(MonsterKind kind)
{
    // The levels stay 1 to 3 in play; the clamp only keeps a stray value inside the tables.
    const int attack = std::clamp<int>(state_.AttackLevel, StartLevel, TopLevel);
    const int defense = std::clamp<int>(state_.DefenseLevel, StartLevel, TopLevel);
    // For example, a Beast (2) at attack level 1 reads RoundsNeeded[1][0] = 3 rounds, and at
    // defense level 3 each of its hits costs StaminaLostPerHit[1][2] = 10.
    const qint16 rounds = RoundsNeeded[Number(kind) - 1][attack - 1];
    const qint16 lossPerHit = StaminaLostPerHit[Number(kind) - 1][defense - 1];

    window_.ShowPortrait(Portrait::OnGuard);
    window_.ShowMonsterFrame(kind, 1);
    window_.SetMonsterVisible(kind, true);
    PushMessage(QCoreApplication::translate("Battle", "モンスターが現れた"));
    window_.Pause(500);

    bool fled = false;
    for (int round = 1; round <= rounds; ++round) {
        window_.PlayCue(Cue::MonsterStrikes);
        window_.ShowMonsterFrame(kind, 2);
        window_.ShowPortrait(Portrait::Hurt);
        PushMessage(QCoreApplication::translate("Battle", "モンスターの攻撃"));
        // DrawChoice(DodgeOneIn) gives 0 to 9 and only 0 passes, so one attack in ten misses.
        if (DrawChoice(DodgeOneIn) + 1 == 1) {
            PushMessage(QCoreApplication::translate("Battle", "ピモは身をかわした"));
        } else {
            PushMessage(QCoreApplication::translate("Battle", "ピモは%1のダメージを受けた").arg(lossPerHit));
            // This sticks at the 16-bit minimum instead of wrapping, so stamina may reach zero or
            // below (15 less 50 is -35), and the check after the round catches that.
            state_.Stamina = SaturatingAdd(state_.Stamina, -lossPerHit);
            ShowFigure(ValueBox::Stamina, state_.Stamina);
        }
        window_.Pause(500);
        window_.ShowMonsterFrame(kind, 1);
        window_.ShowPortrait(Portrait::OnGuard);

        // The monster strikes first: ピモ flees before his own blow of the round.
        if (state_.Stamina < LowestStamina) {
            fled = true;
            break;
        }

        window_.ShowPortrait(Portrait::WindingUp);
        window_.Pause(300);
        window_.ShowPortrait(Portrait::Striking);
        window_.ShowMonsterFrame(kind, 3);
        window_.PlayCue(Cue::PimoStrikes);
        window_.Pause(500);
        PushMessage(QCoreApplication::translate("Battle", "ピモの攻撃"));
        PushMessage(QCoreApplication::translate("Battle", "モンスターにダメージを与えた"));
        window_.Pause(500);
        // After the last blow the monster keeps frame 3 until it is hidden below.
        if (round != rounds) {
            window_.ShowPortrait(Portrait::OnGuard);
            window_.ShowMonsterFrame(kind, 1);
            window_.Pause(500);
        }
    }

    window_.SetMonsterVisible(kind, false);
    window_.ShowPortrait(fled ? Portrait::GoingHome : Portrait::Overjoyed);
    PushMessage(fled ? QCoreApplication::translate("Battle", "ピモは逃げ出した")
                     : QCoreApplication::translate("Battle", "モンスターを倒した"));
    window_.Pause(1000);
}

} // namespace dovik
