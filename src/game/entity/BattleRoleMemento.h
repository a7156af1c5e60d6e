#pragma once
// A hero's state kept between two scenes of one battle (the story mode's guard and search scenes): the
// hero shown again comes back with the HP and strength level it had.
namespace game {

class BattleRoleMemento {
public:
    void SetState(int roleId, int curHp, int maxHp, int attrStrengthLv) {
        m_RoleId = roleId;
        m_CurHp = curHp;
        m_MaxHp = maxHp;
        m_AttrStrengthLv = attrStrengthLv;
    }
    int RoleId() const { return m_RoleId; }
    int CurHp() const { return m_CurHp; }
    int MaxHp() const { return m_MaxHp; }
    int AttrStrengthLv() const { return m_AttrStrengthLv; }

private:
    int m_RoleId = 0;
    int m_CurHp = 0;
    int m_MaxHp = 0;
    int m_AttrStrengthLv = 0;
};

} // namespace game
