#pragma once
// Hero recruitment by card draws, kept in the "Recruit" module: the pity counters of each card
// group, the first-recruit flag and the next free draw.
// So far the manager loads or builds the module; the draws come later.
#include <optional>
#include <string_view>
#include <vector>

#include "framework/time/DateTime.h"
#include "game/base/SingletonBase.h"
#include "game/database/DBRecruitProgress.h"
#include "game/database/DBTypes.h"
#include "game/database/RecruitService.h"

namespace game {

class RecruitManager : public SingletonBase<RecruitManager> {
    friend class SingletonBase<RecruitManager>;

public:
    // Loads the "Recruit" module, or builds it with the first-recruit flag set and the free draw
    // available now, and saves it.
    void Init();
    // From the module file (no text) or from a module text (a cloud restore).
    void LoadData(std::optional<std::string_view> sourceData = std::nullopt);

    bool IsFarstRecruit() const { return m_Record.IsFarstRecruit; }
    const fw::DateTime& RefreshFreeTime() const { return m_Record.RefreshFreeTime; }
    const DBList<DBRef<DBRecruitProgress>>& RecruitProgressList() const {
        return m_Record.RecruitProgressList;
    }

    // Every recruit card group of the card table once, in table order.
    static std::vector<int> GetAllRecruitCardGroup();

private:
    RecruitManager() = default;

    bool SaveData();

    // The module's record as the manager keeps it.
    RecruitRecord m_Record;
};

} // namespace game
