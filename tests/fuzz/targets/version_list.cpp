// The downloaded version list of the updatable resource mode.
#include "FuzzTarget.h"
#include "framework/resource/ResourceUpdater.h"

FUZZ_TARGET(version_list) {
    try {
        fw::ResourceUpdater::ParseVersionList(fuzz::Text(data), "version-list.json");
    } catch (const std::runtime_error& e) {
        fuzz::ExpectNamed(e.what(), "version-list.json");
    }
}
