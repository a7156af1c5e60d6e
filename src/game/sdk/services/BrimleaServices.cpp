/*
 * Posts signed JSON requests to the game's web service and gives the checked answers to callbacks.
 * A call builds its own fields, Body adds the common ones and the signature, and PostJson queues
 * the request. OnFrameUpdate finishes it, CheckError judges it, and the callback runs, for some
 * calls after the "data" member has been decrypted. The addresses must be loaded before OnCreate
 * copies them, and Login must have succeeded before the calls that send userid and tokenid or
 * decrypt with the login key.
 */
#include "game/sdk/services/BrimleaServices.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include <openssl/rand.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/core/JsonText.h"
#include "framework/Log.h"
#include "framework/time/DateTime.h"
#include "game/sdk/bridge/DrumvelMobileContent.h"

namespace game {

using nlohmann::json;
using nlohmann::ordered_json;

// One request under way, owned by m_Pending until it is answered or times out. waited adds up
// unscaled seconds, and done is called after the entry has left the list.
struct BrimleaServices::Pending {
    engine::WebRequest request;
    float waited = 0.f;
    // Gets the transport error (empty when the request was answered) and the answer text.
    std::function<void(const std::string& error, const std::string& text)> done;
};

namespace {

constexpr const char* kTimeout = "time-out";

// The text of a value the service sends as a text or a whole number; empty for anything else.
std::string TextOf(const json& value) {
    // The service may send an id as 17 or as "17"; both give "17". A fraction, a boolean or null
    // gives "", which callers treat like a missing value.
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return value.dump();
    return {};
}

// Gives null for a non-object as well as for a missing key, so lookups can be chained. The pointer
// refers into document and is valid only while that lives unchanged.
const json* Member(const json& document, const char* key) {
    if (!document.is_object()) return nullptr;
    auto it = document.find(key);
    return it == document.end() ? nullptr : &*it;
}

// A value of the body as the signature reads it.
std::string SignedText(const ordered_json& value) {
    // dump would put quotes around a text, so texts are taken as they are: "abc" is signed as abc
    // and the number 5 as 5.
    return value.is_string() ? value.get<std::string>() : value.dump();
}

std::string Nonce() {
    uint32_t random = 0;
    if (RAND_bytes(reinterpret_cast<unsigned char*>(&random), sizeof random) != 1)
        fw::Log::Warning("BrimleaServices: OpenSSL gave no random bytes for the nonce.");
    // The remainder keeps at most eight digits, without leading zeros: 4294967295 gives
    // "94967295".
    return std::to_string(random % 100000000u);
}

// A code outside the table gets the same general text that CheckError uses for an answer it cannot
// read.
const char* CodeMessage(int64_t code) {
    switch (code) {
    case 4001:
        return "错误的随机数";
    case 4002:
        return "错误的时间";
    case 4003:
        return "错误的签名";
    case 4004:
        return "错误的游戏";
    case 4005:
        return "错误的授权";
    case 4006:
        return "错误的订单";
    case 4007:
        return "错误的标识";
    case 4008:
        return "用户登录异常";
    case 4009:
        return "服务器维护中";
    default:
        return "其他";
    }
}

} // namespace

// Returns "" on success, otherwise the file name with the reason. The addresses are installed only
// after the whole document has passed, so a bad file leaves the earlier ones untouched.
std::string LoadBrimleaServicesAddresses(const std::filesystem::path& file) {
    const std::string name = file.string();
    std::ifstream in(file, std::ios::binary);
    if (!in) return name + ": the file cannot be read";
    // Reads the whole file into the string. The extra parentheses around the first argument keep
    // the compiler from reading this line as a function declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    json document;
    try {
        document = engine::JsonText::Parse(text);
    } catch (const engine::JsonTextError& e) {
        return name + ": " + e.what();
    }
    if (!document.is_object()) return name + ": not a JSON object";
    const json* format = Member(document, "format");
    if (format == nullptr || *format != BrimleaServicesAddresses::Format)
        return name + ": \"format\" must be \"" + BrimleaServicesAddresses::Format + "\"";
    std::string addresses[2];
    const char* keys[2] = {"apiUrl", "URL_ROOT"};
    for (int i = 0; i < 2; ++i) {
        const json* value = Member(document, keys[i]);
        if (value == nullptr || !value->is_string())
            return name + ": member \"" + keys[i] + "\" must be a text";
        addresses[i] = value->get<std::string>();
    }
    // An extra key is refused by name instead of being passed over silently.
    for (const auto& item : document.items())
        if (item.key() != "format" && item.key() != keys[0] && item.key() != keys[1])
            return name + ": unknown member " + engine::JsonText::Quoted(item.key());
    BrimleaServicesAddresses& installed = BrimleaServicesAddresses::Instance();
    installed.apiUrl = addresses[0];
    installed.URL_ROOT = addresses[1];
    return {};
}

BrimleaServices::BrimleaServices() = default;

// A copy takes the configuration and the login, not the requests under way.
BrimleaServices::BrimleaServices(const BrimleaServices& other)
    : engine::Behaviour(other), apiUrl(other.apiUrl), URL_ROOT(other.URL_ROOT), gameId(other.gameId),
      gameKey(other.gameKey), tokenid(other.tokenid), userid(other.userid),
      m_GameServerArchiveversion(other.m_GameServerArchiveversion) {}

BrimleaServices::~BrimleaServices() = default;

// Returns the live component or makes an object that carries one. The result is null without a
// running engine, so callers must test it.
BrimleaServices* BrimleaServices::Instance() {
    if (BrimleaServices* live = s_Instance.Get()) return live;
    engine::Engine* engine = engine::Engine::Current();
    if (engine == nullptr) {
        fw::Log::Error("BrimleaServices: there is no running engine; the game services are not made.");
        return nullptr;
    }
    return &engine->GetWorld().CreateObject(ObjectName).AddComponent<BrimleaServices>();
}

void BrimleaServices::OnCreate() {
    // The first component stays the shared instance while it lives; a later one does not replace
    // it.
    if (s_Instance == nullptr) s_Instance = engine::Ref<BrimleaServices>(this);
    engine::GameObject& go = GetGameObject();
    // Only a root object is kept across scene loads; one with a parent is left as it is.
    if (go.GetTransform().Parent() == nullptr)
        if (engine::World* world = go.GetWorld()) world->KeepAcrossSceneLoads(go);
    // The addresses are copied, so loading an address file afterwards does not change a component
    // that already exists.
    const BrimleaServicesAddresses& addresses = BrimleaServicesAddresses::Instance();
    apiUrl = addresses.apiUrl;
    URL_ROOT = addresses.URL_ROOT;
    gameId = DrumvelMobileContent::GameId();
    gameKey = DrumvelMobileContent::GameSecret();
    // A component starts signed out; only a successful Login fills these two.
    tokenid.clear();
    userid.clear();
    if (!Configured())
        fw::Log::Error(NotConfigured);
    else
        fw::Log::Info("BrimleaService: " + apiUrl + "=" + gameId);
}

void BrimleaServices::OnDestroy() {
    // The callbacks of requests still under way are dropped with the component.
    m_Pending.clear();
}

void BrimleaServices::OnFrameUpdate() {
    if (m_Pending.empty()) return;
    engine::Engine* engine = engine::Engine::Current();
    // Unscaled time keeps the time-out running at the real rate when the game is paused or slowed.
    // Without an engine the step is 0 and no time is counted.
    const float step = engine != nullptr ? engine->Frames().Time().unscaledDeltaTime : 0.f;
    // Answered requests leave the list before their callbacks run, so a callback may post the next one.
    std::vector<std::unique_ptr<Pending>> finished;
    for (auto it = m_Pending.begin(); it != m_Pending.end();) {
        Pending& p = **it;
        p.waited += step;
        if (p.request.IsDone() || p.waited >= TimeoutSeconds) {
            // The pointer is moved out first, so the erase removes only an empty slot and the
            // request lives on in finished. A callback that posts a request adds to m_Pending,
            // which would invalidate the iterator if callbacks ran inside this loop.
            finished.push_back(std::move(*it));
            it = m_Pending.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& p : finished) {
        // Tested again because an entry can be done and past the limit in the same frame; it then
        // counts as answered. Only an unanswered request is disposed of and reported as a
        // time-out.
        if (p->request.IsDone()) {
            p->done(p->request.Error(), p->request.Error().empty() ? p->request.BodyText() : std::string());
        } else {
            p->request.Dispose();
            p->done(kTimeout, std::string());
        }
    }
}

// A tick is 100 nanoseconds, so ten million make a second. The division drops the fraction:
// 15,000,000 ticks after the epoch give 1.
int64_t BrimleaServices::GetUnixTime() {
    return (fw::DateTime::UtcNow().Ticks() - fw::DateTime::UnixEpochTicks) / 10000000LL;
}

// userid is empty until Login succeeds, and the link then names no player.
std::string BrimleaServices::GetLeaderboardLink(const std::string& rankId) const {
    return URL_ROOT + "/ranking/index?gameid=" + gameId + "&userid=" + userid + "&rankid=" + rankId;
}

// Builds a request body in insertion order. Without login, an own field channel = 3 gives nonce,
// timestamp, gameid, channel and then sign, so four values are signed. With login, userid and
// token come first.
ordered_json BrimleaServices::Body(bool login, std::vector<Field> own) const {
    ordered_json body = ordered_json::object();
    if (login) {
        body["userid"] = userid;
        body["token"] = tokenid;
        body["gameid"] = gameId;
        body["nonce"] = Nonce();
        body["timestamp"] = GetUnixTime();
    } else {
        body["nonce"] = Nonce();
        body["timestamp"] = GetUnixTime();
        body["gameid"] = gameId;
    }
    // An own field with the name of a common one would replace its value, so the names must
    // differ.
    for (auto& [key, value] : own)
        body[key] = std::move(value);
    // Collected after the last field is set and before "sign" is added: the signature covers every
    // other value and not itself. The keys are not part of it, and a field changed after this
    // point would no longer match.
    std::vector<std::string> values;
    for (const auto& item : body.items())
        values.push_back(SignedText(item.value()));
    body["sign"] = ServicesCodec::Sign(std::move(values), gameKey);
    return body;
}

// Exactly one of read and fail is meant for each finished request, and it normally runs in a later
// OnFrameUpdate. An unconfigured component is the exception: fail then runs before this method
// returns. After OnDestroy neither runs.
void BrimleaServices::PostJson(const char* path, const ordered_json& body, Reader read,
                               std::function<void(const std::string&)> fail) {
    // The path only: the body holds the login token and the player's data.
    fw::Log::Debug(std::string("PostJson:Url=") + path);
    // Logs each failure once before passing on its message. It holds fail by value because the
    // copy inside done outlives this call.
    auto report = [fail](int64_t code, const std::string& message) {
        fw::Log::Error("CheckErrcode : code = {0}, Msg = {1}", code, message);
        fail(message);
    };
    if (!Configured()) {
        report(0, NotConfigured);
        return;
    }
    engine::Engine* engine = engine::Engine::Current();
    engine::HttpRequest request;
    request.method = "POST";
    request.url = apiUrl + path;
    request.headers = {{"Content-Type", "application/json;charset=utf-8"}};
    // Compact output with other scripts left as UTF-8. The replace handler puts a substitute
    // character in place of invalid bytes; the default handler would throw on them.
    const std::string text = body.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
    request.body.assign(text.begin(), text.end());
    auto pending = std::make_unique<Pending>(Pending{
        engine::WebRequest(engine != nullptr ? engine->GetServices().http : nullptr, std::move(request)), 0.f,
        nullptr});
    // The reader gets the parsed document and the raw text, so Plain can pass on the answer as it
    // came while others look into its members.
    pending->done = [read, report](const std::string& error, const std::string& answer) {
        BrimleaAnswer checked = CheckError(error, answer);
        if (!checked.Good()) {
            report(checked.code, checked.message);
            return;
        }
        read(checked.document, answer);
    };
    pending->request.Send();
    m_Pending.push_back(std::move(pending));
}

// Turns a transport error and an answer text into one result. A transport error gives code -1 and
// its own text; an empty, malformed or code-less answer gives the general message. Code 4003, for
// example, gives "错误的签名", and only the four success codes carry the document.
BrimleaAnswer BrimleaServices::CheckError(std::string_view transportError, std::string_view text) {
    BrimleaAnswer answer;
    if (!transportError.empty()) {
        answer.code = -1;
        answer.message = std::string(transportError);
        return answer;
    }
    if (text.empty()) {
        answer.message = "其他";
        return answer;
    }
    json document;
    try {
        document = engine::JsonText::Parse(text);
    } catch (const engine::JsonTextError& e) {
        fw::Log::Warning(std::string("BrimleaServices: the answer is not JSON: ") + e.what());
        answer.message = "其他";
        return answer;
    }
    const json* code = Member(document, "code");
    // The bounds keep the code within 32 bits. A missing member takes the same path as one that
    // holds no usable whole number.
    const std::optional<int64_t> number =
        code != nullptr ? engine::JsonText::Integer(*code, INT32_MIN, INT32_MAX) : std::nullopt;
    if (!number) {
        fw::Log::Warning("BrimleaServices: the answer has no whole-number \"code\".");
        answer.message = "其他";
        return answer;
    }
    answer.code = *number;
    if (*number == 200 || *number == 2000 || *number == 2100 || *number == 2200) {
        answer.document = std::move(document);
        return answer;
    }
    answer.message = CodeMessage(*number);
    return answer;
}

// On failure sets message, with the common prefix, and logs it, so callers must not do either
// again. On success message is left alone.
std::optional<std::string> BrimleaServices::DecryptData(const json& document, const ServicesCodec::Block& key,
                                                        std::string& message) {
    const json* data = Member(document, "data");
    std::string reason;
    std::optional<std::string> text;
    if (data == nullptr || !data->is_string())
        reason = "the answer's \"data\" is not a text";
    else
        text = ServicesCodec::DecryptPayload(data->get<std::string>(), key, reason);
    if (!text) {
        message = DecryptError + reason;
        fw::Log::Error(message);
    }
    return text;
}

// Uses the first eight characters of gameKey, so it works before any login.
std::optional<ServicesCodec::Block> BrimleaServices::AccountKey(std::string& error) const {
    return ServicesCodec::KeyFromText(ServicesCodec::FirstCharacters(gameKey, 8), error);
}

// Takes four characters of the token and four of gameKey: token "a-b-cdef" with key "12345678"
// gives "abcd1234". The dashes must go first, or the four characters would be "a-b-".
std::optional<ServicesCodec::Block> BrimleaServices::LoginKey(std::string& error) const {
    std::string token = tokenid;
    token.erase(std::remove(token.begin(), token.end(), '-'), token.end());
    return ServicesCodec::KeyFromText(
        ServicesCodec::FirstCharacters(token, 4) + ServicesCodec::FirstCharacters(gameKey, 4), error);
}

// For answers that are not encrypted: the callback gets the whole answer text on success and the
// message on failure. An empty callback is allowed.
void BrimleaServices::Plain(const char* path, bool login, std::vector<Field> own, Callback callback) {
    // Both lambdas need the callback and either may be the one that runs, so they share one copy.
    auto shared = std::make_shared<Callback>(std::move(callback));
    PostJson(
        path, Body(login, std::move(own)),
        [shared](const json&, const std::string& text) {
            if (*shared) (*shared)(Success, text);
        },
        [shared](const std::string& message) {
            if (*shared) (*shared)(Failure, message);
        });
}

// For answers whose "data" is encrypted. use gets the decoded payload and the callback and has to
// answer the callback itself; failures before that point are answered here.
void BrimleaServices::Decrypted(const char* path, bool login, std::vector<Field> own, Key key,
                                std::function<void(const std::string& payload, Callback& callback)> use,
                                Callback callback) {
    auto shared = std::make_shared<Callback>(std::move(callback));
    // The answer comes in a later frame, so the component is held by a reference that is tested
    // then. If it is gone, the callback is not called.
    engine::Ref<BrimleaServices> self(this);
    PostJson(
        path, Body(login, std::move(own)),
        [shared, self, key, use](const json& document, const std::string&) {
            BrimleaServices* services = self.Get();
            if (services == nullptr) return;
            std::string message;
            // The key is derived when the answer arrives, from the tokenid held at that moment.
            std::optional<ServicesCodec::Block> block =
                key == Key::Account ? services->AccountKey(message) : services->LoginKey(message);
            std::optional<std::string> payload;
            if (block) {
                payload = DecryptData(document, *block, message);
            } else {
                // A failed key has been neither prefixed nor logged yet, whereas DecryptData does
                // both for its own failures.
                message = DecryptError + message;
                fw::Log::Error(message);
            }
            // A payload that does not decode reaches the caller as a failure, never as half-read text.
            if (!payload) {
                if (*shared) (*shared)(Failure, message);
                return;
            }
            use(*payload, *shared);
        },
        [shared](const std::string& message) {
            if (*shared) (*shared)(Failure, message);
        });
}

namespace {

// Calling an empty std::function throws, so callers who want no answer are let through here.
void Answer(BrimleaServices::Callback& callback, int code, const std::string& text) {
    if (callback) callback(code, text);
}

} // namespace

// Needs no login: the body is built without one and the payload is decrypted with the account key.
void BrimleaServices::ServerConfig(Callback callback) {
    Decrypted(
        ConfigSync, false, {{"appVer", "0"}, {"lastVer", 0}}, Key::Account,
        [](const std::string& payload, Callback& cb) { Answer(cb, Success, payload); }, std::move(callback));
}

// Sends the code alone; the next two methods also send a channel, and the second of them a client
// id too.
void BrimleaServices::RedemptionCode(const std::string& code, Callback callback) {
    Plain(DedeemConsume, false, {{"redeemcode", code}}, std::move(callback));
}

void BrimleaServices::_redeemConsume(const std::string& code, int channel, Callback callback) {
    Plain(RedeemConsume, false, {{"redeemcode", code}, {"channel", channel}}, std::move(callback));
}

void BrimleaServices::_redeemUserConsume(const std::string& code, int channel, const std::string& clientid,
                                         Callback callback) {
    Plain(RedeemUserConsume, false, {{"redeemcode", code}, {"channel", channel}, {"clientid", clientid}},
          std::move(callback));
}

// The payload is handed on unparsed, and only its size is logged.
void BrimleaServices::GameServerVersion(int channel, Callback callback) {
    Decrypted(
        ChannelpayGetAppVersion, false, {{"channel", channel}}, Key::Account,
        [](const std::string& payload, Callback& cb) {
            fw::Log::Debug("GameServerVersion:" + std::to_string(payload.size()) + " bytes");
            Answer(cb, Success, payload);
        },
        std::move(callback));
}

void BrimleaServices::ActivityBy(int channel, const std::string& language, Callback callback) {
    Plain(getActivitiesWithChannel, false, {{"channel", channel}, {"language", language}},
          std::move(callback));
}

void BrimleaServices::AnnouncementBy(int channel, const std::string& version, const std::string& language,
                                     Callback callback) {
    Plain(gameAnoncementsWithChannel, false,
          {{"channel", channel}, {"version", version}, {"language", language}}, std::move(callback));
}

// Uses PostJson directly because the login has to be taken out of the answer before the callback
// hears of it. The callback still receives the complete answer text.
void BrimleaServices::Login(const std::string& id, int type, const std::string& name, const std::string& icon,
                            Callback callback) {
    auto shared = std::make_shared<Callback>(std::move(callback));
    engine::Ref<BrimleaServices> self(this);
    PostJson(
        UserLogin, Body(false, {{"markid", id}, {"type", type}, {"name", name}, {"icon", icon}}),
        [shared, self](const json& document, const std::string& text) {
            BrimleaServices* services = self.Get();
            if (services == nullptr) return;
            // A missing "data" carries through the lookups as null and ends as an empty token and
            // user, which the test below refuses.
            const json* data = Member(document, "data");
            const json* tokenValue = data != nullptr ? Member(*data, "tokenid") : nullptr;
            const json* userValue = data != nullptr ? Member(*data, "userid") : nullptr;
            const std::string token = tokenValue != nullptr ? TextOf(*tokenValue) : std::string();
            const std::string user = userValue != nullptr ? TextOf(*userValue) : std::string();
            // A good code without a login in it is no login: the state stays as it was.
            if (token.empty() || user.empty()) {
                fw::Log::Error("BrimleaServices: the login answer carries no \"tokenid\" or \"userid\".");
                Answer(*shared, Failure, "其他");
                return;
            }
            // Both are stored before the callback runs, so the callback can post a request that
            // needs the login straight away.
            services->tokenid = token;
            services->userid = user;
            Answer(*shared, Success, text);
        },
        [shared](const std::string& message) { Answer(*shared, Failure, message); });
}

// Sends the local archive and returns the one in the answer. A payload {"Archiveversion": 7,
// "Archive": "x"} sets m_GameServerArchiveversion to 7 and answers Success with "x". The version
// is checked first, so a payload without one changes nothing and answers Failure.
void BrimleaServices::CommitArchive(const std::string& archiveStr, int archiveVersion, Callback callback) {
    engine::Ref<BrimleaServices> self(this);
    Decrypted(
        UserSync, true, {{"archive", archiveStr}, {"archiveVersion", archiveVersion}}, Key::Login,
        [self](const std::string& payload, Callback& cb) {
            json archive;
            try {
                archive = engine::JsonText::Parse(payload);
            } catch (const engine::JsonTextError& e) {
                const std::string message =
                    std::string(DecryptError) + "the archive is not JSON: " + e.what();
                fw::Log::Error(message);
                Answer(cb, Failure, message);
                return;
            }
            const json* version = Member(archive, "Archiveversion");
            const std::optional<int64_t> number =
                version != nullptr ? engine::JsonText::Integer(*version, INT32_MIN, INT32_MAX) : std::nullopt;
            if (!number) {
                const std::string message =
                    std::string(DecryptError) + "the archive has no whole \"Archiveversion\"";
                fw::Log::Error(message);
                Answer(cb, Failure, message);
                return;
            }
            // The version is skipped if the component has gone meanwhile; the callback is answered
            // either way.
            if (BrimleaServices* services = self.Get()) services->m_GameServerArchiveversion = int(*number);
            const json* stored = Member(archive, "Archive");
            // A text is passed without its quotes and any other value as JSON. A missing "Archive"
            // still counts as Success, with an empty text.
            Answer(cb, Success,
                   stored != nullptr && stored->is_string() ? stored->get<std::string>()
                   : stored != nullptr                      ? stored->dump()
                                                            : std::string());
        },
        std::move(callback));
}

// OrderCallback takes a link and an order id besides the code and text, so Plain does not fit. A
// good answer lacking either still reports Success with "" in its place, so the caller has to
// check them. On failure both are empty and the message comes last.
void BrimleaServices::RequestOrder(const std::string& goodsid, const std::string& activityid,
                                   OrderCallback callback) {
    auto shared = std::make_shared<OrderCallback>(std::move(callback));
    PostJson(
        UserOrder, Body(true, {{"goodsid", goodsid}, {"activityid", activityid}}),
        [shared](const json& document, const std::string& text) {
            const json* data = Member(document, "data");
            const json* link = data != nullptr ? Member(*data, "returnAppLink") : nullptr;
            const json* order = data != nullptr ? Member(*data, "orderid") : nullptr;
            if (*shared)
                (*shared)(Success, link != nullptr ? TextOf(*link) : std::string(),
                          order != nullptr ? TextOf(*order) : std::string(), text);
        },
        [shared](const std::string& message) {
            if (*shared) (*shared)(Failure, std::string(), std::string(), message);
        });
}

void BrimleaServices::_channelPayOrder(int channel, const std::string& goodsid, Callback callback) {
    Plain(ChannelpayOrder, true, {{"channel", channel}, {"goodsid", goodsid}}, std::move(callback));
}

void BrimleaServices::_userQueryOrder(const std::string& goodsid, const std::string& orderId,
                                      Callback callback) {
    Plain(UserQueryOrder, true, {{"goodsid", goodsid}, {"orderid", orderId}}, std::move(callback));
}

// Has no fields of its own; the body is the common login fields and the signature.
void BrimleaServices::_userHeartbeat(Callback callback) {
    Plain(UserHeartbeat, true, {}, std::move(callback));
}

// A good service code is not enough: the decrypted order must also have "Orderstatus" 2, as a
// number or a text. Status 1 gives Failure with "错误:订单状态=1", and a missing status leaves nothing
// after the equals sign.
void BrimleaServices::ConsumeOrder(const std::string& goodsid, const std::string& orderid,
                                   Callback callback) {
    Decrypted(
        UserConsume, true, {{"goodsid", goodsid}, {"orderid", orderid}}, Key::Login,
        [](const std::string& payload, Callback& cb) {
            json order;
            try {
                order = engine::JsonText::Parse(payload);
            } catch (const engine::JsonTextError& e) {
                const std::string message = std::string(DecryptError) + "the order is not JSON: " + e.what();
                fw::Log::Error(message);
                Answer(cb, Failure, message);
                return;
            }
            const json* status = Member(order, "Orderstatus");
            const std::string shown = status != nullptr ? TextOf(*status) : std::string();
            fw::Log::Info("订单状态数据:{0},{1}", UserConsume, shown);
            if (shown == "2") {
                Answer(cb, Success, payload);
                return;
            }
            Answer(cb, Failure, "错误:订单状态=" + shown);
        },
        std::move(callback));
}

// Passes the decrypted payload on without parsing it, so unlike ConsumeOrder it does not look at
// any order's status.
void BrimleaServices::ResumeOrder(Callback callback) {
    Decrypted(
        UserResumepurchase, true, {}, Key::Login,
        [](const std::string& payload, Callback& cb) {
            fw::Log::Debug("Resumepurchase data : " + std::to_string(payload.size()) + " bytes");
            Answer(cb, Success, payload);
        },
        std::move(callback));
}

// Works without a login, so the body holds no user id. Some keys differ from the parameter names:
// savedata goes out as "documentinfo" and deviceid as "device".
void BrimleaServices::Feedback(const std::string& imsg, const std::string& contact,
                               const std::string& savedata, const std::string& appVer,
                               const std::string& deviceid, const std::string& countrycode,
                               Callback callback) {
    Plain(feedback, false,
          {{"msg", imsg},
           {"contact", contact},
           {"documentinfo", savedata},
           {"appVer", appVer},
           {"device", deviceid},
           {"countryCode", countrycode}},
          std::move(callback));
}

// The callback learns only whether the upload succeeded; the reason for a failure appears in the
// log that PostJson writes.
void BrimleaServices::UploadScore(const std::string& rankingid, int score, const std::string& info,
                                  ScoreCallback callback) {
    auto shared = std::make_shared<ScoreCallback>(std::move(callback));
    PostJson(
        UserUploadScore, Body(true, {{"rankingid", rankingid}, {"score", score}, {"info", info}}),
        [shared](const json&, const std::string&) {
            if (*shared) (*shared)(true);
        },
        [shared](const std::string&) {
            if (*shared) (*shared)(false);
        });
}

// Needs the login, whose userid in the common fields says whose rank is asked for.
void BrimleaServices::_userGetUserRank(const std::string& rankingid, Callback callback) {
    Plain(UserGetUserRank, true, {{"rankingid", rankingid}}, std::move(callback));
}

} // namespace game
