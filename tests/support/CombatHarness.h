#pragma once
// A running framework for the combat core: an engine over the shipped content (its prefabs and effect
// placeholders), the event, resource and entity components on a framework root with the game's eight
// entity groups and the start scene's layer names, the shipped Buff and GameEffect tables (plus rows a
// test adds), and helpers that show targetable objects and step frames. The entity ids start again at
// -1 for every harness.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/AssetDatabase.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/ObjectTemplate.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/core/Log.h"
#include "framework/EntityComponent.h"
#include "framework/EventComponent.h"
#include "framework/FrameworkEntry.h"
#include "framework/RegisterFrameworkComponents.h"
#include "framework/ResourceComponent.h"
#include "game/battle/BattleManager.h"
#include "game/core/Constant.h"
#include "game/core/GameEntry.h"
#include "game/data/DRBuff.h"
#include "game/data/DRGameEffect.h"
#include "game/enemy/NormalEnemy.h"
#include "game/entity/BattleEntityDataPoolManager.h"
#include "game/entity/EffectEntity.h"
#include "game/entity/EffectManager.h"
#include "game/entity/EntityExtension.h"
#include "game/entity/TargetableObject.h"
#include "game/entry/GameRegistration.h"
#include "game/heroes/VOAttributeInfo.h"
#include "support/HeroesHarness.h"
#include "support/TableTestFixture.h"
#include "support/TestPaths.h"

namespace game::combattest {

// Puts an object and all its children on one layer (the monster-layer queries read the colliders').
inline void OnLayer(engine::Transform& t, int layer) {
    t.GetGameObject().SetLayer(layer);
    for (engine::Transform* child : t.Children())
        OnLayer(*child, layer);
}

// A bag with every flat kind: the HP and attack given, one attack a second, the rest 0.
inline VOAttributeInfo Stats(float hp, float attack = 0.f, float defense = 0.f) {
    VOAttributeInfo info;
    for (AttributeTypeEnum type : engine::EnumValues<AttributeTypeEnum>())
        if (static_cast<int>(type) < 100) info.SetFloatValue(type, 0.f);
    info.SetFloatValue(AttributeTypeEnum::MAX_HP, hp);
    info.SetFloatValue(AttributeTypeEnum::HP, hp);
    info.SetFloatValue(AttributeTypeEnum::ATTACK, attack);
    info.SetFloatValue(AttributeTypeEnum::DEFENSE, defense);
    info.SetFloatValue(AttributeTypeEnum::ATTACK_SPEED, 1.f);
    return info;
}

// A data object of class D with those stats, active, of shape factor 1, shown from the squad's asset.
template <class D = TargetableObjectData> std::shared_ptr<D> DataWith(const VOAttributeInfo& stats) {
    auto data = std::make_shared<D>();
    data->Attributes().Init(stats);
    data->IsActive = true;
    data->ShapeFactor = 1.f;
    data->AssetName = "Role/Player/PlayerSystem";
    return data;
}

struct CombatHarness {
    explicit CombatHarness(float frameStep = 1.f / 60.f) : engine(Config(frameStep), Services()) {
        EntityExtension::ResetSerialId();
        BattleManager::Instance().ClearBattle(); // a battle another test left running
        fw::RegisterFrameworkComponents(engine.Components());
        Registries registries{engine.Components(), procedures, entityLogics};
        RegisterAll(registries);
        framework = fw::FrameworkEntry::ForEngine(engine);
        framework->SetProcedureRegistry(&procedures);
        framework->SetEntityLogicClasses(&entityLogics);
        // The start scene's layer names, as the game runs with them.
        engine.Layers().Apply(engine.Assets().LoadScene("Assets/GameMain/Scenes/GameMain.scene")->layers);
        Constant::Layer::Refresh();

        engine.GetWorld().CreateScene("GameMain");
        root = &engine.GetWorld().CreateObject("GameFramework");
        events = &root->AddComponent<fw::EventComponent>();
        resources = &root->AddComponent<fw::ResourceComponent>();
        entities = &root->AddComponent<fw::EntityComponent>();
        for (const char* group : EntityExtension::Groups)
            entities->AddEntityGroup(group);
        GameEntry::SetEvent(events);
        GameEntry::SetResource(resources);
        GameEntry::SetEntity(entities);
        heroestest::LoadShipped<DRBuff>(tables, "Buff");
        heroestest::LoadShipped<DRGameEffect>(tables, "GameEffect");
        DataTableUtility::SetComponent(&tables.component);
        BattleEntityDataPoolManager::Instance().Init();
        EffectManager::Instance().Init();
    }
    ~CombatHarness() {
        BattleManager::Instance().ClearBattle();
        EffectManager::Instance().Clear();
        BattleEntityDataPoolManager::Instance().Clear();
        GameEntry::SetEvent(nullptr);
        GameEntry::SetResource(nullptr);
        GameEntry::SetEntity(nullptr);
        DataTableUtility::SetComponent(nullptr);
    }

    static engine::FrameConfig Config(float step) {
        engine::FrameConfig config;
        config.step = step;
        config.physicsStep = step;
        config.maxStep = 1.f;
        return config;
    }
    static engine::Services Services() {
        engine::Services s;
        s.contentRoot = test_paths::SourceContent();
        s.dataRoot = DataRoot();
        std::error_code ec;
        std::filesystem::remove_all(s.dataRoot, ec);
        std::filesystem::create_directories(s.dataRoot);
        return s;
    }
    // Where a harness's saves go (the settings, say): a folder of the process's own, since test processes
    // run side by side, emptied as each harness starts, so that no test reads what another saved.
    static std::filesystem::path DataRoot() {
        return std::filesystem::temp_directory_path() / ("combat-harness-" + std::to_string(::getpid()));
    }

    void Step(int frames = 1) { engine.Frames().StepFrames(frames); }

    // Shows the data with logic T through the route and steps until it is shown; null when it was not.
    template <class T, class D> T* Show(std::shared_ptr<D> data, EntityShow route = EntityShow::ShowEnemy) {
        const int id = data->Id();
        EntityExtension::Show<T>(route, data);
        Step();
        fw::Entity* entity = entities->GetEntity(id);
        return entity != nullptr ? dynamic_cast<T*>(entity->Logic()) : nullptr;
    }
    // A targetable object of class T with the stats, at the position.
    template <class T = TargetableObject>
    T* Spawn(const VOAttributeInfo& stats, const engine::Vector3& position = {}) {
        auto data = DataWith(stats);
        data->Position = position;
        return Show<T>(data);
    }
    // The game effects shown now of an effect id.
    std::vector<GameEffect*> EffectsOf(int effectId) const {
        std::vector<GameEffect*> out;
        for (fw::Entity* entity : entities->GetAllLoadedEntities())
            if (auto* effect = dynamic_cast<GameEffect*>(entity->Logic());
                effect != nullptr && effect->EffectData() && effect->EffectData()->TypeId == effectId)
                out.push_back(effect);
        return out;
    }
    // The effects of the battle's effect system shown now of an effect id.
    int EffectEntitiesOf(int effectId) const {
        int count = 0;
        for (fw::Entity* entity : entities->GetAllLoadedEntities())
            if (auto* effect = dynamic_cast<EffectEntity*>(entity->Logic());
                effect != nullptr && effect->GetEffectData() && effect->GetEffectData()->TypeId == effectId)
                ++count;
        return count;
    }
    // Loading effects show a frame later.
    GameEffect* EffectById(int entityId) const { return EffectManager::Instance().GetGameEffect(entityId); }

    engine::MemorySink log;
    engine::ScopedSink sink{log};
    engine::Engine engine;
    fw::ClassRegistry<fw::ProcedureBase> procedures;
    fw::ClassRegistry<fw::EntityLogic> entityLogics;
    std::shared_ptr<fw::FrameworkEntry> framework;
    tabletest::Tables tables;
    engine::GameObject* root = nullptr;
    fw::EventComponent* events = nullptr;
    fw::ResourceComponent* resources = nullptr;
    fw::EntityComponent* entities = nullptr;
};

} // namespace game::combattest
