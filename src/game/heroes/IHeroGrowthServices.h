#pragma once
// What hero and weapon growth asks of the features above the heroes: whether the new-player guide is
// running (the guide manager answers), whether the weapon function is unlocked (the function unlocks
// answer), and the forms a refused step shows (the shared forms open them). A missing service answers
// as nothing there: no guide, the weapon function locked, no form.
#include <functional>
#include <string>

#include "game/base/SingleImplementation.h"
#include "game/heroes/VOUIItemInfo.h"

namespace game {

class IGuideState : public SingleImplementation<IGuideState> {
public:
    virtual ~IGuideState() = default;
    // The guide is on and one of its steps runs.
    virtual bool IsGuideRunning() const = 0;

protected:
    IGuideState() : SingleImplementation(this) {}
};

class IWeaponGrowthUnlock : public SingleImplementation<IWeaponGrowthUnlock> {
public:
    virtual ~IWeaponGrowthUnlock() = default;
    virtual bool IsWeaponGrowthUnlocked() const = 0;

protected:
    IWeaponGrowthUnlock() : SingleImplementation(this) {}
};

// The level kinds of a material shortage: the hero's level or its weapon's.
enum class GrowthLevelType : int { None = 0, Hero = 1, Weapon = 2 };

class IGrowthForms : public SingleImplementation<IGrowthForms> {
public:
    virtual ~IGrowthForms() = default;
    // A level step lacks `missing` (its count the amount short): the item information form opens on
    // the ways to get it, with the step's purchase, closing the hero cultivation form after a jump.
    virtual void OpenMaterialShortage(const VOUIItemInfo& missing, GrowthLevelType levelType, int roleId) = 0;
    // A floating toast at the top of the screen.
    virtual void FlyTopText(const std::string& text) = 0;
    // A chip purchase lacks diamonds: the shortage dialog opens; choosing the shop there runs toShop
    // (when given), then the mall opens on its diamond page and the hero cultivation form closes.
    virtual void OpenDiamondShortage(const std::function<void()>& toShop) { (void)toShop; }

protected:
    IGrowthForms() : SingleImplementation(this) {}
};

} // namespace game
