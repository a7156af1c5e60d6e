/*
 * Multiplies a monster row by a stage row to get battle attributes; the short overload passes the
 * row's own health to the long one, so the formulas exist once.
 */
#include "game/data/battle/MonsterStrengthening.h"

namespace game {

MonsterStrengthening::Attributes MonsterStrengthening::Apply(const DRMonsterBase& monster,
                                                             const DRStageDifficulty& difficulty) {
    const float hp = static_cast<float>(monster.Hp());
    return Apply(monster, difficulty, hp, hp);
}

MonsterStrengthening::Attributes MonsterStrengthening::Apply(const DRMonsterBase& monster,
                                                             const DRStageDifficulty& difficulty, float maxHp,
                                                             float hp) {
    Attributes a;
    a.AttackSpeed = monster.AttackSpeed() * difficulty.AttackSpeedAdd();
    a.Attack = difficulty.AttackAdd() * static_cast<float>(monster.Attack());
    // Both speeds are copied unscaled and the stage's factor goes out separately in
    // MoveSpeedMultiple, so a user of the speeds has to apply it; scaling here as well would count
    // it twice.
    a.MoveSpeed = monster.MoveSpeed();
    a.RunSpeed = monster.MoveSpeed1();
    a.Defense = difficulty.DefenseAdd() * static_cast<float>(monster.Defense());
    a.Shield = difficulty.ShieldAdd() * static_cast<float>(monster.Shield());
    a.CritRate = difficulty.CritRateAdd() * static_cast<float>(monster.CritRate());
    a.CritBoost = difficulty.CritBoostAdd() * static_cast<float>(monster.CritBoost());
    a.CritResist = difficulty.CritResistAdd() * static_cast<float>(monster.CritResist());
    // Maximum and current health take the same factor, which keeps their ratio: 1000 and 400 with
    // factor 2 become 2000 and 800.
    a.MaxHp = difficulty.HpAdd() * maxHp;
    a.Hp = difficulty.HpAdd() * hp;
    a.MoveSpeedMultiple = difficulty.MoveSpeedAdd();
    return a;
}

} // namespace game
