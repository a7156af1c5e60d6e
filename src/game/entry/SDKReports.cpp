// The analytics reports of the SDK component: one URL-encoded form post per report, fire and forget,
// each value escaped once before the form escapes it again (the server decodes twice). Most reports
// also send a companion event through the company-gated WexlorSdkCustomEvent family. The register
// answer carries the player's analytics user id; the userstatus answer releases the start-up's
// continuation.
#include <algorithm>
#include <any>
#include <string>

#include "engine/App.h"
#include "engine/core/EnumTraits.h"
#include "framework/DataNodeComponent.h"
#include "framework/EventComponent.h"
#include "framework/EventHandler.h"
#include "framework/LocalizationComponent.h"
#include "framework/Log.h"
#include "framework/WebRequestComponent.h"
#include "framework/events/WebRequestDoneEvent.h"
#include "framework/events/WebRequestFailedEvent.h"
#include "game/campaign/ChapterManager.h"
#include "game/campaign/VOStageInfo.h"
#include "game/core/Constant.h"
#include "game/core/DateTimeComponent.h"
#include "game/core/GameClock.h"
#include "game/core/GameEntry.h"
#include "game/core/WebUtility.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/entry/SDKComponent.h"
#include "game/heroes/ItemManager.h"
#include "game/heroes/NewRoleManager.h"
#include "game/heroes/PlayerManager.h"
#include "game/heroes/VOItemInfo.h"
#include "game/relics/RelicManager.h"
#include "game/sdk/APIResponseInfo.h"
#include "game/sdk/APIUrl.h"
#include "game/sdk/bridge/SDKUtility.h"
#include "game/shop/VORechargeInfo.h"
#include "game/skills/VOGlobalSkillInfo.h"

namespace game {

namespace {

std::string Str(int value) {
    return std::to_string(value);
}

// Gives an empty string while no App is current, so the version field of a report is still sent,
// but blank.
std::string GameVersion() {
    const engine::App* app = engine::App::Current();
    return app != nullptr ? app->Version() : std::string();
}

// "1" Traditional Chinese, "2" English, else "0".
std::string LanguageCode() {
    fw::LocalizationComponent* localization = GameEntry::Localization();
    // A missing localization component counts as Unspecified, which falls through to "0" like the
    // languages not named below.
    const fw::Language language =
        localization != nullptr ? localization->Language() : fw::Language::Unspecified;
    if (language == fw::Language::ChineseTraditional) return "1";
    if (language == fw::Language::English) return "2";
    return "0";
}

// A battle HUD's report text, "" when the node is not there.
std::string NodeText(const char* path) {
    fw::DataNodeComponent* nodes = GameEntry::DataNode();
    if (nodes == nullptr) return {};
    // TryGetData yields nothing for an absent node, and value_or turns that into "", so
    // ChallengeEnd needs no check of its own.
    return nodes->TryGetData<std::string>(path).value_or(std::string());
}

// The "mission_mode" of a stage: a daily-mission stage by name, a chapter stage by its difficulty.
std::string MissionMode(int stageMode, int stageDifficulty) {
    // A non-zero mode wins and the difficulty is ignored. Mode 0 with difficulty 2 gives "2"; mode
    // 1 with difficulty 2 gives "日常本".
    return stageMode != 0 ? std::string("日常本") : Str(stageDifficulty);
}

// Takes the same result code as ChallengeEnd, where 1 is the winning one. An unknown code gives
// "", so the report still goes out with a blank reason.
const char* ReasonOf(int result) {
    switch (result) {
    case 1:
        return "完成";
    case 2:
        return "时间不足";
    case 3:
        return "死亡";
    case 4:
        return "任务未完成";
    case 5:
        return "放弃挑战";
    default:
        return "";
    }
}

// Makes room before adding, so a list that starts within the limit never passes it: with kept 3,
// [a, b, c] plus d becomes [b, c, d]. One entry at most is dropped per call. kept must be at least
// 1, because with 0 the erase would run on an empty vector, which is undefined.
template <class T> void KeepLatest(std::vector<T>& list, T value, size_t kept) {
    if (list.size() >= kept) list.erase(list.begin());
    list.push_back(std::move(value));
}

} // namespace

// Asked anew for every report instead of being cached here, so reports made after the register
// answer carry the id that answer brought.
std::string SDKComponent::UserId() const {
    return PlayerManager::Instance().GetAPIUserId();
}

// Does not test ReportsOn itself: the callers return early when reports are off, and a new report
// method has to do the same. The field names go in as given; the values alone are escaped.
void SDKComponent::PostReport(const char* path, const APIFields& fields) {
    fw::WebForm form;
    for (const auto& [name, value] : fields)
        form.AddField(name, WebUtility::EscapeString(value));
    const std::string url = APIUrl::Of(m_AnalyticsServer, path);
    // Traced before the component check, so the trace lists a report even when there is no web
    // request component to send it.
    m_Trace.posts.emplace_back(APIUrl::NameOf(url));
    fw::WebRequestComponent* web = GameEntry::WebRequest();
    if (web == nullptr) {
        fw::Log::Error("API请求失败！url:" + url + " (there is no web request component)");
        return;
    }
    // No completion callback is attached. The answer comes back through the event pool, to
    // OnWebRequestSuccess or OnWebRequestFailure, where the URL is what tells one report from
    // another.
    web->AddWebRequest(url, form);
}

// ---- Start-up pair and answers ----

void SDKComponent::APIInit(std::function<void()> action) {
    // Parked in a member because, with reports on, the action runs only when the userstatus answer
    // arrives. A second call before that replaces the action still waiting.
    m_CallBack = std::move(action);
    if (IsEnableAPI && m_AnalyticsServer.empty())
        fw::Log::Warning("The analytics reports are switched on, but LaunchSettings.json gives no "
                         "Servers.AnalyticsServer; no report is sent.");
    // On this path the action is not run and nothing is posted: the method only starts listening.
    // The start-up then goes on through APILogin's userstatus post, sent directly or from the
    // answer to APIRegister, so the subscriptions must be in place before those are called.
    if (ReportsOn() && WebUtility::HasNetwork()) {
        fw::Log::Info("初始化API SDK");
        fw::EventComponent* events = GameEntry::Event();
        // The flag keeps the pair of handlers subscribed once, however often APIInit is called.
        if (events != nullptr && !m_ListensToWebRequests) {
            events->Subscribe(fw::WebRequestDoneEvent::EventId(),
                              fw::EventHandler::Of(this, &SDKComponent::OnWebRequestSuccess));
            events->Subscribe(fw::WebRequestFailedEvent::EventId(),
                              fw::EventHandler::Of(this, &SDKComponent::OnWebRequestFailure));
            m_ListensToWebRequests = true;
            // Remembered so that UnsubscribeWebRequests can tell whether the pool it would talk to
            // is still the one subscribed to here.
            m_WebEvents = events;
        }
        return;
    }
    // Without reports or a network no answer will come to release the start-up, so the action runs
    // at once, inside this call.
    if (m_CallBack) {
        std::function<void()> action = std::move(m_CallBack);
        // Cleared before the call, as a moved-from std::function is left in an unspecified state.
        // It also means an action that calls APIInit again does not have its new callback wiped
        // afterwards.
        m_CallBack = nullptr;
        action();
    }
}

// Can be called repeatedly: the flag makes later calls return at once, and a later APIInit
// subscribes afresh.
void SDKComponent::UnsubscribeWebRequests() {
    if (!m_ListensToWebRequests) return;
    // Reset before the pool is checked, so the component counts as unsubscribed even when the pool
    // has gone and there is nothing left to remove.
    m_ListensToWebRequests = false;
    // The event pool may already be gone at shutdown.
    if (m_WebEvents == nullptr || GameEntry::Event() != m_WebEvents) return;
    // The handlers were not stored, so they are built again from the same object and methods as in
    // APIInit. The two places have to stay in step, or the pool is asked to remove something that
    // was never added.
    m_WebEvents->Unsubscribe(fw::WebRequestDoneEvent::EventId(),
                             fw::EventHandler::Of(this, &SDKComponent::OnWebRequestSuccess));
    m_WebEvents->Unsubscribe(fw::WebRequestFailedEvent::EventId(),
                             fw::EventHandler::Of(this, &SDKComponent::OnWebRequestFailure));
}

// Drives the start-up chain: a good register answer stores the id and calls APILogin, whose
// userstatus answer then runs the action parked by APIInit. Answers to the other reports are
// parsed and logged, with no further effect.
void SDKComponent::OnWebRequestSuccess(void*, const fw::GameEventArgs& e) {
    // The cast is unchecked and relies on this handler being subscribed under
    // WebRequestDoneEvent's id alone.
    const auto& done = static_cast<const fw::WebRequestDoneEvent&>(e);
    const std::string& url = done.WebRequestUri;
    // The pool's other requests (web time, resources) are not answers of the analytics server.
    const std::string_view name = APIUrl::NameOf(url);
    // rfind with position 0 can match only at the very start, so this is a prefix test: the URL
    // has to begin with the analytics server's base address as well as yield a report name.
    if (name.empty() || url.rfind(APIUrl::Of(m_AnalyticsServer, ""), 0) != 0) return;
    fw::Log::Info("API请求成功！url:" + url);
    std::string error;
    // The view reads the event's bytes in place with their explicit size, so the body needs no
    // terminating zero.
    const std::optional<APIResponseInfo> info = APIResponseInfo::Parse(
        std::string_view(reinterpret_cast<const char*>(done.Bytes.data()), done.Bytes.size()), &error);
    if (!info) {
        fw::Log::Error("API 返回解析错误！url:" + url + " (" + error + ")");
        return;
    }
    if (url == APIUrl::Of(m_AnalyticsServer, APIUrl::Register)) {
        // Only a success with an id registers the player: anything else keeps the id empty, so the next
        // start registers again instead of reporting under a bad id.
        if (info->code != 200 || info->data.empty()) {
            fw::Log::Warning("API 注册失败！code:" + Str(info->code) + " msg:" + info->msg);
            return;
        }
        PlayerManager& player = PlayerManager::Instance();
        // Time and id are stored before APILogin runs, because APILogin puts UserId() into its
        // form and, when there is no clock component, counts the days from RegisterTime(). Calling
        // it earlier would send the old values.
        player.SetRegisterTime(GameClock::Now());
        player.SetAPIUserId(info->data);
        fw::Log::Info("API 注册成功！返回的UserId:" + info->data);
        APILogin();
        WexlorSdkCustomEvent("log_in_创角");
        return;
    }
    // Only the URL and a waiting callback count here; the answer's code is not examined. A
    // userstatus answer that parses but carries an error code therefore still lets the start-up go
    // on.
    if (url == APIUrl::Of(m_AnalyticsServer, APIUrl::Userstatus) && m_CallBack) {
        // The start-up goes on once, whatever answers follow.
        std::function<void()> action = std::move(m_CallBack);
        // Emptied before the action runs, so a further userstatus answer finds nothing to call,
        // and a callback set by the action itself survives.
        m_CallBack = nullptr;
        action();
    }
}

// Logs and nothing more: the failed report is neither sent again nor stored for later. Requests
// whose URL yields no report name are ignored.
void SDKComponent::OnWebRequestFailure(void*, const fw::GameEventArgs& e) {
    const auto& failed = static_cast<const fw::WebRequestFailedEvent&>(e);
    if (APIUrl::NameOf(failed.WebRequestUri).empty()) return;
    fw::Log::Warning("API请求失败！url:" + failed.WebRequestUri);
}

// Sends no uid, since the id is what the answer brings. OnWebRequestSuccess takes that answer,
// stores the id and continues with APILogin.
void SDKComponent::APIRegister() {
    if (!ReportsOn()) return;
    fw::Log::Info("API 向安卓获取获取UUID!");
    const std::string uuid = SDKUtility::GetUUID();
    fw::Log::Info("API 当前获取到的UUID为：" + uuid);
    fw::Log::Info("API 向安卓获取获取地区!");
    const std::string country = SDKUtility::GetCountry();
    fw::Log::Info("API 当前获取获取到的地区：" + country);
    const std::string version = GameVersion();
    fw::Log::Info("API  注册 当前游戏版本号为：" + version);
    // The UUID from the bridge travels under the name "idfa". For "istest" the server gets "2"
    // when m_IsTest is set and "1" when it is not.
    PostReport(APIUrl::Register, {{"idfa", uuid},
                                  {"channel", std::string(ReleasePlatformName(m_Platform))},
                                  {"company", std::string(engine::EnumName(m_Company))},
                                  {"system", GetPlatform()},
                                  {"version", version},
                                  {"istest", m_IsTest ? "2" : "1"},
                                  {"region", country},
                                  {"ip", GetIP()},
                                  {"lan", LanguageCode()}});
}

// Posts the player's state under the id known at this moment. Besides reporting, it matters to the
// start-up, because the userstatus answer is what releases the action held by APIInit.
void SDKComponent::APILogin() {
    if (!ReportsOn()) return;
    const DateTimeComponent* clock = GameEntry::DateTime();
    // The clock component supplies the day count when there is one; otherwise the static overload
    // works it out from the present time and the stored registration time.
    const int totalDays = clock != nullptr ? clock->GetCumulativeTime()
                                           : DateTimeComponent::GetCumulativeTime(
                                                 GameClock::Now(), PlayerManager::Instance().RegisterTime());
    const ItemManager& items = ItemManager::Instance();
    const std::optional<VOStageInfo> highest = ChapterManager::Instance().GetUnlockedHighestStageInfo(1);
    // Item 1002 is reported as "gold" and item 1001 as "bill". "mission_maxid" is 0 when no
    // highest unlocked stage is found.
    PostReport(APIUrl::Userstatus, {{"uid", UserId()},
                                    {"total_days", Str(totalDays)},
                                    {"gold", Str(items.GetItemNum(1002))},
                                    {"bill", Str(items.GetItemNum(1001))},
                                    {"channel", std::string(ReleasePlatformName(m_Platform))},
                                    {"version", GameVersion()},
                                    {"mission_maxid", Str(highest ? highest->StageId : 0)}});
}

// ---- Purchases and advertisements (with a network only) ----

void SDKComponent::Purchase(bool isBuy, const std::string& goodsName, const std::string& goodsId,
                            const std::string& hasnum, const std::string& buyPos, const std::string& price,
                            bool result) {
    // The one gate for the form and the companion event: with no network neither is sent, and
    // neither is kept for later. The overloads taking a VORechargeInfo, a battle pass or the
    // ad-free gift rely on this check, as they have none of their own.
    if (!ReportsOn() || !WebUtility::HasNetwork()) return;
    // The form carries this text for both kinds of call. The event uses it for a return (isBuy
    // false) only, and says "发起购买" for a send, when the outcome is not yet known.
    const std::string resultText = result ? "购买成功" : "购买失败";
    PostReport(APIUrl::Purchase, {{"type", isBuy ? "1" : "2"},
                                  {"uid", UserId()},
                                  {"pur_type", goodsName},
                                  {"pur_position", buyPos},
                                  {"pur_name", goodsId},
                                  {"pur_grade", price},
                                  {"goods_left", hasnum},
                                  {"result", resultText}});
    // The same facts under the event's own names: isBuy true is "1" in the form and "send" here,
    // false is "2" and "return". The uid is left out of the labels.
    const SDKLabels labels = {{"event_type", isBuy ? "send" : "return"},
                              {"pay_type", goodsName},
                              {"pay_name", goodsId},
                              {"pay_position", buyPos},
                              {"pay_grade", price},
                              {"goods_left", hasnum},
                              {"result", isBuy ? std::string("发起购买") : resultText}};
    WexlorSdkCustomEvent("pay", &labels);
}

// Turns the recharge entry into plain texts and hands them to the string overload, which does the
// checks and the sending.
void SDKComponent::Purchase(bool isBuy, const VORechargeInfo& info, const std::string& buyPos,
                            const std::string& price, bool result) {
    // Types 5, 2 and 1 have a name; any other type is reported with an empty goods name.
    const std::string goodsName = info.Type == 5   ? "超级礼包"
                                  : info.Type == 2 ? "首冲礼包"
                                  : info.Type == 1 ? "宝石充值"
                                                   : "";
    std::string goodsId;
    // Stays "0" for a role or an entry without rewards, as a held count is looked up for items
    // only.
    std::string held = "0";
    if (!info.RewardInfoList.empty()) {
        // The first reward alone stands for the whole entry, so a pack of several items is
        // reported by its first one. The check above is needed because front() on an empty vector
        // is undefined.
        const VOUIItemInfo& first = info.RewardInfoList.front();
        if (first.Type == UIItemTypeEnum::Role) {
            goodsId = "角色ID:" + Str(first.ID);
        } else {
            goodsId = "道具ID:" + Str(first.ID);
            held = Str(ItemManager::Instance().GetItemNum(first.ID));
        }
    }
    Purchase(isBuy, goodsName, goodsId, held, buyPos, price, result);
}

// The goods name serves as the purchase position too, and the held count is fixed at "0".
void SDKComponent::BattlePassPurchase(bool isBuy, const std::string& id, const std::string& price,
                                      const std::string& goodsname, bool result) {
    Purchase(isBuy, goodsname, id, "0", goodsname, price, result);
}

// The goods name is fixed; id, price and position come from the caller, and the held count is "0".
void SDKComponent::PermanentAdFreeGiftPurchase(bool isBuy, const std::string& id, const std::string& price,
                                               const std::string& buyPos, bool result) {
    Purchase(isBuy, "付费去广告", id, "0", buyPos, price, result);
}

// Unlike the overload that starts with isBuy, it posts neither "type" nor "uid" and sends no
// companion event. The order of the strings differs too: here type, position, name, grade, count
// left; there name, id, count held, position, price. All are plain strings, so the compiler does
// not notice a swap.
void SDKComponent::Purchase(const std::string& purType, const std::string& purPos, const std::string& purName,
                            const std::string& purGrade, const std::string& goodsLeft, bool result) {
    if (!ReportsOn() || !WebUtility::HasNetwork()) return;
    PostReport(APIUrl::Purchase, {{"pur_type", purType},
                                  {"pur_position", purPos},
                                  {"pur_name", purName},
                                  {"pur_grade", purGrade},
                                  {"goods_left", goodsLeft},
                                  {"result", result ? "购买成功" : "购买失败"}});
}

// The debug line comes before the checks, so an advertisement shows up in the log even when no
// report goes out. This report has no companion event.
void SDKComponent::Adshow(int type, const std::string& pos, bool result) {
    fw::Log::Debug("Adshow: type {0}, placement {1}, result {2}", type, pos, result);
    if (!ReportsOn() || !WebUtility::HasNetwork()) return;
    PostReport(APIUrl::Adshow, {{"type", Str(type)},
                                {"uid", UserId()},
                                {"ad_type", "激励视频"},
                                {"ad_postion", pos},
                                {"result", result ? "成功" : "失败"}});
}

// ---- Items and upgrades ----

void SDKComponent::ItemChange(const SDKItemChange& change) {
    // Kept before the ReportsOn check, so the list fills even while reports are off.
    KeepLatest(m_ItemChanges, change, ItemChangeKept);
    fw::Log::Debug("道具上报：{0} {1} {2} x{3} {4} {5}", change.isGet ? "物品获取" : "物品消耗",
                   change.itemType, change.itemName, change.itemNum, change.method, change.reason);
    if (!ReportsOn()) return;
    // A role is always reported as gained, one piece: isGet and itemNum are ignored, the reason is
    // sent empty and no item type is given. The return keeps the general report below from
    // counting it a second time.
    if (change.isRole) {
        PostReport(APIUrl::Items, {{"type", "1"},
                                   {"uid", UserId()},
                                   {"item_name", change.itemName},
                                   {"item_num", "1"},
                                   {"method", change.method},
                                   {"reason", ""}});
        const SDKLabels labels = {{"event_type", "物品获得"},
                                  {"item_name", change.itemName},
                                  {"item_num", "1"},
                                  {"method", change.method}};
        WexlorSdkCustomEvent("item", &labels);
        return;
    }
    PostReport(APIUrl::Items, {{"type", change.isGet ? "1" : "2"},
                               {"uid", UserId()},
                               {"item_type", change.itemType},
                               {"item_name", change.itemName},
                               {"item_num", Str(change.itemNum)},
                               {"method", change.method},
                               {"reason", change.reason}});
    // The reason goes into the form alone; the event's labels leave it out.
    const SDKLabels labels = {{"event_type", change.isGet ? "物品获取" : "物品消耗"},
                              {"item_type", change.itemType},
                              {"item_name", change.itemName},
                              {"item_num", Str(change.itemNum)},
                              {"method", change.method}};
    WexlorSdkCustomEvent("item", &labels);
}

// Fixes the direction to a gain for ItemKindReport. Unlike ItemChange, this path adds nothing to
// m_ItemChanges.
void SDKComponent::GetItem(const std::string& itemtype, int id, int num, const std::string& method) {
    ItemKindReport(true, itemtype, id, num, method);
}

// The spending counterpart of GetItem, through the same shared report.
void SDKComponent::UseItem(const std::string& itemtype, int id, int num, const std::string& method) {
    ItemKindReport(false, itemtype, id, num, method);
}

// Form and event name the item differently. For itemtype "武器" and id 7 the form's name is
// "武器ID:7", while the event always writes "道具ID:7" and puts "武器" in a label of its own.
void SDKComponent::ItemKindReport(bool isGet, const std::string& itemtype, int id, int num,
                                  const std::string& method) {
    if (!ReportsOn()) return;
    PostReport(APIUrl::Items, {{"type", isGet ? "1" : "2"},
                               {"uid", UserId()},
                               {"item_name", itemtype + "ID:" + Str(id)},
                               {"item_num", Str(num)},
                               {"method", method}});
    const SDKLabels labels = {{"event_type", isGet ? "物品获取" : "物品消耗"},
                              {"item_type", itemtype},
                              {"item_name", "道具ID:" + Str(id)},
                              {"item_num", Str(num)},
                              {"method", method}};
    WexlorSdkCustomEvent("item", &labels);
}

// Reports one upgrade. The costs are flattened into two texts, one for the form and one for the
// event; an empty list leaves both empty and the report is still sent.
void SDKComponent::Cultivate(int type, const std::string& propertyType,
                             const std::vector<SDKCultivateCost>& list, int roleId, const std::string& desId,
                             int level, int stage) {
    if (!ReportsOn()) return;
    // A type other than 1, 2 or 3 gives an empty name rather than stopping the report.
    const std::string upgradeType = type == 1 ? "角色" : type == 2 ? "武器" : type == 3 ? "技能" : "";
    std::string itemData;
    std::string cost;
    for (const SDKCultivateCost& item : list) {
        // One entry per cost, closed by a semicolon: id 1002, type "gold", number 50 adds
        // "道具ID：1002,gold,50;".
        itemData += "道具ID：" + Str(item.id) + "," + item.itemType + "," + Str(item.num) + ";";
        cost +=
            "item_name:" + Str(item.id) + ",item_type:" + item.itemType + ",cost_num" + Str(item.num) + ";";
    }
    // A stage of -1 means there is none to show: level 5 with stage 2 gives "5_2" in "aflev",
    // level 5 with -1 gives "5".
    PostReport(APIUrl::Upgrade, {{"uid", UserId()},
                                 {"upgrade_type", upgradeType},
                                 {"upgrade_item", propertyType},
                                 {"upgrade_item_data", itemData},
                                 {"aflev", stage != -1 ? Str(level) + "_" + Str(stage) : Str(level)},
                                 {"char_id", Str(roleId)},
                                 {"desid", desId}});
    // The event always shows a star level, so max turns the -1 into 0: level 5 without a stage
    // reads "等级5 -- 星级0". The role id is in the form only.
    const SDKLabels labels = {{"upgrade_type", upgradeType},
                              {"upgrade_item", propertyType},
                              {"upgrade_name", desId},
                              {"upgrade_cost", cost},
                              {"aflev", "等级" + Str(level) + " -- 星级" + Str(std::max(stage, 0))}};
    WexlorSdkCustomEvent("upgrade", &labels);
}

// ---- Battles ----

std::string SDKComponent::TeamText(int teamIndex, bool forEnd, SDKObjectLabels* rolesInfo) const {
    // Builds the team twice in one pass: as a flat text for the form and, when rolesInfo is not
    // null, as nested labels for the event. forEnd selects what follows each role's levels: skills
    // at the start of a battle, relics at its end.
    std::string text = "角色数据=>";
    const auto slots = NewRoleManager::Instance().GetCurrentTeamRoleInfoList(teamIndex);
    for (size_t i = 0; i < slots.size(); ++i) {
        // An empty slot is skipped without renumbering the others: with slot 2 empty, the team is
        // written as roles 1 and 3.
        if (!slots[i]) continue;
        const VONewRoleInfo& role = *slots[i];
        const std::string slot = Str(int(i) + 1);
        text += "[(角色" + slot + ":" + role.RoleName + ",角色等级:" + Str(role.RoleLevel) +
                ",角色星级:" + Str(role.RoleStar) + "),(武器等级：" + Str(role.WeaponInfo.WeaponLevel) +
                ",武器星级:" + Str(role.WeaponInfo.WeaponStar) + "),(";
        // std::any keeps the exact type of each value, so a reader must cast to that same type:
        // the name is stored as a string, the levels and stars as they are in the role data.
        SDKObjectLabels info;
        info.InsertOrAssign("角色", std::any(role.RoleName));
        info.InsertOrAssign("角色等级", std::any(role.RoleLevel));
        info.InsertOrAssign("角色星级", std::any(role.RoleStar));
        info.InsertOrAssign("武器等级", std::any(role.WeaponInfo.WeaponLevel));
        info.InsertOrAssign("武器星级", std::any(role.WeaponInfo.WeaponStar));
        if (!forEnd) {
            SDKObjectLabels skills;
            // The skills come from the role's base table row, not from the player's own role data,
            // and level 1 is written for each of them.
            for (const int skill : DataTableUtility::GetDRRoleBaseNew(role.RoleId).NewRoleSkill()) {
                text += "技能:" + Str(skill) + "等级:1,";
                // Wrapped in std::string on purpose: a bare literal would be held by std::any as a
                // const char*, and a cast to std::string would then fail.
                skills.InsertOrAssign("技能ID" + Str(skill), std::any(std::string("技能等级1")));
            }
            text += ")];";
            info.InsertOrAssign("技能信息", std::any(std::move(skills)));
            // At the start the key is built from the name without the slot number, whereas the end
            // report uses name and slot, such as "name_2".
            if (rolesInfo != nullptr)
                rolesInfo->InsertOrAssign("角色" + role.RoleName + "信息", std::any(info));
            // Ends the slot here, so the relic part and the second way of storing the labels below
            // belong to the end report alone.
            continue;
        }
        text += "),(";
        // A null list means nothing is added for the role, and single grids may be null as well.
        // Of the others, just those with Status 1 are written. Relics appear in the text but not
        // in the labels.
        if (const auto* grids = RelicManager::Instance().GetRoleRelicGridInfo(role.RoleId))
            for (const auto& grid : *grids)
                if (grid != nullptr && grid->Status == 1) text += "遗物:" + Str(grid->RelicId) + ",";
        text += ")],";
        if (rolesInfo != nullptr) rolesInfo->InsertOrAssign(role.RoleName + "_" + slot, std::any(info));
    }
    return text;
}

void SDKComponent::ChallengeStart(int stageMode, int stageId, int stageDifficulty) {
    // Recorded before the ReportsOn check, so the latest starts are kept whether or not they are
    // reported.
    KeepLatest(m_ChallengeStarts, ChallengeStartReport{stageMode, stageId}, ReportsKept);
    if (!ReportsOn()) return;
    fw::Log::Info("准备发送开始挑战数据！");
    // A stage of mode 0 with difficulty 2 is reported with the team at index 3, everything else
    // with the team at index 0.
    const int team = stageMode == 0 && stageDifficulty == 2 ? 3 : 0;
    SDKObjectLabels rolesInfo;
    const std::string teamText = TeamText(team, false, &rolesInfo);
    const std::string mode = MissionMode(stageMode, stageDifficulty);
    fw::Log::Info("发送开始挑战数据！");
    PostReport(APIUrl::Startplay, {{"uid", UserId()},
                                   {"mission_mode", mode},
                                   {"mission_id", Str(stageId)},
                                   {"mission_name", ""},
                                   {"data", teamText}});
    // The starting point for the duration in ChallengeEnd. It is one shared value, so a new start
    // replaces the previous one, and it is not set when reports are off.
    m_StartTime = GameClock::Now();
    SDKObjectLabels labels;
    labels.InsertOrAssign("mission_mode", std::any(mode));
    labels.InsertOrAssign("mission_id", std::any(Str(stageId)));
    // Moved, not copied, so rolesInfo must not be read after this line.
    labels.InsertOrAssign("rolesInfo", std::any(std::move(rolesInfo)));
    WexlorSdkCustomEvent("start_play", &labels);
}

void SDKComponent::ChallengeStart(const VOStageInfo& stage) {
    ChallengeStart(stage.StageMode, stage.StageId, stage.StageDifficulty);
}

// Closes the battle opened by ChallengeStart and measures from the time stored there. The result
// code is used three ways: 1 lists the rewards, 1 gives the success text, and ReasonOf turns it
// into the reason.
void SDKComponent::ChallengeEnd(const VOStageInfo& stage, int result,
                                const std::vector<VOGlobalSkillInfo>& skills, const std::string& otherInfo) {
    if (!ReportsOn()) return;
    fw::Log::Info("准备发送结束挑战数据！");
    const std::string mode = MissionMode(stage.StageMode, stage.StageDifficulty);
    const std::string duration = DateTimeComponent::GetTimeDifference2String(m_StartTime, GameClock::Now());
    // The text is also left in the member, so it outlives this report.
    m_ChallengeTime = duration;
    fw::Log::Info("关卡挑战时长：" + duration);
    SDKObjectLabels rolesInfo;
    // Mode 2 takes the team at index 1, other modes the one at index 0.
    const std::string teamText = TeamText(stage.StageMode == 2 ? 1 : 0, true, &rolesInfo);
    std::string skillText = "战斗中获得的技能:{";
    SDKObjectLabels skillInfo;
    for (const VOGlobalSkillInfo& skill : skills) {
        skillText += "[技能ID:" + Str(skill.SkillId) + ",等级:" + Str(skill.SkillLevel) +
                     ",技能类型:" + Str(skill.SkillType) + "];";
        // The key holds the id alone, so a skill listed twice appears twice in the text but once
        // in the labels, with the later level and type.
        skillInfo.InsertOrAssign(
            "[技能ID:" + Str(skill.SkillId),
            std::any("等级:" + Str(skill.SkillLevel) + ",技能类型:" + Str(skill.SkillType)));
    }
    skillText += "},";
    std::string rewardText = "获得奖励=>";
    SDKObjectLabels rewards;
    // Rewards are listed for a win only. Otherwise the text stays at its heading and the event
    // still gets an empty "rewards" entry.
    if (result == 1) {
        int position = 0;
        for (const VOUIItemInfo& item : stage.RewardCommon) {
            rewardText += item.ItemName + ",数量:" + Str(item.ShowNumber) + ";";
            // The running number, counted from 1, keeps keys apart when names repeat: two rewards
            // named A become "A_1" and "A_2", where a plain name would let the second overwrite
            // the first.
            rewards.InsertOrAssign(item.ItemName + "_" + Str(++position),
                                   std::any("数量:" + Str(item.ShowNumber)));
        }
    }
    // Every code but 1 is a failure here, and the reason tells them apart: code 2 gives "挑战失败"
    // with "时间不足", code 5 the same result with "放弃挑战".
    const std::string resultText = result == 1 ? "挑战成功" : "挑战失败";
    const std::string reason = ReasonOf(result);
    // These three are read once and held, so form and event show the same values. The role switch
    // text is read inside the form's field list, as the event does not carry it.
    const std::string attrGrowth = NodeText(Constant::ProcedureData::SDKReportAttrGrowth);
    const std::string revive = NodeText(Constant::ProcedureData::SDKReportRoleRevive);
    const std::string airDrop = NodeText(Constant::ProcedureData::SDKReportAirDropCount);
    fw::Log::Info("发送结束挑战数据！");
    // "data" joins the team, skill and caller's texts in that order, with otherInfo added
    // unchanged at the end.
    PostReport(APIUrl::Endplay, {{"uid", UserId()},
                                 {"mission_mode", mode},
                                 {"mission_id", Str(stage.StageId)},
                                 {"mission_name", ""},
                                 {"duration", duration},
                                 {"data", teamText + skillText + otherInfo},
                                 {"switch_id_data", NodeText(Constant::ProcedureData::SDKReportRoleSwitch)},
                                 {"attrGrowth_id_data", attrGrowth},
                                 {"roleRevive_id_data", revive},
                                 {"roleAirdrop_count", airDrop},
                                 {"reward_data", rewardText},
                                 {"result", resultText},
                                 {"reason", reason}});
    SDKObjectLabels labels;
    labels.InsertOrAssign("mission_mode", std::any(mode));
    labels.InsertOrAssign("mission_id", std::any(Str(stage.StageId)));
    labels.InsertOrAssign("duration", std::any(duration));
    labels.InsertOrAssign("attrGrowth_id_data", std::any(attrGrowth));
    labels.InsertOrAssign("roleRevive_id_data", std::any(revive));
    labels.InsertOrAssign("roleAirdrop_count", std::any(airDrop));
    // rolesInfo, rewards and skillInfo are moved into the labels, which is why the form above has
    // to be built from the separate texts and these lines come last.
    labels.InsertOrAssign("rolesInfo", std::any(std::move(rolesInfo)));
    labels.InsertOrAssign("rewards", std::any(std::move(rewards)));
    labels.InsertOrAssign("result", std::any(resultText));
    labels.InsertOrAssign("reason", std::any(reason));
    labels.InsertOrAssign("技能信息", std::any(std::move(skillInfo)));
    labels.InsertOrAssign("其他信息", std::any(otherInfo));
    WexlorSdkCustomEvent("end_play", &labels);
}

// ---- Clicks and guide steps ----

void SDKComponent::ClickBtn(int position, const std::string& name, int result) {
    // Position 0 marks a button that is not reported, so neither the form nor the event goes out
    // for it.
    if (!ReportsOn() || position == 0) return;
    PostReport(APIUrl::Click,
               {{"uid", UserId()}, {"position", Str(position)}, {"name", name}, {"result", Str(result)}});
    // The click's result is part of the form only; the event gets the name and the position.
    const SDKLabels labels = {{"button_name", name}, {"postiton", Str(position)}};
    WexlorSdkCustomEvent("click", &labels);
}

void SDKComponent::GuideEvent(int guideId, const std::string& guideType, const std::string& name) {
    // As with ChallengeStart, the step is recorded even when reports are off.
    KeepLatest(m_GuideEvents, GuideEventReport{guideId, guideType, name}, ReportsKept);
    if (!ReportsOn()) return;
    PostReport(
        APIUrl::Guide,
        {{"uid", UserId()}, {"guide_type", guideType}, {"guide_id", Str(guideId)}, {"guide_name", name}});
    // The guide's name is itself the event's name, sent without labels, so changing a name also
    // changes which event is reported.
    WexlorSdkCustomEvent(name);
}

// The short form for a step known by number: type "1" and an empty name are posted. It does not
// enter m_GuideEvents and, having no name to use, sends no companion event.
void SDKComponent::GuideEvent(int guideId) {
    if (!ReportsOn()) return;
    PostReport(APIUrl::Guide,
               {{"uid", UserId()}, {"guide_type", "1"}, {"guide_id", Str(guideId)}, {"guide_name", ""}});
}

} // namespace game
