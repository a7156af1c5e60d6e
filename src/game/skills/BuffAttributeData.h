#pragma once
// The summed global coefficients of the squad's buff skills. One list feeds the record's fields, the
// index enumeration, the sum over the owned rows (whose columns carry the same names) and the lookup by
// index, so the fourteen slots are written once.
#include "game/data/heroes/DRGlobalAttributeControlPPF.h"

// X(index identifier, coefficient, starting value)
#define GAME_BUFF_ATTRIBUTES(X)                                                                              \
    X(全局技能CD系数, GlobalCDCoefficient, 1.f)                                                              \
    X(角色减伤系数, RoleDefenseCoefficient, 1.f)                                                             \
    X(角色血量变化系数, RoleHpChangeCoefficient, 1.f)                                                        \
    X(角色攻击力变化参数, RoleAttackChangeCoefficient, 1.f)                                                  \
    X(道具效果变化参数, PropChangeCoefficient, 1.f)                                                          \
    X(技能体积变化参数, SkillScaleChangeCoefficient, 1.f)                                                    \
    X(技能持续时间变化参数, SkillContinuedTimeChangeCoefficient, 1.f)                                        \
    X(怪物血量变化系数, MonsterHpChangeCoefficient, 1.f)                                                     \
    X(获取经验量系数, GetExpChangeCoefficient, 1.f)                                                          \
    X(暴击几率变化系数, CriticalHitChangeCoefficient, 1.f)                                                   \
    X(拾取技能范围变化系数, GetPropChangeCoefficient, 1.f)                                                   \
    X(移动速度变化参数, MoveSpeedChangeCoefficient, 1.f)                                                     \
    X(经验掉落概率, ExpBallChangeCoefficient, 1.f)                                                           \
    X(血量恢复比例, RestoreRatio, 0.f)

namespace game {

enum class BuffAttributeDataEnum {
#define GAME_BUFF_ATTRIBUTE_ENUM(Id, Field, Start) Id,
    GAME_BUFF_ATTRIBUTES(GAME_BUFF_ATTRIBUTE_ENUM)
#undef GAME_BUFF_ATTRIBUTE_ENUM
        Count
};
static_assert(static_cast<int>(BuffAttributeDataEnum::Count) == 14,
              "the buff rows carry fourteen coefficients");

struct BuffAttributeData {
#define GAME_BUFF_ATTRIBUTE_FIELD(Id, Field, Start) float Field = Start;
    GAME_BUFF_ATTRIBUTES(GAME_BUFF_ATTRIBUTE_FIELD)
#undef GAME_BUFF_ATTRIBUTE_FIELD

    // Adds a row's coefficient columns to the fields of the same names.
    void Add(const DRGlobalAttributeControlPPF& row) {
#define GAME_BUFF_ATTRIBUTE_ADD(Id, Field, Start) Field += row.Field();
        GAME_BUFF_ATTRIBUTES(GAME_BUFF_ATTRIBUTE_ADD)
#undef GAME_BUFF_ATTRIBUTE_ADD
    }
    // Sets the coefficient of an index; an index outside the list changes nothing.
    void Set(int index, float value) {
        switch (static_cast<BuffAttributeDataEnum>(index)) {
#define GAME_BUFF_ATTRIBUTE_SET(Id, Field, Start)                                                            \
    case BuffAttributeDataEnum::Id:                                                                          \
        Field = value;                                                                                       \
        break;
            GAME_BUFF_ATTRIBUTES(GAME_BUFF_ATTRIBUTE_SET)
#undef GAME_BUFF_ATTRIBUTE_SET
        default:
            break;
        }
    }
    // The coefficient of an index; 1 for an index outside the list.
    float Get(int index) const {
        switch (static_cast<BuffAttributeDataEnum>(index)) {
#define GAME_BUFF_ATTRIBUTE_GET(Id, Field, Start)                                                            \
    case BuffAttributeDataEnum::Id:                                                                          \
        return Field;
            GAME_BUFF_ATTRIBUTES(GAME_BUFF_ATTRIBUTE_GET)
#undef GAME_BUFF_ATTRIBUTE_GET
        default:
            return 1.f;
        }
    }
};

// One skill icon of the cooldown panel: elapsed and full cooldown in seconds.
struct DataBySkillCD {
    DataBySkillCD() = default;
    DataBySkillCD(int sign, float now, float max, bool isMax)
        : signID(sign), nowCD(now), maxCD(max), isMaxSkill(isMax) {}
    int signID = 0;
    float nowCD = 0.f;
    float maxCD = 999.f;
    bool isMaxSkill = false;
};

} // namespace game
