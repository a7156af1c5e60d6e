/*
 * Builds a ring of follow points on show, loads one hero mesh onto each asynchronously, and then
 * turns the points every frame toward an enemy or the input direction. Damage of any kind passes
 * through ApplyDamage, which starts the flash and closes IsCanTrigger; a delayed message reopens
 * it, and only then can contact damage strike again. The show serial ties pending mesh loads to
 * the show that started them, so OnHide has to raise it before a new show begins. Points, meshes
 * and animators are held through Refs, which are checked before use because the objects can be
 * destroyed elsewhere.
 */
#include "game/entity/PlayerSystem.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ObjectTemplate.h"
#include "engine/Renderer.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/core/Num.h"
#include "framework/ResourceComponent.h"
#include "game/core/AssetUtility.h"
#include "game/core/Constant.h"
#include "game/core/GameEntry.h"
#include "game/core/InputManager.h"
#include "game/core/ResourceExtension.h"
#include "game/data/GameConfigComponent.h"
#include "game/entity/BattleContext.h"
#include "game/entity/EffectEntity.h"
#include "game/entity/IBattleRoleGroup.h"
#include "game/entity/ISquadSkills.h"
#include "game/entity/IStarSkills.h"
#include "game/entity/RoleAnimController.h"
#include "game/entity/RoleMotionController.h"
#include "game/heroes/AttributeTypeEnum.h"
#include "game/heroes/NewRoleManager.h"

namespace game {

namespace {

const engine::Color ShineHit{0.7f, 0.08f, 0.f, 0.5f};
const engine::Color ShineNone{0.7f, 0.08f, 0.f, 0.f};

void RegisterAsMainRole(PlayerSystem& squad) {
    if (IBattleRoleGroup* group = BattleContext::Current().BattleRoleGroup()) group->SetMainRole(&squad);
}

// One follow point under parent: named, at world yaw 360 / count x index, moved offset along its forward.
engine::Transform& MakeFollowPoint(engine::World& world, engine::Transform& parent, int index, int count,
                                   float offset) {
    engine::GameObject& go =
        world.CreateObject(PlayerSystem::FollowPointName + std::to_string(index), &parent);
    engine::Transform& t = go.GetTransform();
    // The rotation has to be set before the offset, because Forward() follows from it. Four points
    // with an offset of 0.7 get the yaws 0, 90, 180 and 270 and stand 0.7 from the parent's
    // position.
    t.SetEulerAngles(
        engine::Vector3(0.f, 360.f / static_cast<float>(count) * static_cast<float>(index), 0.f));
    t.SetLocalPosition(engine::Vector3());
    t.SetPosition(t.Position() + t.Forward() * offset);
    return t;
}

// Null when either the component or its data is absent; the callers then skip their work or use a
// time of 0.
const GameConfigInfo* Config() {
    GameConfigComponent* config = GameEntry::GameConfig();
    return config != nullptr ? config->GameConfigInfo() : nullptr;
}

} // namespace

engine::Transform* PlayerSystem::GetPlayerForward() const {
    return SelectionController() != nullptr ? SelectionController()->GetNowPlayerDriction() : nullptr;
}

void PlayerSystem::OnInit(const std::any& userData) {
    RoleBase::OnInit(userData);
    RegisterAsMainRole(*this);
}

// The order matters: the ring needs the base class's show to be done, and the squad registers as
// main role before the camera is told to follow that role.
void PlayerSystem::OnShow(const std::any& userData) {
    RoleBase::OnShow(userData);
    IsInputMove = false;
    BuildFollowRing(NewRoleManager::Instance().GetRoleIDByTeam());
    SetMoving(true);
    RegisterAsMainRole(*this);
    BattleContext::Current().CameraFollowMainRole();
    // A revived squad: the star skills hook it again, once it is the battle's main role.
    if (m_RoleData && m_RoleData->CreateType == 2) {
        if (IStarSkills* stars = BattleContext::Current().StarSkills()) stars->AddStarSkillEvent(false);
    }
}

// Appends to the point list and the map, so both must be empty beforehand; OnHide empties them. An
// empty id list makes no points and never reaches the division by the count. A repeated id gets
// two points in the list, but the map, and so the mesh, keeps only the later one.
void PlayerSystem::BuildFollowRing(const std::vector<int>& roleIds) {
    follow_Num = static_cast<int>(roleIds.size());
    follow_Range = follow_Num == 1 ? 0.f : RingRadius;
    engine::World& world = *GetGameObject().GetWorld();
    engine::GameObject& parent = world.CreateObject(FollowParentName, &CachedTransform());
    parent.GetTransform().SetLocalPosition(engine::Vector3());
    followParent = &parent.GetTransform();
    for (int i = 0; i < follow_Num; ++i) {
        engine::Transform& point = MakeFollowPoint(world, parent.GetTransform(), i, follow_Num, follow_Range);
        roleFollowPosDic[roleIds[static_cast<size_t>(i)]] = &point;
        roleFollowTransList.emplace_back(&point);
    }
    LoadMeshes();
}

void PlayerSystem::LoadMeshes() {
    fw::ResourceComponent* resource = GameEntry::Resource();
    if (resource == nullptr) return;
    // The callback can run after the squad has been hidden or destroyed, so it captures Refs and
    // the current serial instead of relying on this. A load started under serial 0 is dropped once
    // a hide has raised it to 1.
    engine::Ref<PlayerSystem> self(this);
    const int serial = m_ShowSerial;
    for (const auto& [roleId, point] : roleFollowPosDic) {
        engine::Ref<engine::Transform> follow = point;
        ResourceExtension::LoadPrefab(
            *resource, AssetUtility::GetEntityAsset("Role/Player/Player" + std::to_string(roleId)),
            [self, follow, serial](std::shared_ptr<const fw::Asset> asset) {
                PlayerSystem* squad = self.Get();
                engine::Transform* parent = follow.Get();
                // The null test on squad must stay first, since the serial is read through it.
                if (squad == nullptr || parent == nullptr || squad->m_ShowSerial != serial) return;
                if (!asset || !asset->Prefab()) return;
                engine::GameObject& mesh =
                    squad->GetGameObject().GetWorld()->Instantiate(asset->Prefab()->root, parent);
                mesh.GetTransform().SetLocalPosition(engine::Vector3());
                if (auto* animator = mesh.FindInChildren<engine::Animator>(true))
                    squad->animators.emplace_back(animator);
                // Handed over again after each mesh, so the animation controller also knows the
                // heroes that finished loading late. The list is in order of arrival and does not
                // match the ring's order.
                if (RoleAnimController* anim = squad->AnimController()) anim->InitAnimator(squad->animators);
            });
    }
}

void PlayerSystem::OnUpdate(float elapse, float realElapse) {
    RoleBase::OnUpdate(elapse, realElapse);
    if (!m_RoleData || !m_RoleData->IsActive || IsDead() || m_IsDeaded) return;

    InputManager* input = InputManager::Instance();
    engine::Vector2 axis = input != nullptr ? input->GetAxisXY() : engine::Vector2();
    // After normalising, the squared length is about 1 for any push of the stick, so d serves as a
    // moving flag and not as a speed.
    axis = axis.Normalized();
    const float d = axis.SqrMagnitude();
    if (RoleSelectionController* selection = SelectionController())
        selection->ShowSelection(
            d > 0.f && BattleContext::Current().CurrentBattleMode() != BattleModeEnum::MINIGUN, false);
    if (RoleAnimController* anim = AnimController()) anim->PlayerMoveAnimation(d);
    for (const engine::Ref<engine::Transform>& ref : roleFollowTransList) {
        engine::Transform* point = ref.Get();
        if (point == nullptr) continue;
        // The factor is a share of the remaining angle: at 0.02 s per frame it is 8 x 0.02 = 0.16,
        // so the turn starts fast and eases out.
        point->SetRotation(
            engine::Quaternion::Slerp(point->Rotation(), WantedFacing(*point), TurnSpeed * elapse));
    }

    if (IsCanTrigger) ContactDamage();

    ISquadSkills* skills = BattleContext::Current().SquadSkills();
    const float heal = skills != nullptr ? skills->GetSkillBuff(HealOverTimeBuffKind) : 0.f;
    if (heal > 0.f) {
        // The timer advances only while a heal buff is active and keeps its value when the buff
        // ends, so a later buff continues the same interval. The percentage applied is the one in
        // force on the frame the interval runs out.
        restoreTime += elapse;
        if (restoreTime > RestoreInterval) {
            restoreTime = 0.f;
            AddHPPercent(heal);
        }
    }
    if (skills != nullptr) skills->Update(CachedTransform());
    DevelopmentKeys();
}

// Besides returning the rotation this overwrites target and isHaveTarget, so after the loop in
// OnUpdate they describe the last live point. The search also runs in RUNAWAY mode, where the
// result leaves the facing alone but still updates those two fields.
engine::Quaternion PlayerSystem::WantedFacing(engine::Transform& point) {
    TargetableObject* nearest = BattleContext::Current().SquadFacingTarget(point.Position(), TargetRange);
    target = nearest;
    isHaveTarget = nearest != nullptr;
    engine::Transform* facing = GetPlayerForward();
    // Without a selection marker the point's own rotation is returned, which leaves it facing as
    // it is.
    const engine::Quaternion input = facing != nullptr ? facing->Rotation() : point.Rotation();
    if (BattleContext::Current().CurrentBattleMode() == BattleModeEnum::RUNAWAY || !isHaveTarget)
        return input;
    engine::Quaternion look = engine::Quaternion::LookAlong(
        nearest->CachedTransform().Position() - point.Position(), engine::Vector3::up);
    // Only the turn about the vertical axis.
    look.x = 0.f;
    look.z = 0.f;
    // Clearing x and z shortens the quaternion, so it needs normalising. An enemy straight ahead
    // but 30 degrees higher gives about (-0.26, 0, 0, 0.97), which becomes (0, 0, 0, 1): no turn.
    return look.Normalized();
}

// Called only while IsCanTrigger is set. ApplyDamage clears it again through HitFlash, which is
// what spaces out the contact hits.
void PlayerSystem::ContactDamage() {
    const GameConfigInfo* config = Config();
    if (config == nullptr) return;
    TargetableObject* attacker =
        BattleContext::Current().SquadContactTarget(CachedTransform(), config->TriggerAttackRange);
    if (attacker == nullptr) return;
    auto damage = std::make_shared<DamageInfo>(attacker);
    // An attacker without object data still counts as a hit, with a damage of 0, and so still
    // starts the flash and the waiting time.
    damage->Damage = attacker->GetObjectData() ? attacker->GetObjectData()->Attack() : 0;
    ApplyDamage(damage);
}

// The flash follows whatever the base class made of the damage. Hits from other sources come
// through here too, so they also hold back contact damage.
void PlayerSystem::ApplyDamage(const std::shared_ptr<DamageInfo>& damageInfo) {
    RoleBase::ApplyDamage(damageInfo);
    HitFlash();
}

// Alpha only selects between the two colours: any value above 0 gives ShineHit with its own alpha
// of 0.5. Points whose mesh has not loaded yet are skipped.
void PlayerSystem::SetShine(float alpha) {
    for (const engine::Ref<engine::Transform>& ref : roleFollowTransList) {
        engine::Transform* point = ref.Get();
        if (point == nullptr) continue;
        auto* mesh = point->GetGameObject().FindInChildren<engine::SkinnedMeshRenderer>(true);
        if (mesh == nullptr) continue;
        // The renderer's current block is read first, so that writing it back changes the shine
        // colour and keeps its other properties.
        engine::MaterialPropertyBlock block = mesh->GetPropertyBlock();
        block.SetColor(ShineColor, alpha > 0.f ? ShineHit : ShineNone);
        mesh->SetPropertyBlock(block);
    }
}

void PlayerSystem::HitFlash() {
    SetShine(1.f);
    IsCanTrigger = false;
    // Drops the call left by an earlier hit, which would otherwise end this flash too soon. With a
    // TriggerAttackTime of 0.5, hits at 0 s and 0.3 s recover at 0.8 s, not at 0.5 s.
    CancelCalls("RecoverPlayerColor");
    const GameConfigInfo* config = Config();
    CallLater("RecoverPlayerColor", config != nullptr ? config->TriggerAttackTime : 0.f);
}

void PlayerSystem::RecoverPlayerColor() {
    SetShine(0.f);
    IsCanTrigger = true;
}

// The delayed call from HitFlash arrives here by name, so the string must match the one used
// there; otherwise IsCanTrigger would stay false.
bool PlayerSystem::ReceiveMessage(std::string_view name, const engine::MessageArgs& args) {
    if (name == "RecoverPlayerColor") {
        RecoverPlayerColor();
        return true;
    }
    return RoleBase::ReceiveMessage(name, args);
}

void PlayerSystem::AddHP(int value) {
    RoleBase::AddHP(value);
    EffectSystem* effects = BattleContext::Current().GetEffectSystem();
    if (effects == nullptr) return;
    for (const engine::Ref<engine::Transform>& ref : roleFollowTransList)
        if (engine::Transform* point = ref.Get()) effects->AddEff(HealEffectId, point, 2.f);
}

void PlayerSystem::AddAttribute(int attributeType, float add, float time) {
    game::Attributes* attributes = Attributes();
    if (attributes == nullptr) return;
    const auto type = static_cast<AttributeTypeEnum>(attributeType);
    bool accepted = false;
    switch (type) {
    case AttributeTypeEnum::CRIT_RATE:
    case AttributeTypeEnum::MAX_HP_MULTIPLE:
    case AttributeTypeEnum::ATTACK_SPEED_MULTIPLE:
    case AttributeTypeEnum::ATTACK_MULTIPLE:
    case AttributeTypeEnum::DEFENSE_MULTIPLE:
    case AttributeTypeEnum::MOVE_SPEED_MULTIPLE:
    case AttributeTypeEnum::ADD_DAMAGE_MULTIPLE:
        accepted = true;
        break;
    default:
        break;
    }
    if (accepted) attributes->ConsumeAttr().AddAttr(type, add);
    if (accepted && type == AttributeTypeEnum::MAX_HP_MULTIPLE && add > 0.f) {
        // The old maximum has to be read before the recalculation. A rise from 1000 to 1200 heals
        // 200; a negative add goes to the other branch and heals nothing.
        const float before = attributes->GetMaxHP();
        attributes->CalculateFinalAttrData();
        AddHP(attributes->GetMaxHP() - before);
    } else {
        attributes->CalculateFinalAttrData();
    }
    if (!accepted || time <= 0.f) return;
    engine::Ref<PlayerSystem> self(this);
    // The lambda captures nothing and takes its values as parameters, because a coroutine copies
    // parameters into its own frame, while captures would die with the temporary lambda at the
    // first wait. Each call undoes its own amount, so overlapping boosts end independently.
    StartRoutine([](engine::Ref<PlayerSystem> squad, AttributeTypeEnum kind, float amount,
                    float seconds) -> engine::Routine {
        co_await engine::WaitSeconds{seconds};
        PlayerSystem* alive = squad.Get();
        if (alive == nullptr) co_return;
        if (game::Attributes* a = alive->Attributes()) {
            a->ConsumeAttr().AddAttr(kind, -amount);
            a->CalculateFinalAttrData();
        }
    }(self, type, add, time));
}

void PlayerSystem::DevelopmentKeys() {
    engine::Input* input = engine::Input::Current();
    if (input == nullptr) return;
    ISquadSkills* skills = BattleContext::Current().SquadSkills();
    if (input->KeyPressed("M") && skills != nullptr) {
        skills->AddSkill(1003, 6);
        skills->AddBuffSkill(2003, 3);
        ++level;
    }
    if (input->KeyPressed("O")) BattleContext::Current().CreatRobot();
    if (input->KeyPressed("N")) ConsumeHP(3211);
    const char* evolutionKeys[3] = {"F1", "F2", "F3"};
    // With the initial skillID of 1038 the three keys add the skills 10387, 10388 and 10389.
    for (int i = 0; i < 3; ++i)
        if (input->KeyPressed(evolutionKeys[i]) && skills != nullptr) skills->AddSkill(skillID * 10 + 7 + i);
}

void PlayerSystem::OnHide(bool isShutdown, const std::any& userData) {
    // Raised first, so that mesh loads still under way no longer match and cannot add animators to
    // the cleared list.
    ++m_ShowSerial;
    RoleBase::OnHide(isShutdown, userData);
    // The hero meshes were instantiated under these points. The list must be walked before it is
    // cleared, as it is what leads to the objects.
    for (const engine::Ref<engine::Transform>& ref : roleFollowTransList)
        if (engine::Transform* point = ref.Get()) engine::Object::Destroy(&point->GetGameObject());
    roleFollowPosDic.clear();
    roleFollowTransList.clear();
    animators.clear();
    // Ends take-backs of AddAttribute that are still waiting, so they cannot reach the attributes
    // of a later show.
    StopAllRoutines();
}

// A count of 0 returns an empty list and leaves the skill without a points entry, since the entry
// is made by the first point added. The animators are copied, so the caller's list need not
// outlive the call.
std::vector<engine::Transform*>
PlayerSystem::GetFollowPosBySkill(int skillId, int count, engine::Transform& parent, float offset,
                                  const std::vector<engine::Ref<engine::Animator>>* skillAnimators) {
    ClearFollowPosBySkill(skillId);
    std::vector<engine::Transform*> points;
    engine::World& world = *GetGameObject().GetWorld();
    for (int i = 0; i < count; ++i) {
        engine::Transform& point = MakeFollowPoint(world, parent, i, count, offset);
        points.push_back(&point);
        followTransBySkill[skillId].emplace_back(&point);
    }
    if (skillAnimators != nullptr) followAnimatorsBySkill[skillId] = *skillAnimators;
    return points;
}

void PlayerSystem::ClearFollowPosBySkill(int skillId) {
    followTransBySkill.erase(skillId);
    followAnimatorsBySkill.erase(skillId);
}

} // namespace game
