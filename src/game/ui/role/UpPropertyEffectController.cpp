/*
 * Shows an upgrade's gains as a floating label and takes it away again. AddUpEffect builds the
 * object, attaches it and remembers it together with a timed removal; the label ends either
 * through that timer in DelayRemove or early through RemoveAllEffect. The controller keeps weak
 * references, so the display tree decides how long an object lives.
 */
#include "game/ui/role/UpPropertyEffectController.h"

#include <cmath>

#include "game/heroes/VOAttributeInfo.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/role/RoleAttributeValues.h"
#include "game/ui/role/RolePopupParts.h"
#include "tween/TweenManager.h"
#include "uikit/GComponent.h"
#include "uikit/ListView.h"
#include "uikit/Stage.h"

namespace game {

UpPropertyEffectController::~UpPropertyEffectController() {
    // The pending removals capture this controller, so they have to be killed before it is gone.
    RemoveAllEffect();
}

std::vector<UpPropertyEffectController::EffInfo>
UpPropertyEffectController::Gains(const VOAttributeInfo& curInfo, const VOAttributeInfo& origInfo) {
    struct Kind {
        AttributeTypeEnum type;
        const char* key;
    };
    static constexpr Kind Kinds[] = {{AttributeTypeEnum::HP, "text_role_point_hp"},
                                     {AttributeTypeEnum::ATTACK, "text_role_point_attack"},
                                     {AttributeTypeEnum::DEFENSE, "text_role_point_defense"}};
    std::vector<EffInfo> gains;
    for (const Kind& kind : Kinds) {
        // Each attribute is compared on its own, so a loss in one does not hide a gain in another.
        // HP from 100 to 112.7 gives "  +  12", while an unchanged or lowered value adds no line.
        const float gain = roleattr::ValueOf(curInfo, kind.type) - roleattr::ValueOf(origInfo, kind.type);
        if (gain > 0.f)
            gains.push_back({kind.key, "  +  " + std::to_string(static_cast<long long>(std::trunc(gain)))});
    }
    return gains;
}

void UpPropertyEffectController::AddUpEffect(uikit::GComponent* attachment, const engine::Vector2& pos,
                                             const VOAttributeInfo& curInfo, const VOAttributeInfo& origInfo,
                                             bool isUpgrade) {
    if (!isUpgrade || attachment == nullptr) return;
    uikit::Stage* stage = uikit::Stage::Current();
    // A missing stage or an object that is not a component ends the call before anything is
    // attached or remembered.
    std::shared_ptr<uikit::GObject> obj =
        stage != nullptr ? stage->Packages().CreateObject(Package, Item) : nullptr;
    if (!obj || obj->AsCom() == nullptr) return;
    const std::vector<EffInfo> gains = Gains(curInfo, origInfo);
    uikit::GComponent* com = obj->AsCom();
    if (auto* list = childviews::At<uikit::ListView>(com, Item)) {
        // The gains are captured by value because the renderer is stored in the list and can run
        // after this method has returned.
        list->SetItemRenderer([gains](int i, uikit::GObject* item) {
            if (i < 0 || static_cast<size_t>(i) >= gains.size() || item == nullptr) return;
            const EffInfo& info = gains[static_cast<size_t>(i)];
            childviews::SetText(item->AsCom(), "UpKey", LocalizedText(info.Upkey) + info.UpValue);
        });
        list->SetItemCount(static_cast<int>(gains.size()));
    }
    obj->SetXY(pos.x, pos.y);
    attachment->Add(obj);
    obj->SetVisible(true);
    if (uikit::Transition* first = com->TransitionAt(0)) first->Play();

    // The first field becomes a weak reference, the second a plain address that serves as the key
    // for DelayRemove. Ownership is left to the parent the object was added to.
    Label label{obj, obj.get(), {}};
    // Without a tween manager no removal is scheduled, and the label stays until RemoveAllEffect.
    if (tween::TweenManager* tweens = tween::TweenManager::Current()) {
        tween::Sequence wait = tweens->NewSequence();
        wait.AppendInterval(LabelSeconds);
        wait.AppendCall([this, raw = obj.get()] { DelayRemove(raw); });
        label.removal = wait;
    }
    m_UpEffectLibs.push_back(std::move(label));
}

// Does nothing when the object has already been destroyed or has no parent. The locked pointer
// keeps it alive while the parent lets go of it.
void UpPropertyEffectController::Detach(const Label& label) {
    std::shared_ptr<uikit::GObject> obj = label.obj.lock();
    if (!obj) return;
    if (uikit::GComponent* parent = obj->Parent()) parent->RemoveChild(obj.get());
}

void UpPropertyEffectController::DelayRemove(const uikit::GObject* obj) {
    for (auto it = m_UpEffectLibs.begin(); it != m_UpEffectLibs.end(); ++it) {
        if (it->raw != obj) continue;
        // Copied before the erase, which invalidates the iterator and the entry it points to.
        const Label label = *it;
        m_UpEffectLibs.erase(it);
        Detach(label);
        return;
    }
}

void UpPropertyEffectController::RemoveAllEffect() {
    std::vector<Label> labels;
    // The member list is emptied first, so a removal that still arrives during the loop finds no
    // entry and does nothing.
    labels.swap(m_UpEffectLibs);
    for (Label& label : labels) {
        if (label.removal.IsActive()) label.removal.Kill();
        Detach(label);
    }
}

std::vector<uikit::GObject*> UpPropertyEffectController::Labels() const {
    std::vector<uikit::GObject*> shown;
    // Labels whose object has been destroyed elsewhere are left out, though their entries may
    // still be waiting for their timer. The returned pointers do not keep the objects alive.
    for (const Label& label : m_UpEffectLibs)
        if (std::shared_ptr<uikit::GObject> obj = label.obj.lock()) shown.push_back(obj.get());
    return shown;
}

} // namespace game
