#pragma once
// The squad's skill pool as the squad drives it: the pool's buff coefficients (the heal over time among
// them), its frame, and the development keys' grants. The battle's role skill manager implements it.
namespace engine {
class Transform;
}

namespace game {

class ISquadSkills {
public:
    virtual ~ISquadSkills() = default;

    // The summed coefficient of a buff kind (BuffAttributeDataEnum).
    virtual float GetSkillBuff(int dataType) const = 0;
    // Every skill controller's frame, from the squad's frame.
    virtual void Update(engine::Transform& player) = 0;
    virtual bool AddSkill(int skillSignID, int skillLevel) = 0;
    // An evolution by its id.
    virtual bool AddSkill(int maxSkillID) = 0;
    virtual bool AddBuffSkill(int skillSignID, int level) = 0;

protected:
    ISquadSkills() = default;
    ISquadSkills(const ISquadSkills&) = default;
    ISquadSkills& operator=(const ISquadSkills&) = default;
};

} // namespace game
