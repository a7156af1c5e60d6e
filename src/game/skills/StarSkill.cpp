/*
 * Gathers the star skills of the team's heroes, keeps the strongest row of each kind and hooks it
 * to the squad's events for the battle. InitStarSkill runs the whole chain: collect ids, reduce
 * them to records, report unusable ones, attach handlers. From then on the squad's death, kill,
 * hit and attack events call the numbered methods, which look their record up again and read its
 * parameters by position. The records double as state, since the revive count is used up in place.
 */
#include "game/skills/StarSkill.h"

#include <exception>

#include "engine/Time.h"
#include "framework/EntityComponent.h"
#include "framework/Log.h"
#include "game/core/GameEntry.h"
#include "game/core/utility/CommonUtility.h"
#include "game/data/heroes/DRNewRoleStar.h"
#include "game/data/heroes/DRStarSkillLib.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyData.h"
#include "game/entity/DamageInfo.h"
#include "game/entity/EffectEntity.h"
#include "game/entity/EntityExtension.h"
#include "game/entity/PlayerSystem.h"
#include "game/heroes/AttributeTypeEnum.h"
#include "game/heroes/NewRoleManager.h"
#include "game/skills/SkillBattleContext.h"
#include "game/skills/bullets/HolyFire.h"

namespace game {

namespace {
constexpr float ReviveInvincibleSeconds = 3.f;
constexpr int ReviveEffectId = 101005;
constexpr int OutrightKillDamage = 99999;
constexpr float Permanent = -1.f;

int Kind(StarSkillTpye kind) {
    return static_cast<int>(kind);
}
} // namespace

// The handlers hold weak pointers to this token instead of a bare this. When the object goes, the
// token expires with it, and handlers still hooked to the squad find nothing to call.
StarSkill::StarSkill() : m_Self(std::make_shared<StarSkill*>(this)) {}

StarSkill::~StarSkill() = default;

PlayerSystem* StarSkill::Player() {
    return SkillBattleContext::Current().GetMainRole();
}

// Starts a battle's star skills from the team's hero ids. The list may contain several rows of one
// kind, from one hero or from several; CheckStarSkillData sorts that out next.
void StarSkill::InitStarSkill(const std::vector<int>& roleID) {
    starSkillList.clear();
    NewRoleManager& roles = NewRoleManager::Instance();
    for (int id : roleID) {
        const std::optional<VONewRoleInfo> info = roles.GetUnlockRoleInfo(id);
        if (!info) {
            fw::Log::Warning("Star skills: hero {0} of the team is not unlocked; it brings none.", id);
            continue;
        }
        for (const DRNewRoleStar* row : DataTableUtility::GetRoleStarByStar(id, info->RoleStar))
            starSkillList.push_back(row->StarSkillID());
    }
    CheckStarSkillData();
    // The one pass that logs. Later checks pass false, so a bad row is reported once and not at
    // every kill or hit.
    for (const StarSkillData& record : starSkillData)
        Usable(record, true);
    AddStarSkillEvent(true);
}

// Reduces the ids to one record for each kind, by priority. Rows of one kind with priorities 1, 3
// and 2 leave the row with 3; on a tie the earlier one stays.
void StarSkill::CheckStarSkillData() {
    starSkillData.clear();
    for (int id : starSkillList) {
        const DRStarSkillLib* row = DataTableUtility::GetStarSkillByID(id);
        if (row == nullptr) {
            fw::Log::Error("Star skills: star skill {0} is not in the StarSkillLib table.", id);
            continue;
        }
        StarSkillData* kept = CheckStarSkillData(row->TypeID());
        if (kept == nullptr) {
            starSkillData.push_back({row->TypeID(), row->Priority(), row->Data(), row->Id()});
        } else if (row->Priority() > kept->Priority) {
            *kept = {row->TypeID(), row->Priority(), row->Data(), row->Id()};
        }
    }
}

// The pointer leads into starSkillData and holds until that vector is rebuilt or grows, so use it
// at once and do not store it.
StarSkillData* StarSkill::CheckStarSkillData(int typeID) {
    for (StarSkillData& record : starSkillData)
        if (record.typeID == typeID) return &record;
    return nullptr;
}

// Empties data first, so a kind the team lacks leaves no old values behind.
bool StarSkill::GetStarSkillData(int typeID, std::vector<float>& data) const {
    data.clear();
    for (const StarSkillData& record : starSkillData) {
        if (record.typeID != typeID) continue;
        data = record.data;
        return true;
    }
    return false;
}

// Decides whether a record has the parameters its kind reads. The size test comes first because
// the kill test below, and the handlers later, index into data without checking again.
bool StarSkill::Usable(const StarSkillData& record, bool log) {
    const int parameters = StarSkillParameterCount(record.typeID);
    if (parameters < 0) return true; // no kind of ours: nothing hooks it
    if (record.data.size() < static_cast<size_t>(parameters)) {
        if (log)
            fw::Log::Error("Star skills: StarSkillLib row {0} (kind {1}) has {2} parameters, the kind reads "
                           "{3}; the kind is off for this battle.",
                           record.rowId, record.typeID, record.data.size(), parameters);
        return false;
    }
    // The kill kinds grant at every N-th kill: a step below 1 (0.5 reads as 0) would divide the kill
    // count by zero, so such a kind grants nothing.
    if (IsStarSkillKillKind(record.typeID) && static_cast<int>(record.data[0]) < 1) {
        if (log)
            fw::Log::Error(
                "Star skills: StarSkillLib row {0} (kind {1}) grants every {2} kills; the step must "
                "be at least 1, the kind is off for this battle.",
                record.rowId, record.typeID, record.data[0]);
        return false;
    }
    return true;
}

// Attaches a handler for each usable record. With isInit the kill bonuses start from zero; without
// it, the bonus earned so far is granted to the squad again in one piece.
void StarSkill::AddStarSkillEvent(bool isInit) {
    PlayerSystem* squad = Player();
    std::weak_ptr<StarSkill*> self = m_Self;
    for (const StarSkillData& record : starSkillData) {
        if (record.data.empty() || !Usable(record, false)) continue;
        const int kind = record.typeID;
        // Handled before the squad check, since the holy fire is an entity of its own and hooks no
        // squad event.
        if (kind == Kind(StarSkillTpye::神圣火焰)) {
            StarSkill1009();
            continue;
        }
        if (squad == nullptr) continue;
        if (kind == Kind(StarSkillTpye::复活)) {
            // The handler's answer tells the death event whether the squad was revived. Its id is
            // kept so that StarSkill1001 can unhook it.
            m_ReviveHandler = squad->deathEvent.Add([self] {
                std::shared_ptr<StarSkill*> stars = self.lock();
                return stars != nullptr && (*stars)->StarSkill1001();
            });
        } else if (kind == Kind(StarSkillTpye::杀怪加攻击) || kind == Kind(StarSkillTpye::杀怪加血量) ||
                   kind == Kind(StarSkillTpye::杀怪加防御)) {
            float& bonus = kind == Kind(StarSkillTpye::杀怪加攻击)   ? skillAdd1002
                           : kind == Kind(StarSkillTpye::杀怪加血量) ? skillAdd1007
                                                                     : skillAdd1008;
            const AttributeTypeEnum attribute =
                kind == Kind(StarSkillTpye::杀怪加攻击)   ? AttributeTypeEnum::ATTACK_MULTIPLE
                : kind == Kind(StarSkillTpye::杀怪加血量) ? AttributeTypeEnum::MAX_HP_MULTIPLE
                                                          : AttributeTypeEnum::DEFENSE_MULTIPLE;
            if (isInit) {
                bonus = 0.f;
                squad->attackDeath.Add([self, kind] {
                    std::shared_ptr<StarSkill*> stars = self.lock();
                    if (stars == nullptr) return;
                    if (kind == Kind(StarSkillTpye::杀怪加攻击)) (*stars)->StarSkill1002();
                    if (kind == Kind(StarSkillTpye::杀怪加血量)) (*stars)->StarSkill1007();
                    if (kind == Kind(StarSkillTpye::杀怪加防御)) (*stars)->StarSkill1008();
                });
            } else if (bonus != 0.f) {
                squad->AddAttribute(static_cast<int>(attribute), bonus, Permanent);
            }
        } else if (kind == Kind(StarSkillTpye::受伤伤害减免)) {
            triggetTime1003 = 0.f;
            squad->hitEvent.Add([self] {
                if (std::shared_ptr<StarSkill*> stars = self.lock()) (*stars)->StarSkill1003();
            });
        } else if (kind == Kind(StarSkillTpye::概率击杀非首领)) {
            squad->attackEvent.Add([self](TargetableObject* target) {
                if (std::shared_ptr<StarSkill*> stars = self.lock())
                    (*stars)->StarSkill1004(dynamic_cast<Enemy*>(target));
            });
        }
    }
}

// Uses up one revive: data[0] is the number left, and at zero the death stands. The protection and
// its effect share one duration so that they end together.
bool StarSkill::StarSkill1001() {
    StarSkillData* record = CheckStarSkillData(Kind(StarSkillTpye::复活));
    PlayerSystem* squad = Player();
    if (record == nullptr || record->data.empty() || record->data[0] <= 0.f || squad == nullptr) return false;
    record->data[0] -= 1.f;
    squad->AddHPPercent(1.f);
    squad->UpdateCalculateAttribute();
    squad->SetInvincible(ReviveInvincibleSeconds);
    if (EffectSystem* effects = SkillBattleContext::Current().GetEffectSystem())
        effects->AddEff(ReviveEffectId, squad, ReviveInvincibleSeconds);
    squad->deathEvent.Remove(m_ReviveHandler);
    return true;
}

// Shared by the three kill kinds. data[0] is the number of kills between grants, data[1] the size
// of a grant and data[2] the most the bonus can reach.
void StarSkill::KillBonus(StarSkillTpye kind, float& bonus, int attributeType) {
    StarSkillData* record = CheckStarSkillData(Kind(kind));
    if (record == nullptr || !Usable(*record, false)) return;
    const int kills = SkillBattleContext::Current().KillEnemyNum();
    const int every = static_cast<int>(record->data[0]);
    const float step = record->data[1];
    const float cap = record->data[2];
    if (kills % every != 0 || bonus >= cap) return;
    bonus += step;
    float add = step;
    // The last grant is cut to fit the cap. With a bonus of 0.09, a step of 0.02 and a cap of
    // 0.10, the sum is 0.11, so 0.01 is taken off and the squad gets 0.01.
    if (bonus > cap) {
        add -= bonus - cap;
        bonus = cap;
    }
    if (PlayerSystem* squad = Player()) squad->AddAttribute(attributeType, add, Permanent);
}

void StarSkill::StarSkill1002() {
    KillBonus(StarSkillTpye::杀怪加攻击, skillAdd1002, static_cast<int>(AttributeTypeEnum::ATTACK_MULTIPLE));
}

void StarSkill::StarSkill1007() {
    KillBonus(StarSkillTpye::杀怪加血量, skillAdd1007, static_cast<int>(AttributeTypeEnum::MAX_HP_MULTIPLE));
}

void StarSkill::StarSkill1008() {
    KillBonus(StarSkillTpye::杀怪加防御, skillAdd1008, static_cast<int>(AttributeTypeEnum::DEFENSE_MULTIPLE));
}

// Raises defence by data[0] for data[1] seconds after a hit, at most once per data[2] seconds.
// With 0.2, 5 and 10, a hit at second 12 grants it until 17, and the next grant needs a hit after
// 22.
void StarSkill::StarSkill1003() {
    StarSkillData* record = CheckStarSkillData(Kind(StarSkillTpye::受伤伤害减免));
    PlayerSystem* squad = Player();
    if (record == nullptr || !Usable(*record, false) || squad == nullptr) return;
    const float now = engine::Time::GameTime();
    if (now - triggetTime1003 <= record->data[2]) return;
    squad->AddAttribute(static_cast<int>(AttributeTypeEnum::DEFENSE_MULTIPLE), record->data[0],
                        record->data[1]);
    triggetTime1003 = now;
}

// data[0] is a fraction while IsPercentTrigger takes a percentage, so 0.05 is passed as 5. Bosses
// are exempt. The blow goes through ApplyDamage with the squad as its source, like other damage.
void StarSkill::StarSkill1004(Enemy* target) {
    StarSkillData* record = CheckStarSkillData(Kind(StarSkillTpye::概率击杀非首领));
    if (record == nullptr || record->data.empty() || target == nullptr) return;
    if (target->GetEnemyType() == EnemyType::BOSS) return;
    if (!CommonUtility::IsPercentTrigger(record->data[0] * 100.f)) return;
    auto kill = std::make_shared<DamageInfo>(Player());
    kill->Damage = OutrightKillDamage;
    target->ApplyDamage(kill);
}

void StarSkill::StarSkill1009() {
    StarSkillData* record = CheckStarSkillData(Kind(StarSkillTpye::神圣火焰));
    if (record == nullptr) return;
    // One carrier per battle: a second one would lay every patch twice.
    if (m_FireCarrierId != 0) {
        fw::EntityComponent* entities = GameEntry::Entity();
        // An entity still loading counts as present; testing just HasEntity would let a second
        // carrier through while the first one loads.
        if (entities != nullptr &&
            (entities->HasEntity(m_FireCarrierId) || entities->IsLoadingEntity(m_FireCarrierId)))
            return;
    }
    std::shared_ptr<FireData> data;
    try {
        // The constructor may reject the row's parameters by throwing. That turns the fire off
        // with a log line and leaves the stored carrier id as it was.
        data = std::make_shared<FireData>(record->data);
    } catch (const std::exception& e) {
        fw::Log::Error("Star skills: StarSkillLib row {0} cannot make the holy fire: {1}", record->rowId,
                       e.what());
        return;
    }
    // Stored before the entity is shown, so the next call can already recognise it while it loads.
    m_FireCarrierId = data->Id();
    EntityExtension::Show<FireCtrl>(EntityShow::ShowPropEntity, data);
}

} // namespace game
