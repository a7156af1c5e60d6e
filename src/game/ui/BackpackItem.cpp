/*
 * Fills one item cell from a record and routes its tap. Init binds the widgets by child name,
 * Refresh copies the record and redraws, and OnClick acts on that copy, so Refresh has to run
 * before a tap means anything.
 */
#include "game/ui/BackpackItem.h"

#include <any>
#include <utility>

#include "game/core/GameEntry.h"
#include "game/heroes/ItemIdEnum.h"
#include "game/heroes/RewardUtility.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/ItemBase.h"
#include "game/ui/PropInfoFormData.h"
#include "game/ui/UIExtension.h"
#include "uikit/GComponent.h"
#include "uikit/Loader.h"
#include "uikit/TextField.h"

namespace game {

void BackpackItem::Init(uikit::GComponent* root, std::function<void(int boxId)> openSelectBox) {
    m_OpenSelectBox = std::move(openSelectBox);
    if (root == nullptr) return;
    // The handler holds a raw this: the item must stay at its address while root can be clicked.
    root->SetClick([this] { OnClick(); });
    m_IconBG = dynamic_cast<uikit::Loader*>(root->FindChild("iconBg"));
    m_PropIcon = dynamic_cast<uikit::Loader*>(root->FindChild("icon"));
    m_Amount = dynamic_cast<uikit::TextField*>(root->FindChild("number"));
}

void BackpackItem::Refresh(const VOItemInfo& data) {
    m_Data = data;
    if (m_Amount != nullptr) m_Amount->SetText(ItemBase::CountText(data.Id, data.Num));
    if (m_PropIcon != nullptr) m_PropIcon->SetUrl(data.Icon);
    if (m_IconBG != nullptr) m_IconBG->SetUrl(ItemBase::FrameUrl(data.ItemQuality));
}

void BackpackItem::OnClick() {
    if (m_Data.ItemType == ItemTypeEnum::SelcetBox) {
        if (m_OpenSelectBox) m_OpenSelectBox(m_Data.Id);
    } else {
        UIExtension::OpenUIForm(
            GameEntry::UI(), UIFormId::PropInfoForm,
            std::any(PropInfoFormData::Plain(RewardUtility::VOItemInfoToVOUIItemInfo(m_Data))));
    }
    // Plays for both branches, even when a select box has no action to run.
    PlayFormSound(ClickSound);
}

} // namespace game
