/*
 * Resolves layer names to ids and bit masks, with the ids cached in one static record. The id
 * getters go through Ids, which runs Refresh on first use, and the mask getters build their value
 * from those ids on every call. After the layer table changes, Refresh must run again, because
 * cached ids are not otherwise looked up anew; the masks then follow by themselves.
 */
#include "game/core/Constant.h"

#include "engine/Layers.h"

namespace game::Constant {

namespace {

struct LayerIds {
    // Kept apart from the ids because -1 is also the result for a name that was not found.
    bool resolved = false;
    int defaultId = -1, ui = -1, uiModel = -1, enemy = -1, elite = -1, boss = -1, player = -1, bullet = -1,
        tips = -1, envRigidbody = -1;
};

// A function-local static is built on first call, so it is ready even for code that runs during
// static initialisation.
LayerIds& RawIds() {
    static LayerIds ids;
    return ids;
}

// The ids, looked up from the layer table on first use.
const LayerIds& Ids() {
    if (!RawIds().resolved) Layer::Refresh();
    return RawIds();
}

// Sets one bit per layer: ids 8, 9 and 10 give 0x100 | 0x200 | 0x400 = 0x700.
int MaskOf(std::initializer_list<int> layers) {
    uint32_t mask = 0;
    for (int layer : layers)
        mask |= engine::Layers::Bit(layer);
    // Layer 31 makes the int negative, so callers should not test a mask with "greater than 0".
    return static_cast<int>(mask);
}

} // namespace

void Layer::Refresh() {
    // Uses RawIds because Ids would call Refresh again while resolved is still false, without end.
    LayerIds& ids = RawIds();
    ids.defaultId = engine::Layers::IndexOf(DefaultLayerName);
    ids.ui = engine::Layers::IndexOf(UILayerName);
    ids.uiModel = engine::Layers::IndexOf(UIModelLayerName);
    ids.enemy = engine::Layers::IndexOf(Enemy);
    ids.elite = engine::Layers::IndexOf(Elite);
    ids.boss = engine::Layers::IndexOf(Boss);
    ids.player = engine::Layers::IndexOf(Player);
    ids.bullet = engine::Layers::IndexOf(Bullet);
    ids.tips = engine::Layers::IndexOf(Tips);
    ids.envRigidbody = engine::Layers::IndexOf(EnvRigidbody);
    // Set after the lookups, so a first pass cut short by an exception is repeated on the next
    // read.
    ids.resolved = true;
}

int Layer::DefaultLayerId() {
    return Ids().defaultId;
}
int Layer::UILayerId() {
    return Ids().ui;
}
int Layer::UIModelLayerId() {
    return Ids().uiModel;
}
int Layer::EnemyLayerId() {
    return Ids().enemy;
}
int Layer::EliteLayerId() {
    return Ids().elite;
}
int Layer::BossLayerId() {
    return Ids().boss;
}
int Layer::PlayerLayerId() {
    return Ids().player;
}
int Layer::BulletLayerId() {
    return Ids().bullet;
}
int Layer::TipsLayerId() {
    return Ids().tips;
}
int Layer::EnvRigidbodyLayerId() {
    return Ids().envRigidbody;
}

int Layer::DefaultLayerMask() {
    return MaskOf({DefaultLayerId()});
}
int Layer::EnemyLayerMask() {
    return MaskOf({EnemyLayerId()});
}
int Layer::EliteLayerMask() {
    return MaskOf({EliteLayerId()});
}
int Layer::BossLayerMask() {
    return MaskOf({BossLayerId()});
}
int Layer::PlayerLayerMask() {
    return MaskOf({PlayerLayerId()});
}
int Layer::BulletLayerMask() {
    return MaskOf({BulletLayerId()});
}
int Layer::EnvRigidbodyMask() {
    return MaskOf({EnvRigidbodyLayerId()});
}
int Layer::MonsterLayerMask() {
    return MaskOf({EnemyLayerId(), EliteLayerId(), BossLayerId()});
}
// Holds its own list, so a change to MonsterLayerMask does not carry over to it.
int Layer::BeBombLayerMask() {
    return MaskOf({EnemyLayerId(), EliteLayerId(), BossLayerId()});
}
int Layer::BeInjureLayerMask() {
    return MaskOf({DefaultLayerId()});
}

// With mask 0x700, layer 9 (0x200) is in it and layer 11 (0x800) is not.
bool Layer::IsInLayerMask(int layer, int layerMask) {
    // Tested on the unsigned mask: the sign bit is layer 31 like any other bit.
    return engine::Layers::Contains(static_cast<uint32_t>(layerMask), layer);
}

} // namespace game::Constant
