#pragma once
// The monsters' trees as the game gives them: the game's classes and tree tasks registered, the monsters'
// tree library reading the shipped tree files through the engine's content, and the BehaviorType a test's
// monster row takes from the shipped rows of its class. A test that sets a loader of its own sets it after
// making the fixture.
#include <memory>
#include <string>

#include "behavior/TaskRegistry.h"
#include "behavior/TreeAsset.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "framework/ClassRegistry.h"
#include "framework/DataTable.h"
#include "framework/ProcedureBase.h"
#include "framework/entity/EntityLogic.h"
#include "game/data/battle/DRMonsterBase.h"
#include "game/enemy/Enemy.h"
#include "game/entry/GameRegistration.h"
#include "support/TableTestFixture.h"

namespace game::enemytest {

struct ShippedEnemyTrees {
    explicit ShippedEnemyTrees(engine::Engine& engine)
        : trees(std::make_shared<bt::TreeLibrary>(engine.Assets(), Tasks())) {
        EnemyTreeLibrary::Instance().Set(
            [weak = std::weak_ptr<bt::TreeLibrary>(trees)](const std::string& path) {
                std::shared_ptr<bt::TreeLibrary> library = weak.lock();
                return library ? library->Load(path) : nullptr;
            });
    }
    // The library forgets this fixture's trees and loader: nothing of it reaches the next test.
    ~ShippedEnemyTrees() { EnemyTreeLibrary::Instance().Set(nullptr); }
    ShippedEnemyTrees(const ShippedEnemyTrees&) = delete;
    ShippedEnemyTrees& operator=(const ShippedEnemyTrees&) = delete;

    // The game's tree tasks, registered once for the whole run (registering them all for each fixture
    // would cost more than the fixture).
    static const bt::TaskRegistry& Tasks() {
        struct Registered {
            Registered() {
                Registries registries{components, procedures, entityLogics, &tasks};
                RegisterAll(registries);
            }
            engine::ComponentRegistry components;
            fw::ClassRegistry<fw::ProcedureBase> procedures;
            fw::ClassRegistry<fw::EntityLogic> entityLogics;
            bt::TaskRegistry tasks;
        };
        static const Registered registered;
        return registered.tasks;
    }

    std::shared_ptr<bt::TreeLibrary> trees;
};

// The BehaviorType the shipped monster rows give the class: that of its own rows, else (a kind no shipped
// row uses) that of the plain boss for a boss kind and of the plain elite for any other monster that casts
// skills; 0 for the rest, which run the machines of their models.
inline int ShippedBehaviorType(const fw::DataTable<DRMonsterBase>& shipped, const std::string& className) {
    auto typeOf = [&](const std::string& name) {
        for (const DRMonsterBase* row : shipped.Rows())
            if (row->ClassName() == name && row->BehaviorType() > 0) return row->BehaviorType();
        return 0;
    };
    if (int own = typeOf(className); own > 0) return own;
    if (className.starts_with("Boss")) return typeOf("BossEnemy");
    if (className.starts_with("Elite") || className == "SkillEnemy") return typeOf("EliteEnemy");
    return 0;
}

// The cells of a test's monster row with the BehaviorType of its class, unless the cells name one.
inline tabletest::Cells WithShippedBehaviorType(const fw::DataTable<DRMonsterBase>& shipped,
                                                tabletest::Cells cells) {
    if (cells.contains("BehaviorType")) return cells;
    const auto className = cells.find("ClassName");
    if (className == cells.end()) return cells;
    if (int type = ShippedBehaviorType(shipped, className->second); type > 0)
        cells["BehaviorType"] = std::to_string(type);
    return cells;
}

} // namespace game::enemytest
