#pragma once
// The battle's random events: a chapter battle may start with one event that makes it harder (a
// debuff) and one that helps the squad (a buff), drawn by weight from the random-event table when the
// battle phase begins. The events that change the monsters, the experience and the waves are asked for
// by type; the battle form shows the drawn events' texts as a short dialogue.
//
// A side of the table without rows is skipped with a warning, so a table of buffs only still draws
// its buff, and an empty table draws nothing.
#include <string>
#include <vector>

namespace game {

class DRBattleRandEvcentLib;

// The kinds of random event (the table's TypeID).
enum class BattleRandEventTpye {
    增加exp获取 = 1001,
    随机获得组合技能 = 1002,
    攻击力增加 = 1003,
    移动速度增加 = 1004,
    怪物HP增加 = 1005,
    怪物攻击力增加 = 1006,
    怪物移速增加 = 1007,
    怪物免疫一次伤害 = 1008,
    精英怪数量增加 = 1009,
};

// One event, made from a table row.
struct BattleRandData {
    BattleRandData() = default;
    explicit BattleRandData(const DRBattleRandEvcentLib& row);

    int typeID = 0;
    int prob = 0;
    bool isDeBuff = false;
    std::string talk;
    std::string title;
    std::string roleID;
    std::vector<float> data;
};

class BattleRandEvent {
public:
    // The draw of the battle phase's start: nothing while the feature is locked or when the roll of
    // the game configuration's chance (the normal or the difficult one) fails; else one debuff and one
    // buff, and the squad's attack and move-speed events applied at once.
    void InitRandEvent(bool isNormal);
    // The data of the first drawn event of the type (the event's own list); null when none was drawn.
    const std::vector<float>* GetRandEventData(int typeID) const;
    bool GetRandEventData(int typeID, const std::vector<float>*& data) const;
    bool CheckEventData(int typeID, const BattleRandData*& data) const;
    // False with nothing when no event was drawn; else the texts of the drawn events in order, and the
    // title and speaker of the last drawn debuff (of the buff when none was drawn).
    bool OpenTalkUI(std::vector<std::string>& talks, std::string& title, std::string& roleID);
    // The free compound skill: with event 1002 drawn, one entry of its list drawn anew at each call,
    // which the skill pool then grants. The sign id drawn, 0 when the event was not drawn.
    int AddRandComSkill();

    const std::vector<BattleRandData>& RandEventData() const { return randEventData; }

private:
    std::vector<int> deBuffProbs;
    std::vector<int> buffProbs;
    std::vector<BattleRandData> deBuffDatas;
    std::vector<BattleRandData> buffDatas;
    std::vector<BattleRandData> randEventData;
    std::vector<std::string> talkString;
};

} // namespace game
