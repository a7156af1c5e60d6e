#include "game/skills/bullets/AreaHits.h"

#include "engine/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/SoundComponent.h"
#include "game/core/GameEntry.h"
#include "game/core/SoundExtension.h"
#include "game/enemy/Enemy.h"
#include "game/skills/bullets/SkillBulletBase.h"
#include "game/skills/bullets/SkillBulletDataLevel.h"

namespace game::areahits {

const DRNewSkillPPF* LevelRow(const SkillBulletBase& bullet) {
    return bullet.skillData ? bullet.skillData->skillData : nullptr;
}

const DRNewMaxSkillPPF* EvolutionRow(const SkillBulletBase& bullet) {
    return bullet.skillData ? bullet.skillData->maxSkillData : nullptr;
}

void KeepEnemies(const std::vector<TargetableObject*>& found, std::vector<Enemy*>& out) {
    out.clear();
    for (TargetableObject* target : found)
        if (auto* enemy = dynamic_cast<Enemy*>(target)) out.push_back(enemy);
}

void PlayFightSound(int soundId, engine::GameObject* binding) {
    if (fw::SoundComponent* sound = GameEntry::Sound())
        SoundExtension::PlayFightSound(*sound, soundId, false, engine::Ref<engine::GameObject>(binding));
}

} // namespace game::areahits
