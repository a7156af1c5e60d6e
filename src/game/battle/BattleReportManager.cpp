/*
 * Adds up the damage of a skill between a start and an end request and sends the total to the UI.
 * The three event handlers only unpack their arguments and pass them to StartRecord, RecordDamage
 * and EndRecord, which share one map of recorders keyed by skill id. Init must run before requests
 * can arrive. A recorder stays in the map after its end and is used again by the next start of the
 * same skill.
 */
#include "game/battle/BattleReportManager.h"

#include <algorithm>
#include <any>
#include <vector>

#include "game/battle/events/BattleReportEndRecordRequestEvent.h"
#include "game/battle/events/BattleReportStartRecordRequestEvent.h"
#include "game/battle/events/BusinessToUIEvent.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/data/GameConfigComponent.h"
#include "game/data/GameConfigInfo.h"
#include "game/enemy/BattleReportRecordDamageRequestEvent.h"

namespace game {

void BattleReportRecorder::StartRecord() {
    m_IsStarted = true;
    // Only the records go; the role id survives a start and is reset by Clear alone.
    m_RecordInfoList.clear();
}

void BattleReportRecorder::RecordDamage(const BattleReportRecordInfo& info) {
    // Zero stands for no role yet, so the first hit sets the role and later hits leave it as it
    // is.
    if (m_RoleId == 0) m_RoleId = info.RoleId;
    m_RecordInfoList.push_back(info);
}

int BattleReportRecorder::CalculateAllDamage() const {
    // Hits of 30, 45 and 25 give 100; an empty list gives 0, which EndRecord treats as nothing to
    // show.
    int total = 0;
    for (const BattleReportRecordInfo& info : m_RecordInfoList)
        total += info.Damage;
    return total;
}

void BattleReportRecorder::Clear() {
    m_IsStarted = false;
    m_RecordInfoList.clear();
    m_RoleId = 0;
}

namespace {

// The method is a template argument, so Init and Clear build their handlers from the same object
// and method, and the unsubscribe names the handler that was subscribed.
template <void (BattleReportManager::*Method)(void*, const fw::GameEventArgs&)>
fw::EventHandler Handler(BattleReportManager* manager) {
    return fw::EventHandler::Of(manager, Method);
}

} // namespace

BattleReportManager::~BattleReportManager() {
    // The handlers point at this manager, so they must be gone before it is destroyed.
    Clear();
}

void BattleReportManager::Init() {
    m_ReportRecorderDict.clear();
    SubscribeGameEvent(BattleReportStartRecordRequestEvent::EventId(),
                       Handler<&BattleReportManager::OnStartRecord>(this));
    SubscribeGameEvent(BattleReportEndRecordRequestEvent::EventId(),
                       Handler<&BattleReportManager::OnEndRecord>(this));
    SubscribeGameEvent(BattleReportRecordDamageRequestEvent::EventId(),
                       Handler<&BattleReportManager::OnRecordDamage>(this));
}

// The recorders are kept here; it is Init that empties the map.
void BattleReportManager::Clear() {
    UnsubscribeGameEvent(BattleReportStartRecordRequestEvent::EventId(),
                         Handler<&BattleReportManager::OnStartRecord>(this));
    UnsubscribeGameEvent(BattleReportEndRecordRequestEvent::EventId(),
                         Handler<&BattleReportManager::OnEndRecord>(this));
    UnsubscribeGameEvent(BattleReportRecordDamageRequestEvent::EventId(),
                         Handler<&BattleReportManager::OnRecordDamage>(this));
}

bool BattleReportManager::IsRoleSkillNeedReportRecord(int skillId) {
    GameConfigComponent* config = GameEntry::GameConfig();
    const GameConfigInfo* info = config ? config->GameConfigInfo() : nullptr;
    // Without a configuration no skill counts as listed, so StartRecord makes no recorder.
    if (info == nullptr) return false;
    const std::vector<int>& listed = info->BATTLE_REPORT_ROLE_SKILL_ID;
    return std::find(listed.begin(), listed.end(), skillId) != listed.end();
}

BattleReportRecorder* BattleReportManager::GetRecorder(int skillId) {
    auto it = m_ReportRecorderDict.find(skillId);
    return it != m_ReportRecorderDict.end() ? it->second.get() : nullptr;
}

void BattleReportManager::StartRecord(int skillId) {
    if (!IsRoleSkillNeedReportRecord(skillId)) return;
    // The lookup inserts an empty pointer for a new skill, and the reference lets the branch below
    // fill that slot in place. A recorder that already exists is cleared rather than replaced, so
    // a pointer from GetRecorder stays valid.
    std::unique_ptr<BattleReportRecorder>& recorder = m_ReportRecorderDict[skillId];
    if (recorder)
        recorder->Clear();
    else
        recorder = std::make_unique<BattleReportRecorder>();
    recorder->StartRecord();
}

void BattleReportManager::RecordDamage(int skillId, int enemyEntityId, int damage) {
    if (skillId < 1) return;
    BattleReportRecorder* recorder = GetRecorder(skillId);
    if (recorder == nullptr || !recorder->IsStarted()) return;
    // The role comes from the skill id by integer division, which drops the last digit: skill
    // 10113 gives role 1011.
    recorder->RecordDamage(
        BattleReportRecordInfo(GetRoleIdBySkillId(skillId), skillId, damage, enemyEntityId));
}

void BattleReportManager::EndRecord(int skillId) {
    BattleReportRecorder* recorder = GetRecorder(skillId);
    if (recorder == nullptr) return;
    recorder->EndRecord();
    const int total = recorder->CalculateAllDamage();
    if (total < 1) return;
    // The receiver reads the list by position: role id first, then the total, both held as int.
    FireGameEvent(this, BusinessToUIEvent::Create(BusinessToUIEventType::ShowReportDamage,
                                                  std::vector<std::any>{recorder->RoleId(), total}));
}

void BattleReportManager::OnStartRecord(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    // The cast is not checked at run time; it relies on Init having subscribed this handler under
    // the matching event id.
    StartRecord(static_cast<const BattleReportStartRecordRequestEvent&>(e).SkillId);
}

void BattleReportManager::OnEndRecord(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    EndRecord(static_cast<const BattleReportEndRecordRequestEvent&>(e).SkillId);
}

void BattleReportManager::OnRecordDamage(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    const auto& record = static_cast<const BattleReportRecordDamageRequestEvent&>(e);
    RecordDamage(record.SkillId, record.EnemyEntityId, record.Damage);
}

} // namespace game
