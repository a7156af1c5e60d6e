#pragma once
// The pilot's report of a run (`--report FILE`, format "report/1"): the seed, the frames of the run and,
// for each visit of the battle procedure in order, its mode, stage and frames, the natural batches of a
// chapter battle (planned and shown), the enemies created, put into play and killed by monster id, the
// pickups collected, the battle's finish, the hits and kills of each hero skill and the hits the scene's
// destructible objects took, and a mode battle's waves with the enemies each created and its last
// announced target; then every form opened
// (its form id and name) and every change event of the player database (its class and result), in the order
// they came, every guide step started and completed, and every plot group shown with its lines; last what the
// SDK sent out: its analytics posts by report name, its advertisements by placement and its purchases by
// product, each with its result. It holds no path, clock time or duration, so the same content, seed, step,
// clock start, flags and input give the same bytes.
//
// The counts are taken after every frame of a visit from the battle's own tallies (the enemy manager's
// and the pickups'), so the last frame before the battle clears is what the report keeps.
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/battle/spawn/ModeWaveLog.h"
#include "game/scene_art/triggers/SceneTriggerTally.h"
#include "game/skills/SkillHitTally.h"

namespace fw {
class EventComponent;
class GameEventArgs;
} // namespace fw

namespace game {

class PilotReport {
public:
    static constexpr const char* Format = "report/1";

    struct Batch {
        int batch = 0;
        int planned = 0;
        int shown = 0;
    };
    struct Battle {
        std::string mode;
        int stage = 0;
        int64_t frames = 0;
        std::vector<Batch> batches;
        std::map<int, int> created;
        std::map<int, int> activated;
        std::map<int, int> killed;
        // Entity class name to the enemies shown as it.
        std::map<std::string, int> classes;
        int exp = 0;
        int magnet = 0;
        int hp = 0;
        int bomb = 0;
        int box = 0;
        std::string result = "NONE";
        // Skill sign id to its hits on live enemies, the kills among them and the shots its controllers
        // showed.
        std::map<int, SkillHitTally::Counts> skills;
        // The entities the kept-entity skills made and hid, by sign id.
        std::map<int, SkillHitTally::Kept> kept;
        // What the buff and defence skills did for the squad.
        SkillHitTally::Squad squadSkills;
        // The squad's battle level at the battle's end, and every showing of the level-up choice: the
        // level it was for, the whole battle seconds passed when it showed, the skill ids offered, and the
        // skill ids taken while it showed with the sign id of each.
        int level = 0;
        struct SkillChoice {
            int level = 0;
            int second = 0;
            std::vector<int> offers;
            std::vector<int> taken;
            std::vector<int> signs;
        };
        std::vector<SkillChoice> skillChoices;
        // ---- The squad and the finish form ----
        // HP the heroes lost to hits in this battle (the squad tally at its start taken off).
        long long damageTaken = 0;
        long long damageAtStart = 0;
        // The whole battle seconds passed at the battle's last frame.
        int seconds = 0;
        // A runaway battle: the destination reached, the pick-up ids taken in order, and the path
        // distance left at its last frame.
        struct Runaway {
            bool arrived = false;
            std::vector<int> picks;
            double distance = 0.0;
        };
        std::optional<Runaway> runaway;
        // A spider battle: the kills toward its target, the traps placed, the whole seconds left at its
        // end, and whether the teaching form opened.
        struct Spider {
            int kills = 0;
            int traps = 0;
            int timeLeft = 0;
            bool teaching = false;
        };
        std::optional<Spider> spider;
        // A story battle: per round the guard fight's kills, the car's HP, the collectibles got and
        // whether the search fight's time ran out; and the changes of scene made.
        struct Story {
            struct Round {
                int round = 0;
                int guardKilled = 0;
                int carHp = 0;
                int collected = 0;
                bool timedOut = false;
            };
            std::vector<Round> rounds;
            int sceneChanges = 0;
        };
        std::optional<Story> story;
        // A mini-gun battle: the turret's row, its volleys, the defence's hit points at the last frame
        // (two decimals) and its falls to 0 (each revive offer and the last fall).
        struct MiniGun {
            int turretId = 0;
            int volleys = 0;
            double defenceHp = 0.0;
            int defenceFalls = 0;
        };
        std::optional<MiniGun> miniGun;
        // The hits the scene's destructible objects took in this battle and the objects they wrecked.
        int sceneHits = 0;
        int sceneDestroyed = 0;
        int sceneHitsAtStart = 0;
        int sceneDestroyedAtStart = 0;
        // The finish form's "BattleResultCtrl" page (-1 before it opened) and the items it granted.
        int finishPage = -1;
        std::map<int, int> finishRewards;
        // Monster skill id to its casts and the hits that reached a hero or a guard target.
        std::map<int, std::pair<int, int>> enemySkills;
        // Enemy skill entities by class: shown, ended.
        std::map<std::string, std::pair<int, int>> enemySkillEntities;
        // Boss monster id to its creations, the entries the battle was asked for, its births after an
        // entry, its deaths and its phase changes (ended by the show's answer or by the timeout).
        struct Boss {
            int created = 0;
            int requested = 0;
            int entered = 0;
            int killed = 0;
            int phaseChanges = 0;
            // The bride's mirrors raised and broken; none for a boss that raises none.
            std::optional<std::pair<int, int>> mirrors;
        };
        std::map<int, Boss> bosses;
        // Monster skill id to the warning areas its casts showed.
        std::map<int, int> warnings;
        // ---- The battle's drops ----
        // Item id to count collected by reward entities (before any scaling), the special rewards shown,
        // each chest built (its reward count and its reward slots by kind), and battle-item id to the
        // items enemies dropped and the squad took.
        std::map<int, int> dropRewards;
        int specials = 0;
        struct Chest {
            int rewards = 0;
            int skill = 0;
            int pickup = 0;
            int item = 0;
        };
        std::vector<Chest> chests;
        std::map<int, std::pair<int, int>> battleItems;
        // Elite monster id to the elites of it created and killed.
        std::map<int, std::pair<int, int>> elites;
        // ---- The battle form's panels ----
        // Every press or timeout of the revive offer (its way and its result), every lucky chest shown
        // (its winners and the ids claimed), the boss warnings' types in order, and the combat texts shown
        // in this battle by kind (the screen's tally at the battle's start taken off).
        struct Revive {
            std::string way;
            std::string result;
        };
        std::vector<Revive> revives;
        struct LuckChest {
            int winners = 0;
            std::vector<int> claimed;
        };
        std::vector<LuckChest> luckChests;
        std::vector<int> bossWarnings;
        // The boss timelines played: asset and boss model shown.
        std::vector<std::pair<std::string, int>> timelines;
        std::array<int, 4> flyText{};
        std::array<int, 4> flyTextAtStart{};
        // ---- What the battle told on screen ----
        // The tips shown by key in order (the info-tip form's tally at the battle's start taken off), the
        // elites noticed as new, the damage notices played, the most off-screen arrows shown at once by
        // kind, the count-in's runs (0 unless one ran), and the boss bar as last drawn (none before).
        std::vector<std::string> tips;
        size_t tipsAtStart = 0;
        std::vector<int> newMonsters;
        int damageReports = 0;
        std::map<std::string, int> arrows;
        int countIns = 0;
        struct BossBar {
            int layers = 0;
            std::string text;
        };
        std::optional<BossBar> bossBar;
        // A mode battle's natural and trigger waves as its enemy manager started them, and the last
        // target number it announced (none for the chapter, whose batches say it).
        std::vector<ModeWaveLog::WaveRecord> waves;
        int target = 0;
        // A road-of-trial battle's layers in the order fought (number, talent taken before it or 0, the
        // monster group's index, the kills on it) and, after the battle, the trial land's current layer,
        // its pending gold and whether a resume snapshot is kept (none for the other modes).
        struct Layer {
            int layer = 0;
            int talent = 0;
            int group = 0;
            int killed = 0;
        };
        std::vector<Layer> layers;
        struct Trial {
            int layerAfter = 0;
            int pendingGold = 0;
            bool snapshot = false;
        };
        std::optional<Trial> trial;
        // ---- The scene ----
        // The battle scene's look: the style last applied (by name), whether weather is on at the end
        // and its level then, the lightning flashes started, and the shader keywords on then (sorted).
        struct Scene {
            std::string style;
            bool weatherOn = false;
            int weatherLevel = 0;
            int flashes = 0;
            std::vector<std::string> keywords;
        } scene;
        // The scene's triggers: enters and exits each trigger object passed on, the runs of each
        // executer class's enter action, and the enemies the waves of each trigger point made.
        std::map<std::string, SceneTriggerTally::Trigger> triggers;
        std::map<std::string, int> executers;
        std::map<std::string, int> triggerWaves;
    };
    // ---- What the data folder holds at the run's end, read back by the player-database services ----
    // The cloud save's side of the run, copied from the SDK component as it changes.
    struct CloudMember {
        std::string name;
        size_t length = 0;
        uint32_t crc32 = 0;
    };
    struct Cloud {
        struct Upload {
            int frame = 0;
            std::string trigger;
            std::vector<CloudMember> members;
            std::vector<std::string> mismatches;
        };
        std::vector<std::string> downloads;
        std::vector<Upload> uploads;
        std::vector<std::string> savedSinceUpload;
        std::vector<std::string> restores;
        int version = -1;
    };
    const Cloud& CloudSeen() const { return m_Cloud; }

    struct Saved {
        std::map<int, int> items;  // item id to count
        std::map<int, int> stages; // stage id to state
        struct Relic {
            int have = 0;
            int wornBy = 0; // the hero whose grid holds it, 0 for none
        };
        std::map<int, Relic> relics;                // relic id to copies and wearer
        std::map<int, std::vector<int>> relicGrids; // hero to its grids' statuses, in grid order
        struct Vip {
            int id = 0;
            int grade = 0;
            int exp = 0;
        } vip;
        struct AdFree {
            int watched = 0;        // rewarded advertisements watched
            bool bought = false;    // an ad-free pack was bought
            bool permanent = false; // advertisements are off for good
        } adFree;
        struct AdBox {
            bool out = false; // a menu advertisement box waits to be opened
            int left = 0;     // boxes still allowed today
        } adBox;
        struct Hero {
            int level = 0;
            int star = 0;
            int phase = 0;
            int weaponLevel = 0;
            int weaponStar = 0;
        };
        std::map<int, Hero> heroes; // unlocked hero to its growth
        struct Pass {
            bool bought = false;       // the premium line is bought
            std::map<int, int> levels; // level id to its state
        };
        std::map<int, Pass> passes; // pass type to its ladder
        struct Card {
            int state = 0;     // 0 not active, 1 the daily reward due, 2 collected for today
            int collected = 0; // daily rewards collected in this activation
        };
        std::map<int, Card> cards; // week or month card id to its state
        bool magnetActive = false; // the bought magnet perk runs
        struct Benefit {
            int ads = 0;        // advertisements counted today for the level bundle
            bool taken = false; // today's bundle was granted
        } benefit;
        struct TaskPeriod {
            int points = 0;           // activity points of the day or the week
            std::vector<int> claimed; // task ids claimed, in list order
        };
        struct Tasks {
            TaskPeriod daily;
            TaskPeriod weekly;
            std::vector<int> achievements; // achievements whose last stage is claimed
        } tasks;
        struct Mall {
            std::map<int, int> bought; // product id to its count in the mall's gift records
            bool firstChargeBought = false;
            int firstChargeDay = 0; // first-charge days claimed
            struct Chest {
                int count = 0; // openings ever made
                int extra = 0; // extra draws left today
            };
            std::map<int, Chest> chests; // by chest row id
        } mall;
        struct DailyMission {
            int free = 0; // free challenges left today
            int ad = 0;   // advertisement challenges left today
        };
        std::map<int, DailyMission> dailyMissions; // daily dungeon id to its challenges left
        std::map<int, bool> chips;                 // skill chip id to whether it is equipped
        // Growth-road levels reached whose rewards are all collected (none waits to be claimed),
        // ascending.
        std::vector<int> playerLevelRewards;
        struct TrialLand {
            int difficulty = 0;
            int layer = 0;
            int passLayer = 0;             // the highest layer passed today
            int challenges = 0;            // challenges left today
            std::vector<int> dailyRewards; // daily rewards claimed today, by row id, ascending
            std::vector<int> helpRewards;  // help rewards bought at least once, by row id, ascending
        } trialLand;
        struct Signin {
            int days = 0;              // sign-in claims ever made
            bool claimedToday = false; // a claim since the last refresh moment
        } signin;
        struct OffLine {
            int level = 0;
            // Quick hang-ups taken today by the way they were paid; the first of the day paid by no
            // advertisement or energy counts as the free one.
            int free = 0;
            int paid = 0;
            int ad = 0;
            int energy = 0;
        } offline;
        struct Vault {
            int id = 0;              // the current vault (the first unlocked one not ended), 0 for none
            int diamonds = 0;        // stored in it
            std::vector<int> bought; // vaults bought, ascending
        } vault;
        // Each module's text read back from its file, in the cloud document's order ("Item" its item
        // records).
        std::vector<CloudMember> modules;
        struct SurviveWay {
            int page = 0;          // the current page, 0 before the module exists
            bool finished = false; // every page's reward taken
            // The current page's tasks in record order: id and state (0 in progress, 1 claimable,
            // 2 claimed).
            std::vector<std::pair<int, int>> tasks;
        } surviveWay;
        // The device settings as the settings file holds them; an absent key stays empty.
        struct Settings {
            std::optional<std::string> language;
            std::optional<int> quality;
            std::optional<int> frameRateMode;
            std::optional<bool> musicMuted;
            std::optional<bool> soundMuted;
        } settings;
    };
    // Reads the item, chapter, relic, VIP, ad-removal, advertisement-box, hero, battle-pass, card, magnet
    // and benefit-package modules and the mall back from the data folder, and the first-charge settings,
    // the skill chips, the growth-road levels claimed, the daily dungeons' challenges, the trial land
    // and the offline reward's level and quick hang-ups, the vaults, and the device settings' file.
    void ReadSaved();
    const Saved& SavedState() const { return m_Saved; }

    struct Form {
        int id = 0;
        std::string name;
    };
    // A scene loaded or unloaded, by the name of its asset.
    struct SceneChange {
        std::string name;
        bool loaded = false;
    };
    struct Change {
        std::string type;
        std::string result;
        // Item id to count granted, for an event that carries reward data.
        std::optional<std::map<int, long long>> rewards;
        // A purchase's offer (DBCommodityBuyEvent only).
        std::optional<int> product;
    };
    // A guide step started or completed, and a plot group shown with its number of lines.
    struct GuideStep {
        int id = 0;
        std::string state;
    };
    struct Plot {
        int group = 0;
        int lines = 0;
    };
    // What the SDK component sent out, as it last stood.
    struct Sdk {
        std::vector<std::string> posts;
        struct Ad {
            std::string placement;
            int adPos = 0;
            std::string type;
            std::string result;
        };
        std::vector<Ad> ads;
        struct Purchase {
            std::string product;
            std::string result;
        };
        std::vector<Purchase> purchases;
    };

    // enteredStageId: the stage the pilot was asked to enter, for battles whose mode does not say.
    PilotReport(uint64_t seed, int enteredStageId);
    ~PilotReport();
    PilotReport(const PilotReport&) = delete;
    PilotReport& operator=(const PilotReport&) = delete;

    // Once per frame, after the frame. Also starts watching the event pool of the framework in use.
    void Update();
    // Takes note of one delivered event (a form opened, a database change).
    void Observe(const fw::GameEventArgs& e);

    const std::vector<Battle>& Battles() const { return m_Battles; }
    const std::vector<Form>& Forms() const { return m_Forms; }
    const std::vector<SceneChange>& Scenes() const { return m_Scenes; }
    const std::vector<Change>& Changes() const { return m_Changes; }
    const std::vector<GuideStep>& Guide() const { return m_Guide; }
    const std::vector<Plot>& Plots() const { return m_Plots; }
    const Sdk& SdkSent() const { return m_Sdk; }
    // The report's text: two-space indent, members in their fixed order, a final newline.
    std::string Text(int64_t runFrames) const;
    // Writes the text to a temporary file beside `file`, then renames it over `file`; false with the
    // reason on failure (the old file, if any, is left as it was).
    static bool Write(const std::filesystem::path& file, const std::string& text, std::string& error);

private:
    // The trial land's record read back from its module, and the challenges left against today's limit.
    void ReadTrialLand();
    // The sign-in's claims and whether today's was made, read back from its module.
    void ReadSigninState();
    void ReadOffLine();
    void ReadVault();
    void ReadSurviveWay();
    static void SnapshotSkillEntities(Battle& battle);
    void Snapshot(Battle& battle) const;
    // A new showing of the level-up choice starts an entry of the battle's skill choices.
    void NoteSkillChoice(Battle& battle);

    uint64_t m_Seed;
    int m_EnteredStageId;
    void Watch();

    std::vector<Battle> m_Battles;
    std::vector<Form> m_Forms;
    std::vector<SceneChange> m_Scenes;
    std::vector<Change> m_Changes;
    std::vector<GuideStep> m_Guide;
    std::vector<Plot> m_Plots;
    void ReadSavedDailyMissions();
    void ReadSavedChips();
    void ReadSavedPlayerLevelRewards();
    // The cloud save's part (PilotReportCloud.cpp).
    void ReadCloud();
    void ReadSavedModules();
    void ReadSavedSettings();

    Saved m_Saved;
    Sdk m_Sdk;
    Cloud m_Cloud;
    bool m_InBattle = false;
    // The last battle was left and its entities are still being hidden.
    bool m_LeftBattle = false;
    // The level-up choice was showing after the last frame, and for which level.
    bool m_ChoiceShown = false;
    int m_ChoiceLevel = 0;
    fw::EventComponent* m_Watched = nullptr;
    // The observer given to the event pool reaches the report only while this lives.
    std::shared_ptr<PilotReport*> m_Self;
};

} // namespace game
