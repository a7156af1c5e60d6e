#pragma once
// The monster manual: an album of monsters whose entries open when their stage is passed, each with a
// reward claimable once; it also remembers the monsters already announced in battle. Kept in the
// "MonsterManual" module.
#include <optional>
#include <string_view>
#include <vector>

#include "game/base/SingletonBase.h"
#include "game/battle/ui/IMonsterSeenRecord.h"
#include "game/database/DBMonsterManualInfo.h"
#include "game/database/DBTypes.h"
#include "game/heroes/RewardUtility.h"

namespace game {

class DRMonsterManual;

class MonsterManualManager : public SingletonBase<MonsterManualManager>, public IMonsterSeenRecord {
    friend class SingletonBase<MonsterManualManager>;

public:
    static constexpr int Locked = 0;
    static constexpr int Claimable = 1;
    static constexpr int Claimed = 2;
    static constexpr const char* RewardMethod = "图鉴";

    // Takes all entry rows; loads the module when it exists, else builds and saves a new record;
    // rebuilds the claimed and claimable entry lists. Safe to run again.
    void Init();

    void LoadData(std::optional<std::string_view> sourceData = std::nullopt);
    bool SaveData();
    // Both lists again: the claimed entries, and the entries whose stage is passed and whose monster's
    // reward is not taken yet.
    void UpdateReceivedData();
    void UpdateReceivedMonsterManuals();
    void UpdateUnlockMonsterManuals();

    // 2 claimed, 1 claimable, 0 locked.
    int GetManualState(int entryId) const;
    // The first entry in table order that is neither claimable nor claimed.
    const DRMonsterManual* GetFirstLockInfo() const;
    const std::vector<const DRMonsterManual*>& GetAllInfo() const { return m_DRMonsterDatas; }
    const std::vector<const DRMonsterManual*>& GetUnlockMonsterManualInfos() const { return m_DRUnLockDatas; }
    const std::vector<const DRMonsterManual*>& ReceivedRows() const { return m_DRReceivedDatas; }

    // Claims the entry's reward once per monster (granted, shown, saved, both lists rebuilt, then
    // DBMonsterManualEvent); a monster claimed before answers with failure and changes nothing.
    void ReceiveManualReward(const DRMonsterManual& info);
    // Records the monster's claim; false when it was recorded before.
    bool UpdateMonsterManual(int unlockMonsterId);
    RewardUtility::FormData ReceiveReward(const DRMonsterManual& info, const char* method);
    // The manual's first opening: marked opened with no claims (saved with the next change).
    void CheckUnLockMonsterManual();

    // An entry's reward can be claimed.
    bool HasRedTagForManualBtn() const { return !m_DRUnLockDatas.empty(); }
    // Whether the monster was announced in battle before; the first time it is remembered (saved) and
    // the answer is false.
    bool IsCheckShowMonster(int monsterId) override;
    const DBRef<DBMonsterManualInfo>& GetDBData() const { return m_DBData; }

private:
    MonsterManualManager() = default;

    bool IsReceived(int monsterId) const;

    DBRef<DBMonsterManualInfo> m_DBData;
    std::vector<const DRMonsterManual*> m_DRMonsterDatas;
    std::vector<const DRMonsterManual*> m_DRUnLockDatas;
    std::vector<const DRMonsterManual*> m_DRReceivedDatas;
};

} // namespace game
