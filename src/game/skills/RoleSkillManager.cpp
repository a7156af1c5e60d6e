/*
 * Keeps the squad's skills during a battle and applies each change to them. Picks arrive through
 * SelectSkillEvent, which hands them to one of three add paths: a level skill, an evolution or a
 * buff skill. The first two look up a data row, build a controller by class name, store it and
 * then initialise it, after which Update ticks it. Buff skills have no controller: their row's
 * coefficients go onto the squad as attributes and into a summed record. Evolutions replace level
 * controllers, and compound skills consume evolutions and buff skills, so these paths change each
 * other's maps.
 */
#include "game/skills/RoleSkillManager.h"

#include "framework/Log.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/entity/BattleRandEvent.h"
#include "game/entity/PlayerSystem.h"
#include "game/heroes/AttributeTypeEnum.h"
#include "game/skills/BattleSelectSkillEventArgs.h"
#include "game/skills/SkillBattleContext.h"
#include "game/skills/SkillHitTally.h"
#include "game/skills/controllers/RoleSkillControllerRegistry.h"

namespace game {

namespace {
// Sign ids from here up are global buff skills.
constexpr int BuffSkillFirstSign = 2000;

// Subscribing and unsubscribing both build their handler here, so that both name the same object
// and method.
fw::EventHandler SelectHandler(RoleSkillManager* skills) {
    return fw::EventHandler::Of(skills, &RoleSkillManager::SelectSkillEvent);
}

// A controller without a row counts as level 0.
int LevelOf(const RoleSkillControllerBase& controller) {
    return controller.skillData != nullptr ? controller.skillData->SkillLevel() : 0;
}
} // namespace

RoleSkillManager::RoleSkillManager() {
    // A new pool is a new battle: its skills' hits are counted afresh.
    SkillHitTally::Reset();
}

// The handler refers to this object by raw pointer, so the subscription has to end before the
// object does.
RoleSkillManager::~RoleSkillManager() {
    UnsubscribeEvents();
}

// The flag makes a repeated call do nothing; a second subscription could apply one pick twice.
void RoleSkillManager::SubscribeEvents() {
    if (m_Subscribed) return;
    SubscribeGameEvent(BattleSelectSkillEventArgs::EventId(), SelectHandler(this));
    m_Subscribed = true;
}

void RoleSkillManager::UnsubscribeEvents() {
    if (!m_Subscribed) return;
    UnsubscribeGameEvent(BattleSelectSkillEventArgs::EventId(), SelectHandler(this));
    m_Subscribed = false;
}

// The cast relies on this handler being subscribed under BattleSelectSkillEventArgs' id alone.
// Type 0 is a skill sign with a level, type 1 an evolution row id and type 2 a buff sign with a
// level; other types are ignored. The results of the add calls are dropped, so a refused pick
// shows up in the log only.
void RoleSkillManager::SelectSkillEvent(void*, const fw::GameEventArgs& e) {
    const auto& select = static_cast<const BattleSelectSkillEventArgs&>(e);
    if (!select.skillInfo) return;
    const VOGlobalSkillInfo& skill = *select.skillInfo;
    switch (skill.SkillType) {
    case 0:
        AddSkill(skill.SignSkillId, skill.SkillLevel);
        break;
    case 1:
        AddSkill(skill.SkillId);
        break;
    case 2:
        AddBuffSkill(skill.SignSkillId, skill.SkillLevel);
        break;
    default:
        break;
    }
}

std::unique_ptr<RoleSkillControllerBase> RoleSkillManager::CreateController(const std::string& className,
                                                                            int rowId) {
    const RoleSkillControllerRegistry* registry = RoleSkillControllerRegistry::Current();
    std::unique_ptr<RoleSkillControllerBase> controller = registry ? registry->Create(className) : nullptr;
    // A missing registry and an unknown class name both end here, and callers must handle the
    // null.
    if (!controller) {
        fw::Log::Error("Skill pool: no controller class {0} for skill row {1}.", className, rowId);
        return controller;
    }
    // The insert succeeds once per class name, which limits the warning to the first controller of
    // that class.
    if (registry->IsStandIn(className) && m_LoggedStandIns.insert(className).second)
        fw::Log::Warning("Skill pool: skill row {0} runs on {1}, a stand-in that counts its cooldown and "
                         "fires nothing.",
                         rowId, className);
    return controller;
}

void RoleSkillManager::InitSkillPool(const std::vector<int>& roleID) {
    m_SkillDict.Clear();
    m_MaxSkillDic.Clear();
    m_GlobalBuffDic.Clear();
    // This replaces the whole map, so a pointer to the earlier one must not be kept across a new
    // setup.
    m_SkillCDDic = std::make_unique<engine::OrderedMap<int, DataBySkillCD>>();
    m_tempBuffData = BuffAttributeData{};
    PickSkillIndex = 0;
    for (int hero : roleID) {
        if (hero == 0) continue;
        for (const DRNewSkillPPF* row : DataTableUtility::GetNewSkillsByRoleID(hero)) {
            const int sign = row->SkillSignID();
            if (const auto* owned = m_SkillDict.Find(sign)) {
                // A hero's rows of one sign come in ascending level; a lower one after a higher one is
                // skipped so that the higher level stays.
                if (row->SkillLevel() < LevelOf(**owned)) continue;
                // Of rows with levels 1 and 3, the level 1 controller is built first, then dropped
                // here and replaced by one for level 3. Were 3 to come first, level 1 would be
                // skipped above.
                m_SkillDict.Erase(sign);
            }
            std::unique_ptr<RoleSkillControllerBase> controller =
                CreateController(LevelControllerName(sign), row->Id());
            if (!controller) continue;
            // The reference stays valid after the move below, because only the pointer changes
            // hands and not the controller.
            RoleSkillControllerBase& made = *controller;
            m_SkillDict.InsertOrAssign(sign, std::move(controller));
            // The icon entry is made before InitData, since UpdateCDUI ignores a sign that has no
            // entry.
            if (row->IsShowSkillIcon()) AddCDList(sign, false);
            made.InitData(row, true);
            fw::Log::Info("skill pool: {0} level {1}", sign, row->SkillLevel());
        }
        for (const DRGlobalAttributeControlPPF* row :
             DataTableUtility::GetGlobalAttributeControlsByRoleID(hero))
            AddBuffSkill(row->SkillSignID(), row->SkillLevel());
        // This runs once for each filled hero slot, so every hero can bring a granted skill; 0
        // means none was granted. The granted sign is also marked consumed.
        if (BattleRandEvent* events = SkillBattleContext::Current().GetBattleRandEvent()) {
            if (const int granted = events->AddRandComSkill(); granted != 0) {
                AddComSkill(granted);
                AddSkill(granted, 1);
            }
        }
    }
}

// Buff skills, cooldown icons and consumed signs are left as they are.
void RoleSkillManager::ClearSkill() {
    // The controllers take down what they put on the squad as they go; a granted recharge of the
    // experience-fed pulse does not carry over.
    RoleSkillController_1019Max03::timeDown = 0.f;
    m_SkillDict.Clear();
    m_MaxSkillDic.Clear();
}

void RoleSkillManager::Update(engine::Transform& player) {
    for (auto& [sign, controller] : m_SkillDict)
        controller->OnUpdate(player);
    for (auto& [id, controller] : m_MaxSkillDic)
        controller->OnUpdate(player);
}

// Handles both a first pick and a level-up. Each lookup comes before the change it serves, so a
// missing row or controller class leaves the owned skills untouched.
bool RoleSkillManager::AddSkill(int skillSignID, int skillLevel) {
    const DRNewSkillPPF* row = DataTableUtility::GetNewSkillBySignIDAndSkillLevel(skillSignID, skillLevel);
    if (row == nullptr) {
        fw::Log::Error("Skill pool: no skill row of sign {0} at level {1}.", skillSignID, skillLevel);
        return false;
    }
    if (auto* owned = m_SkillDict.Find(skillSignID)) {
        RoleSkillControllerBase& controller = **owned;
        // A level-up keeps the controller and swaps its row. The row must be in place before
        // InitControllerData and UpdateSkill are called, so that they can work from the new level.
        controller.skillData = row;
        controller.InitControllerData();
        controller.UpdateSkill();
        return true;
    }
    std::unique_ptr<RoleSkillControllerBase> controller =
        CreateController(LevelControllerName(skillSignID), row->Id());
    if (!controller) return false;
    RoleSkillControllerBase& made = *controller;
    m_SkillDict.InsertOrAssign(skillSignID, std::move(controller));
    // Only a row that lists at least two components consumes anything. The sign id picks the kind:
    // 1019 is below 2000 and goes to RemoveMaxSkill, while 2003 goes to RemoveBuffSkill.
    if (row->CompoundID().size() > 1) {
        for (int component : row->CompoundID()) {
            if (component < BuffSkillFirstSign)
                RemoveMaxSkill(component);
            else
                RemoveBuffSkill(component);
        }
    }
    if (row->IsShowSkillIcon()) AddCDList(skillSignID, false);
    made.InitData(row, false);
    return true;
}

// The map is keyed by evolution row id, so the sign has to be searched for through each
// controller's evolution row. The first match ends the search, whether it is removed or kept
// because its top row does not disappear.
void RoleSkillManager::RemoveMaxSkill(int signID) {
    for (auto it = m_MaxSkillDic.begin(); it != m_MaxSkillDic.end(); ++it) {
        RoleSkillControllerBase& controller = *it->second;
        if (controller.maxSkilldata == nullptr || controller.maxSkilldata->SkillSignID() != signID) continue;
        const DRNewSkillPPF* top = DataTableUtility::GetNewSkillBySignIDAndMaxLevel(signID, true);
        if (top == nullptr || !top->IsDisappear()) return;
        AddComSkill(signID);
        // The controller gets this call while it still exists; the erase after it destroys the
        // controller and ends the use of the iterator.
        controller.RemoveThisCtrl();
        m_MaxSkillDic.Erase(it);
        return;
    }
}

void RoleSkillManager::RemoveBuffSkill(int signID) {
    const DRGlobalAttributeControlPPF* const* owned = m_GlobalBuffDic.Find(signID);
    if (owned == nullptr || *owned == nullptr) return;
    const DRGlobalAttributeControlPPF* top = DataTableUtility::GetGlobalAttributeControlMaxLevel(signID);
    if (top == nullptr || !top->IsDisappear()) return;
    AddComSkill(signID);
    // The attributes must be taken back before the erase, because owned points into the map. The
    // sums are rebuilt afterwards, when the row no longer counts.
    RestoreBuffSkill(**owned, false);
    m_GlobalBuffDic.Erase(signID);
    UpdateBuffSkill();
}

// An unknown sign is ignored. The skill's cooldown icon stays, and the sign is not marked
// consumed.
void RoleSkillManager::RemoveSkill(int skillSignID) {
    if (auto* owned = m_SkillDict.Find(skillSignID)) {
        (*owned)->RemoveThisCtrl();
        m_SkillDict.Erase(skillSignID);
    }
}

// All checks and the creation of the new controller come before the level controller is given up,
// so a failed evolution leaves the squad with the skill it had.
bool RoleSkillManager::AddSkill(int maxSkillID) {
    if (m_MaxSkillDic.Contains(maxSkillID)) {
        fw::Log::Error("添加max技能失败，已经挂载了maxSkillID为{0}的max技能", maxSkillID);
        return false;
    }
    const DRNewMaxSkillPPF* evolution = DataTableUtility::GetNewSkillEffectByID(maxSkillID);
    if (evolution == nullptr) {
        fw::Log::Error("Skill pool: no evolution row {0}.", maxSkillID);
        return false;
    }
    const int sign = evolution->SkillSignID();
    const DRNewSkillPPF* top = DataTableUtility::GetNewSkillBySignIDAndMaxLevel(sign, true);
    if (top == nullptr) {
        fw::Log::Error("Skill pool: skill {0} has no top level row for evolution {1}.", sign, maxSkillID);
        return false;
    }
    std::unique_ptr<RoleSkillControllerBase> controller =
        CreateController(EvolutionControllerName(sign, evolution->SkillSignName()), maxSkillID);
    if (!controller) return false;
    if (auto* owned = m_SkillDict.Find(sign)) {
        (*owned)->UpdateMax();
        m_SkillDict.Erase(sign);
    }
    // Icons are keyed by skill sign and not by evolution id, so the level skill's icon goes before
    // the evolution adds its own under the same sign.
    SkillBattleContext::Current().RemoveSkillCDIcon(sign);
    RoleSkillControllerBase& made = *controller;
    m_MaxSkillDic.InsertOrAssign(maxSkillID, std::move(controller));
    if (evolution->IsShowSkillIcon()) AddCDList(sign, true);
    made.InitData(top, evolution);
    return true;
}

bool RoleSkillManager::AddBuffSkill(int skillSignID, int level) {
    const DRGlobalAttributeControlPPF* row =
        DataTableUtility::GetGlobalAttributeControlySignIdAndLevel(skillSignID, level);
    if (row == nullptr) {
        fw::Log::Error("Skill pool: no buff skill row of sign {0} at level {1}.", skillSignID, level);
        return false;
    }
    if (const DRGlobalAttributeControlPPF* const* owned = m_GlobalBuffDic.Find(skillSignID)) {
        const DRGlobalAttributeControlPPF& held = **owned;
        // The squad carries the attributes of one row per buff skill: a level that is not above the
        // owned one would stack a second row's changes onto it, so it is refused and nothing changes.
        if (row->SkillLevel() <= held.SkillLevel()) {
            fw::Log::Warning("Skill pool: buff skill {0} is held at level {1}; level {2} is not above it.",
                             skillSignID, held.SkillLevel(), row->SkillLevel());
            return false;
        }
        // The held row is taken off before the new one goes on. With attack coefficients 0.1 held
        // and 0.25 new, the squad gets -0.1 and then 0.25, which leaves 0.25 and not 0.35.
        RestoreBuffSkill(held, false);
    }
    m_GlobalBuffDic.InsertOrAssign(skillSignID, row);
    RestoreBuffSkill(*row, true);
    UpdateBuffSkill();
    return true;
}

// Taking back adds the same values negated, so it cancels an earlier call only when given the very
// row that was applied. Without a squad nothing is applied.
void RoleSkillManager::RestoreBuffSkill(const DRGlobalAttributeControlPPF& row, bool isAdd) {
    PlayerSystem* squad = SkillBattleContext::Current().GetMainRole();
    if (squad == nullptr) return;
    const float s = isAdd ? 1.f : -1.f;
    constexpr float Permanent = -1.f;
    squad->AddAttribute(static_cast<int>(AttributeTypeEnum::MAX_HP_MULTIPLE),
                        s * row.RoleHpChangeCoefficient(), Permanent);
    squad->AddAttribute(static_cast<int>(AttributeTypeEnum::ATTACK_MULTIPLE),
                        s * row.RoleAttackChangeCoefficient(), Permanent);
    squad->AddAttribute(static_cast<int>(AttributeTypeEnum::DEFENSE_MULTIPLE),
                        s * row.RoleDefenseCoefficient(), Permanent);
    squad->AddAttribute(static_cast<int>(AttributeTypeEnum::MOVE_SPEED_MULTIPLE),
                        s * row.MoveSpeedChangeCoefficient(), Permanent);
    squad->AddAttribute(static_cast<int>(AttributeTypeEnum::CRIT_RATE),
                        s * row.CriticalHitChangeCoefficient(), Permanent);
}

// Starts again from the defaults and adds every owned row, so a removed or replaced row leaves
// nothing behind in the sums.
void RoleSkillManager::UpdateBuffSkill() {
    m_tempBuffData = BuffAttributeData{};
    for (const auto& [sign, row] : m_GlobalBuffDic)
        if (row != nullptr) m_tempBuffData.Add(*row);
}

// The entry starts with 0 elapsed of a placeholder maximum of 999 until UpdateCDUI brings real
// values. The map is created here if the pool was never set up.
void RoleSkillManager::AddCDList(int skillSignID, bool isMax) {
    if (!m_SkillCDDic) m_SkillCDDic = std::make_unique<engine::OrderedMap<int, DataBySkillCD>>();
    m_SkillCDDic->Insert(skillSignID, DataBySkillCD(skillSignID, 0.f, 999.f, isMax));
}

// Skills without an icon, and battles without an icon map, are skipped silently.
void RoleSkillManager::UpdateCDUI(int skillSignID, float cd, float maxCD) {
    if (!m_SkillCDDic) return;
    if (DataBySkillCD* icon = m_SkillCDDic->Find(skillSignID)) {
        icon->nowCD = cd;
        icon->maxCD = maxCD;
    }
}

// The fraction is taken of the time already elapsed, not of the full cooldown: with timer_CD at 4
// and cdper 0.25 a controller is handed 1, and one whose timer stands at 0 gains nothing.
void RoleSkillManager::CDDown(float cdper) {
    for (auto& [sign, controller] : m_SkillDict)
        controller->CDDown(controller->timer_CD * cdper);
    for (auto& [id, controller] : m_MaxSkillDic)
        controller->CDDown(controller->timer_CD * cdper);
}

// The list stays free of duplicates and in the order the signs were first consumed.
void RoleSkillManager::AddComSkill(int signID) {
    for (int id : comSkillSingID)
        if (id == signID) return;
    comSkillSingID.push_back(signID);
}

} // namespace game
