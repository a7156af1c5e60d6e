/*
 * Finds the enemy a behaviour tree belongs to and copies that enemy's data into the tree's
 * variables. The lookup starts from the object carrying the tree and hands out its Enemy only
 * while that enemy is available. When InitEnemyTreeVariables starts, the shared enemy is filled
 * first, because everything after it reads the data through that variable. Tasks that use the
 * copied speeds and distances need it to have started before them.
 */
#include "game/enemy/tree/EnemyTreeTypes.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "game/enemy/Enemy.h"

namespace game {

namespace {

// The scene object named by the data's patrol point: its children in child order, or nothing when the
// object is missing or has none.
std::optional<std::vector<engine::Ref<engine::GameObject>>> PatrolPointsOf(const Enemy& enemy) {
    const auto& data = enemy.GetEnemyData();
    engine::World* world = enemy.GetGameObject().GetWorld();
    // Returning nullopt instead of an empty list lets the caller leave the tree variable
    // untouched. An empty name is turned away before the scene is searched.
    if (!data || data->PatrolPoint.empty() || world == nullptr) return std::nullopt;
    engine::GameObject* root = world->FindActive(data->PatrolPoint);
    if (root == nullptr || root->GetTransform().ChildCount() == 0) return std::nullopt;
    std::vector<engine::Ref<engine::GameObject>> points;
    for (engine::Transform* child : root->GetTransform().Children())
        points.emplace_back(&child->GetGameObject());
    return points;
}

} // namespace

Enemy* TreeOwnerEnemy(const bt::Task& task) {
    engine::GameObject* owner = task.Owner();
    if (owner == nullptr) return nullptr;
    Enemy* enemy = owner->GetComponent<Enemy>();
    return enemy != nullptr && enemy->Available() ? enemy : nullptr;
}

// The held enemy is kept even when it is not available, so once it is available again it is
// returned without another component search.
Enemy* TreeOwnerEnemy(const bt::Task& task, engine::Ref<Enemy>& held) {
    Enemy* enemy = OwnerComponent(task, held);
    return enemy != nullptr && enemy->Available() ? enemy : nullptr;
}

Enemy* FillSharedEnemy(SharedEnemy& sharedEnemy, const bt::Task& task) {
    // An enemy already in the variable is returned without a new availability test. When the
    // lookup finds none, an empty handle is stored and the next task to start tries again.
    if (sharedEnemy.Value().Get() == nullptr) {
        Enemy* enemy = TreeOwnerEnemy(task);
        sharedEnemy.SetValue(fw::EntityHandle<Enemy>(enemy));
        // The tree's every tick reads it from now on.
        if (enemy != nullptr) {
            task.NoteAhead(enemy, sizeof(Enemy));
            task.NoteAhead(engine::RefSlots::EntryAddress(enemy->RefSlot()), engine::RefSlots::EntryBytes());
        }
    }
    return sharedEnemy.Value().Get();
}

void InitEnemyTreeVariables::Describe(bt::FieldBinder& b) {
    BaseConditional::Describe(b);
    b.Shared("WanderSpeed", WanderSpeed);
    b.Shared("SeekSpeed", SeekSpeed);
    b.Shared("AttackDistance", AttackDistance);
    b.Shared("SeekDistance", SeekDistance);
    b.Shared("DamageDistance", DamageDistance);
    b.Shared("LockTarget", LockTarget);
    b.Shared("PatrolPoints", PatrolPoints);
    b.Shared("clusterType", clusterType);
    b.Shared("ClusterPoint", ClusterPoint);
    b.Shared("ClusterDis", ClusterDis);
    b.Shared("IsKnockDown", IsKnockDown);
}

void InitEnemyTreeVariables::OnStart() {
    BaseConditional::OnStart();
    Enemy* enemy = GetEnemy();
    // Without an enemy or its data every variable keeps its value, the lock target included.
    if (enemy == nullptr || !enemy->GetEnemyData()) return;
    const EnemyData& data = *enemy->GetEnemyData();
    WanderSpeed.SetValue(data.MoveSpeed());
    SeekSpeed.SetValue(data.RunSpeed());
    AttackDistance.SetValue(data.AttackDistance());
    SeekDistance.SetValue(data.SensingRange());
    DamageDistance.SetValue(data.DamageDistance());
    LockTarget.SetValue({});
    if (PatrolPoints.IsBound())
        if (auto points = PatrolPointsOf(*enemy)) PatrolPoints.SetValue(std::move(*points));
    if (data.ClusterType != ClusterType::NONE) clusterType.SetValue(static_cast<int>(data.ClusterType));
    // (1, 1, 1) stands for no cluster point.
    if (data.ClusterPoint != engine::Vector3(1.f, 1.f, 1.f)) ClusterPoint.SetValue(data.ClusterPoint);
    // The data's SeekDistance field goes to ClusterDis, not to the tree's SeekDistance, which was
    // set from SensingRange above.
    if (data.SeekDistance > 0.f) ClusterDis.SetValue(data.SeekDistance);
    IsKnockDown.SetValue(data.m_IsKnockDown);
}

void RegisterEnemyTreeTasks(bt::TaskRegistry& tasks) {
    tasks.Register<InitEnemyTreeVariables>("GameMain.InitEnemyTreeVariables");
}

} // namespace game
