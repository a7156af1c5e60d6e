/*
 * Turns a ready volley into bullet records and hands them to ShowControllerShot. An OnUpdate runs
 * the base step first, then either goes through Burst or tests isShoot itself; the flame emitters
 * differ, showing their bullets straight from SetFire. The helpers at the top build most of the
 * records: ShowFrom ties a shot to a parent transform and a yaw number, ShowAt places one at a
 * point, and the fan helpers call ShowFrom once per shot. The 1036 skill keeps state between two
 * steps: CheckTarget fills tarsList, and ApplyUpdate fires at that list and empties it.
 */
#include "game/skills/controllers/RoleSkillControllerBurst.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/Transform.h"
#include "game/data/heroes/DRNewMaxSkillPPF.h"
#include "game/data/heroes/DRNewSkillPPF.h"
#include "game/data/heroes/SkillControllerNames.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/hit/SkillUtility.h"
#include "game/entity/PlayerSystem.h"
#include "game/skills/bullets/SkillBulletDataLevel.h"
#include "game/skills/bullets/SkillBulletShow.h"
#include "game/skills/controllers/RoleSkillControllerRegistry.h"

namespace game {

namespace {

// The evolution row goes along when the controller runs an evolution.
const DRNewMaxSkillPPF* EvolutionOf(const RoleSkillControllerBase& c) {
    // The flag decides, not the pointer, so a level controller passes null even if maxSkilldata
    // happens to be set.
    return c.isMaxSkill ? c.maxSkilldata : nullptr;
}

// The effect index passed here must not exceed the one listed for the controller in
// GAME_BURST_CONTROLLERS; raise the entry together with the index.
void ShowFrom(const RoleSkillControllerBase& c, const char* bulletClass, engine::Transform* parent,
              int number, int effIndex) {
    ShowControllerShot(bulletClass, std::make_shared<SkillBulletDataLevel>(c.skillData, EvolutionOf(c),
                                                                           parent, number, effIndex));
}

void ShowAt(const RoleSkillControllerBase& c, const char* bulletClass, const engine::Vector3& point,
            int effIndex) {
    ShowControllerShot(bulletClass,
                       std::make_shared<SkillBulletDataLevel>(c.skillData, EvolutionOf(c), point, effIndex));
}

// n shots of the fan of `width` under the divisor.
void ShowFan(const RoleSkillControllerBase& c, const char* bulletClass, engine::Transform* parent,
             float width, int divisor, int effIndex) {
    // The divisor is only used inside the loop, so a volley of 0 shows nothing and never divides
    // by zero.
    for (int i = 0; i < c.maxShootCount; ++i)
        ShowFrom(c, bulletClass, parent, BurstFanNumber(width, divisor, i), effIndex);
}

// A fan centred on the facing: one shot of number 0 below two shots.
void ShowCentredFan(const RoleSkillControllerBase& c, const char* bulletClass, engine::Transform* parent,
                    float width, int effIndex) {
    // Two shots are the fewest that give a divisor of at least 1. A count of 0 also lands in the
    // single-shot branch, so a caller that wants no shot then has to test the count itself.
    if (c.maxShootCount < 2)
        ShowFrom(c, bulletClass, parent, 0, effIndex);
    else
        ShowFan(c, bulletClass, parent, width, c.maxShootCount - 1, effIndex);
}

float LevelFanWidth(const RoleSkillControllerBase& c) {
    // Without a row the width is 0, which puts every shot of the fan at yaw 0.
    return c.skillData != nullptr ? c.skillData->SkillRangeAngle() : 0.f;
}

float EvolutionFanWidth(const RoleSkillControllerBase& c) {
    return c.maxSkilldata != nullptr ? c.maxSkilldata->EffectDamageAngle() : 0.f;
}

engine::Transform* Facing(const RoleSkillControllerBase& c) {
    PlayerSystem* squad = c.Player();
    return squad != nullptr ? squad->GetPlayerForward() : nullptr;
}

} // namespace

// With width 45 and divisor 2, shots 0 to 2 get -22, 0 and 22, the halves being cut toward zero.
// With width 90 and three shots under divisor 3 they get -45, -15 and 15, so the fan never reaches
// +45.
int BurstFanNumber(float width, int divisor, int i) {
    return static_cast<int>(width / static_cast<float>(divisor) * static_cast<float>(i) - width * 0.5f);
}

// ---------------------------------------------------------------- 1000

void RoleSkillController_1000Level::OnUpdate(engine::Transform& player) {
    RoleSkillControllerBase::OnUpdate(player);
    Burst([this] { ShowFrom(*this, "BeamGun_Bullet", firePos.Get(), 0, 0); });
}

void RoleSkillController_1000Max01::OnUpdate(engine::Transform& player) {
    RoleSkillControllerBase::OnUpdate(player);
    Burst([this] { ShowFrom(*this, "BeamGunMax01_Bullet", firePos.Get(), 0, 0); });
}

// ---------------------------------------------------------------- 1005

void RoleSkillController_1005Level::SetFire() {
    RoleSkillControllerBase::SetFire();
    PlaySkillFightSound(FightSoundId);
}

void RoleSkillController_1005Level::OnUpdate(engine::Transform& player) {
    RoleSkillControllerBase::OnUpdate(player);
    Burst([this] { ShowCentredFan(*this, "Energybomb_Level", Facing(*this), LevelFanWidth(*this), 0); });
}

// Derives from the base and not from the level class, so the sound has to be played here again;
// only its id is shared.
void RoleSkillController_1005Max02::SetFire() {
    RoleSkillControllerBase::SetFire();
    PlaySkillFightSound(RoleSkillController_1005Level::FightSoundId);
}

void RoleSkillController_1005Max02::OnUpdate(engine::Transform& player) {
    RoleSkillControllerBase::OnUpdate(player);
    Burst([this] {
        // ShowCentredFan would still show one shot for a count of 0, hence the test. The width
        // comes from the level row, although this is an evolution.
        if (maxShootCount > 0) ShowCentredFan(*this, BulletClass(), Facing(*this), LevelFanWidth(*this), 0);
    });
}

// ---------------------------------------------------------------- 1008

void RoleSkillController_1008Level::OnUpdate(engine::Transform& player) {
    RoleSkillControllerBase::OnUpdate(player);
    ApplyUpdate(player);
}

// One emitter per volley: CreatClose is the virtual step the evolutions replace, and clearing
// isShoot keeps the next frame from showing another.
void RoleSkillController_1008Level::ApplyUpdate(engine::Transform&) {
    if (!isShoot) return;
    CreatClose();
    isShoot = false;
}

void RoleSkillController_1008Level::AimClose() {
    const float range = skillData != nullptr ? skillData->BulletMaxRange() : 0.f;
    Enemy* strongest = nullptr;
    if (PlayerSystem* squad = Player()) {
        // The list is shared between searches, so its first entry is taken at once and the
        // reference is not kept. That entry counts as the strongest only because of the order the
        // search returns.
        const std::vector<Enemy*>& near =
            SkillUtility::GetSphereEnemy(squad->CachedTransform().Position(), range, false);
        if (!near.empty()) strongest = near.front();
    }
    // Called even when no enemy was found or there is no squad; strongest is then null and the
    // point is picked from the range alone.
    GetTargetPos(strongest, range);
    closePos = TargetPos;
}

void RoleSkillController_1008Level::CreatClose() {
    AimClose();
    ShowAt(*this, "Skill1008_Bullet_Colse", closePos, 1);
}

void RoleSkillController_1008Max01::CreatClose() {
    AimClose();
    ShowAt(*this, "Skill1008_Bullet_Max_Colse", closePos, 1);
}

void RoleSkillController_1008Max03::CreatClose() {
    AimClose();
    ShowAt(*this, "Skill1008_Bullet_Max03_Colse", closePos, 1);
}

// ---------------------------------------------------------------- 1010

void RoleSkillController_1010Level::SetFire() {
    RoleSkillControllerBase::SetFire();
    ShowFrom(*this, "FlameEmitter_Bullet", firePos.Get(), 0, 0);
}

void RoleSkillController_1010Level::OnUpdate(engine::Transform& player) {
    // Nothing is fired here, because SetFire has already shown the emitter.
    RoleSkillControllerBase::OnUpdate(player);
}

void RoleSkillController_1010Max01::SetFire() {
    // The base SetFire is skipped, so the flag and the bullet count it would otherwise leave to
    // the base are handled here.
    isShoot = true;
    GetMaxBulletCount();
    ShowFrom(*this, BulletClass(), firePos.Get(), 0, 0);
}

void RoleSkillController_1010Max03::SetFire() {
    isShoot = true;
    GetMaxBulletCount();
    const int n = maxShootCount;
    if (n < 1) return;
    const float angle = EvolutionFanWidth(*this);
    // Truncated twice, first to whole degrees and then by the integer halving. With an angle of 15
    // and n = 3, half is 45 / 2 = 22 and the yaws are -22, 3 and 28.
    const int half = static_cast<int>(angle * static_cast<float>(n)) / 2;
    for (int i = 0; i < n; ++i)
        ShowFrom(*this, "FlameEmitter_BulletMax03", firePos.Get(),
                 static_cast<int>((angle + 10.f) * static_cast<float>(i) - static_cast<float>(half)), 0);
}

// ---------------------------------------------------------------- 1024

void RoleSkillController_1024Level::OnUpdate(engine::Transform& player) {
    RoleSkillControllerBase::OnUpdate(player);
    if (!isShoot) return;
    Fire();
    isShoot = false;
}

void RoleSkillController_1024Level::Fire() {
    ShowCentredFan(*this, "ShotGun_Bullet", firePos.Get(), LevelFanWidth(*this), 1);
}

void RoleSkillController_1024Max01::Fire() {
    // The divisor is the full count, unlike the centred fan of the level skill, so even a single
    // shot leaves at minus half the width.
    ShowFan(*this, "ShotGun_Max01Bullet", firePos.Get(), EvolutionFanWidth(*this), maxShootCount, 1);
}

// ---------------------------------------------------------------- 1025

void RoleSkillController_1025Level::OnUpdate(engine::Transform& player) {
    RoleSkillControllerBase::OnUpdate(player);
    // The lambda holds player by reference, so it must not outlive this call.
    Burst([&] { ShowAt(*this, "Skill1025_Bullet", player.Position(), 0); });
}

void RoleSkillController_1025Max01::OnUpdate(engine::Transform& player) {
    RoleSkillControllerBase::OnUpdate(player);
    Burst([this] {
        ShowFan(*this, "Skill1025_Bullet_Mini", Facing(*this), EvolutionFanWidth(*this), maxShootCount, 2);
    });
}

// ---------------------------------------------------------------- 1029

void RoleSkillController_1029Max01::OnUpdate(engine::Transform& player) {
    RoleSkillControllerBase::OnUpdate(player);
    if (!isShoot) return;
    const int n = maxShootCount;
    for (int i = 0; i < n; ++i) {
        // The yaw follows currentShootCount, not i. The step is a whole number of degrees: 8 shots
        // are 45 apart, while 7 are 51 apart and leave a last gap of 54. The division is only
        // reached with n of at least 1.
        ShowFrom(*this, "Skill1029_Bullet_Max", Facing(*this), (360 / n) * currentShootCount, 0);
        if (CheckMaxBulletCount()) break;
    }
}

// ---------------------------------------------------------------- 1031 to 1036

void RoleSkillControllerApplyBase::OnUpdate(engine::Transform& player) {
    RoleSkillControllerBase::OnUpdate(player);
    ApplyUpdate(player);
}

void RoleSkillController_1031Level::ApplyUpdate(engine::Transform&) {
    Burst([this] { ShowFrom(*this, "Skill1031_Bullet", firePos.Get(), 0, 0); });
}

void RoleSkillController_1031Max01::ApplyUpdate(engine::Transform&) {
    Burst([this] { ShowFrom(*this, "Skill1031_Bullet_Max", firePos.Get(), 0, 0); });
}

void RoleSkillController_1032Level::ApplyUpdate(engine::Transform&) {
    Burst([this] { ShowCentredFan(*this, "Skill1032_Bullet", firePos.Get(), LevelFanWidth(*this), 0); });
}

void RoleSkillController_1032Max01::ApplyUpdate(engine::Transform&) {
    Burst([this] {
        // Uses the evolution row's width but stays centred on the facing, unlike the 1024 and 1025
        // evolution fans.
        ShowCentredFan(*this, "Skill1032_Bullet_Max", firePos.Get(), EvolutionFanWidth(*this), 0);
    });
}

void RoleSkillController_1034Level::ApplyUpdate(engine::Transform&) {
    Burst([this] { ShowFrom(*this, "Skill1034_Bullet", firePos.Get(), 0, 0); });
}

void RoleSkillController_1034Max01::ApplyUpdate(engine::Transform&) {
    Burst([this] { ShowFrom(*this, "Skill1034_Bullet_Max", firePos.Get(), 0, 0); });
}

void RoleSkillController_1035Level::ApplyUpdate(engine::Transform&) {
    Burst([this] { ShowFrom(*this, "Skill1035_Bullet", firePos.Get(), 0, 0); });
}

void RoleSkillController_1035Max01::ApplyUpdate(engine::Transform&) {
    Burst([this] { ShowFrom(*this, "Skill1035_Bullet_Max", firePos.Get(), 0, 0); });
}

bool RoleSkillController_1036Level::CheckTarget() {
    // Emptied before the early return, so a failed check cannot leave enemies of an earlier search
    // behind.
    tarsList.clear();
    engine::Transform* from = firePos.Get();
    if (from == nullptr || skillData == nullptr) return false;
    // A copy: the cone's list is shared with every other search of its kind.
    tarsList = SkillUtility::GetSphereEnemy(*from, skillData->AttackRange(), ConeAngle, true);
    return !tarsList.empty();
}

void RoleSkillController_1036Level::ApplyUpdate(engine::Transform&) {
    if (!isShoot) return;
    for (Enemy* enemy : tarsList) {
        // Built by hand because the helpers have no way to set a target. Target must be set before
        // the record is moved into the call, and each enemy needs a record of its own.
        auto record = std::make_shared<SkillBulletDataLevel>(skillData, EvolutionOf(*this), firePos.Get(), 0);
        record->Target = enemy;
        ShowControllerShot(BulletClass(), std::move(record));
        if (CheckMaxBulletCount()) break;
    }
    // Cleared after the loop so that the volley also ends when there are fewer enemies than shots:
    // 3 enemies under a volley of 5 give 3 shots and no more.
    isShoot = false;
    // The enemies may be gone by the next frame.
    tarsList.clear();
}

// ---------------------------------------------------------------- registration

namespace skills {

void RegisterBurstControllers(RoleSkillControllerRegistry& registry) {
    // A new controller class is registered by adding it to the list in the header.
    // RoleSkillControllerApplyBase is left out of it, being abstract.
    GAME_BURST_CONTROLLERS(GAME_REGISTER_SKILL_CONTROLLER)
}

} // namespace skills

} // namespace game
