#pragma once
// The version record of the resource server, read from JSON (the keys are the member names).
#include <string>
#include <string_view>

namespace game {

class VersionInfo {
public:
    bool ForceGameUpdate = false;
    std::string LatestGameVersion;
    int InternalResourceVersion = 0;
    std::string GameResourceUpdateUrl;
    int VersionListLength = 0;
    int VersionListHashCode = 0;
    int VersionListZipLength = 0;
    int VersionListZipHashCode = 0;

    // Reads a record. A member that is absent keeps its default (one warning names every absent member);
    // text that is no JSON object or a member of the wrong type throws std::runtime_error naming `source`
    // and the fault (position or member).
    static VersionInfo Parse(std::string_view text, const std::string& source);
    // "{application version with '.' as '_'}_{resource version}": 1.2.3 and 45 give "1_2_3_45".
    static std::string ResourceVersionText(std::string_view applicationVersion, int internalResourceVersion);
    // The parts joined with single "/" between them.
    static std::string JoinUri(std::string_view base, std::string_view part);
};

} // namespace game
