/*
 * Keeps the report's own copy of the SDK component's cloud trace and turns it into JSON. ReadCloud
 * refreshes m_Cloud when the trace's version has moved, and ReadSavedModules does that first, then
 * adds each readable module's name, length and crc32 to m_Saved. The two Json functions only read
 * the structs passed to them, so they show the state of the last copy.
 */
#include "game/entry/PilotReportCloud.h"

#include <exception>
#include <string>

#include "game/core/GameEntry.h"
#include "game/database/DBCloudDocument.h"
#include "game/database/DBService.h"
#include "game/entry/SDKComponent.h"

namespace game {

nlohmann::ordered_json CloudMembersJson(const std::vector<PilotReport::CloudMember>& members) {
    // Starts as an explicit array so that no members gives [] where a default-constructed value
    // would give null.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const PilotReport::CloudMember& member : members)
        list.push_back({{"name", member.name}, {"length", member.length}, {"crc32", member.crc32}});
    return list;
}

nlohmann::ordered_json CloudJson(const PilotReport::Cloud& cloud) {
    nlohmann::ordered_json downloads = nlohmann::ordered_json::array();
    for (const std::string& result : cloud.downloads)
        downloads.push_back({{"result", result}});
    nlohmann::ordered_json uploads = nlohmann::ordered_json::array();
    for (const PilotReport::Cloud::Upload& upload : cloud.uploads)
        uploads.push_back({{"frame", upload.frame},
                           {"trigger", upload.trigger},
                           {"members", CloudMembersJson(upload.members)},
                           {"mismatches", upload.mismatches}});
    // Each inner pair begins with a string, so the library builds an object; ordered_json keeps
    // the keys in this order.
    return {{"downloads", std::move(downloads)},
            {"uploads", std::move(uploads)},
            {"savedSinceUpload", cloud.savedSinceUpload},
            {"restores", cloud.restores}};
}

void PilotReport::ReadCloud() {
    const SDKComponent* sdk = GameEntry::SDK();
    if (sdk == nullptr) return;
    const SDKComponent::CloudTrace& trace = sdk->CloudTraced();
    // An unchanged version skips the whole copy: with 3 stored and 3 in the trace nothing is
    // touched, with 4 every list is replaced.
    if (trace.version == m_Cloud.version) return;
    m_Cloud.version = trace.version;
    m_Cloud.downloads = trace.downloads;
    m_Cloud.savedSinceUpload = trace.savedSinceUpload;
    m_Cloud.restores = trace.restores;
    // The loop below appends, so without this clear earlier uploads would appear twice.
    m_Cloud.uploads.clear();
    for (const SDKComponent::CloudUpload& upload : trace.uploads) {
        Cloud::Upload& copy = m_Cloud.uploads.emplace_back();
        copy.frame = upload.frame;
        copy.trigger = upload.trigger;
        copy.mismatches = upload.mismatches;
        for (const SDKComponent::CloudMember& member : upload.members)
            copy.members.push_back({member.name, member.length, member.crc32});
    }
}

void PilotReport::ReadSavedModules() {
    ReadCloud();
    for (std::string_view member : DBCloudDocument::MemberOrder) {
        const std::string name(member);
        if (name == "Settings" || !DBService::Instance().HasModule(name)) continue;
        try {
            // Both calls finish before the push, so a throw adds no partial entry and the loop
            // goes on to the next module.
            const SDKComponent::CloudMember read =
                SDKComponent::MemberOf(name, DBService::Instance().Load(name));
            m_Saved.modules.push_back({read.name, read.length, read.crc32});
        } catch (const std::exception&) {
            // A module the game cannot read back is left out: the log has said why.
        }
    }
}

} // namespace game
