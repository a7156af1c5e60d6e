// The content check of the modes' waves: each wave row as long as its mode reads it, a weight list for
// every wave, no draw from a list that weighs nothing, no runaway trigger library without monsters, and
// no story wave on a refresh circle its guard scene lacks.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

#include "framework/text/Text.h"
#include "game/data/ContentCheck.h"
#include "game/data/DataAssetSource.h"
#include "game/data/battle/DRBattleBaseMiniGun.h"
#include "game/data/battle/DRBattleBaseRunaway.h"
#include "game/data/battle/DRBattleBaseSpider.h"
#include "game/data/battle/DRBattleBaseStory.h"
#include "game/data/battle/DRRoadOfTrialEnemyLib.h"
#include "game/data/sceneconfig/SceneConfigAssetReader.h"
#include "game/data/sceneconfig/SceneConfigAssets.h"

namespace game {

namespace {

// Checks the wave rows of four modes against their weight lists, the trigger lists of the runaway
// mode, and the refresh circles that story waves name in a guard scene. WaveChecker does the first
// two from the tables alone. The circles need a parsed scene as well: one overload of
// CheckStoryRefreshCircles takes a scene already read, the other finds the scene files under a
// content directory, reads them and hands each guard scene to the first. An absent table is
// skipped without a violation.
int TotalWeight(const ListListInt& list) {
    int total = 0;
    // Only entries of exactly two numbers count, the second being the weight: [[101, 30], [102,
    // 20], [103]] weighs 50.
    for (const ListInt& entry : list)
        if (entry.size() == 2) total += entry[1];
    return total;
}

// Runs the table-only checks and collects their violations in m_Out. It refers to the tables
// without owning them, and Run moves the list out, so an instance is used once.
class WaveChecker {
public:
    explicit WaveChecker(const fw::DataTableComponent& tables) : m_Tables(tables) {}

    std::vector<ContentViolation> Run() {
        // The number is the least length of a wave, so longer waves pass unless the exact flag is
        // set.
        Waves<DRBattleBaseMiniGun>("BattleBaseMiniGun", 6);
        // The trial counts its layer's target over rows of exactly seven numbers; any other row is lost.
        Waves<DRRoadOfTrialEnemyLib>("RoadOfTrialEnemyLib", 7, true);
        Waves<DRBattleBaseSpider>("BattleBaseSpider", 5);
        // The seventh number of a story wave is its refresh circle, which CheckStoryRefreshCircles
        // reads at index 6.
        Waves<DRBattleBaseStory>("BattleBaseStory", 7);
        RunawayTriggers();
        return std::move(m_Out);
    }

private:
    void Add(const char* table, int row, const char* column, std::string message) {
        m_Out.push_back({table, row, column, std::move(message)});
    }

    // Rows of [normal, elite, spread, ...] with their normal and elite weight lists.
    template <class Row> void Waves(const char* table, size_t numbers, bool exact = false) {
        const auto* rows = m_Tables.GetDataTable<Row>();
        if (rows == nullptr) return;
        // Serves any row type that has NaturalRefresh and the two weight list columns under these
        // names. A wave of the wrong length is reported and still goes on to the list checks,
        // which guard their own indexes.
        for (const Row* row : rows->Rows()) {
            const ListListInt& waves = row->NaturalRefresh();
            for (size_t w = 0; w < waves.size(); ++w)
                if (waves[w].size() < numbers || (exact && waves[w].size() != numbers))
                    Add(table, row->Id(), "NaturalRefresh",
                        fw::Text::Format(exact ? "wave {0} is {1}; the mode reads exactly {2} numbers"
                                               : "wave {0} is {1}; the mode reads {2} numbers",
                                         w, ContentCheck::EntryText(waves[w]), numbers));
            // The last argument is the place of the enemy count within a wave: 0 for normal
            // enemies, 1 for elite ones.
            Lists(table, row->Id(), "NaturalRefreshLibNormal", waves, row->NaturalRefreshLibNormal(), 0);
            Lists(table, row->Id(), "NaturalRefreshLibElite", waves, row->NaturalRefreshLibElite(), 1);
        }
    }

    void Lists(const char* table, int id, const char* column, const ListListInt& waves,
               const ListListListInt& libs, size_t countAt) {
        // Surplus weight lists are accepted; a shortage gives one violation for the whole row, not
        // one per wave.
        if (libs.size() < waves.size())
            Add(table, id, column,
                fw::Text::Format("{0} weight lists for {1} waves", libs.size(), waves.size()));
        // Stops at the shorter of the two, since waves beyond the lists are covered by the
        // violation above. A wave that starts [4, 0] needs a normal list with weight but no elite
        // one; with [4, 2] the elite list must weigh something too.
        for (size_t w = 0; w < waves.size() && w < libs.size(); ++w)
            if (waves[w].size() > countAt && waves[w][countAt] > 0 && TotalWeight(libs[w]) <= 0)
                Add(table, id, column,
                    fw::Text::Format("wave {0} draws {1} enemies from a list that weighs nothing", w,
                                     waves[w][countAt]));
    }

    void RunawayTriggers() {
        const auto* rows = m_Tables.GetDataTable<DRBattleBaseRunaway>();
        if (rows == nullptr) return;
        // Trigger lists have no count beside them, so each one must weigh something. The message
        // numbers trigger waves from 1, while the wave messages above number from 0.
        for (const DRBattleBaseRunaway* row : rows->Rows())
            for (size_t k = 0; k < row->TriggerRefreshLib().size(); ++k)
                if (TotalWeight(row->TriggerRefreshLib()[k]) <= 0)
                    Add("BattleBaseRunaway", row->Id(), "TriggerRefreshLib",
                        fw::Text::Format("trigger wave {0} has no monsters to draw", k + 1));
    }

    const fw::DataTableComponent& m_Tables;
    std::vector<ContentViolation> m_Out;
};

} // namespace

std::vector<ContentViolation> ContentCheck::CheckModeWaves(const fw::DataTableComponent& tables) {
    return WaveChecker(tables).Run();
}

// Holds all story rows against this one guard scene, so a circle must exist in each scene the
// method is called with. The scene's name and configuration id serve only to tell the reports
// apart.
std::vector<ContentViolation> ContentCheck::CheckStoryRefreshCircles(const SaveGuardModeBaseInfo& guardScene,
                                                                     const fw::DataTableComponent& tables) {
    std::vector<ContentViolation> out;
    const auto* rows = tables.GetDataTable<DRBattleBaseStory>();
    if (rows == nullptr) return out;
    const SaveBaseConfigInfo& common = guardScene.commonInfo;
    for (const DRBattleBaseStory* row : rows->Rows()) {
        const ListListInt& waves = row->NaturalRefresh();
        for (size_t w = 0; w < waves.size(); ++w) {
            // A row too short to name a circle is named by the wave check.
            if (waves[w].size() < 7) continue;
            const int circle = waves[w][6];
            // An empty group name is how the scene answers for a circle it does not have.
            if (!guardScene.BornGroupNameOf(circle).empty()) continue;
            out.push_back({"BattleBaseStory", row->Id(), "NaturalRefresh",
                           fw::Text::Format("wave {0} names refresh circle {1}, which the guard scene {2} "
                                            "(configuration {3}) lacks",
                                            w, circle, common.sceneName, common.SceneConfigId)});
        }
    }
    return out;
}

// Finds guard scenes by the class their text declares, not by file name. The same story wave can
// be reported once per guard scene that lacks its circle.
std::vector<ContentViolation> ContentCheck::CheckStoryRefreshCircles(const std::filesystem::path& contentDir,
                                                                     const fw::DataTableComponent& tables) {
    std::vector<ContentViolation> out;
    const std::filesystem::path root = contentDir / "Assets/GameMain/Configs/SceneConfig";
    // With the error code, a root that is missing or cannot be examined gives an empty result
    // instead of an exception.
    std::error_code ec;
    if (!std::filesystem::is_directory(root, ec)) return out;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".asset") files.push_back(entry.path());
    // Directory iteration has no specified order; sorting keeps the order of the violations the
    // same from run to run.
    std::sort(files.begin(), files.end());
    // One library serves the readers of all files. Its callback resolves paths against contentDir,
    // which it holds by reference, so the library must not outlive this call. A failed read
    // returns no value and hands over the error text if the caller wants it.
    ScenePresetLibrary presets(
        [&contentDir](std::string_view path, std::string* error) -> std::optional<std::vector<uint8_t>> {
            const AssetBytes bytes = DataAssetSource::ReadFile(contentDir / std::string(path));
            if (!bytes.ok) {
                if (error != nullptr) *error = bytes.error;
                return std::nullopt;
            }
            return std::vector<uint8_t>(bytes.bytes.begin(), bytes.bytes.end());
        });
    for (const std::filesystem::path& file : files) {
        const AssetBytes bytes = DataAssetSource::ReadFile(file);
        if (!bytes.ok) continue;
        const std::string text(bytes.bytes.begin(), bytes.bytes.end());
        // Finding the class has a try block of its own: a file whose class cannot be told is
        // skipped silently, whereas a guard scene that then fails to read is reported below.
        try {
            if (SceneConfigAssetReader::ClassOf(text, file.string()) != GuardModeSceneConfigInfo::Class)
                continue;
        } catch (const std::exception&) {
            continue;
        }
        try {
            SceneConfigAssetReader reader(presets);
            const auto guard = reader.Read<GuardModeSceneConfigInfo>(text, file.string());
            // The argument is a scene's base info, so this picks the overload above and does not
            // recurse.
            for (auto& v : CheckStoryRefreshCircles(guard.baseInfo, tables))
                out.push_back(std::move(v));
        } catch (const std::exception& e) {
            // A failed scene belongs to no table row, so the violation carries row 0 and an empty
            // column, and the message names the file.
            out.push_back({"SceneConfig", 0, "", file.string() + ": " + e.what()});
        }
    }
    return out;
}

} // namespace game
