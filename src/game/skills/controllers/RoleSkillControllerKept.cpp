/*
 * Puts a skill's lasting entities on the field and takes them down again. A controller's
 * ShowKeptEntities works out how many entities are due, builds a SkillBulletDataLevel record for
 * each and passes it to ShowKept, which shows it and reports it to SkillHitTally. Ids recorded in
 * entityList are what ClearSkillEntity later hides, so re-made skills clear first and show second.
 * The 1021 summons stay out of that list and are tracked by m_Summons instead. The 1014 and 1021
 * controllers also turn their shared parent transform on each OnUpdate, which carries round
 * whatever hangs on it.
 */
#include "game/skills/controllers/RoleSkillControllerKept.h"

#include <memory>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/data/heroes/DRNewMaxSkillPPF.h"
#include "game/data/heroes/DRNewSkillPPF.h"
#include "game/entity/EntityExtension.h"
#include "game/entity/PlayerSystem.h"
#include "game/skills/SkillHitTally.h"
#include "game/skills/bullets/BulletParts.h"
#include "game/skills/bullets/SkillBulletDataLevel.h"
#include "game/skills/bullets/SkillBulletShow.h"

namespace game {

namespace {

const char* FollowName = "FollowPos";

// Whole degrees between neighbours on a ring; a count of zero or less gives 0 instead of dividing
// by zero. The division drops the remainder: 3 gives 120, while 7 gives 51, so the seventh blade
// stands at 306 and the last gap is 54 degrees.
int Step(int count) {
    return count > 0 ? 360 / count : 0;
}

// Scaling by the frame time keeps the speed independent of the frame rate: 90 degrees a second
// over a 0.02 second frame turns 1.8 degrees. World space keeps the axis vertical even when the
// follow object itself is tilted.
void Turn(engine::Transform* follow, float degreesPerSecond, float step) {
    if (follow == nullptr) return;
    follow->Rotate(engine::Vector3(0.f, 1.f, 0.f), step * degreesPerSecond, engine::Space::World);
}

} // namespace

// ---------------------------------------------------------------- shared

void RoleSkillControllerKeptBase::ClearSkillEntity() {
    // Counts just the ids that HideGameEntity reports as hidden, so an entity that was already
    // gone does not inflate the tally. The list is emptied either way, which makes a second call
    // do nothing.
    int hidden = 0;
    for (int id : entityList)
        if (EntityExtension::HideGameEntity(id)) ++hidden;
    entityList.clear();
    if (hidden > 0) SkillHitTally::CountKept(SkillSign(), 0, hidden);
}

bool RoleSkillControllerKeptBase::ShowKept(const char* bullet, std::shared_ptr<SkillBulletDataLevel> record,
                                           bool recorded) {
    if (!record) return false;
    // The id is read before the record is moved into ShowSkillBullet, because the pointer can no
    // longer be relied on afterwards.
    const int id = record->Id();
    if (!ShowSkillBullet(bullet, std::move(record))) return false;
    // Reached after a successful show, so entityList and the tally hold no entity that failed to
    // appear. An unrecorded entity is still counted as shown, and its controller must count the
    // hiding itself, as ClearSummons does.
    if (recorded) AddSkillEntity(id);
    SkillHitTally::CountKept(SkillSign(), 1, 0);
    return true;
}

// A missing row and an empty list both give 0, so the callers' loops simply show nothing. There is
// no fallback from the evolution row to the level row.
int RoleSkillControllerKeptBase::SummonCount(bool evolutionRow) const {
    const std::vector<int>* counts = nullptr;
    if (evolutionRow && maxSkilldata != nullptr)
        counts = &maxSkilldata->SummonObjectCount();
    else if (!evolutionRow && skillData != nullptr)
        counts = &skillData->SummonObjectCount();
    return counts != nullptr && !counts->empty() ? (*counts)[0] : 0;
}

int RoleSkillControllerKeptBase::SkillSign() const {
    return skillData != nullptr ? skillData->SkillSignID() : 0;
}

// ---------------------------------------------------------------- 1003

void RoleSkillController_1003Level::ShowKeptEntities() {
    PlayerSystem* squad = Player();
    if (squad == nullptr) return;
    const int count = SummonCount(false);
    // Starting at the number already recorded adds just the difference: with 2 in entityList and a
    // count of 3, one pass runs. A summon that could not be shown was not recorded, so the next
    // call tries it again.
    for (int i = static_cast<int>(entityList.size()); i < count; ++i)
        ShowKept("Skill1003_Sum",
                 std::make_shared<SkillBulletDataLevel>(skillData, &squad->CachedTransform(), 0), true);
    bulletparts::PlayFightSound(70301);
}

void RoleSkillController_1003Max01::ShowKeptEntities() {
    PlayerSystem* squad = Player();
    if (squad == nullptr) return;
    const int count = SummonCount(true);
    for (int i = 0; i < count; ++i)
        ShowKept(SummonClass(),
                 std::make_shared<SkillBulletDataLevel>(skillData, Evolution(), &squad->CachedTransform(), 0),
                 true);
    bulletparts::PlayFightSound(70301);
}

// ---------------------------------------------------------------- 1011 and 1023

void RoleSkillController_1011Level::ShowKeptEntities() {
    GetMaxBulletCount();
    // Has to come before ShowKept: the new aura's id joins the same list, so clearing afterwards
    // would hide the aura just made.
    ClearSkillEntity();
    ShowKept("Skill1011_Bullet", std::make_shared<SkillBulletDataLevel>(skillData, parent.Get(), 0), true);
}

void RoleSkillController_1011Max01::ShowKeptEntities() {
    ClearSkillEntity();
    ShowKept(AuraClass(), std::make_shared<SkillBulletDataLevel>(skillData, Evolution(), parent.Get(), 0),
             true);
}

void RoleSkillController_1023Level::ShowKeptEntities() {
    GetMaxBulletCount();
    ClearSkillEntity();
    PlayerSystem* squad = Player();
    // The record receives a position taken at this moment, not a transform as for 1011. Without a
    // squad a default-constructed vector is passed and the aura is still requested.
    const engine::Vector3 at = squad != nullptr ? squad->CachedTransform().Position() : engine::Vector3();
    ShowKept("Skill1023_Bullet", std::make_shared<SkillBulletDataLevel>(skillData, at, 0), true);
}

void RoleSkillController_1023Max01::ShowKeptEntities() {
    ClearSkillEntity();
    PlayerSystem* squad = Player();
    const engine::Vector3 at = squad != nullptr ? squad->CachedTransform().Position() : engine::Vector3();
    ShowKept("Skill1023_Bullet_Max01", std::make_shared<SkillBulletDataLevel>(skillData, Evolution(), at, 0),
             true);
}

// ---------------------------------------------------------------- 1014

void RoleSkillController_1014Level::InitData(const DRNewSkillPPF* level, bool isInit) {
    // The parent has to be set before the base set-up runs, since showing the blades hands
    // parent.Get() to their records. For skillID 1014 the name is FollowPos1014, which the
    // evolutions build as well because they inherit this method.
    SetParent(FollowName + std::to_string(skillID));
    RoleSkillKeptEntityController::InitData(level, isInit);
    if (PlayerSystem* squad = Player()) bulletparts::PlayFightSound(SetUpSound, squad->GetGameObject());
}

void RoleSkillController_1014Level::InitData(const DRNewSkillPPF* level, const DRNewMaxSkillPPF* evolution) {
    SetParent(FollowName + std::to_string(skillID));
    RoleSkillKeptEntityController::InitData(level, evolution);
}

void RoleSkillController_1014Level::ShowKeptEntities() {
    GetMaxBulletCount();
    ClearSkillEntity();
    const int count = SummonCount(false);
    // Each blade gets its own start angle: with 3 blades Step is 120 and they stand at 0, 120 and
    // 240 degrees. The spacing holds afterwards because the parent turns, not the single blade.
    for (int i = 0; i < count; ++i)
        ShowKept("Skill1014_Bullet",
                 std::make_shared<SkillBulletDataLevel>(skillData, parent.Get(), Step(count) * i, 0), true);
}

void RoleSkillController_1014Level::OnUpdate(engine::Transform& player) {
    RoleSkillControllerBase::OnUpdate(player);
    // Rotate is virtual, so an evolution turns at its own row's speed without overriding OnUpdate.
    Rotate();
}

void RoleSkillController_1014Level::Rotate() {
    Turn(parent.Get(), skillData != nullptr ? skillData->SummonObjectSpeed() : 0.f, FrameTime());
}

void RoleSkillController_1014Max01::ShowKeptEntities() {
    ClearSkillEntity();
    const int count = SummonCount(true);
    for (int i = currentShootCount; i < count; ++i) {
        ShowKept(
            "Skill1014_Bullet_Max01",
            std::make_shared<SkillBulletDataLevel>(skillData, Evolution(), parent.Get(), Step(count) * i, 0),
            true);
        ++currentShootCount;
    }
}

void RoleSkillController_1014Max01::Rotate() {
    Turn(parent.Get(), maxSkilldata != nullptr ? maxSkilldata->SummonObjectSpeed() : 0.f, FrameTime());
}

// ---------------------------------------------------------------- 1021

void RoleSkillController_1021Level::InitData(const DRNewSkillPPF* level, bool isInit) {
    SetParent(FollowName + std::to_string(skillID));
    RoleSkillKeptEntityController::InitData(level, isInit);
}

void RoleSkillController_1021Level::InitData(const DRNewSkillPPF* level, const DRNewMaxSkillPPF* evolution) {
    SetParent(FollowName + std::to_string(skillID));
    RoleSkillKeptEntityController::InitData(level, evolution);
}

void RoleSkillController_1021Level::InitControllerData() {
    RoleSkillControllerBase::InitControllerData();
    ClearSummons();
}

// Clear takes the entities down, and m_Summons supplies the number for the tally since their ids
// were not recorded. Resetting it to zero keeps a repeated call from reporting the same summons
// twice.
void RoleSkillController_1021Level::ClearSummons() {
    Clear();
    if (m_Summons > 0) SkillHitTally::CountKept(SkillSign(), 0, m_Summons);
    m_Summons = 0;
}

void RoleSkillController_1021Level::RemoveThisCtrl() {
    RoleSkillControllerKeptBase::RemoveThisCtrl();
    ClearSummons();
}

void RoleSkillController_1021Level::ShowKeptEntities() {
    PlayerSystem* squad = Player();
    engine::Transform* follow = parent.Get();
    // Returning here leaves followPos and m_Summons as they were.
    if (squad == nullptr || follow == nullptr || skillData == nullptr) return;
    // One body serves the level controller and its evolutions: isMaxSkill picks the row for the
    // count, and Evolution() is null in the records of an unevolved skill.
    const int count = SummonCount(isMaxSkill);
    // Drops the old references but hides no summon; that is the work of ClearSummons.
    followPos.clear();
    for (engine::Transform* point :
         squad->GetFollowPosBySkill(skillID, count, *follow, skillData->BulletMaxRange(), nullptr)) {
        followPos.emplace_back(point);
        // Passing false keeps the id out of entityList, so ClearSkillEntity does not reach these
        // summons. m_Summons rises just for those really shown, while the point stays in followPos
        // even if its summon failed.
        if (ShowKept(SummonClass(), std::make_shared<SkillBulletDataLevel>(skillData, Evolution(), point, 0),
                     false))
            ++m_Summons;
    }
}

void RoleSkillController_1021Level::OnUpdate(engine::Transform& player) {
    RoleSkillControllerBase::OnUpdate(player);
    Turn(parent.Get(), skillData != nullptr ? skillData->SummonObjectSpeed() : 0.f, FrameTime());
}

void RoleSkillController_1021Max03::OnUpdate(engine::Transform& player) {
    RoleSkillController_1021Level::OnUpdate(player);
    if (!isShoot) return;
    // Lowering the flag before the strike makes each raising of isShoot worth one Attack; the ring
    // keeps turning on the other frames too.
    isShoot = false;
    Attack();
}

void RoleSkillController_1021Max03::Attack() {
    // Must run before the record is built, because TargetPos is read from the controller on the
    // next statement. The shot bypasses ShowKept and so does not raise m_Summons.
    GetTargetPos(nullptr, skillData != nullptr ? skillData->AttackRange() : 0.f);
    ShowControllerShot("Skill1021_Bullet_Max03",
                       std::make_shared<SkillBulletDataLevel>(skillData, Evolution(), TargetPos, 2));
}

// ---------------------------------------------------------------- discs and the plain aura

void RoleSkillControllerKeptVolley::ShowKeptEntities() {
    // Has to precede the loop, which takes its bound from maxShootCount.
    GetMaxBulletCount();
    ClearSkillEntity();
    PlayerSystem* squad = Player();
    // The old entities are already hidden at this point, so without a squad the skill is left with
    // none.
    if (squad == nullptr) return;
    for (int i = 0; i < maxShootCount; ++i)
        ShowKept(m_Bullet,
                 std::make_shared<SkillBulletDataLevel>(skillData, Evolution(), &squad->CachedTransform(), 0),
                 true);
}

void RoleSkillController_4002Level::ShowKeptEntities() {
    GetMaxBulletCount();
    ClearSkillEntity();
    ShowKept("Skill4002_Bullet", std::make_shared<SkillBulletDataLevel>(skillData, parent.Get(), 0), true);
}

// ---------------------------------------------------------------- registration

namespace skills {

void RegisterKeptEntityControllers(RoleSkillControllerRegistry& registry) {
    // The list macro expands to one registration per entry, so a new controller is added to the
    // list in the header and not here.
    GAME_KEPT_ENTITY_CONTROLLERS(GAME_REGISTER_SKILL_CONTROLLER)
}

} // namespace skills

} // namespace game
