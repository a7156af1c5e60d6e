#pragma once
// Hero recruitment by card draws, kept in the "Recruit" module: the pity counters of each card
// group, the first-recruit flag and the next free draw.
//
// A banner (card group) is open between its row's start and end dates, read on the game's clock (the
// web-corrected time, the same clock the recruit form shows the free draw by). A draw costs one
// ticket of the banner; missing tickets can be paid in diamonds. A ten-draw without a hero turns its
// last item into one, and two pity counters per banner (small and big guarantee) replace the last
// draw with a guaranteed hero when they run out. The outcome is announced by DBRecruitEvent.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "framework/time/DateTime.h"
#include "game/base/SingletonBase.h"
#include "game/database/DBRecruitProgress.h"
#include "game/database/DBTypes.h"
#include "game/database/RecruitService.h"
#include "game/heroes/CommonGetRewardFormData.h"
#include "game/heroes/VOUIItemInfo.h"
#include "game/relics/IRecruitManager.h"

namespace game {

class DRRecruitCard;
class DRRecruitLib;

class RecruitManager : public SingletonBase<RecruitManager>, public IRecruitManager {
    friend class SingletonBase<RecruitManager>;

public:
    // The condition codes of CheckRecruitCondition.
    static constexpr int ConditionClosed = 1;
    static constexpr int ConditionLackTicket = 2;
    static constexpr int ConditionLackDiamond = 3;
    static constexpr int ConditionMet = 10;
    // The banner in which a big-guarantee hero drawn by chance does not count as a big hit.
    static constexpr int NormalRecruitGroup = 1;

    // Loads the "Recruit" module, or builds it with the first-recruit flag set and the free draw
    // available now, and saves it.
    void Init() override;
    // The first failing condition for n draws: 1 the banner is closed, 2 tickets short without
    // diamonds, 3 tickets short and diamonds short too, 10 the draw can go ahead. The message is the
    // one the forms show (empty for 1 and 2).
    int CheckRecruitCondition(int recruitCardGroup, int recruitTimes, bool isUseDiamond,
                              std::string& message) override;
    // A paid draw of recruitTimes: checked, paid, drawn, granted, saved, announced.
    void Recruit(int recruitCardGroup, int recruitTimes, bool isUseDiamond) override;
    // A free single draw after a rewarded advertisement, once the cooldown has passed. The banner's
    // dates are not checked.
    void RecruitFree(int recruitCardGroup);

    // The open banners, in the order of the player's recruit levels.
    std::vector<VORecruitCardInfo> GetRecruitCardList() override;
    // Draws left to the small and the big guarantee (the thresholds for a banner never drawn).
    int GetSmallGuarantRestTimes(int recruitCardGroup) override;
    int GetBigGuarantRestTimes(int recruitCardGroup) override;
    // Five star buckets: the three hero libraries with their chances, then two empty ones.
    std::vector<VORecruitRuleRoleInfo> GetRecruitRuleRoleInfoList(int recruitCardGroup) override;
    // The chances of hero fragments, weapon fragments, breakthrough items, hero and weapon experience
    // and money.
    std::vector<VORecruitRuleItemInfo> GetRecruitRuleItemInfoList(int recruitCardGroup) override;
    // The rate-up heroes of the banner's library, in order.
    std::vector<VONewRoleInfo> GetProbabilityUpRoleInfoList(int recruitCardGroup) override;

    // From the module file (no text) or from a module text (a cloud restore).
    void LoadData(std::optional<std::string_view> sourceData = std::nullopt);
    // Hands the module's values to its service and writes the file at once.
    bool SaveData();

    bool IsFarstRecruit() const { return m_Record.IsFarstRecruit; }
    const fw::DateTime& RefreshFreeTime() const { return m_Record.RefreshFreeTime; }
    const DBList<DBRef<DBRecruitProgress>>& RecruitProgressList() const {
        return m_Record.RecruitProgressList;
    }
    // The banner's counters, or null when it was never drawn.
    const DBRecruitProgress* FindProgress(int recruitCardGroup) const;

    // The current batch: the number of its last draw and its items and heroes by draw number.
    int CurrentRecruitTimesCount() const { return m_CurrentRecruitTimesCount; }
    const engine::OrderedMap<int, VOUIItemInfo>& OriginRecruitItemDict() const {
        return m_OriginRecruitItemDict;
    }
    const engine::OrderedMap<int, VOUIItemInfo>& OriginRecruitRoleDict() const {
        return m_OriginRecruitRoleDict;
    }

private:
    RecruitManager() = default;

    // The banner's row at the player's recruit level.
    static const DRRecruitCard& CurrentRow(int recruitCardGroup);
    static const DRRecruitLib& CurrentLib(int recruitCardGroup);
    bool IsRecruitCardOpen(int recruitCardGroup) const;
    static int GetNeedAdditionRecruitTicket(const DRRecruitCard& row, int recruitTimes);
    static int GetRecruitNeedAdditionDiamond(const DRRecruitCard& row, int recruitTimes);
    static bool ConsumeRecruitTicketAndDiamond(const DRRecruitCard& row, int recruitTimes, bool isUseDiamond);

    void StartBatch();
    std::shared_ptr<CommonGetRewardFormData> ReceiveReward(int recruitCardGroup, int recruitTimes);
    void RandomRewardOnce(const DRRecruitLib& lib, float recruitFactor);
    // Replaces the batch's last draw with a hero of the big-guarantee library (type 1) or of the
    // third hero library (type 2).
    void ReceiveGuarantReward(const DRRecruitLib& lib, int type);
    void RemoveLastDraw();
    void AddOriginItemInfo(const VOUIItemInfo& item);
    void AddOriginRoleInfo(const VOUIItemInfo& role);
    DBRecruitProgress& ProgressOf(int recruitCardGroup);
    void FireRecruit(int recruitCardGroup, int recruitTimes, std::shared_ptr<CommonGetRewardFormData> reward,
                     bool success, const std::string& message);

    // The module's record as the manager keeps it.
    RecruitRecord m_Record;
    int m_CurrentRecruitTimesCount = 0;
    engine::OrderedMap<int, VOUIItemInfo> m_OriginRecruitItemDict;
    engine::OrderedMap<int, VOUIItemInfo> m_OriginRecruitRoleDict;
};

} // namespace game
