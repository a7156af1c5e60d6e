#pragma once
// The baked GPU animation of the enemy models, reached as GameEntry::AnimGPU(): one file a model, loaded
// at start-up, parsed into the model's records (kept by model name) and its bone textures (kept in one
// list, in the order the files were read). The instanced animations of the enemies ask it for both: it
// is their record source, registered with engine::InstancedAnimationManager when it starts.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/InstancedAnimationData.h"
#include "engine/core/Ref.h"
#include "framework/FrameworkComponent.h"

namespace fw {
class Asset;
}

namespace game {

class AnimGPUDataHelper;
class EnemyBody;

class AnimGPUComponent : public fw::FrameworkComponent, public engine::IInstancedAnimData {
public:
    AnimGPUComponent();
    ~AnimGPUComponent() override;

    // The record map, the texture list and the parser exist from creation on, so a load asked for
    // before the first frame is kept. Starting registers the component as the record source.
    void OnStart() override;
    void OnDestroy() override;

    // When the model's record is kept already, fires AnimGPUDataLoadSuccessEventArgs (queued) and loads
    // nothing. Otherwise loads "Assets/GameMain/Animations/AnimaData/EnemyBakeData/{name}.bytes" with the
    // name as user data; the file is parsed when it arrives, and the success event follows, or
    // AnimGPUDataLoadFailureEventArgs when it cannot be loaded or read.
    void LoadAnimData(const std::string& prefabName);
    // Drops the model's record; true when there was one. Its bone textures stay in the list.
    bool UnloadAnimData(std::string_view prefabName);
    // The model's record; logs "获取动画烘培数据失败！prefabName:" + name and gives null when there is none.
    std::shared_ptr<const engine::ModelAnimationInfo> GetAnimData(std::string_view prefabName) override;

    // Appends a bone-texture record; logs "动画贴图数据为空！" and adds nothing for a null one.
    void AddAnimationTexture(std::shared_ptr<engine::AnimationTexture> texture);
    // The position of the first record of that name in the list, or -1 (nothing is logged).
    int FindAnimationTextureIndex(std::string_view name) const override;
    // The first record of that name, or null.
    std::shared_ptr<engine::AnimationTexture> GetAnimationTexture(std::string_view name) const;
    const std::vector<std::shared_ptr<engine::AnimationTexture>>& GetAnimationTextureList() const {
        return m_AnimTextureList;
    }

    // The body marks every normal enemy shares: the EnemyBody beside this component, found at start.
    engine::Ref<EnemyBody> enemyBody;

private:
    void OnLoadAnimDataSuccess(const std::string& assetName, const fw::Asset* asset,
                               const std::string& prefabName);
    void OnLoadAnimDataFailure(const std::string& assetName, const std::string& errorMessage);

    std::map<std::string, std::shared_ptr<const engine::ModelAnimationInfo>, std::less<>> m_AnimaInfoDict;
    std::vector<std::shared_ptr<engine::AnimationTexture>> m_AnimTextureList;
    std::unique_ptr<AnimGPUDataHelper> m_AnimDataHelpr;
};

} // namespace game
