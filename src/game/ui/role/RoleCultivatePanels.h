#pragma once
// The smaller panels of the hero cultivation form: the info banner (name, profession, stars, level,
// combat power, six graded attributes and the skills, with count-ups on a growth step), the paging list
// of heroes along the top, the bottom switch between the hero and the weapon page, and the cost item
// that shows one required item with the counts held and needed.
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/ParticleSystem.h"
#include "engine/core/Ref.h"
#include "game/heroes/VONewRoleInfo.h"
#include "game/heroes/VOUIItemInfo.h"
#include "game/ui/ItemBase.h"
#include "game/ui/role/UpPropertyEffectController.h"
#include "tween/Tween.h"

namespace uikit {
class Controller;
class GComponent;
class GObject;
class ListView;
class TextField;
} // namespace uikit

namespace game {

class DRNewRoleBase;

class RoleInfoBanner {
public:
    static constexpr int m_TextEffectId_s = 10018;
    static constexpr int m_TextEffectId_a = 10013;
    static constexpr int m_TextEffectId_d = 10019;
    static constexpr int RowCount = 6;
    // A count-up waits 0.8 s, then runs 0.3 s.
    static constexpr float CountDelay = 0.8f;
    static constexpr float CountDuration = 0.3f;

    // The banner's component, where the rising-attribute effects appear, and what a skill button does.
    void Init(uikit::GComponent* root, uikit::GObject* upEffectPos, std::function<void(int)> openSkillPanel);
    void Refresh(const VONewRoleInfo& data, bool isupgrade, bool isUnLockSkill);
    void PlayTextEff(int index, int quality = 0);
    std::vector<int> GetRedTagId(int roleindex) const;
    std::vector<uikit::GObject*> GetRedTagObj() const;
    uikit::GObject* GetSkillPos(int index) const;
    void UnLockAni() {}
    // Drops the count-ups still running and the rising-attribute labels (the banner's component goes
    // away or is disabled).
    void Disable();

    static std::string GetGrade(int it);
    // The six attribute values of a hero as the rows show them, in row order.
    static std::array<float, RowCount> RowValues(const VONewRoleInfo& data);
    // How many times the value effect of a row has been played since the banner was made.
    int TextEffPlays(int index) const { return m_TextEffPlays[static_cast<size_t>(index)]; }
    const std::optional<VONewRoleInfo>& Shown() const { return m_Data; }
    const UpPropertyEffectController& UpEffects() const { return m_UpPropertyEffectCtr; }

private:
    void InitPropertyList(int index, const std::string& title);
    void PlayByteRunout(const VONewRoleInfo& data);
    void SetPropertyItemData(const VONewRoleInfo& data, bool isupgrade);
    void SetItemData(int index, const DRNewRoleBase* row, float current, float previous, bool whole,
                     bool isupgrade, const std::string& suffix);
    uikit::GComponent* Row(int index) const;

    uikit::GComponent* m_Root = nullptr;
    uikit::GObject* m_UpEffectPos = nullptr;
    std::optional<VONewRoleInfo> m_Data;
    std::map<uikit::TextField*, tween::Tween> m_AttributeDic;
    tween::Tween m_BattleTween;
    std::map<std::string, engine::Ref<engine::ParticleSystem>> m_TextEff;
    std::array<int, RowCount> m_TextEffPlays{};
    UpPropertyEffectController m_UpPropertyEffectCtr;
    std::array<uikit::GObject*, 3> m_Skills{};
    uikit::Controller* m_SkillCtrl = nullptr;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

class RoleSwitchList {
public:
    void Init(uikit::ListView* root, std::function<void(int)> callback);
    void Refresh(std::vector<int> roles, int current);
    void SingleSwitch(int n);
    // Marks the current hero's cell selected, every other not, then tells the form.
    void RereshItem();
    std::vector<int> GetRedTag() const;
    std::vector<uikit::GObject*> GetRedTagObj() const;
    int Current() const { return m_Current; }
    const std::vector<int>& Roles() const { return m_Roles; }

private:
    void RenderItem(int index, uikit::GObject* item);

    std::function<void(int)> OnSwitch;
    uikit::ListView* m_Root = nullptr;
    std::vector<int> m_Roles;
    int m_Current = 0;
};

class RoleBottomPanel {
public:
    void Init(uikit::GComponent* root, std::function<void(int)> panelSwitch);
    void Refresh(int currentRole);
    void RoleBtn();
    void ArmsBtn();
    void MaskBtn();
    std::vector<int> GetRedTag(int roleIdIndex) const;
    std::vector<uikit::GObject*> GetRedTagObj() const;

private:
    uikit::GComponent* m_Root = nullptr;
    uikit::GObject* m_RoleBtn = nullptr;
    uikit::GObject* m_ArmsBtn = nullptr;
    uikit::Controller* m_BottomControl = nullptr;
    uikit::Controller* m_UnLock = nullptr;
    std::function<void(int)> m_PanelSwitch;
};

class RoleEquipConsumeItem : public ItemBase {
public:
    void Init(uikit::GComponent* ui) override;
    void SetShow(const VOItemInfo& vOItemInfo);
    void SetShow(const VOUIItemInfo& data);
    void SetItemShow();
    void OnClick();
    const VOUIItemInfo& Item() const { return m_VOItemInfo; }

private:
    VOUIItemInfo m_VOItemInfo;
};

// The hero's position among all usable hero ids (-1 when it is not one), which its red-dot ids carry.
int RoleIndexOf(int roleId);

} // namespace game
