#pragma once
// Form 215, the rules and odds of one recruit banner: a vertical list of columns (rules, rate-up heroes
// for every banner but the normal one, hero odds, item odds) built afresh on every open, and a scroll
// hint shown while the list is scrolled less than 90 %.
#include <any>
#include <optional>

#include "game/relics/VORecruitCardInfo.h"
#include "game/ui/BackplaneForm.h"

namespace uikit {
class GObject;
class ListView;
} // namespace uikit

namespace game {

class RecruitProbabilityDetailsForm : public BackplaneForm {
public:
    RecruitProbabilityDetailsForm() = default;
    RecruitProbabilityDetailsForm(const RecruitProbabilityDetailsForm& other) : BackplaneForm(other) {}

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    uikit::ListView* List() const { return m_List; }
    uikit::GObject* Guide() const { return m_Guide; }

private:
    uikit::GObject* AddColumn(const char* name);

    uikit::ListView* m_List = nullptr;
    uikit::GObject* m_ProbabilityColumn = nullptr;
    uikit::GObject* m_ProbabilityPromoteColumn1 = nullptr;
    uikit::GObject* m_ProbabilityPromoteColumn2 = nullptr;
    uikit::GObject* m_OtherProbabilitiesColumn = nullptr;
    std::optional<VORecruitCardInfo> m_VORecruitCardInfo;
    uikit::GObject* m_Guide = nullptr;
};

} // namespace game
