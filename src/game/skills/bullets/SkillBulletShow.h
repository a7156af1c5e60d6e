#pragma once
// Showing a hero skill bullet of a named class ("GameMain." + name in the entity-logic registry) from
// its record, in the "Bullet" group. A record whose effect asset could not be picked shows nothing (the
// record has logged why).
#include <functional>
#include <memory>
#include <string_view>

namespace game {

class SkillBulletDataLevel;

// True when the show was asked for.
bool ShowSkillBullet(std::string_view className, std::shared_ptr<SkillBulletDataLevel> record);

// A skill controller's shot: shown as ShowSkillBullet does, and counted as one shot of the record's skill
// in the battle's tally when the show was asked for.
bool ShowControllerShot(std::string_view className, std::shared_ptr<SkillBulletDataLevel> record);

// Sees every show that ShowSkillBullet asks for, with the class name and the record, while it lives
// (one at a time; tests use it to read volleys whatever the bullet classes then do).
class SkillBulletShowProbe {
public:
    using Observer = std::function<void(std::string_view className, const SkillBulletDataLevel& record)>;
    explicit SkillBulletShowProbe(Observer observer);
    ~SkillBulletShowProbe();
    SkillBulletShowProbe(const SkillBulletShowProbe&) = delete;
    SkillBulletShowProbe& operator=(const SkillBulletShowProbe&) = delete;

private:
    friend bool ShowSkillBullet(std::string_view, std::shared_ptr<SkillBulletDataLevel>);
    Observer m_Observer;
};

// A combat sound of the hero side; a missing sound row is logged and plays nothing.
void PlaySkillFightSound(int soundId);

} // namespace game
