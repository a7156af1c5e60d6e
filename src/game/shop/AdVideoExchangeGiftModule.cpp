#include "game/shop/AdVideoExchangeGiftModule.h"

#include "game/core/GameEntry.h"
#include "game/data/meta/DataTableUtilityShop.h"
#include "game/shop/MallManager.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UIFormId.h"

namespace game {

void AdVideoExchangeGiftModule::InitData() {
    DBData() = MakeDB<DBAdVideoExchangeGiftInfo>();
    for (const DRRechargeLib* row :
         DataTableUtility::GetDRRechargeLibByType(MallManager::AdVideoExchangeRechargeType)) {
        DBData()->VideoRecord[row->Id()] = 0;
        DBData()->Popup[row->Id()] = false;
    }
}

void AdVideoExchangeGiftModule::OpenDaricGift(bool isClick) const {
    (void)isClick;
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::RoleDaricGiftForm);
}

} // namespace game
