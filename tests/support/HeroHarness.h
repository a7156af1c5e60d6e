#pragma once
// A running battle for the heroes' tests: the battle harness with the shipped game configuration, the
// platform fake (which records the vibration calls), a joystick the test moves, a walkable floor of
// 40 x 40 around the origin, and helpers that show the squad or a single hero from a stats bag.
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/FakePublisherPlatform.h"
#include "engine/ObjectTemplate.h"
#include "engine/TouchJoystick.h"
#include "engine/navigation/Navigation.h"
#include "framework/EventHandler.h"
#include "game/core/InputManager.h"
#include "game/data/GameConfigComponent.h"
#include "game/data/GameConfigInfo.h"
#include "game/data/heroes/DRNewRoleLevel.h"
#include "game/data/heroes/DRNewRoleStar.h"
#include "game/data/heroes/DRNewWeaponLevel.h"
#include "game/entity/PlayerSystem.h"
#include "game/entity/RoleData.h"
#include "support/BattleHarness.h"
#include "support/TableTestFixture.h"

namespace game::herotest {

// A hero of id at level 1, star 1 phase 0: its level row with the HP, attack, crit resistance and move
// speed given (attack speed 1.5, crit boost 150), its star row with the factor, and a weapon (id 0:
// none) at level 1 with its attack (attack speed 0.5, move speed 1) and star factor.
inline VONewRoleInfo AddHero(tabletest::Tables& tables, int id, int hp, int attack,
                             const std::string& starFactor, int weaponId = 0, int weaponAttack = 0,
                             float weaponStarFactor = 1.f, const std::string& critResist = "0",
                             const std::string& moveSpeed = "5.0") {
    using tabletest::Cells;
    tables.Add<DRNewRoleLevel>(id * 100 + 1, Cells{{"RoleId", std::to_string(id)},
                                                   {"RoleLevel", "1"},
                                                   {"Attack", std::to_string(attack)},
                                                   {"AttackSpeed", "1.5"},
                                                   {"Hp", std::to_string(hp)},
                                                   {"CritResist", critResist},
                                                   {"CritBoost", "150"},
                                                   {"MoveSpeed", moveSpeed}});
    tables.Add<DRNewRoleStar>(id * 100 + 1, Cells{{"RoleId", std::to_string(id)},
                                                  {"RoleStar", "1"},
                                                  {"RoleStarPhase", "0"},
                                                  {"RoleStarFactor", starFactor}});
    VONewRoleInfo info;
    info.RoleId = id;
    info.RoleLevel = 1;
    info.RoleStar = 1;
    info.RoleStarPhase = 0;
    if (weaponId != 0) {
        tables.Add<DRNewWeaponLevel>(weaponId * 100 + 1, Cells{{"WeaponId", std::to_string(weaponId)},
                                                               {"WeaponLevel", "1"},
                                                               {"Attack", std::to_string(weaponAttack)},
                                                               {"AttackSpeed", "0.5"},
                                                               {"MoveSpeed", "1.0"}});
        info.WeaponInfo.WeaponId = weaponId;
        info.WeaponInfo.WeaponLevel = 1;
        info.WeaponInfo.WeaponStarFactor = weaponStarFactor;
    }
    return info;
}

struct HeroHarness : battletest::BattleHarness {
    explicit HeroHarness(float frameStep = 1.f / 60.f) : battletest::BattleHarness(frameStep) {
        engine.MutableServices().bridge = &bridge;
        config = &root->AddComponent<GameConfigComponent>();
        config->InitAssetData();
        GameEntry::SetGameConfig(config);
        engine::SceneTemplate floor;
        floor.name = "Floor";
        floor.navigation = nlohmann::json::parse(R"({"cellSize":0.25, "agentRadius":0, "areas":[
            {"area":0, "y":0, "polygon":[[-20,-20],[20,-20],[20,20],[-20,20]]}]})");
        engine.GetWorld().LoadScene(floor);
        engine::GameObject& inputObject = engine.GetWorld().CreateObject("InputManager");
        joystick = &inputObject.AddComponent<engine::TouchJoystick>();
        input = &inputObject.AddComponent<InputManager>();
        input->SetJoystick(joystick);
    }
    ~HeroHarness() {
        engine.MutableServices().bridge = nullptr;
        GameEntry::SetGameConfig(nullptr);
    }

    // The shipped configuration, for a test to change.
    GameConfigInfo& Config() { return const_cast<GameConfigInfo&>(*config->GameConfigInfo()); }

    // Shows a hero entity of the stats with the create type at the position; null when it was not shown.
    PlayerSystem* ShowHero(float hp, int createType = 1, const engine::Vector3& at = {}, float attack = 0.f) {
        auto data = combattest::DataWith<RoleData>(combattest::Stats(hp, attack));
        data->Position = at;
        data->CreateType = createType;
        return Show<PlayerSystem>(data, EntityShow::ShowRole);
    }
    // Subscribes the callback to the event for the harness's life.
    void Listen(int eventId, fw::EventHandler::Callback callback) {
        events->Subscribe(eventId, fw::EventHandler::Bind(this, "listen" + std::to_string(++m_Listeners),
                                                          std::move(callback)));
    }
    size_t Vibrations() const { return bridge.CallCount(PlayerSystem::VibratorClass, "SetVibrator"); }

    engine::FakePublisherPlatform bridge;
    GameConfigComponent* config = nullptr;
    engine::TouchJoystick* joystick = nullptr;
    InputManager* input = nullptr;

private:
    int m_Listeners = 0;
};

} // namespace game::herotest
