#pragma once
// The monster manual: an album of monsters whose entries open when their stage is passed, each with a
// reward claimable once; it also remembers the monsters already announced in battle. Kept in the
// "MonsterManual" module.
#include <optional>
#include <string_view>
#include <vector>

#include "game/base/SingletonBase.h"
#include "game/database/DBMonsterManualInfo.h"
#include "game/database/DBTypes.h"

namespace game {

class DRMonsterManual;

class MonsterManualManager : public SingletonBase<MonsterManualManager> {
    friend class SingletonBase<MonsterManualManager>;

public:
    // Takes all entry rows; loads the module when it exists, else builds and saves a new record;
    // rebuilds the claimed entry list. Safe to run again.
    void Init();

    void LoadData(std::optional<std::string_view> sourceData = std::nullopt);
    bool SaveData();
    // The entries whose reward was claimed, in table order.
    void UpdateReceivedData();
    // Whether the monster was announced in battle before.
    bool IsCheckShowMonster(int monsterId) const;

    // An unlocked entry's reward is unclaimed. Answers false until the manual's entries unlock.
    bool HasRedTagForManualBtn() const { return false; }
    const DBRef<DBMonsterManualInfo>& GetDBData() const { return m_DBData; }
    const std::vector<const DRMonsterManual*>& AllRows() const { return m_DRMonsterDatas; }
    const std::vector<const DRMonsterManual*>& ReceivedRows() const { return m_DRReceivedDatas; }

private:
    MonsterManualManager() = default;

    DBRef<DBMonsterManualInfo> m_DBData;
    std::vector<const DRMonsterManual*> m_DRMonsterDatas;
    std::vector<const DRMonsterManual*> m_DRReceivedDatas;
};

} // namespace game
