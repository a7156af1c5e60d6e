/*
 * Shows one reward or price cell and swaps it from an origin record to a new one on request.
 * Refresh draws the origin and stores the new record with a change flag; PlayEffect and
 * ShowNewItem later draw the stored record once. SetItemShow does the drawing and keeps what it
 * drew, so a tap opens the details of the record on screen rather than the pending one.
 */
#include "game/ui/PropItem.h"

#include <any>
#include <memory>
#include <string>

#include "game/heroes/IHeroGrowthServices.h"
#include "game/heroes/ItemIdEnum.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/ItemGetWay.h"
#include "uikit/GComponent.h"
#include "uikit/ListView.h"
#include "uikit/Loader.h"
#include "uikit/TextField.h"

namespace game {

// The component's data owns the cell and the returned pointer is borrowed, so the cell and the
// click handler that captures it last as long as that data. Data of another type fails the cast
// and is replaced by a new cell.
PropItem* PropItem::On(uikit::GObject* object) {
    uikit::GComponent* com = object != nullptr ? object->AsCom() : nullptr;
    if (com == nullptr) return nullptr;
    if (auto* made = std::any_cast<std::shared_ptr<PropItem>>(&com->Data())) return made->get();
    auto cell = std::make_shared<PropItem>();
    cell->Init(com);
    com->SetData(cell);
    return cell.get();
}

void PropItem::Init(uikit::GComponent* ui) {
    ItemBase::Init(ui);
    if (ui != nullptr) ui->SetClick([this] { OnClickItem(); });
}

void PropItem::Refresh(const VOUIItemInfo& originItem, const VOUIItemInfo* newItem, int propSituation) {
    m_PropSituation = propSituation;
    m_NewItem = newItem != nullptr ? *newItem : originItem;
    m_IsChange = m_NewItem.Type != originItem.Type || m_NewItem.ID != originItem.ID ||
                 m_NewItem.Number() != originItem.Number();
    SetItemType(originItem, propSituation);
    SetItemShow(originItem);
}

void PropItem::PlayEffect() {
    ShowNewItem();
}

// The flag is cleared first, so a second call before the next Refresh draws nothing.
void PropItem::ShowNewItem() {
    if (!m_IsChange) return;
    m_IsChange = false;
    SetItemType(m_NewItem, m_PropSituation);
    SetItemShow(m_NewItem);
}

void PropItem::SetItemShow(const VOUIItemInfo& item) {
    m_Shown = item;
    if (m_RoleStr != nullptr) {
        // Hero stars start at quality 4: quality 4 gives 2 stars, 5 gives 3, while 3 or lower
        // gives none.
        const int stars = item.Type == UIItemTypeEnum::Role && item.Quality > 3 ? item.Quality - 2 : 0;
        m_RoleStr->SetItemCount(stars);
    }
    if (m_IconBG != nullptr) m_IconBG->SetUrl(FrameUrl(item.Quality));
    if (m_PropIcon != nullptr) m_PropIcon->SetUrl(item.Icon);
    if (m_Amount != nullptr) {
        // Heroes are excluded because their ids may equal a pass id; a hero is also counted with
        // id 0 below.
        const bool pass =
            item.Type != UIItemTypeEnum::Role && (item.ID == NormalFreeAd || item.ID == DifficultFreeAd);
        m_Amount->SetText(pass ? std::string()
                               : CountText(item.Type == UIItemTypeEnum::Role ? 0 : item.ID, item.ShowNumber));
    }
    if (m_Vip != nullptr) m_Vip->SetVisible(item.IsVip);
}

void PropItem::SetShowNumber(bool enable) {
    if (m_Amount != nullptr) m_Amount->SetVisible(enable);
}

void PropItem::Close() {
    if (m_RewarShow != nullptr) m_RewarShow->SetVisible(false);
}

// While a guide is running the tap is dropped without sound, so no form opens over it.
void PropItem::OnClickItem() {
    if (const IGuideState* guide = IGuideState::Current(); guide != nullptr && guide->IsGuideRunning())
        return;
    PlayFormSound(ClickSound);
    ItemGetWay::ShowItem(m_Shown);
}

} // namespace game
