/*
 * Chooses the data-table component every lookup reads, and implements the form, sound, effect and
 * game-basics lookups on top of it. The choice is made anew on each call, so SetComponent or
 * SetGameComponent takes effect from the next lookup.
 */
#include "game/data/DataTableUtility.h"

#include "engine/core/Ref.h"

namespace game::DataTableUtility {

namespace {
fw::DataTableComponent*& Override() {
    // A raw pointer that owns nothing: whoever sets it must clear or replace it before the
    // component is destroyed.
    static fw::DataTableComponent* component = nullptr;
    return component;
}
engine::Ref<fw::DataTableComponent>& GameComponent() {
    static engine::Ref<fw::DataTableComponent> component;
    return component;
}
} // namespace

fw::DataTableComponent* Component() {
    return Override() != nullptr ? Override() : GameComponent().Get();
}

void SetComponent(fw::DataTableComponent* component) {
    Override() = component;
}

void SetGameComponent(fw::DataTableComponent* component) {
    GameComponent() = component;
}

const DRUIForm* GetDRUIForm(int id) {
    // Checked first because StrictRow would throw for an unloaded table too; here only a missing
    // row may throw.
    if (Table<DRUIForm>() == nullptr) return nullptr;
    return &StrictRow<DRUIForm>(id, "UI界面表.xlsx 中没找到id={0}的数据！请检查！");
}

const DRUISound& GetDRUISound(int id) {
    return StrictRow<DRUISound>(id, "UI音效表.xlsx 中没找到id={0}的数据！请检查！");
}

const DRMusic& GetDRMusic(int id) {
    return StrictRow<DRMusic>(id, "背景音乐表.xlsx 中没找到id={0}的数据！请检查！");
}

const DRGameSound& GetDRGameSound(int id) {
    return StrictRow<DRGameSound>(id, "游戏音效表.xlsx 中没找到id={0}的数据！请检查！");
}

const DRGameEffect& GetDRGameEffect(int id) {
    return StrictRow<DRGameEffect>(id, "游戏特效表.xlsx 中没找到id={0}的数据！请检查！");
}

const DRUIEffect& GetDRUIEffect(int id) {
    const DRUIEffect* row = LenientRow<DRUIEffect>(id);
    if (row == nullptr) throw DataTableException("UI特效数据表中没有：" + std::to_string(id));
    return *row;
}

const DRGameBasic& GetDRGameBasic() {
    return StrictRow<DRGameBasic>(GameBasicRowId, "游戏基础表.xlsx中找不到id={0}的数据！");
}

} // namespace game::DataTableUtility
