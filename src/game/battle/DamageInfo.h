#pragma once
// One hit: who dealt it and how much health it takes. A hit without an attacker (a test kill, a trap)
// is valid.
namespace game {

class RoleBase;

class DamageInfo {
public:
    explicit DamageInfo(RoleBase* attacker = nullptr) : Attacker(attacker) {}

    RoleBase* Attacker;
    int Damage = 0;
};

} // namespace game
