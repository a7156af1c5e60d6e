#pragma once
// The world of the menu-manager tests: a fresh save folder and settings file, a small campaign of three
// chapters, a guide table, a game-basic row, a hand-set clock with the daily refresh at 05:00, an event
// pool that the managers fire into (with a recorder of the change events), and an engine for the
// shader globals, the frames and the menu scene's objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/time/FixedZone.h"
#include "engine/time/ManualClock.h"
#include "framework/EventComponent.h"
#include "framework/EventHandler.h"
#include "framework/SettingComponent.h"
#include "framework/time/DateTime.h"
#include "framework/time/TimeSource.h"
#include "game/campaign/FunctionUnlockManager.h"
#include "game/core/DateTimeComponent.h"
#include "game/core/GameEntry.h"
#include "game/data/DRGameBasic.h"
#include "game/data/DRNewGuide.h"
#include "game/data/battle/DRChapterBase.h"
#include "game/data/battle/DRChapterStage.h"
#include "game/data/heroes/DRPlayerLevel.h"
#include "game/database/DBPlayer.h"
#include "game/database/DBRecordClock.h"
#include "game/database/PlayerService.h"
#include "game/database/events/DBChapterStagePassEvent.h"
#include "game/database/events/DBChapterStageUnlockEvent.h"
#include "game/database/events/DBChapterUnlockEvent.h"
#include "game/heroes/PlayerManager.h"
#include "support/DBTestSupport.h"
#include "support/TableTestFixture.h"

namespace game::menutest {

using tabletest::Cells;

// 2026-03-02 10:00:00, a day whose refresh moment (05:00) has passed.
inline fw::DateTime StartTime() {
    return fw::DateTime(2026, 3, 2, 10, 0, 0);
}

// One change event as the pool delivered it.
struct Seen {
    std::string kind; // "chapter", "stage-unlock", "stage-pass"
    int id;
    DBResponseResultEnum result;
    std::string message;
    bool operator==(const Seen&) const = default;
};

inline void PrintTo(const Seen& s, std::ostream* os) {
    *os << s.kind << "(" << s.id << ", " << static_cast<int>(s.result) << ", \"" << s.message << "\")";
}

class MenuTest : public dbtest::SaveFolderTest {
protected:
    void SetUp() override {
        dbtest::SaveFolderTest::SetUp();
        fw::TimeSource::Set(&m_Clock, &m_Zone);
        m_Clock.Set(StartTime().Ticks());
        // The game reaches its components through weak handles, which only objects of a world have.
        engine::GameObject& root = m_Engine.GetWorld().CreateObject("Framework");
        m_DateTimePtr = &root.AddComponent<DateTimeComponent>();
        m_EventsPtr = &root.AddComponent<fw::EventComponent>();
        m_SettingPtr = &root.AddComponent<fw::SettingComponent>();
        Dates().SetRefreshTime(fw::TimeSpan::FromHours(5));
        GameEntry::SetDateTime(m_DateTimePtr);
        GameEntry::SetEvent(m_EventsPtr);
        Settings().SetFilePath(m_Folder / "settings.json");
        GameEntry::SetSetting(m_SettingPtr);
        DataTableUtility::SetComponent(&m_Tables.component);
        DBRecordClock::SetSources([this] { return Dates().GetTimeNow(); },
                                  [this] { return Dates().GetNextDayRefreshTime(); });
        AddCampaignRows();
        m_Tables.Add<DRPlayerLevel>(1, {{"PlayerGrade", "1"}, {"PlayerEXP", "100"}});
        Record<DBChapterUnlockEvent>("chapter", [](const DBChapterUnlockEvent& e) { return e.Chapter; });
        Record<DBChapterStageUnlockEvent>("stage-unlock",
                                          [](const DBChapterStageUnlockEvent& e) { return e.StageId; });
        Record<DBChapterStagePassEvent>("stage-pass",
                                        [](const DBChapterStagePassEvent& e) { return e.StageId; });
    }
    void TearDown() override {
        FunctionUnlockManager::Instance().Clear();
        Events().FrameworkShutdown();
        DBRecordClock::SetSources({}, {});
        DataTableUtility::SetComponent(nullptr);
        GameEntry::SetSetting(nullptr);
        GameEntry::SetEvent(nullptr);
        GameEntry::SetDateTime(nullptr);
        fw::TimeSource::Set(nullptr, nullptr);
        dbtest::SaveFolderTest::TearDown();
    }

    // Three chapters of two normal and two difficult stages each (the second normal stage of chapter 1
    // is a boss stage).
    void AddCampaignRows() {
        m_Tables.Add<DRChapterBase>(1001, {{"ChapterName", "第一章"}, {"Chapter", "1"}})
            .Add<DRChapterBase>(1002, {{"ChapterName", "第二章"}, {"Chapter", "2"}})
            .Add<DRChapterBase>(1003, {{"ChapterName", "第三章"}, {"Chapter", "3"}});
        for (int chapter : {1, 2, 3}) {
            for (int difficulty : {1, 2}) {
                for (int number : {1, 2}) {
                    const bool boss = chapter == 1 && number == 2 && difficulty == 1;
                    AddStage(chapter * 1000 + number * 10 + difficulty, chapter, number, difficulty,
                             boss ? 2 : 1);
                }
            }
        }
    }
    void AddStage(int id, int chapter, int number, int difficulty, int type) {
        AddStage(m_Tables, id, chapter, number, difficulty, type);
    }
    static void AddStage(tabletest::Tables& tables, int id, int chapter, int number, int difficulty,
                         int type) {
        tables.Add<DRChapterStage>(id, {{"Chapter", std::to_string(chapter)},
                                        {"StageRoute", "1"},
                                        {"StageDifficulty", std::to_string(difficulty)},
                                        {"StageNumber", std::to_string(number)},
                                        {"StageType", std::to_string(type)},
                                        {"SceneConfigId", std::to_string(id)},
                                        {"BattleId", std::to_string(id + 7)}});
    }

    // The player's level, as a loaded account.
    void SetPlayerLevel(int level) {
        auto player = MakeDB<DBPlayer>();
        player->playerLevel = level;
        PlayerService::Instance().Record.PlayerInfo = player;
        PlayerService::Instance().SaveData();
        PlayerManager::Instance().LoadData();
    }

    template <class E, class F> void Record(const char* kind, F idOf) {
        Events().Subscribe(
            E::EventId(),
            fw::EventHandler::Bind(this, kind, [this, kind, idOf](void*, const fw::GameEventArgs& e) {
                const auto& args = static_cast<const E&>(e);
                m_Seen.push_back({kind, idOf(args), args.ResponseResult, args.Message});
            }));
    }

    // Delivers the queued events and hands back (and forgets) what the recorder saw.
    std::vector<Seen> Deliver() {
        Events().DeliverQueued();
        std::vector<Seen> seen;
        seen.swap(m_Seen);
        return seen;
    }

    bool Logged(engine::LogLevel level, const std::string& text) const {
        for (const std::string& t : m_Log.TextsAt(level))
            if (t == text) return true;
        return false;
    }

    engine::Engine m_Engine{engine::FrameConfig{}, engine::Services{}};
    engine::ManualClock m_Clock;
    engine::FixedZone m_Zone{0};
    DateTimeComponent* m_DateTimePtr = nullptr;
    fw::EventComponent* m_EventsPtr = nullptr;
    fw::SettingComponent* m_SettingPtr = nullptr;
    DateTimeComponent& Dates() const { return *m_DateTimePtr; }
    fw::EventComponent& Events() const { return *m_EventsPtr; }
    fw::SettingComponent& Settings() const { return *m_SettingPtr; }
    tabletest::Tables m_Tables;
    std::vector<Seen> m_Seen;
};

} // namespace game::menutest
