#pragma once
// The enemies of the current battle, as each battle mode's enemy manager offers them to the rest of the
// game: the target count, creating and adding enemies, the sight queries (heroes' skills, bombs, freeze
// and time-stop effects), the places near the squad the experience balls take, activation and the kill
// statistics.
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

class Enemy;
class EnemyData;

class IBattleEnemyManager {
public:
    virtual ~IBattleEnemyManager() = default;

    virtual int TargetEnemyNumber() const = 0;
    virtual void SetTargetEnemyNumber(int number) = 0;
    virtual void Init() = 0;
    virtual void Clear() = 0;
    // Takes a shown enemy; false for none.
    virtual bool AddEnemy(Enemy* enemy) = 0;
    virtual bool RemoveEnemy(Enemy* enemy) = 0;
    virtual bool RemoveEnemy(int enemyEntityId) = 0;
    virtual void CreateSingleEnemy(std::shared_ptr<EnemyData> enemyData) = 0;
    // Every active enemy dies.
    virtual void ClearAllActiveEnemy() = 0;
    // The positions of every point of the stage's allowed birth groups, taken once per battle.
    virtual const std::vector<engine::Vector3>& GetEnemyBornPointUsableList() = 0;
    // The active enemies strictly closer than `sight` to `center`, in the manager's order.
    virtual std::vector<Enemy*> GetEnemyBySight(const engine::Vector3& center, float sight) = 0;
    // The active enemies strictly within `sight` that are alive, can be hurt, can be selected and are
    // not in the air.
    virtual int GetValidEnemyBySightCount(const engine::Vector3& center, float sight) = 0;
    virtual std::vector<Enemy*> GetValidEnemyBySight(const engine::Vector3& center, float sight) = 0;
    // The objects of at most 5 monster colliders within `sight` of the transform (a physics query).
    virtual std::vector<engine::GameObject*> GetValidEnemyBySight(const engine::Transform& centerObj,
                                                                  float sight) = 0;
    // The created enemies, then the active ones.
    virtual std::vector<Enemy*> GetAllEnemy() = 0;
    virtual int GetActivatedEnemyNumber() = 0;
    virtual bool IsFindActiveEnemyBySight(const engine::Vector3& center, float sight) = 0;
    // Puts up to `count` waiting enemies into play.
    virtual void ActivationEnemy(int count) = 0;
    virtual void ViewSizePointInit() = 0;
    // Walkable points near the squad (where the opening experience balls lie).
    virtual std::vector<engine::Vector3> InPlayerRangPosList() = 0;
    virtual void OnUpdate(float deltaTime, float realDeltaTime) = 0;
    virtual void CheckCreateEnemy(int enemyEntityId) = 0;
    // Announces the kills by enemy type when any were counted.
    virtual void NotifyKillEnemyCount() = 0;
};

} // namespace game
