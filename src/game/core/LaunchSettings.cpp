/*
 * Turns a JSON document plus command-line overrides into typed launch settings, and holds the one
 * installed copy for the run. ReadFile loads the text and passes it to ReadText, which checks the
 * format, lays the overrides over the document and lets ReadSections fill the fields through
 * ObjectReader. A wrong type or a refused value ends the read with an error, while unknown members
 * only give warnings. ParseOverride checks a single override by running it through the same
 * ReadSections, so the file and the command line accept the same members. Reading installs
 * nothing; Install has to be called with the result.
 */
#include "game/core/LaunchSettings.h"

#include <cstdint>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "game/database/EncryptionUtility.h"

namespace game {

namespace {

using nlohmann::json;

// Built on first use, so Installed can be called before Install and then returns the defaults.
// Install assigns into this same object, so references handed out earlier see the new values.
LaunchSettings& InstalledSettings() {
    static LaunchSettings settings;
    return settings;
}

// A wrong member type, reported with the member's path inside the document.
struct MemberError : std::runtime_error {
    MemberError(std::string memberPath, const std::string& message)
        : std::runtime_error(message), member(std::move(memberPath)) {}
    // The dotted path, such as "Test.IsGuide". ParseOverride compares it with the member it was
    // given to tell an error of that value from an error about another member.
    std::string member;
};

// Reads the members of one JSON object into typed fields, remembering which members it knew. With a
// list of leaves, the path of every value member it asks for is added to it.
class ObjectReader {
public:
    // Keeps a reference to the object, which must outlive the reader. The path is empty for the
    // document's root, and a null leaves list turns the recording off.
    ObjectReader(const json& object, std::string path, std::set<std::string>* leaves = nullptr)
        : m_Object(object), m_Path(std::move(path)), m_Leaves(leaves) {}

    // An absent member leaves the field at its default, and a present one of the wrong type, null
    // included, throws. The other typed readers below follow the same rule.
    void Bool(const char* name, bool& out) {
        if (const json* v = Member(name)) {
            if (!v->is_boolean()) Fail(name, "true or false");
            out = v->get<bool>();
        }
    }
    void Int(const char* name, int& out) {
        if (const json* v = Member(name)) {
            // The bounds make the cast below lossless: 3000000000 is above INT32_MAX and is
            // refused instead of wrapping.
            auto whole = engine::JsonText::Integer(*v, INT32_MIN, INT32_MAX);
            if (!whole) Fail(name, "a 32-bit whole number");
            out = static_cast<int>(*whole);
        }
    }
    void Float(const char* name, float& out) {
        if (const json* v = Member(name)) {
            auto number = engine::JsonText::Float(*v);
            if (!number) Fail(name, "a number");
            out = *number;
        }
    }
    void String(const char* name, std::string& out) {
        if (const json* v = Member(name)) {
            if (!v->is_string()) Fail(name, "a string");
            out = v->get<std::string>();
        }
    }
    void IntList(const char* name, std::vector<int>& out) {
        if (const json* v = Member(name)) {
            if (!v->is_array()) Fail(name, "an array of whole numbers");
            // A list in the document replaces the default list instead of adding to it, so []
            // gives an empty list.
            out.clear();
            for (const auto& e : *v) {
                auto whole = engine::JsonText::Integer(e, INT32_MIN, INT32_MAX);
                if (!whole) Fail(name, "an array of 32-bit whole numbers");
                out.push_back(static_cast<int>(*whole));
            }
        }
    }
    void StringList(const char* name, std::vector<std::string>& out) {
        if (const json* v = Member(name)) {
            if (!v->is_array()) Fail(name, "an array of strings");
            out.clear();
            for (const auto& e : *v) {
                if (!e.is_string()) Fail(name, "an array of strings");
                out.push_back(e.get<std::string>());
            }
        }
    }
    // Runs read(reader) on the object member `name` when it is present.
    template <class F> void Object(const char* name, F&& read) {
        if (const json* v = Member(name)) {
            if (!v->is_object()) Fail(name, "an object");
            // The inner reader shares the leaves list and extends the path, so a member inside is
            // recorded as "Test.IsGuide". When the section is absent, read never runs and none of
            // its members are recorded.
            ObjectReader inner(*v, Qualified(name), m_Leaves);
            read(inner);
            // Has to come after read: the inner reader knows which members are expected only once
            // they have been asked for.
            inner.CollectUnknown(m_Unknown);
        }
    }
    // Marks a member as known without reading it, which keeps it out of the unknown list.
    void Skip(const char* name) { m_Known.insert(name); }

    // Gives this object's own unknown members first, then those gathered from nested objects. For
    // {"Test":{"Foo":1},"Bar":2} that is "Bar", then "Test.Foo".
    void CollectUnknown(std::vector<std::string>& out) const {
        for (auto it = m_Object.begin(); it != m_Object.end(); ++it) {
            if (!m_Known.count(it.key())) out.push_back(Qualified(it.key()));
        }
        out.insert(out.end(), m_Unknown.begin(), m_Unknown.end());
    }

    [[noreturn]] void Fail(const char* name, const char* expected) const {
        throw MemberError(Qualified(name), "member '" + Qualified(name) + "' must be " + expected);
    }

private:
    const json* Member(const char* name) {
        // Recorded before the lookup, so a member counts as asked for even when the document lacks
        // it.
        m_Known.insert(name);
        if (m_Leaves != nullptr) m_Leaves->insert(Qualified(name));
        auto it = m_Object.find(name);
        return it == m_Object.end() ? nullptr : &*it;
    }
    std::string Qualified(const std::string& name) const {
        return m_Path.empty() ? name : m_Path + "." + name;
    }
    const json& m_Object;
    std::string m_Path;
    std::set<std::string>* m_Leaves;
    std::set<std::string> m_Known;
    std::vector<std::string> m_Unknown;
};

// A field becomes settable, in the file and on the command line alike, by being read here; a name
// not asked for is reported as unknown. The two functions below have the same role for their
// sections.
void ReadTest(ObjectReader& r, LaunchSettings::TestSwitches& t) {
    r.Int("TEST_STAGE_ID", t.TEST_STAGE_ID);
    r.Bool("IsTestData", t.IsTestData);
    r.Bool("IsGuide", t.IsGuide);
    r.Bool("IsUnlockAllFunction", t.IsUnlockAllFunction);
    r.Bool("IsCloseDifficultChapter", t.IsCloseDifficultChapter);
    r.Bool("IsUnlockAllRoles", t.IsUnlockAllRoles);
    r.Bool("IsAllRoleMaxLevel", t.IsAllRoleMaxLevel);
    r.Bool("IsEnableRoleAllSkill", t.IsEnableRoleAllSkill);
    r.Bool("IsTestSkill", t.IsTestSkill);
    r.Bool("IsRoleInvincible", t.IsRoleInvincible);
    r.Bool("IsCanChangeGameSpeed", t.IsCanChangeGameSpeed);
    r.Bool("IsTestRoleMoveSpeed", t.IsTestRoleMoveSpeed);
    r.Float("TestRoleMoveSpeed", t.TestRoleMoveSpeed);
    r.Bool("RoleStopFire", t.RoleStopFire);
    r.Bool("IsOptimizesDead", t.IsOptimizesDead);
    r.Bool("IsIgnoreBloodEffect", t.IsIgnoreBloodEffect);
    r.Bool("IsIgnoreBodyEffect", t.IsIgnoreBodyEffect);
    r.Bool("IsShowDebugResidue", t.IsShowDebugResidue);
    r.Bool("IsShowDebugSkillRange", t.IsShowDebugSkillRange);
    r.Bool("IsNotShowBossTimeLine", t.IsNotShowBossTimeLine);
    r.Bool("IsTestBossSkill", t.IsTestBossSkill);
    r.IntList("BossSkillIds", t.BossSkillIds);
    r.IntList("TestChapters", t.TestChapters);
    r.IntList("m_TestStage", t.m_TestStage);
    r.Int("TestPlayerLevel", t.TestPlayerLevel);
}

void ReadSdk(ObjectReader& r, LaunchSettings::SdkSettings& s) {
    r.Bool("IsEnableAPI", s.IsEnableAPI);
    r.Bool("m_IsTest", s.m_IsTest);
    r.Bool("IsAdsSwitch", s.IsAdsSwitch);
    r.String("m_Platform", s.m_Platform);
    r.String("m_Company", s.m_Company);
    r.Bool("m_IsOpenEvaluation", s.m_IsOpenEvaluation);
    r.String("m_CurrencySymbol", s.m_CurrencySymbol);
    r.String("GameData", s.GameData);
    r.Float("m_AdsCheckInterval", s.m_AdsCheckInterval);
}

void ReadAdManager(ObjectReader& r, LaunchSettings::AdManagerSettings& a) {
    r.StringList("AndroidBannerID", a.AndroidBannerID);
    r.StringList("AndroidInterstitialID", a.AndroidInterstitialID);
    r.StringList("AndroidVideoID", a.AndroidVideoID);
    r.StringList("AndroidOpenID", a.AndroidOpenID);
    r.StringList("AndroidRewardedInterstitialID", a.AndroidRewardedInterstitialID);
    r.Int("RepeatTime", a.RepeatTime);
    r.String("AndroidAdmobId", a.AndroidAdmobId);
    r.String("AndroidUmengAppid", a.AndroidUmengAppid);
    r.String("AndroidPangleAppID", a.AndroidPangleAppID);
    r.String("AndroidFacebookID", a.AndroidFacebookID);
    r.String("AndroidFacebookDisplayname", a.AndroidFacebookDisplayname);
    r.String("AndroidGameId", a.AndroidGameId);
    r.String("AndroidGameSecret", a.AndroidGameSecret);
    r.String("GoogleGamesAppID", a.GoogleGamesAppID);
    r.String("umengChannel", a.umengChannel);
    r.String("AttributionDevKey", a.AttributionDevKey);
    // The key goes to the platform as it is; one of another shape is a packaging mistake. Its value
    // stays out of the message.
    const std::string& key = a.AttributionDevKey;
    // Tests whatever the field holds after the read, so the default is tested when the member is
    // absent. The check must stay behind the reads above: ParseOverride ignores an error about a
    // member other than its own, but by then needs the whole section's names recorded.
    bool alnum = key.size() == LaunchSettings::AdManagerSettings::AttributionKeyLength;
    for (char c : key)
        alnum = alnum && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'));
    if (!alnum)
        throw MemberError("AdManagerSettings.AttributionDevKey",
                          "member 'AdManagerSettings.AttributionDevKey' must be " +
                              std::to_string(LaunchSettings::AdManagerSettings::AttributionKeyLength) +
                              " letters or digits");
}

// The analytics reports go to this base address: "" (reports off) or an http(s) address with a host.
void CheckAnalyticsServer(const std::string& server) {
    if (server.empty()) return;
    for (const char* scheme : {"http://", "https://"}) {
        const std::string_view prefix(scheme);
        if (server.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string rest = server.substr(prefix.size());
        const bool hasHost = !rest.empty() && rest.front() != '/';
        // White space, a query or a fragment is refused as well, since the value serves as a base
        // address.
        const bool plain = rest.find_first_of(" \t\r\n?#") == std::string::npos;
        if (hasHost && plain) return;
        // The scheme matched but the rest did not pass. The other scheme cannot match the same
        // text, so the error below follows.
        break;
    }
    throw MemberError("Servers.AnalyticsServer",
                      "member 'Servers.AnalyticsServer' must be \"\" (reports off) or an http:// or "
                      "https:// address");
}

// Every member of the document but "format", into s; unknown members become warnings naming the
// source. Throws MemberError or a JSON error.
void ReadSections(const json& document, std::string_view source, LaunchSettings& s,
                  std::vector<std::string>& warnings, std::set<std::string>* leaves = nullptr) {
    ObjectReader root(document, "", leaves);
    // ReadText has already checked this member; without the skip it would be warned about as
    // unknown in every document.
    root.Skip("format");
    root.Object("Test", [&](ObjectReader& r) { ReadTest(r, s.Test); });
    root.Object("TimeStamp", [&](ObjectReader& r) {
        r.Bool("IsUseWebTime", s.TimeStamp.IsUseWebTime);
        r.StringList("m_Urls", s.TimeStamp.m_Urls);
    });
    root.Object("SDK", [&](ObjectReader& r) { ReadSdk(r, s.SDK); });
    root.Object("Servers", [&](ObjectReader& r) {
        r.String("AnalyticsServer", s.Servers.AnalyticsServer);
        r.String("UrlRoot", s.Servers.UrlRoot);
        // Runs after both reads of the section, so their names are recorded for ParseOverride even
        // if this throws.
        CheckAnalyticsServer(s.Servers.AnalyticsServer);
    });
    // A missing section is allowed and only warned about, and its key check is then not run. Once
    // the section is present, even empty, the check applies.
    if (document.contains("AdManagerSettings"))
        root.Object("AdManagerSettings", [&](ObjectReader& r) { ReadAdManager(r, s.AdManager); });
    else
        warnings.push_back(std::string(source) +
                           ": 'AdManagerSettings' is missing; the publisher platform starts "
                           "with the default settings (no ad units, no game account)");
    // Sits at the top level, so its path has no dot, and ParseOverride, which demands
    // SECTION.NAME, cannot accept it.
    root.String("DBXorKey", s.DBXorKey);
    // Collected after the last read, when the root has asked for all its members and holds the
    // unknown ones of its sections.
    std::vector<std::string> unknown;
    root.CollectUnknown(unknown);
    for (const auto& name : unknown)
        warnings.push_back(std::string(source) + ": unknown member " + engine::JsonText::Quoted(name) +
                           " is ignored");
}

// The value of a command-line member, cut for a message.
std::string Quoted(std::string_view value) {
    return "'" + engine::JsonText::Cut(std::string(value)) + "'";
}

} // namespace

const LaunchSettings& LaunchSettings::Installed() {
    return InstalledSettings();
}

void LaunchSettings::Install(LaunchSettings settings) {
    InstalledSettings() = std::move(settings);
}

LaunchSettingsReadResult LaunchSettingsReader::ReadFile(const std::filesystem::path& path,
                                                        const std::vector<LaunchOverride>& overrides) {
    // Binary mode passes the bytes to the parser as they are, without line-end translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        LaunchSettingsReadResult result;
        result.error = path.string() + ": cannot read the install settings";
        return result;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ReadText(text.str(), path.string(), overrides);
}

LaunchSettingsReadResult LaunchSettingsReader::ReadText(std::string_view text, std::string_view sourceName,
                                                        const std::vector<LaunchOverride>& overrides) {
    LaunchSettingsReadResult result;
    const std::string source(sourceName);
    json document;
    try {
        document = engine::JsonText::Parse(text);
    } catch (const engine::JsonTextError& e) {
        result.error = source + ": " + e.what();
        return result;
    }
    if (!document.is_object()) {
        result.error = source + ": the install settings must be a JSON object";
        return result;
    }
    auto format = document.find("format");
    // The type test must come before get, which throws on a value that is not a string, and no
    // handler surrounds this line.
    if (format == document.end() || !format->is_string() || format->get<std::string>() != Format) {
        result.error = source + ": \"format\" must be \"" + Format + "\"";
        return result;
    }
    // The command line's members replace the file's; a section that is not an object is left for the
    // read to report.
    for (const LaunchOverride& o : overrides) {
        // Indexing adds a missing section as null, and the next line makes it an object, so an
        // override works without its section in the file. An override for AdManagerSettings
        // thereby also makes ReadSections read that section and check its key.
        json& section = document[o.section];
        if (section.is_null()) section = json::object();
        if (!section.is_object()) continue;
        try {
            // Overrides are applied in order, so the last one for a member wins. Going into the
            // document before the read, they pass the same type checks as the file's members.
            section[o.name] = engine::JsonText::Parse(o.value);
        } catch (const engine::JsonTextError& e) {
            result.error = source + ": --launch " + o.section + "." + o.name + ": " + e.what();
            return result;
        }
    }
    try {
        // Fills the result's settings as it goes, so after an error they may be partly filled;
        // they are meant for use only when ok is true.
        ReadSections(document, source, result.settings, result.warnings);
    } catch (const MemberError& e) {
        result.error = source + ": " + e.what();
        return result;
    } catch (const json::exception& e) {
        result.error = source + ": " + engine::JsonText::Cut(e.what());
        return result;
    }
    if (result.settings.DBXorKey.empty()) {
        result.error = source + ": \"DBXorKey\" (the save-file key) is missing or empty";
        return result;
    }
    // A key the save files cannot use is refused here, before anything is read or written, rather than
    // at every load and save of the run. The key itself stays out of the message.
    if (!EncryptionUtility::IsValidKey(result.settings.DBXorKey)) {
        result.error = source + ": \"DBXorKey\" (the save-file key) must be exactly " +
                       std::to_string(EncryptionUtility::KeyLength) + " printable ASCII characters";
        return result;
    }
    // Every return above this one has set error, so ok and error do not occur together.
    result.ok = true;
    return result;
}

// Returns an empty text on success and otherwise the reason; out is written only on success.
std::string LaunchSettingsReader::ParseOverride(std::string_view text, LaunchOverride& out) {
    // The first '=' splits the text, so the value may contain more of them. "Test.IsGuide=false"
    // has it at 12 and the dot at 4, giving "Test", "IsGuide" and "false".
    const size_t equals = text.find('=');
    const std::string member(text.substr(0, equals));
    // Searched in the part before '=' only, so the dot in a value such as 1.5 does not count. The
    // test below also refuses an empty section (".IsGuide=true") and an empty name ("Test.=true").
    const size_t dot = member.find('.');
    if (equals == std::string_view::npos || dot == std::string::npos || dot == 0 || dot + 1 == member.size())
        return "needs SECTION.NAME=VALUE (such as Test.IsGuide=false), got " + Quoted(text);
    LaunchOverride candidate{member.substr(0, dot), member.substr(dot + 1),
                             std::string(text.substr(equals + 1))};
    json value;
    try {
        // The value must be JSON by itself, so a text needs its quotes: "abc" with them parses, a
        // bare abc does not.
        value = engine::JsonText::Parse(candidate.value);
    } catch (const engine::JsonTextError& e) {
        return "member '" + member + "' needs a JSON value (true, 3, \"text\", [1,2]), got " +
               Quoted(candidate.value) + " (" + e.what() + ")";
    }
    // The member is read on its own by the file's reader: a member it never asks for is unknown, and
    // an error of that member is the value's.
    json document = json::object();
    document[candidate.section] = json::object();
    document[candidate.section][candidate.name] = std::move(value);
    std::set<std::string> leaves;
    LaunchSettings ignored;
    std::vector<std::string> warnings;
    try {
        ReadSections(document, "", ignored, warnings, &leaves);
    } catch (const MemberError& e) {
        // The document holds just this one member, so an error about another one comes from a
        // check on a default value and says nothing about the override.
        if (e.member == member) return std::string(e.what()) + ", got " + Quoted(candidate.value);
    } catch (const json::exception&) {
    }
    // Stricter than the file, where an unknown member is only a warning: "Test.IsGuid=false" is
    // refused here. Section names are recorded too but have no dot, so they cannot match.
    if (!leaves.count(member)) return "unknown member '" + member + "'";
    out = std::move(candidate);
    return {};
}

} // namespace game
