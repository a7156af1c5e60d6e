#include "game/shop/BattlePassManager.h"

#include "framework/Log.h"
#include "game/core/ModuleStart.h"

#include "engine/core/Log.h"
#include "game/campaign/StagePassEvent.h"
#include "game/core/GameClock.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/data/meta/DataTableUtilityShop.h"
#include "game/database/BattlePassService.h"

namespace game {

std::string BattlePassManager::PassName(int type) {
    switch (type) {
    case 1:
        return "升星战令";
    case 2:
        return "成长基金1";
    case 3:
        return "突破战令";
    case 4:
        return "技能战令";
    case 5:
        return "成长基金2";
    default:
        return "";
    }
}

std::vector<const DRBattlePass*> BattlePassManager::AllRows() {
    return DataTableUtility::GetAllDRBattlePass();
}

void BattlePassManager::Init() {
    ModuleStart::LoadOrCreate<BattlePassService>({.load = [this](std::string_view text) { LoadData(text); },
                                                  .loaded = [this] { CheckData(); },
                                                  .create = [this] { InitData(); },
                                                  .then =
                                                      [this] {
                                                          UnsubscribeEvents();
                                                          SubscribeEvents();
                                                      },
                                                  .save = [this] { return SaveData(); }});
}

void BattlePassManager::LoadData(std::optional<std::string_view> source) {
    BattlePassService& service = BattlePassService::Instance();
    service.LoadData(source);
}

DBDict<int, DBRef<DBBattlePassInfo>>& BattlePassManager::Data() {
    return BattlePassService::Instance().BattlePassInfo;
}

const DBDict<int, DBRef<DBBattlePassInfo>>& BattlePassManager::Data() const {
    return BattlePassService::Instance().BattlePassInfo;
}

const DBDict<int, DBRef<DBBattlePassInfo>>& BattlePassManager::GetDBData() const {
    return Data();
}

void BattlePassManager::InitData() {
    Data().Clear();
    for (int type = 1; type <= TypeCount(); ++type)
        InitDBbyBattlePassType(type);
}

void BattlePassManager::InitDBbyBattlePassType(int type) {
    auto record = MakeDB<DBBattlePassInfo>();
    record->FreeGiftReceive = GameClock::Now();
    for (const DRBattlePass* row : AllRows())
        if (row->BattlePassType() == type) record->BattlePassStatus[row->Id()] = Locked;
    Data().InsertOrAssign(type, record);
}

void BattlePassManager::CheckData() {
    for (int type = 1; type <= TypeCount(); ++type) {
        // A null record in a damaged save is rebuilt like a missing one.
        const DBRef<DBBattlePassInfo>* record = Data().Find(type);
        if (record == nullptr || !*record) InitDBbyBattlePassType(type);
        if (type == 5) CheckUpFundSuperReward();
    }
}

void BattlePassManager::CheckUpFundSuperReward() {
    DBBattlePassInfo& fund1 = *Data().At(2);
    DBBattlePassInfo& fund2 = *Data().At(5);
    const std::vector<const DRBattlePass*> rows = AllRows();
    for (const DRBattlePass* row5 : rows) {
        if (row5->BattlePassType() != 5) continue;
        const DRBattlePass* row2 = nullptr;
        for (const DRBattlePass* r : rows) {
            if (r->BattlePassType() == 2 && r->BattlePassCondition() == row5->BattlePassCondition()) {
                row2 = r;
                break;
            }
        }
        if (row2 == nullptr) continue;
        const int* status2 = fund1.BattlePassStatus.Find(row2->Id());
        if (status2 == nullptr) {
            engine::Logger::Write(engine::LogLevel::Error,
                                  "在成长基金中找不到 " + std::to_string(row2->Id()) + " ");
            continue;
        }
        if (*status2 == Locked) continue;
        if (int* status5 = fund2.BattlePassStatus.Find(row5->Id()); status5 != nullptr && *status5 == Locked)
            *status5 = Unlocked;
    }
}

bool BattlePassManager::SaveData() {
    return BattlePassService::Instance().SaveData();
}

void BattlePassManager::Clear() {
    UnsubscribeEvents();
}

void BattlePassManager::SubscribeEvents() {
    SubscribeGameEvent(StagePassEvent::EventId(),
                       fw::EventHandler::Of(this, &BattlePassManager::OnStagePass));
}

void BattlePassManager::UnsubscribeEvents() {
    UnsubscribeGameEvent(StagePassEvent::EventId(),
                         fw::EventHandler::Of(this, &BattlePassManager::OnStagePass));
}

void BattlePassManager::OnStagePass(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    // Only a won chapter stage opens levels: a loss, a give-up and a daily-mission stage change nothing,
    // and a stage won again finds its levels open already.
    const auto& pass = static_cast<const StagePassEvent&>(e);
    if (pass.StageType != StagePassEvent::ChapterStage ||
        pass.ResultEnum != BattleFinishResultEnum::MISSION_SUCESS)
        return;
    for (const DRBattlePass* row : AllRows()) {
        if (row->BattlePassCondition() != pass.StageId) continue;
        DBRef<DBBattlePassInfo>* record = Data().Find(row->BattlePassType());
        if (record == nullptr || !*record) continue;
        int& status = (*record)->BattlePassStatus[row->Id()];
        if (status == Locked) {
            status = Unlocked;
            SaveData();
        }
    }
}

const DBBattlePassInfo* BattlePassManager::Record(int type) const {
    const DBRef<DBBattlePassInfo>* record = Data().Find(type);
    return record != nullptr ? record->get() : nullptr;
}

int BattlePassManager::GetLevelStatus(int type, int levelId) const {
    const DBBattlePassInfo* record = Record(type);
    if (record == nullptr) return Locked;
    const int* status = record->BattlePassStatus.Find(levelId);
    return status != nullptr ? *status : Locked;
}

bool BattlePassManager::HasFreeGift(int type) const {
    const DBBattlePassInfo* record = Record(type);
    return record != nullptr && record->FreeGiftReceive <= GameClock::Now();
}

bool BattlePassManager::HasBuy(int type) const {
    const DBBattlePassInfo* record = Record(type);
    return record != nullptr && record->BuyVip;
}

bool BattlePassManager::HasGiftCollect(int type) const {
    const DBBattlePassInfo* record = Record(type);
    if (record == nullptr) return false;
    for (const auto& [id, status] : record->BattlePassStatus)
        if (status == Unlocked || (status == FreeTaken && record->BuyVip)) return true;
    return false;
}

bool BattlePassManager::Complete(const std::vector<int>& types) const {
    bool any = false;
    for (int type : types) {
        const DBBattlePassInfo* record = Record(type);
        if (record == nullptr) continue;
        any = true;
        for (const auto& [id, status] : record->BattlePassStatus)
            if (status != AllTaken) return false;
    }
    return any;
}

bool BattlePassManager::RecoveryBuyResult(int rechargeId) {
    fw::Log::Error("BattlePassManager.RecoveryBuyResult: 订单{0}无法补发，此类商品尚未出售", rechargeId);
    return false;
}

} // namespace game
