#pragma once
// The evolved skill that shortens cool-downs while the squad gathers experience. Each gain of battle
// experience restarts its reduction timer (CDDown). Until the skill itself is built, the calls are
// counted so that the experience path can be seen reaching it.
namespace game {

class RoleSkillController_1019Max03 {
public:
    static void CDDown() { ++s_CDDownCalls; }
    static int CDDownCalls() { return s_CDDownCalls; }
    static void ResetCDDownCalls() { s_CDDownCalls = 0; }

private:
    static inline int s_CDDownCalls = 0;
};

} // namespace game
