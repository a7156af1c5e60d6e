/*
 * Decides at launch whether stored data is due for checks, and withdraws that mark once the checks
 * are reported done. SettingVersion compares dotted version numbers and writes the version and the
 * flag to the settings store; CheckDataComplete later clears the flag. Between them stands the
 * table of checks that Start fills, so Start must run before the first CheckDataComplete: with an
 * empty table, nothing would count as undone and the flag would be cleared at once.
 */
#include "game/database/CheckDbLogic.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace game {
namespace {

void Warn(const std::string& text) {
    engine::Logger::Write(engine::LogLevel::Warning, text);
}

// The numbers of a version text, or no value when a part is not a decimal number.
std::optional<std::vector<long long>> VersionParts(std::string_view version) {
    std::vector<long long> parts;
    size_t start = 0;
    while (true) {
        size_t dot = version.find('.', start);
        std::string_view part = version.substr(start, dot == std::string_view::npos ? dot : dot - start);
        long long value = 0;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        // from_chars stops at the first character it can't use and accepts a minus sign, hence the
        // tests on end and on the value. "1.5.1" gives 1, 5, 1, while "1.5b", "1..2", "1." and an
        // empty text give no value.
        if (part.empty() || ec != std::errc() || end != part.data() + part.size() || value < 0) {
            return std::nullopt;
        }
        parts.push_back(value);
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return parts;
}

} // namespace

void CheckDbLogic::Start() {
    m_CheckStateDic.Clear();
    m_CheckStateDic[DBCheckDataEnum::CHECKROLESKILL] = false;
}

bool CheckDbLogic::IsNewerVersion(std::string_view stored, std::string_view running) {
    auto old = VersionParts(stored);
    auto now = VersionParts(running);
    if (!old || !now) {
        Warn("版本号不是数字，不视为新版本:旧版本号:" + std::string(stored) +
             ",新版本号:" + std::string(running));
        return false;
    }
    const size_t count = std::max(old->size(), now->size());
    for (size_t i = 0; i < count; ++i) {
        long long a = i < old->size() ? (*old)[i] : 0;
        long long b = i < now->size() ? (*now)[i] : 0;
        // The first differing part decides, as a number: stored "1.9" against running "1.10"
        // compares 9 with 10, so the running version is newer.
        if (a != b) return b > a;
    }
    return false;
}

void CheckDbLogic::SettingVersion(ICheckDbSettings& settings, std::string_view runningVersion) {
    Warn("开始校验版本号");
    const std::string running(runningVersion);
    if (settings.HasSetting(GameVersionKey)) {
        const std::string old = settings.GetString(GameVersionKey);
        Warn("旧版本号:" + old + ",新版本号:" + running);
        // An equal, older or unreadable running version leaves both settings untouched, so after
        // running "1.5" over a stored "2.0" the store still says "2.0".
        if (IsNewerVersion(old, running)) {
            settings.SetString(GameVersionKey, running);
            settings.SetBool(IsUpdateDBKey, true);
            settings.Save();
            Warn("更新版本号:" + running + "，开启DB数据校验");
        }
    } else {
        settings.SetString(GameVersionKey, running);
        settings.SetBool(IsUpdateDBKey, true);
        settings.Save();
        Warn("未保存版本号，保存版本号" + running + ",开启DB数据校验");
    }
    Warn("校验版本号结束");
}

void CheckDbLogic::CheckDataComplete(ICheckDbSettings& settings, DBCheckDataEnum checkType,
                                     std::string_view msg) {
    if (bool* done = m_CheckStateDic.Find(checkType)) {
        *done = true;
        Warn(std::string(msg));
    }
    // Runs even when checkType isn't in the table; one check still open keeps the flag as it is.
    for (const auto& [type, done] : m_CheckStateDic) {
        if (!done) return;
    }
    if (settings.HasSetting(IsUpdateDBKey)) {
        settings.SetBool(IsUpdateDBKey, false);
        settings.Save();
        Warn("关闭DB数据校验");
    }
}

} // namespace game
