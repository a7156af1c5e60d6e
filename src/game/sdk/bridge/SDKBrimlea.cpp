/*
 * Turns the game's requests into calls on the platform bridge, and turns the hub events that come
 * back into game callbacks and calls on the SDK object. Purchase and advertisement requests store
 * their callbacks in members before calling the bridge, and a later event handler picks them up;
 * those members are the only link between an answer and its request. Sign-in and cloud answers are
 * JSON objects whose "Code" must equal SuccessCode, and one that cannot be read takes the failure
 * path. InitBase comes before purchases and cloud use, InitAds before advertisements, because they
 * connect the handlers.
 */
#include "game/sdk/bridge/SDKBrimlea.h"

#include <any>
#include <exception>
#include <regex>

#include "engine/core/JsonText.h"
#include "framework/Log.h"
#include "framework/json/MiniJson.h"
#include "game/core/GameEntry.h"
#include "game/core/ISDKCalls.h"
#include "game/sdk/SDKConstant.h"
#include "game/sdk/bridge/DrumvelMobileAndroid.h"
#include "game/sdk/bridge/DrumvelMobileCalls.h"
#include "game/sdk/bridge/DrumvelMobileManger.h"

namespace game {

namespace {

using Object = fw::MiniJson::Object;

// A platform answer read as a JSON object; false (with a warning naming the answer and the position
// of the fault, never the text) when it is not one.
bool ReadObject(std::string_view answerName, const std::string& text, Object& out) {
    try {
        std::any parsed = fw::MiniJson::Parse(text);
        // The pointer form of any_cast gives null for another type instead of throwing, so valid
        // JSON that is an array or a number reaches the warning below, while malformed text goes
        // through the catch. out is written only on success.
        if (auto* object = std::any_cast<Object>(&parsed)) {
            out = std::move(*object);
            return true;
        }
        fw::Log::Warning("The platform's " + std::string(answerName) + " answer is not a JSON object.");
    } catch (const std::exception& e) {
        fw::Log::Warning("The platform's " + std::string(answerName) + " answer is not JSON: " + e.what());
    }
    return false;
}

// A missing key and a value of another kind both give "", so callers cannot tell them from an
// empty text. A whole number is accepted as well: 42 comes back as "42".
std::string Text(const Object& object, const char* key) {
    const std::any* value = object.Find(key);
    if (value == nullptr) return {};
    if (const auto* s = std::any_cast<std::string>(value)) return *s;
    if (const auto* i = std::any_cast<int64_t>(value)) return std::to_string(*i);
    return {};
}

// The answer's "Code" as a whole number; missing or of another kind counts as a failure (0).
long long Code(const Object& object) {
    const std::any* value = object.Find("Code");
    if (value == nullptr) return 0;
    if (const auto* i = std::any_cast<int64_t>(value)) return *i;
    if (const auto* s = std::any_cast<std::string>(value)) {
        // stoll throws when the text has no leading number or the number does not fit; both become
        // 0, which never equals SuccessCode. The text "200" counts the same as the number 200.
        try {
            return std::stoll(*s);
        } catch (const std::exception&) {
            return 0;
        }
    }
    return 0;
}

// Looked up at each use rather than kept, and it may be null, so the callers test it first.
ISDKCalls* Sdk() {
    return GameEntry::SDKCalls();
}

void Adshow(int type, const std::string& pos, bool result) {
    if (ISDKCalls* sdk = Sdk()) sdk->Adshow(type, pos, result);
}

} // namespace

// Delegates to the constructor below with the Android bridge, so both ways of making the adapter
// share one setup.
SDKBrimlea::SDKBrimlea() : SDKBrimlea(std::make_unique<DrumvelMobileCallsOf<DrumvelMobileAndroid>>()) {}

// m_Self is a shared holder of the raw this pointer. Event handlers keep only a weak reference to
// it, and the destructor empties it, which is how they learn that the adapter is gone.
SDKBrimlea::SDKBrimlea(std::unique_ptr<IDrumvelMobileCalls> bridge)
    : m_Bridge(std::move(bridge)), m_Self(std::make_shared<SDKBrimlea*>(this)) {}

// The holder is emptied before the disconnecting starts, so an event raised in between finds a
// null pointer and does nothing.
SDKBrimlea::~SDKBrimlea() {
    *m_Self = nullptr;
    for (auto& disconnect : m_Disconnects)
        disconnect();
}

// event is a pointer to a member of the hub and handler a pointer to a member of this class, so
// one template serves signals of different arguments. Nothing checks for an existing connection:
// connecting the same event twice runs its handler twice per answer. Without a hub the
// subscription is dropped, not tried again later.
template <class... Args, class F>
void SDKBrimlea::Listen(engine::Signal<Args...> DrumvelMobileManger::*event, F handler) {
    DrumvelMobileManger* hub = DrumvelMobileManger::Instance();
    if (hub == nullptr) {
        fw::Log::Error("SDKBrimlea: there is no event hub; the platform's answers are not heard.");
        return;
    }
    // The lambda captures the weak token and not this, so a late call on a destroyed adapter is
    // ignored instead of reaching freed memory.
    std::weak_ptr<SDKBrimlea*> self = m_Self;
    const engine::SignalConnection id = (hub->*event).Connect([self, handler](Args... args) {
        auto token = self.lock();
        if (token && *token) ((*token)->*handler)(args...);
    });
    // The hub is looked up again when disconnecting, because it may have gone before the adapter
    // does.
    engine::Ref<DrumvelMobileManger> ref(hub);
    m_Disconnects.push_back([ref, event, id] {
        if (DrumvelMobileManger* h = ref.Get()) (h->*event).Disconnect(id);
    });
}

void SDKBrimlea::InitBase(Callback callBack) {
    // Stored before the SDK starts and before the sign-in listener exists, so the callback is in
    // place whenever the first answer comes.
    m_CallBack = std::move(callBack);
    // The bridge's first use makes the event hub, so this comes before any subscription.
    m_Bridge->InitializeSdk();
    fw::Log::Info("初始化SDK!");
    Listen(&DrumvelMobileManger::MloginGameEvent, &SDKBrimlea::MloginGameEvent);
    InitPay();
    Listen(&DrumvelMobileManger::MloadGameEvent, &SDKBrimlea::MloadGameEvent);
    Listen(&DrumvelMobileManger::MsaveGameEvent, &SDKBrimlea::MsaveGameEvent);
}

// Empty text is ignored altogether, while unreadable text becomes code 0 and is shown to the
// player as a failed sign-in. A failure leaves m_CallBack set, so a later successful sign-in still
// continues the start-up.
void SDKBrimlea::MloginGameEvent(const std::string& text) {
    if (text.empty()) return;
    // Only the code and the user id are logged: the answer also carries the player's mail address,
    // name and picture.
    fw::Log::Debug("登录回调：" + std::to_string(text.size()) + " bytes");
    Object answer;
    const bool readable = ReadObject("sign-in", text, answer);
    const long long code = readable ? Code(answer) : 0;
    if (code == SuccessCode) {
        // The start-up goes on once: a second success answer finds no callback, so the sign-in is
        // counted and the cloud asked for only once.
        if (m_CallBack) {
            Callback callBack = std::move(m_CallBack);
            // A moved-from std::function has an unspecified state, so this assignment is what
            // makes the test above fail the next time. It comes before the call so that a nested
            // answer cannot run the callback again.
            m_CallBack = nullptr;
            callBack();
        }
        fw::Log::Debug("登录成功\n UserID:{0},\nCode:{1}", Text(answer, "UserID"), SuccessCode);
        return;
    }
    const std::string msg = readable ? Text(answer, "Msg") : std::string();
    fw::Log::Warning("登录失败\n Code:{0},\nMsg:{1}", code, msg);
    if (ISDKCalls* sdk = Sdk()) sdk->ShowWarring("Google Login failed,\n " + msg, WarningHeight);
}

// Connects the five purchase handlers before sending the three queries, so that an answer raised
// during a query is already heard.
void SDKBrimlea::InitPay() {
    m_GoodsPrice.clear();
    Listen(&DrumvelMobileManger::MOnPurchaseEvent, &SDKBrimlea::MOnPurchaseEvent);
    Listen(&DrumvelMobileManger::MOnPayResultEvent, &SDKBrimlea::MOnPayResultEvent);
    Listen(&DrumvelMobileManger::MacknowledgePurchaseEvent, &SDKBrimlea::MacknowledgePurchaseEvent);
    Listen(&DrumvelMobileManger::MOnSkuDetailEvent, &SDKBrimlea::MOnSkuDetailEvent);
    Listen(&DrumvelMobileManger::MValidateEvent, &SDKBrimlea::MValidateEvent);
    m_Bridge->_querySkuDetail(SDKConstant::ProtectIDs());
    m_Bridge->QueryPurchases("inapp");
    m_Bridge->CheckPurchases("inapp");
}

// Fills the price table from an array of products. With productId "com.kabrune58.lorvadine7.12"
// and price "US$1.99" the number is "12" and the price "$1.99", stored under 12. Only the letters
// A to Z in either case are removed, so currency signs and separators stay.
void SDKBrimlea::MOnSkuDetailEvent(const std::string& text) {
    if (text.empty()) return;
    // The prefix taken as a pattern: each dot matches any character.
    static const std::regex prefix("com.kabrune58.lorvadine7.");
    static const std::regex letters("[a-zA-Z]");
    try {
        std::any parsed = fw::MiniJson::Parse(text);
        const auto* list = std::any_cast<fw::MiniJson::Array>(&parsed);
        // Wrong shapes are thrown into the catch below, which gives them the same handling as
        // malformed JSON.
        if (list == nullptr) throw std::invalid_argument("not a JSON array");
        for (const std::any& element : *list) {
            const auto* entry = std::any_cast<Object>(&element);
            if (entry == nullptr) throw std::invalid_argument("an entry is not a JSON object");
            const std::string number = std::regex_replace(Text(*entry, "productId"), prefix, "");
            const std::string price = std::regex_replace(Text(*entry, "price"), letters, "");
            // stoi stops at the first character that is not a digit: for "12abc" it returns 12
            // with used = 2, and the comparison with the length 5 refuses it. An empty number,
            // from an entry without a productId, makes stoi itself throw.
            size_t used = 0;
            const int id = std::stoi(number, &used);
            if (used != number.size()) throw std::invalid_argument("a product number is not a number");
            // A later entry for the same number replaces the price. The table is emptied only in
            // InitPay, so several answers add up.
            m_GoodsPrice.insert_or_assign(id, price);
        }
    } catch (const std::exception&) {
        // The entries stored so far stay; the rest of the answer is dropped.
        fw::Log::Error("解析json结果出错 请检查:" + engine::JsonText::Cut(text));
    }
}

// Uses find and not the index operator, which would insert an empty price for an unknown id.
std::string SDKBrimlea::GetGoodsPrice(int id) {
    auto it = m_GoodsPrice.find(id);
    return it == m_GoodsPrice.end() ? std::string() : it->second;
}

void SDKBrimlea::QueryPurchases(const std::string& skuType) {
    m_Bridge->QueryPurchases(skuType);
}

// Takes no callback; when none is pending, the acknowledgement is passed to the SDK's RecoverBuy.
void SDKBrimlea::Pay(const std::string& productId) {
    m_BuyProductId = productId;
    fw::Log::Info("发起购买请求！商品ID:" + productId);
    m_Bridge->_InternalPay(productId, "", "brimlea", "brimlea");
}

void SDKBrimlea::Pay(const std::string& productId, PayCallback buyCallBack) {
    // The product id and callback are set before the bridge is called, because the answers carry
    // no reference to this request and are matched against these members.
    m_BuyProductId = productId;
    m_payCallBack = std::move(buyCallBack);
    CustomEvent("buyprops", SDKLabels{{"发起购买商品ID", productId}}, false);
    fw::Log::Info("发起购买请求！商品ID:" + productId);
    m_Bridge->_InternalPay(productId, "", "brimlea", "brimlea");
}

// Only the exact text "1" means paid; anything else, the empty text included, is a failure. Since
// a failure does not clear the callback, the same callback can get false here and true from a
// later acknowledgement.
void SDKBrimlea::MOnPayResultEvent(const std::string& text) {
    if (text == "1") {
        // Paid: the callback waits for the store's acknowledgement.
        fw::Log::Warning("支付成功!");
        CustomEvent("buySuccess", SDKLabels{{"内购支付成功商品ID", m_BuyProductId}}, false);
        return;
    }
    fw::Log::Warning("支付失败!");
    if (m_payCallBack) {
        // The copy is what runs, so the callback may start a new purchase or forget this one, both
        // of which reassign the member, without destroying the function being executed.
        PayCallback callBack = m_payCallBack; // kept: the acknowledgement may still come
        callBack(false, std::string());
    }
    CustomEvent("buyFailure", SDKLabels{{"内购支付失败商品ID", m_BuyProductId}}, false);
}

// This is where a purchase is granted. With "B" pending, an acknowledgement of "A" goes to
// RecoverBuy("A") and B's callback stays. An answer that is not a JSON object is dropped after the
// warning.
void SDKBrimlea::MacknowledgePurchaseEvent(const std::string& text) {
    Object record;
    if (!ReadObject("purchase acknowledgement", text, record)) return;
    const std::string productId = Text(record, "productId");
    CustomEvent("buySuccess", SDKLabels{{"购买成功商品ID", productId}}, false);
    // The pending purchase is granted only by its own acknowledgement: a late or restored one of
    // another product is granted as that product, and the pending one keeps waiting for its own.
    if (m_payCallBack && productId == m_BuyProductId) {
        // Emptied before the call, so that a callback which starts another purchase does not have
        // its new callback wiped out afterwards.
        PayCallback callBack = std::move(m_payCallBack);
        m_payCallBack = nullptr;
        callBack(true, std::string());
        return;
    }
    if (ISDKCalls* sdk = Sdk()) sdk->RecoverBuy(productId);
}

// Only logs the cached purchases, cut short; nothing is granted from here.
void SDKBrimlea::MOnPurchaseEvent(const std::string& text) {
    fw::Log::Info("SDK=> 查询缓存的交易回调！data:" + engine::JsonText::Cut(text));
}

// Parsing and writing back serves the log alone; the validation answer changes no purchase state.
void SDKBrimlea::MValidateEvent(const std::string& text) {
    try {
        fw::Log::Debug(fw::MiniJson::Write(fw::MiniJson::Parse(text)));
    } catch (const std::exception& e) {
        fw::Log::Warning(std::string("The platform's purchase validation is not JSON: ") + e.what());
    }
}

void SDKBrimlea::InitAds() {
    fw::Log::Info("初始化广告模块!");
    // The bridge call precedes the subscriptions because Listen needs the event hub, which the
    // bridge's first use makes.
    m_Bridge->autoLoadAd();
    Listen(&DrumvelMobileManger::MOnRewardedVideoLoadedEvent, &SDKBrimlea::MOnRewardedVideoLoadedEvent);
    Listen(&DrumvelMobileManger::MOnRewardedVideoFailedEvent, &SDKBrimlea::MOnRewardedVideoFailedEvent);
    Listen(&DrumvelMobileManger::MOnRewardedVideoShownEvent, &SDKBrimlea::MOnRewardedVideoShownEvent);
    Listen(&DrumvelMobileManger::MOnRewardedVideoReceivedRewardEvent,
           &SDKBrimlea::MOnRewardedVideoReceivedRewardEvent);
    Listen(&DrumvelMobileManger::MOnRewardedVideoClosedEvent, &SDKBrimlea::MOnRewardedVideoClosedEvent);
    Listen(&DrumvelMobileManger::MOnRewardedVideoClickedEvent, &SDKBrimlea::MOnRewardedVideoClickedEvent);
    Listen(&DrumvelMobileManger::MOnInterstitialFailedEvent, &SDKBrimlea::MOnInterstitialFailedEvent);
    Listen(&DrumvelMobileManger::MOnInterstitialShownEvent, &SDKBrimlea::MOnInterstitialShownEvent);
    Listen(&DrumvelMobileManger::MOnInterstitialDismissedEvent, &SDKBrimlea::MOnInterstitialDismissedEvent);
}

// A missing SDK object counts as advertisements switched off, so the answer is then true without
// asking the bridge.
bool SDKBrimlea::HasRewardedVideo() {
    ISDKCalls* sdk = Sdk();
    if (sdk != nullptr && sdk->AdsSwitchOn()) return m_Bridge->_HasRewardedVideo();
    return true;
}

// Replaces both callbacks before testing for a ready video, so Lose can be answered at once when
// there is none; in that case it runs before ShowAds returns. Otherwise the outcome arrives
// through the reward and closed handlers.
void SDKBrimlea::ShowAds(Callback succeed, LoseCallback lose, const std::string& pos) {
    Succeed = std::move(succeed);
    Lose = std::move(lose);
    m_AdsPos = pos;
    if (HasRewardedVideo()) {
        Adshow(4, pos, true);
        CustomEvent("AdsBtnClick", SDKLabels{{"AdsBtnClick", "广告按钮点击"}, {"埋点位置", pos}}, true);
        m_Bridge->_ShowRewardedVideoAd();
        return;
    }
    fw::Log::Warning("没有缓存好的广告！");
    if (Lose) Lose("没有缓存好的广告");
}

void SDKBrimlea::MOnRewardedVideoLoadedEvent(const std::string& name) {
    fw::Log::Info("广告" + name + "加载成功");
    // Loading belongs to no request, so a fixed text is passed here in place of m_AdsPos.
    Adshow(2, "广告加载成功", true);
    CustomEvent("AdsLoadSuccess", SDKLabels{{"AdsLoadSuccess", "广告加载成功"}}, true);
}

void SDKBrimlea::MOnRewardedVideoFailedEvent(const std::string& name, const std::string& reason) {
    fw::Log::Info("广告" + name + "加载失败！原因：" + reason);
    Adshow(2, "广告加载失败", false);
    CustomEvent("AdsLoadFailed", SDKLabels{{"AdsLoadFailed", "广告加载失败"}}, false);
}

void SDKBrimlea::MOnRewardedVideoShownEvent(const std::string& name) {
    fw::Log::Info("显示广告" + name);
    Adshow(5, m_AdsPos, true);
    CustomEvent("AdsShow", SDKLabels{{"AdsShow", "广告展示"}, {"埋点位置", m_AdsPos}}, true);
}

// Succeed is emptied before it runs, so a repeated reward event cannot pay twice and the callback
// may itself ask for another video.
void SDKBrimlea::MOnRewardedVideoReceivedRewardEvent(const std::string&, const std::string&, float) {
    if (Succeed) {
        Callback succeed = std::move(Succeed);
        Succeed = nullptr;
        succeed();
    }
    // Tells the closed handler that this viewing was rewarded. It is set even without a callback,
    // so that the closing is not taken for an early one.
    IsPlaySucceed = true;
    Adshow(6, m_AdsPos, true);
    CustomEvent("AdsShowSuccess", SDKLabels{{"AdsShowSuccess", "广告展示成功"}, {"埋点位置", m_AdsPos}},
                true);
}

// For a rewarded viewing the sequence is reward, flag true, closed, flag false, return. Without
// the reward the flag is still false, and the closing is reported as a failure.
void SDKBrimlea::MOnRewardedVideoClosedEvent(const std::string& name) {
    fw::Log::Info("关闭广告" + name);
    if (IsPlaySucceed) {
        IsPlaySucceed = false;
        return;
    }
    if (Lose) {
        // Called through a copy, because lose may call ShowAds, which replaces the member.
        LoseCallback lose = Lose;
        lose("广告提前关闭");
    }
    Adshow(6, m_AdsPos, false);
    CustomEvent("AdsShowFail", SDKLabels{{"AdsShowFail", "广告展示失败"}, {"埋点位置", m_AdsPos}}, true);
}

void SDKBrimlea::MOnRewardedVideoClickedEvent(const std::string& name) {
    fw::Log::Info("点击广告" + name);
}

// Works like ShowAds but with its own pair of callbacks, and it sends no Adshow report. m_AdsPos
// is shared with the rewarded video handlers, which read the position of the latest request of
// either kind.
void SDKBrimlea::ShowInterstitialAds(Callback succeed, LoseCallback lose, const std::string& pos) {
    InterstitialSuccessed = std::move(succeed);
    InterstitialLose = std::move(lose);
    m_AdsPos = pos;
    if (HasRewardedVideo()) {
        CustomEvent("AdsInterstitial", SDKLabels{{"AdsInterstitial", "结算页面插屏广告"}, {"埋点位置", pos}},
                    true);
        m_Bridge->_ShowInterstitialAd();
        return;
    }
    fw::Log::Warning("没有缓存好的广告！");
    if (InterstitialLose) InterstitialLose("没有缓存好的广告");
}

// Passes the event's first text on as the reason; the second is not used.
void SDKBrimlea::MOnInterstitialFailedEvent(const std::string& first, const std::string&) {
    if (InterstitialLose) {
        LoseCallback lose = InterstitialLose;
        lose(first);
    }
}

void SDKBrimlea::MOnInterstitialShownEvent(const std::string&) {}

// An interstitial carries no reward, so its dismissal is the success signal. The callback stays
// stored until the next request replaces it.
void SDKBrimlea::MOnInterstitialDismissedEvent(const std::string&) {
    if (InterstitialSuccessed) {
        Callback succeed = InterstitialSuccessed;
        succeed();
    }
}

// An empty name selects the bridge's overload without a slot name.
void SDKBrimlea::DownGameDBInfo(const std::string& name) {
    if (name.empty())
        m_Bridge->_LoadGame();
    else
        m_Bridge->_LoadGame(name);
    fw::Log::Info("下载存档-" + name);
}

// The bridge takes the name first and the data second, the reverse of this method's order; both
// are texts, so a swap would still compile.
void SDKBrimlea::UpLoadGameDBInfo(const std::string& data, const std::string& name) {
    // The slot and the size only: the data is the player's whole save.
    if (!name.empty()) {
        m_Bridge->_SavedGame(name, data);
        fw::Log::Debug("上传存档---" + name + " (" + std::to_string(data.size()) + " bytes)");
    } else {
        m_Bridge->_SavedGame(data);
        fw::Log::Info("上传存档");
    }
}

// Code 200 with Data "{}" gives DealArchives(true, "{}"), Data "" gives DealEmptyArchives, and any
// other code gives DealArchives(false, ""). Empty answer text reports nothing.
void SDKBrimlea::MloadGameEvent(const std::string& text) {
    if (text.empty()) return;
    ISDKCalls* sdk = Sdk();
    Object answer;
    const bool readable = ReadObject("cloud download", text, answer);
    const long long code = readable ? Code(answer) : 0;
    if (code == SuccessCode) {
        const std::string data = Text(answer, "Data");
        fw::Log::Debug("存档下载成功:doWData:" + std::to_string(data.size()) + " bytes");
        // An empty slot is an answer of its own: nothing was ever uploaded there.
        if (data.empty()) {
            if (sdk) sdk->DealEmptyArchives();
            return;
        }
        bool parsed = false;
        {
            // Data is a text that holds JSON of its own. It is parsed only to test it; the parsed
            // value is discarded and the text is passed on unchanged, together with the result of
            // the test.
            try {
                fw::MiniJson::Parse(data);
                parsed = true;
            } catch (const std::exception& e) {
                fw::Log::Warning(std::string("The downloaded cloud save is not JSON: ") + e.what());
            }
        }
        if (sdk) sdk->DealArchives(parsed, data);
        return;
    }
    fw::Log::Warning("存档下载失败\n Code:{0},\nMsg:{1}", code,
                     readable ? Text(answer, "Msg") : std::string());
    if (sdk) sdk->DealArchives(false, std::string());
}

// An unreadable answer becomes code 0 and is reported as a failed upload, while empty text reports
// nothing.
void SDKBrimlea::MsaveGameEvent(const std::string& text) {
    if (text.empty()) return;
    Object answer;
    const bool readable = ReadObject("cloud upload", text, answer);
    const long long code = readable ? Code(answer) : 0;
    fw::Log::Info("上传存档回调\n Code:{0},\nMsg:{1},", code, readable ? Text(answer, "Msg") : std::string());
    if (ISDKCalls* sdk = Sdk()) sdk->UpLoadAllDataSuccess(code == SuccessCode);
}

void SDKBrimlea::LaunchReview() {
    fw::Log::Info("SDK => 打开应用内评价！");
    m_Bridge->launchReview();
}

// isADS has no effect here: events reach the bridge in the same way for both values.
void SDKBrimlea::CustomEvent(const std::string& enevtID, const SDKLabels& lable, bool isADS) {
    (void)isADS;
    m_Bridge->_CustomEvent(enevtID, lable);
}

} // namespace game
