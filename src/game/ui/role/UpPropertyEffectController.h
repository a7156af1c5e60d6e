#pragma once
// The short floating labels of an upgrade's gains (HP, attack, defence) beside a property panel. The
// panel keeps one controller for its display object; each label removes itself 2 seconds (game time)
// after it appeared, and RemoveAllEffect takes every label away at once (a pending removal of a label
// taken away that way does nothing).
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "tween/Tween.h"

namespace uikit {
class GComponent;
class GObject;
} // namespace uikit

namespace game {

class VOAttributeInfo;

class UpPropertyEffectController {
public:
    // One label: the localization key of the property and the shown gain ("  +  12").
    struct EffInfo {
        std::string Upkey;
        std::string UpValue;
    };
    static constexpr const char* Package = "Ui_RoleEquipCultivate";
    static constexpr const char* Item = "PropertyEffect";
    static constexpr float LabelSeconds = 2.f;

    UpPropertyEffectController() = default;
    UpPropertyEffectController(const UpPropertyEffectController&) = delete;
    UpPropertyEffectController& operator=(const UpPropertyEffectController&) = delete;
    ~UpPropertyEffectController();

    // The gains of the record after over the record before, HP, attack and defence in this order, each
    // only when above 0 and shown truncated toward zero.
    static std::vector<EffInfo> Gains(const VOAttributeInfo& curInfo, const VOAttributeInfo& origInfo);

    // Nothing unless isUpgrade: one "PropertyEffect" object with a line per gain, added to the
    // attachment at the position, shown, its first transition played, and removed 2 seconds later.
    void AddUpEffect(uikit::GComponent* attachment, const engine::Vector2& pos,
                     const VOAttributeInfo& curInfo, const VOAttributeInfo& origInfo, bool isUpgrade);
    void RemoveAllEffect();
    // The labels on screen, oldest first.
    std::vector<uikit::GObject*> Labels() const;

private:
    struct Label {
        std::weak_ptr<uikit::GObject> obj;
        const uikit::GObject* raw = nullptr;
        tween::Tween removal;
    };
    // The removal of one label: forgets it, and when it was still remembered takes it off its parent.
    void DelayRemove(const uikit::GObject* obj);
    static void Detach(const Label& label);

    std::vector<Label> m_UpEffectLibs;
};

} // namespace game
