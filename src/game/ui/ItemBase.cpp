/*
 * Looks up an item widget's parts by name and fills in the pieces common to item icons. Init must
 * run before SetItemType, which uses the controllers it found; the static text helpers need no
 * widget.
 */
#include "game/ui/ItemBase.h"

#include <string>
#include <string_view>

#include "game/heroes/ItemIdEnum.h"
#include "game/ui/UIExtension.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/ListView.h"
#include "uikit/Loader.h"
#include "uikit/TextField.h"

namespace game {

namespace {

// The widgets differ in what they carry: a controller they lack is no fault.
uikit::Controller* FindController(const uikit::GComponent& ui, std::string_view name) {
    for (int i = 0; i < ui.ControllerCount(); ++i)
        if (uikit::Controller* ctrl = ui.ControllerAt(i); ctrl != nullptr && ctrl->Name() == name)
            return ctrl;
    return nullptr;
}

} // namespace

void ItemBase::Init(uikit::GComponent* ui) {
    m_RewarShow = ui;
    // A null root leaves the other bindings untouched.
    if (ui == nullptr) return;
    m_IsFarst = FindController(*ui, "isFarst");
    m_RewardType = FindController(*ui, "rewardType");
    // A child that is absent or of another type becomes null, so users of these pointers must test
    // them.
    m_IconBG = dynamic_cast<uikit::Loader*>(ui->FindChild("iconBg"));
    m_PropIcon = dynamic_cast<uikit::Loader*>(ui->FindChild("icon"));
    m_Amount = dynamic_cast<uikit::TextField*>(ui->FindChild("number"));
    m_RoleStr = dynamic_cast<uikit::ListView*>(ui->FindChild("str"));
    m_Vip = ui->FindChild("isVip");
}

void ItemBase::SetItemType(const VOUIItemInfo& item, int propSituation) {
    if (m_IsFarst != nullptr) m_IsFarst->SetSelectedIndex(propSituation);
    const int kind = static_cast<int>(item.Type);
    // The kind doubles as the page index, so kinds outside this range must not reach the
    // controller.
    if (m_RewardType != nullptr && kind >= static_cast<int>(UIItemTypeEnum::OtherItem) &&
        kind <= static_cast<int>(UIItemTypeEnum::WeaponDebris))
        m_RewardType->SetSelectedIndex(kind);
}

std::string ItemBase::FrameUrl(int quality) {
    return "ui://Icon_Common/bg_prop_" + std::to_string(quality);
}

std::string ItemBase::CountText(int itemId, int count) {
    if (itemId == static_cast<int>(ItemIdEnum::Diamond)) return std::to_string(count);
    return UIExtension::GetString(count);
}

} // namespace game
