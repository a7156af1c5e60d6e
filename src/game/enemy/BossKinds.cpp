/*
 * Gives the boss kinds their size, their clip effects and, for two of them, speech tips. A clip
 * name arrives at PlayEffect_Event, which finds its placement in a table of ClipEffect entries or
 * works it out in place; ShowClipEffect then fills effect data from the pool and passes it to
 * EffectManager. The tables hold placement and life, while the effect id mostly comes from the
 * model's own map. Each show and clip method also calls BossEnemy's version. The saw man listens
 * to a game event as well, and has to drop that subscription when it dies or hides.
 */
#include "game/enemy/BossKinds.h"

#include <charconv>
#include <exception>
#include <optional>

#include "engine/math/Quaternion.h"
#include "framework/LocalizationComponent.h"
#include "framework/Log.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/core/utility/CustomExtension.h"
#include "game/data/DataTableUtilityBattle.h"
#include "game/data/battle/DRMonsterSkill.h"
#include "game/enemy/BattleFormPopupBubbleArgs.h"
#include "game/enemy/EnemyBattleContext.h"
#include "game/entity/BattleEntityDataPoolManager.h"
#include "game/entity/BuffType.h"
#include "game/entity/EffectManager.h"
#include "game/entity/EffectSkillRay.h"
#include "game/entity/GameEffectData.h"
#include "game/entity/SkillManager.h"
#include "game/scene_art/BattleBossShowResponseEventArgs.h"
#include "game/scene_art/EffectFadeOutEntity1.h"
#include "game/scene_art/effects/EffectMotionGhost.h"

namespace game {

namespace {

constexpr float BubbleSeconds = 6.f;

// Where a clip's effect shows.
enum class Place {
    Turned,     // at the boss, turned as it is
    Ahead,      // 1.5 units ahead, turned as the boss is
    Unattached, // at the boss, scale 1, on its own
    Attached,   // on the boss (or a child of it), reset pose
};

// The clip and bone names are views, so their text must outlive the entry. The static tables use
// literals, and the entries built in a call live no longer than that call.
struct ClipEffect {
    std::string_view clip;
    Place place;
    float lifeTime;
    // Attached: the child or bone the effect hangs on (none: the boss itself), the reset pose.
    std::string_view bone = {};
    engine::Vector3 resetPosition = {};
    engine::Vector3 resetEuler = {};
    // The life is the current skill's duration, and the particles last it less 2 s when residual.
    bool forSkillDuration = false;
    // Read only together with forSkillDuration; alone it changes nothing.
    bool residual = false;
};

std::shared_ptr<GameEffectData> EffectData(int effectId) {
    // Ids below 1 mean that the model has no effect for the clip, and the pool is not asked for
    // one.
    if (effectId < 1) return nullptr;
    return BattleEntityDataPoolManager::Instance().GetData<GameEffectData>(effectId);
}

float CurrentSkillDuration(const SkillEnemy& boss) {
    SkillManager* skills = boss.GetSkillManager();
    // Without a skill manager or a current skill the duration is 0, and so is the life of an
    // effect that depends on it.
    const SkillData* skill = skills != nullptr ? skills->GetSkillDataByID(boss.CurrentSkillId()) : nullptr;
    return skill != nullptr ? skill->Duration() : 0.f;
}

// Shows the effect at the boss as the entry says; 0 when the id is 0 or has no row.
int ShowClipEffect(SkillEnemy& boss, int effectId, const ClipEffect& entry) {
    std::shared_ptr<GameEffectData> data = EffectData(effectId);
    if (!data) return 0;
    engine::Transform& self = boss.CachedTransform();
    // Pose, scale and life are written for every place, so nothing of them is left to what the
    // data held. The switch below then changes only what its place needs.
    data->Position = self.Position();
    data->Rotation = engine::Quaternion::Identity();
    data->Scale = engine::Vector3{1.f, 1.f, 1.f};
    data->LifeTime = entry.lifeTime;
    if (entry.forSkillDuration) {
        // The entry's own lifeTime is replaced, which is why the tables give 0 for such clips. A
        // skill of 8 seconds gives a life of 8 and, when residual, a residual time of 6.
        const float duration = CurrentSkillDuration(boss);
        data->LifeTime = duration;
        if (entry.residual) data->ResidualTime = duration - 2.f;
    }
    switch (entry.place) {
    case Place::Turned:
        data->Rotation = self.Rotation();
        break;
    case Place::Ahead:
        data->Position = self.Position() + self.Forward().Normalized() * 1.5f;
        data->Rotation = self.Rotation();
        break;
    case Place::Unattached:
        break;
    case Place::Attached:
        // The boss is the parent in every attached case. A named bone narrows that to a child, and
        // a bone the model lacks leaves the effect on the boss itself.
        data->ParentEntity = fw::EntityHandle<GameEntity>(&boss);
        if (!entry.bone.empty())
            if (engine::Transform* bone = CustomExtension::FindChildByName(&self, entry.bone))
                data->ParentTransform = bone;
        data->IsResetPositionAndRotation = true;
        data->ResetPosition = entry.resetPosition;
        data->ResetRotation = engine::Quaternion::Euler(entry.resetEuler);
        break;
    }
    return EffectManager::Instance().AddGameEffect(data);
}

// The clip's entry of the table, shown with the model's effect for the clip when it maps one.
template <size_t N>
void PlayMappedEffect(SkillEnemy& boss, const ClipEffect (&table)[N], const std::string& clip) {
    // The first entry with the clip's name wins. A clip without an entry shows nothing here, even
    // if the model maps an effect to it.
    for (const ClipEffect& entry : table)
        if (entry.clip == clip) {
            ShowClipEffect(boss, boss.GetEffectIDbySkillName(clip), entry);
            return;
        }
}

void SetSize(engine::Transform& transform, float size) {
    transform.SetLocalScale(engine::Vector3{size, size, size});
}

void PostTip(Enemy& boss, std::string_view key) {
    // Without the localization component the bubble shows the key itself, so a tip is never
    // silently lost.
    fw::LocalizationComponent* localization = GameEntry::Localization();
    const std::string text = localization != nullptr ? localization->GetString(key) : std::string(key);
    FireGameEvent(&boss, BattleFormPopupBubbleArgs::Create(
                             ShoWType::BossTips, true,
                             engine::Ref<engine::Transform>(&boss.CachedTransform()), text, BubbleSeconds));
}

// The first entry of the current skill's OtherParams as a decimal number.
std::optional<float> FirstOtherParam(int skillId) {
    std::string text;
    // An exception from the row lookup is turned into no value, so a skill without a row cannot
    // break the boss's animation event.
    try {
        const std::vector<std::string>& params = DataTableUtility::GetDRMonsterSkill(skillId).OtherParams();
        if (params.empty()) return std::nullopt;
        text = params.front();
    } catch (const std::exception&) {
        return std::nullopt;
    }
    float value = 0.f;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number: "3.5" gives 3.5, while "3.5s" and an empty entry give no
    // value.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

// ---------------------------------------------------------------- the alloy mecha

void Boss_AlloyMecha::OnShow(const std::any& userData) {
    BossEnemy::OnShow(userData);
    SetSize(CachedTransform(), 1.5f);
}

void Boss_AlloyMecha::PlayEffect_Event(const std::string& clipName) {
    BossEnemy::PlayEffect_Event(clipName);
    // No table is used: any clip to which the model maps an effect shows it 1.5 units ahead for 3
    // seconds.
    ShowClipEffect(*this, GetEffectIDbySkillName(clipName), {clipName, Place::Ahead, 3.f});
}

// ---------------------------------------------------------------- the bride

void Boss_Bride::OnInit(const std::any& userData) {
    BossEnemy::OnInit(userData);
    downDis = 5.f;
    downTime = 1.f;
    // Cleared first, so that another OnInit does not list the renderers twice. The order found
    // matters, because SetMainRender takes entry 0 as the main body and entry 1 as the mirrored
    // one.
    m_Renderers.clear();
    for (engine::Renderer* renderer : GetGameObject().FindAllInChildren<engine::Renderer>(true))
        m_Renderers.emplace_back(renderer);
}

void Boss_Bride::OnShow(const std::any& userData) {
    BossEnemy::OnShow(userData);
    // The count is zeroed for every show; one left over from an earlier life would keep the bride
    // out of selection and harm.
    MirrorCount = 0;
    m_IsShowGhostTips = false;
    SetFightState(FightStateEnum::SELECTED_AND_HURT);
    if (m_EnemyData && m_EnemyData->m_IsRebirth) PostTip(*this, "text_Tips_10002");
}

void Boss_Bride::ShowRenderer(bool isActive) {
    BossEnemy::ShowRenderer(isActive);
    if (auto* ghost = GetGameObject().GetComponent<EffectMotionGhost>()) ghost->SetGhost(isActive);
    // Runs after the base call, so its choice between the two renderers stands last. While mirrors
    // are out it turns the request round and keeps the main body hidden.
    if (isActive) SetMainRender(true);
}

void Boss_Bride::SetMainRender(bool isMainRander) {
    // The mirror count outranks the argument. With none out the bride can be selected and hurt;
    // with one or more she can be neither, and even a request for the main body shows the mirrored
    // one.
    if (MirrorCount < 1) {
        SetFightState(FightStateEnum::SELECTED_AND_HURT);
    } else {
        SetFightState(FightStateEnum::NO_SELECTED_AND_NO_HURT);
        isMainRander = false;
    }
    if (m_Renderers.empty()) return;
    if (engine::Renderer* main = m_Renderers[0].Get()) main->SetEnabled(isMainRander);
    // The second renderer is the opposite of the first, so exactly one of the two is enabled when
    // both exist.
    if (m_Renderers.size() > 1)
        if (engine::Renderer* mirrored = m_Renderers[1].Get()) mirrored->SetEnabled(!isMainRander);
    // The bar shows only outside the chapter battles.
    if (EnemyBattleContext::Current().CurrentBattleMode() != BattleModeEnum::CHAPTER) ShowHpBar(isMainRander);
}

void Boss_Bride::UpdateMirrorCount(bool isAdd) {
    MirrorCount += isAdd ? 1 : -1;
    // Acts only when the last mirror goes: from 2 mirrors the first removal leaves 1 and returns
    // here, the second reaches 0, brings the main body back and ends the buff. The count is
    // lowered first because SetMainRender reads it.
    if (MirrorCount > 0) return;
    SetMainRender(true);
    RemoveBuff(MirrorBuff);
}

void Boss_Bride::AddEffect_Float() {
    // Both ids are fixed rather than mapped, so the entries need no clip name: a short effect of 5
    // seconds and one meant to stay, with 999.
    ShowClipEffect(*this, 200121, {"", Place::Attached, 5.f});
    ShowClipEffect(*this, 200120, {"", Place::Attached, 999.f});
}

void Boss_Bride::PlayEffect_Event(const std::string& clipName) {
    BossEnemy::PlayEffect_Event(clipName);
    // Built once and shared by every bride, so it may hold nothing that belongs to a single boss.
    // The two parts of Skill_3 stay where they start, while the others move with her.
    static const ClipEffect table[] = {
        {"Skill_2", Place::Attached, 10.f},    {"Skill_1", Place::Attached, 5.f},
        {"Skill_5", Place::Attached, 5.f},     {"Skill_6_1", Place::Attached, 5.f},
        {"Skill_6_2", Place::Attached, 5.f},   {"Skill_6_3", Place::Attached, 5.f},
        {"Skill_3_1", Place::Unattached, 5.f}, {"Skill_3_2", Place::Unattached, 5.f},
    };
    PlayMappedEffect(*this, table, clipName);
}

bool Boss_Bride::ReceiveMessage(std::string_view name, const engine::MessageArgs& args) {
    // True tells the sender that the message was handled; any other name is left to the base.
    if (name == "AddEffect_Float") {
        AddEffect_Float();
        return true;
    }
    return BossEnemy::ReceiveMessage(name, args);
}

// ---------------------------------------------------------------- the captain

void Boss_Captain::OnShow(const std::any& userData) {
    BossEnemy::OnShow(userData);
    SetSize(CachedTransform(), 1.f);
}

void Boss_Captain::PlayEffect_Event(const std::string& clipName) {
    BossEnemy::PlayEffect_Event(clipName);
    // Looked up once, as the two special clips need the id outside the table. An id without data
    // makes placedAhead do nothing.
    const int effectId = GetEffectIDbySkillName(clipName);
    engine::Transform& self = CachedTransform();
    // Two placements stand ahead of the captain, turned as it is.
    auto placedAhead = [&](const engine::Vector3& position, float lifeTime) {
        if (std::shared_ptr<GameEffectData> data = EffectData(effectId)) {
            data->Position = position;
            data->Rotation = self.Rotation();
            data->Scale = engine::Vector3{1.f, 1.f, 1.f};
            data->LifeTime = lifeTime;
            EffectManager::Instance().AddGameEffect(data);
        }
    };
    // These two clips return before the table because their offsets follow the captain's facing,
    // which a table entry cannot express.
    if (clipName == "Skill_2_1") {
        placedAhead(self.Position() + self.Forward().Normalized() * 4.f, 8.f);
        return;
    }
    if (clipName == "Skill_6") {
        // Each offset runs along one of the captain's own axes, so the point turns with him: 4.05
        // ahead, 0.3 to the right and 2.39 up.
        placedAhead(self.Position() + self.Forward().Normalized() * 4.05f + self.Right().Normalized() * 0.3f +
                        self.Up().Normalized() * 2.39f,
                    3.f);
        return;
    }
    // The positions and angles are reset poses relative to what the effect hangs on: a prop bone
    // for two entries, the captain himself for Skill_3_2, whose bone is empty.
    static const ClipEffect table[] = {
        {"Skill_1", Place::Turned, 3.f},
        {"Skill_2", Place::Attached, 3.f, "Bip001 Prop2", {0.f, 0.f, 1.42f}, {0.f, 90.f, 0.f}},
        {"Skill_3_2", Place::Attached, 3.2f, {}, {0.6f, 2.f, 3.3f}},
        {"Skill_4_1", Place::Attached, 3.2f, "Bip001 Prop1", {-1.24f, 0.f, 0.3f}, {0.f, -90.f, 0.f}},
    };
    PlayMappedEffect(*this, table, clipName);
}

// ---------------------------------------------------------------- the dysmorphism and the scorpion

namespace {

void PlayDysmorphismEffect(SkillEnemy& boss, const std::string& clipName) {
    // Two bosses share these placements and differ only in the effect ids their models map.
    // Skill_4_1 takes its life from the current skill, so its 0 is never used.
    static const ClipEffect table[] = {
        {"Skill_1", Place::Attached, 5.f},
        {"Skill_2_1", Place::Unattached, 3.f},
        {"Skill_2_3", Place::Unattached, 6.f},
        {"Skill_3", Place::Attached, 3.f},
        {"Skill_4_1", Place::Attached, 0.f, {}, {}, {}, true, true},
        {"Skill_5_1", Place::Unattached, 5.f},
        {"Skill_5_3", Place::Unattached, 5.f},
        {"Skill_5_3_1", Place::Unattached, 5.f},
        {"Skill_6_1", Place::Unattached, 5.f},
        {"Skill_6_3", Place::Unattached, 5.f},
    };
    PlayMappedEffect(boss, table, clipName);
}

} // namespace

void Boss_Dysmorphism::OnShow(const std::any& userData) {
    BossEnemy::OnShow(userData);
    SetSize(CachedTransform(), 1.5f);
}

void Boss_Dysmorphism::PlayEffect_Event(const std::string& clipName) {
    BossEnemy::PlayEffect_Event(clipName);
    PlayDysmorphismEffect(*this, clipName);
}

void Boss_Scorpion::OnShow(const std::any& userData) {
    BossEnemy::OnShow(userData);
    SetSize(CachedTransform(), 1.5f);
}

void Boss_Scorpion::PlayEffect_Event(const std::string& clipName) {
    BossEnemy::PlayEffect_Event(clipName);
    PlayDysmorphismEffect(*this, clipName);
}

// ---------------------------------------------------------------- the saw man

void Boss_EleSawMan::OnInit(const std::any& userData) {
    BossEnemy::OnInit(userData);
    // Gives null when the child or its particle system is missing. The saw methods test for that,
    // so a model without the saws still works.
    auto particles = [this](const char* name) -> engine::ParticleSystem* {
        engine::Transform* child = CustomExtension::FindChildByName(&CachedTransform(), name);
        return child != nullptr ? child->GetGameObject().GetComponent<engine::ParticleSystem>() : nullptr;
    };
    m_Skill2_Effect_1 = particles("Boss_41010_Skill_2_2");
    m_Skill2_Effect_2 = particles("Boss_41010_Skill_2_2_Fire");
}

void Boss_EleSawMan::OnShow(const std::any& userData) {
    BossEnemy::OnShow(userData);
    AttachEffect(20009, 999.f);
    // Both flags belong to one life: a reused saw man must be able to change state and give his
    // low-HP tip again.
    m_IsChangeState = false;
    FirstReach10PercentHp = false;
    SkillManager* skills = GetSkillManager();
    // Any one of the three skills is enough. The answer is stored at show time, so a skill gained
    // later would not be noticed before the next show.
    m_HasChangeStateSkill =
        skills != nullptr && (skills->HasSkill(2005) || skills->HasSkill(2105) || skills->HasSkill(2205));
    // The flag keeps a second show without a hide between from adding the handler twice.
    if (!m_Subscribed) {
        SubscribeGameEvent(BattleBossShowResponseEventArgs::EventId(),
                           fw::EventHandler::Of(this, &Boss_EleSawMan::OnBossShowResponse));
        m_Subscribed = true;
    }
}

void Boss_EleSawMan::Unsubscribe() {
    // Death and hiding both come here, often one after the other; the flag lets only the first
    // remove the handler. The handler is built from the same object and method as in OnShow, which
    // is what identifies it.
    if (!m_Subscribed) return;
    UnsubscribeGameEvent(BattleBossShowResponseEventArgs::EventId(),
                         fw::EventHandler::Of(this, &Boss_EleSawMan::OnBossShowResponse));
    m_Subscribed = false;
}

void Boss_EleSawMan::OnHide(bool isShutdown, const std::any& userData) {
    // A saw man cleared away without dying lets go of the responses too, so that its next show listens
    // once, not twice.
    Unsubscribe();
    BossEnemy::OnHide(isShutdown, userData);
}

void Boss_EleSawMan::OnBossShowResponse(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    // The cast relies on the subscription, which is made for this event's id alone. Other kinds of
    // exhibit leave the flag as it was.
    if (static_cast<const BattleBossShowResponseEventArgs&>(e).ExhibitType == BossExhibitEnum::CHANGESTATE)
        m_IsChangeState = true;
}

bool Boss_EleSawMan::IsCanChangeState() {
    // True until a CHANGESTATE response arrives, and then false until the next show.
    return m_HasChangeStateSkill && !m_IsChangeState;
}

bool Boss_EleSawMan::IsFireMode() const {
    // The buff is asked each time instead of being stored, so effects and sounds follow it as soon
    // as it comes or goes.
    return IsHaveBuff(BuffType::熊熊烈火);
}

void Boss_EleSawMan::OnUpdate(float elapse, float realElapse) {
    BossEnemy::OnUpdate(elapse, realElapse);
    // The tip belongs to one monster id and is given once per show. The flag is set before the tip
    // is posted, so later updates leave early.
    if (!m_Data || FirstReach10PercentHp || MonsterId() != TipMonsterId || IsDeaded()) return;
    if (HpRatio() < TipHpRatio) {
        FirstReach10PercentHp = true;
        PostTip(*this, "text_Tips_10001");
    }
}

void Boss_EleSawMan::StopSaws() {
    // Both are stopped, since the fire buff may have changed after ShowSaw picked one of them.
    for (engine::ParticleSystem* saw : {m_Skill2_Effect_1.Get(), m_Skill2_Effect_2.Get()})
        if (saw != nullptr) saw->Stop();
}

void Boss_EleSawMan::ShowSaw() {
    const bool fire = IsFireMode();
    engine::ParticleSystem* on = fire ? m_Skill2_Effect_2.Get() : m_Skill2_Effect_1.Get();
    engine::ParticleSystem* off = fire ? m_Skill2_Effect_1.Get() : m_Skill2_Effect_2.Get();
    // The unused saw goes first and does so even when the wanted one is missing, so the wrong look
    // never stays on.
    if (off != nullptr) off->GetGameObject().SetActive(false);
    if (on == nullptr) return;
    on->GetGameObject().SetActive(true);
    // StopSaws stops the particles without deactivating their object, so activation alone may not
    // restart them. One that is already running is left to go on.
    if (on->IsStopped()) on->Play();
}

void Boss_EleSawMan::ShowFireRoad() {
    // The road's timing comes from the skill's first extra parameter; without a readable number
    // there is a warning and no road.
    const std::optional<float> p = FirstOtherParam(m_CurrentSkillId);
    if (!p) {
        fw::Log::Warning("saw man " + std::to_string(MonsterId()) + ": monster skill " +
                         std::to_string(m_CurrentSkillId) +
                         " has no number in OtherParams for the fire road");
        return;
    }
    std::shared_ptr<GameEffectData> data = EffectData(200113);
    if (!data) return;
    data->Position = CachedTransform().Position();
    data->Rotation = CachedTransform().Rotation();
    data->Scale = engine::Vector3{1.f, 1.f, 1.f};
    data->FollowObject = &CachedTransform();
    // The road follows the boss for the parameter plus 1 second and lives 4 seconds longer: a
    // parameter of 3 gives 4 seconds of following and a life of 8.
    data->FollowTime = *p + 1.f;
    data->LifeTime = *p + 5.f;
    EffectManager::Instance().AddGameEffect<EffectSkillRoad>(data);
}

void Boss_EleSawMan::PlayEffect_Event(const std::string& clipName) {
    // Read once, so one event cannot mix the two looks. The ids are fixed here, because most clips
    // need a choice by mode that the model's single mapping cannot give.
    const bool fire = IsFireMode();
    if (clipName == "Skill_1_2") {
        AttachEffect(fire ? 200106 : 200103, 3.f);
    } else if (clipName == "Skill_2_1") {
        AttachEffect(200104, 3.f);
        if (fire) ShowFireRoad();
    } else if (clipName == "Skill_2_2") {
        ShowSaw();
    } else if (clipName == "Skill_2_3") {
        StopSaws();
    } else if (clipName == "Skill_3") {
        AttachEffect(fire ? 200108 : 200105, 6.f);
    } else if (clipName == "Skill_4") {
        AttachEffect(200101, 999.f);
        ShowClipEffect(*this, 200102, {clipName, Place::Attached, 999.f, "Bip001 R Forearm"});
    }
    BossEnemy::PlayEffect_Event(clipName);
}

void Boss_EleSawMan::PlayAudio_Event_1(int audioId) {
    // Together with PlayAudio_Event_3 this splits the sounds by mode: a clip that raises both
    // events is heard through this one without the fire buff and through the other with it.
    if (!IsFireMode()) BossEnemy::PlayAudio_Event_1(audioId);
}

void Boss_EleSawMan::PlayAudio_Event_3(int audioId) {
    if (IsFireMode()) BossEnemy::PlayAudio_Event_3(audioId);
}

void Boss_EleSawMan::OnDead() {
    // The saws run until Skill_2_3 stops them, and a boss killed in the middle of the skill never
    // gets there, so death stops them too.
    StopSaws();
    BossEnemy::OnDead();
    Unsubscribe();
}

// ---------------------------------------------------------------- the sandworm

void Boss_Sandworm::OnInit(const std::any& userData) {
    BossEnemy::OnInit(userData);
    RaySweepongObj = CustomExtension::FindChildByName(&CachedTransform(), "RaySweepingPoint");
    RoarPointObj = CustomExtension::FindChildByName(&CachedTransform(), "RoarPoint");
}

void Boss_Sandworm::OnShow(const std::any& userData) {
    BossEnemy::OnShow(userData);
    SetSize(CachedTransform(), 1.7f);
    // Hung on the worm at every show, with a life long enough to last the fight.
    ShowClipEffect(*this, 200161, {"", Place::Attached, 9999.f});
}

void Boss_Sandworm::PlayEffect_Event(const std::string& clipName) {
    BossEnemy::PlayEffect_Event(clipName);
    // Skill_3_1 hangs on the sweeping point and lasts as long as the current skill; its 0 is
    // replaced in ShowClipEffect.
    static const ClipEffect table[] = {
        {"Skill_1", Place::Unattached, 5.f},
        {"Up", Place::Unattached, 5.f},
        {"Down", Place::Unattached, 5.f},
        {"Skill_2_2", Place::Turned, 5.f},
        {"Skill_3_1", Place::Attached, 0.f, "RaySweepingPoint", {}, {}, true},
    };
    PlayMappedEffect(*this, table, clipName);
}

void Boss_Sandworm::AddEffect_Skill_1() {
    // This and the three methods after it show fixed ids with the same placements as the table's
    // entries. They are reached by message name, not by clip, so a change of placement has to be
    // made in both.
    ShowClipEffect(*this, 200150, {"", Place::Unattached, 5.f});
}

void Boss_Sandworm::AddEffect_Up() {
    ShowClipEffect(*this, 200158, {"", Place::Unattached, 5.f});
}

void Boss_Sandworm::AddEffect_Down() {
    ShowClipEffect(*this, 200157, {"", Place::Unattached, 5.f});
}

void Boss_Sandworm::AddEffect_Skill_3_1() {
    // The life is the duration of the skill in use at this moment, so with no current skill the
    // effect gets a life of 0.
    ShowClipEffect(*this, 200162, {"", Place::Attached, 0.f, "RaySweepingPoint", {}, {}, true});
}

bool Boss_Sandworm::ReceiveMessage(std::string_view name, const engine::MessageArgs& args) {
    // The four known names fall through to the final true; an unknown one returns the base's
    // answer instead.
    if (name == "AddEffect_Skill_1") {
        AddEffect_Skill_1();
    } else if (name == "AddEffect_Up") {
        AddEffect_Up();
    } else if (name == "AddEffect_Down") {
        AddEffect_Down();
    } else if (name == "AddEffect_Skill_3_1") {
        AddEffect_Skill_3_1();
    } else {
        return BossEnemy::ReceiveMessage(name, args);
    }
    return true;
}

} // namespace game
