/*
 * Declares one monster row through a column list that is written once and expanded inside the
 * class. The columns are read one by one through accessors such as Skill() and MoveSpeed1(), while
 * the numbered speed group is a second view of the same data held in its own vector.
 * GeneratePropertyArray fills that vector and has to run before the group accessors are of use:
 * until then the count is 0 and both getters throw.
 */
#pragma once
// One kind of monster: its logic class, model, behaviour, type, base attributes, skills and drops.
// The running speed MoveSpeed1 also forms the numbered group MoveSpeed (the one pair (1, MoveSpeed1)).
#include <string>
#include <utility>
#include <vector>

#include "game/data/DataRow.h"

// Each entry is a type and a name, and the list produces nothing until a macro is passed in as X.
// The names serve as accessor names, so renaming an entry breaks callers such as
// MonsterStrengthening and MonsterSkillChooser. Skill may hold 0 entries, which
// MonsterSkillChooser::SkillIds drops.
#define GAME_DRMONSTERBASE_COLUMNS(X)                                                                        \
    X(std::string, ClassName)                                                                                \
    X(std::string, AssetName)                                                                                \
    X(int, BehaviorType)                                                                                     \
    X(int, MonsterType)                                                                                      \
    X(bool, IsShowTimeLine)                                                                                  \
    X(bool, IsCanKnockDown)                                                                                  \
    X(float, ShapeFactor)                                                                                    \
    X(int, Attack)                                                                                           \
    X(float, AttackSpeed)                                                                                    \
    X(int, Hp)                                                                                               \
    X(int, Defense)                                                                                          \
    X(int, Shield)                                                                                           \
    X(int, CritRate)                                                                                         \
    X(int, CritBoost)                                                                                        \
    X(int, CritResist)                                                                                       \
    X(float, MoveSpeed)                                                                                      \
    X(float, MoveSpeed1)                                                                                     \
    X(float, SensingRange)                                                                                   \
    X(float, AttackDistance)                                                                                 \
    X(float, DamageDistance)                                                                                 \
    X(ListInt, Skill)                                                                                        \
    X(ListListInt, DropReward)                                                                               \
    X(float, BodyHight)                                                                                      \
    X(float, HeadHight)                                                                                      \
    X(bool, IsRun)

namespace game {

// The class hands itself to its base as the template argument, so the base can use the static
// members below at compile time, without virtual calls.
class DRMonsterBase final : public DataRow<DRMonsterBase> {
public:
    static constexpr const char* TableName = "MonsterBase";
    // The table's text form carries one comment cell; a table without one sets 0 here.
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRMONSTERBASE_COLUMNS)

    // The group's stem is also the name of the walking-speed column, whose field is m_MoveSpeed, so the
    // group's pairs are kept under their own name; the accessors are the usual three.
    int MoveSpeedCount() const { return static_cast<int>(m_MoveSpeedGroup.size()); }
    // Searches by the number in the column name, not by position. With the single pair (1,
    // MoveSpeed1), GetMoveSpeed(1) gives the running speed and GetMoveSpeed(0) throws. The walking
    // speed is not in the group and comes from MoveSpeed().
    float GetMoveSpeed(int id) const {
        for (const auto& pair : m_MoveSpeedGroup) {
            if (pair.first == id) return pair.second;
        }
        throw DataTableException(fw::Text::Format("GetMoveSpeed with invalid id '{0}'.", id));
    }
    // Reads by position counted from 0, so GetMoveSpeedAt(0) returns what GetMoveSpeed(1) returns,
    // and GetMoveSpeedAt(1) throws.
    float GetMoveSpeedAt(int index) const {
        // The negative test must precede the cast to size_t below, which would turn -1 into a huge
        // index.
        if (index < 0 || index >= MoveSpeedCount()) {
            throw DataTableException(fw::Text::Format("GetMoveSpeedAt with invalid index '{0}'.", index));
        }
        return m_MoveSpeedGroup[static_cast<size_t>(index)].second;
    }

    // The stem given here must stay equal to the one GroupStems returns.
    void GeneratePropertyArray() { this->CollectGroup("MoveSpeed", m_MoveSpeedGroup); }
    static std::vector<std::string> GroupStems() { return {"MoveSpeed"}; }

private:
    // Pairs of column number and value: GetMoveSpeed matches the first part, GetMoveSpeedAt goes
    // by the order in the vector.
    std::vector<std::pair<int, float>> m_MoveSpeedGroup;
};

} // namespace game
