/*
 * Draws a battle's random events and answers questions about them. InitRandEvent splits the table
 * rows into debuffs and buffs and copies at most one of each into randEventData. The lookups, the
 * dialogue texts and the compound skill all read that list, so they find nothing until a draw has
 * succeeded.
 */
#include "game/entity/BattleRandEvent.h"

#include "framework/Log.h"
#include "game/campaign/FunctionUnlockManager.h"
#include "game/core/GameEntry.h"
#include "game/core/utility/CommonUtility.h"
#include "game/data/DataTableUtilityBattle.h"
#include "game/data/GameConfigComponent.h"
#include "game/entity/BattleContext.h"

namespace game {

BattleRandData::BattleRandData(const DRBattleRandEvcentLib& row)
    : typeID(row.TypeID()), prob(row.Prob()), isDeBuff(row.IsDebuff()), talk(row.EffectDesID()),
      title(row.TitleDesID()), roleID(row.RoleID()), data(row.Data()) {}

void BattleRandEvent::InitRandEvent(bool isNormal) {
    if (!FunctionUnlockManager::Instance().IsRandEventUnlock()) return;
    const GameConfigComponent* config = GameEntry::GameConfig();
    if (config == nullptr || config->GameConfigInfo() == nullptr) return;
    const auto& info = *config->GameConfigInfo();
    float chance = isNormal ? static_cast<float>(info.NormalRandEventProb) : info.DifficultyRandEventProb;
    if (!CommonUtility::IsPercentTrigger(chance)) return;

    deBuffProbs.clear();
    buffProbs.clear();
    deBuffDatas.clear();
    buffDatas.clear();
    randEventData.clear();
    for (const DRBattleRandEvcentLib* row : DataTableUtility::GetAllRandEventData()) {
        BattleRandData event(*row);
        // Weights and events are kept in two parallel lists per side, so an index drawn from the
        // weights also picks the matching event. Both pushes must stay together, and the weight
        // has to be read before the event is moved away.
        auto& probs = event.isDeBuff ? deBuffProbs : buffProbs;
        auto& datas = event.isDeBuff ? deBuffDatas : buffDatas;
        probs.push_back(event.prob);
        datas.push_back(std::move(event));
    }
    // A side without rows draws nothing rather than an event that does not exist.
    if (deBuffDatas.empty())
        fw::Log::Warning("BattleRandEvcentLib: no debuff row, the battle draws no debuff.");
    else
        randEventData.push_back(
            deBuffDatas[static_cast<size_t>(CommonUtility::GetRandomIndexByWeight(deBuffProbs))]);
    // The buff is pushed after the debuff, so it is the last entry whenever one was drawn.
    // OpenTalkUI relies on this order for its texts and when it falls back to back().
    if (buffDatas.empty())
        fw::Log::Warning("BattleRandEvcentLib: no buff row, the battle draws no buff.");
    else
        randEventData.push_back(
            buffDatas[static_cast<size_t>(CommonUtility::GetRandomIndexByWeight(buffProbs))]);
}

// The result points into randEventData and is valid only until InitRandEvent next clears that
// list.
const std::vector<float>* BattleRandEvent::GetRandEventData(int typeID) const {
    for (const BattleRandData& event : randEventData)
        if (event.typeID == typeID) return &event.data;
    return nullptr;
}

bool BattleRandEvent::GetRandEventData(int typeID, const std::vector<float>*& data) const {
    data = GetRandEventData(typeID);
    return data != nullptr;
}

bool BattleRandEvent::CheckEventData(int typeID, const BattleRandData*& data) const {
    data = nullptr;
    for (const BattleRandData& event : randEventData)
        if (event.typeID == typeID) {
            data = &event;
            return true;
        }
    return false;
}

bool BattleRandEvent::OpenTalkUI(std::vector<std::string>& talks, std::string& title, std::string& roleID) {
    if (randEventData.empty()) return false;
    talkString.clear();
    const BattleRandData* speaker = nullptr;
    for (const BattleRandData& event : randEventData) {
        talkString.push_back(event.talk);
        // A debuff takes over as speaker wherever it stands in the list, while the texts keep the
        // drawn order.
        if (event.isDeBuff) speaker = &event;
    }
    // Without a debuff the buff speaks its own title.
    if (speaker == nullptr) speaker = &randEventData.back();
    title = speaker->title;
    roleID = speaker->roleID;
    talks = talkString;
    return true;
}

int BattleRandEvent::AddRandComSkill() {
    const std::vector<float>* data =
        GetRandEventData(static_cast<int>(BattleRandEventTpye::随机获得组合技能));
    if (data == nullptr || data->empty()) return 0;
    // The list holds floats, so the drawn entry is cut to a whole number: 12.0 gives 12. An event
    // with an empty list returns 0 above, just like an event that was not drawn.
    return static_cast<int>(
        (*data)[static_cast<size_t>(CommonUtility::GetMathRandom(0, static_cast<int>(data->size())))]);
}

} // namespace game
