/*
 * Checks a record, lets the probe see it and asks the entity system to show the bullet; controller
 * shots take the same path and are then counted in the tally.
 */
#include "game/skills/bullets/SkillBulletShow.h"

#include <exception>

#include "framework/Log.h"
#include "game/core/GameEntry.h"
#include "game/core/SoundExtension.h"
#include "game/data/heroes/DRNewSkillPPF.h"
#include "game/entity/EntityExtension.h"
#include "game/skills/SkillBattleContext.h"
#include "game/skills/SkillHitTally.h"
#include "game/skills/bullets/SkillBulletDataLevel.h"

namespace game {

namespace {
// Not owned: the newest probe puts itself here, and a destructor clears the pointer only if it is
// still its own.
SkillBulletShowProbe* g_Probe = nullptr;
} // namespace

SkillBulletShowProbe::SkillBulletShowProbe(Observer observer) : m_Observer(std::move(observer)) {
    g_Probe = this;
}

SkillBulletShowProbe::~SkillBulletShowProbe() {
    if (g_Probe == this) g_Probe = nullptr;
}

bool ShowSkillBullet(std::string_view className, std::shared_ptr<SkillBulletDataLevel> record) {
    if (!record || !record->Valid()) return false;
    if (g_Probe != nullptr && g_Probe->m_Observer) g_Probe->m_Observer(className, *record);
    EntityExtension::ShowByClassName(EntityShow::ShowBulletEntity, className, std::move(record));
    return true;
}

bool ShowControllerShot(std::string_view className, std::shared_ptr<SkillBulletDataLevel> record) {
    // Read now, because the move below leaves record empty.
    const DRNewSkillPPF* row = record ? record->skillData : nullptr;
    if (!ShowSkillBullet(className, std::move(record))) return false;
    if (row != nullptr && SkillBattleContext::Current().HasBattle())
        SkillHitTally::CountShot(row->SkillSignID());
    return true;
}

void PlaySkillFightSound(int soundId) {
    fw::SoundComponent* sound = GameEntry::Sound();
    if (sound == nullptr) return;
    // A failing sound must not break off the attack that plays it, so standard exceptions end here
    // as a warning.
    try {
        SoundExtension::PlayFightSound(*sound, soundId, false);
    } catch (const std::exception& e) {
        fw::Log::Warning(e.what());
    }
}

} // namespace game
