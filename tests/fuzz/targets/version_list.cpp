// The downloads of the version check: the version record and the updatable mode's version list.
#include "FuzzTarget.h"
#include "framework/resource/ResourceUpdater.h"
#include "game/entry/procedures/VersionInfo.h"

FUZZ_TARGET(version_list) {
    const std::string_view text = fuzz::Text(data);
    try {
        game::VersionInfo::Parse(text, "version.json");
    } catch (const std::runtime_error& e) {
        fuzz::ExpectNamed(e.what(), "version.json");
    }
    try {
        fw::ResourceUpdater::ParseVersionList(text, "version-list.json");
    } catch (const std::runtime_error& e) {
        fuzz::ExpectNamed(e.what(), "version-list.json");
    }
}
