/*
 * Shows the rules and odds of the banner handed over at open. OnInit connects the scroll hint and
 * the return button once; OnOpen empties the list and adds the columns from top to bottom, each
 * filled by a column helper with data from RecruitManager. The column pointers refer to items of
 * the list, so they are good only until the next RemoveAll.
 */
#include "game/relics/ui/RecruitProbabilityDetailsForm.h"

#include <string>

#include "framework/Log.h"
#include "game/relics/RecruitManager.h"
#include "game/relics/ui/RecruitProbabilityColumns.h"
#include "game/ui/ChildViews.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "uikit/ListView.h"
#include "uikit/Transition.h"

namespace game {

namespace {

constexpr int SoundReturn = 60101;
constexpr const char* Package = "ui://Ui_RecruitProbabilityDetails/";
// The guide shows while less than this share of the list is scrolled past.
constexpr float GuideUntil = 0.9f;

} // namespace

void RecruitProbabilityDetailsForm::OnInit(const std::any& userData) {
    BackplaneForm::OnInit(userData);
    if (UI == nullptr) return;
    childviews::SetText(UI, "title", LocalizedText("text_recruit_1_title_1"));
    m_List = childviews::At<uikit::ListView>(UI, "list");
    m_Guide = UI->FindChild("guide");
    if (m_List != nullptr)
        m_List->AddScrollHandler([this] {
            // Compared afresh on each scroll, so the hint returns when the player scrolls back: it
            // shows at 0.5 and is hidden at 0.95.
            if (m_Guide != nullptr) m_Guide->SetVisible(m_List->ScrollPercentY() < GuideUntil);
        });
    if (auto* back = childviews::At<uikit::Button>(UI, "btnReturn"))
        back->SetClick([this] {
            PlayFormSound(SoundReturn);
            Close();
        });
}

// Uses m_List without a test; OnOpen has returned before this point if there is no list.
uikit::GObject* RecruitProbabilityDetailsForm::AddColumn(const char* name) {
    return m_List->AddItemFromPool(std::string(Package) + name);
}

void RecruitProbabilityDetailsForm::OnOpen(const std::any& userData) {
    BackplaneForm::OnOpen(userData);
    if (IsPreLoadUI || UI == nullptr || m_List == nullptr) return;
    if (UI->TransitionCount() > 0) UI->TransitionAt(0)->Play();
    const auto* card = std::any_cast<VORecruitCardInfo>(&userData);
    // Scroll position and contents are reset before the card is checked, so an open without a
    // banner shows an empty list and not the columns of the one before.
    m_List->SetScrollPosY(0);
    m_List->RemoveAll();
    if (card == nullptr) {
        m_VORecruitCardInfo.reset();
        fw::Log::Warning("RecruitProbabilityDetailsForm opened without a recruit banner");
        return;
    }
    m_VORecruitCardInfo = *card;
    const int group = card->RecruitGroup;
    RecruitManager& recruit = RecruitManager::Instance();
    // The normal banner adds no rate-up column, and without this the pointer would still name the
    // one from an earlier open.
    m_ProbabilityPromoteColumn1 = nullptr;

    m_ProbabilityColumn = AddColumn("RulesColumn");
    RecruitProbabilityColumn().Show(m_ProbabilityColumn->AsCom(), group);
    // Both hero columns use the same component; the rate-up one comes first, making four columns
    // for such a banner and three for the normal one.
    if (group != RecruitManager::NormalRecruitGroup) {
        m_ProbabilityPromoteColumn1 = AddColumn("ProbabilityColumn");
        RecruitRoleProbabilityIncreaseColumn().Show(m_ProbabilityPromoteColumn1->AsCom(),
                                                    recruit.GetProbabilityUpRoleInfoList(group));
    }
    m_ProbabilityPromoteColumn2 = AddColumn("ProbabilityColumn");
    RecruitRoleProbabilityColumn().Show(m_ProbabilityPromoteColumn2->AsCom(),
                                        recruit.GetRecruitRuleRoleInfoList(group));
    m_OtherProbabilitiesColumn = AddColumn("OtherItemColumn");
    RecruitOtherProbabilitiesColumn().Show(m_OtherProbabilitiesColumn->AsCom(),
                                           recruit.GetRecruitRuleItemInfoList(group));
    // The scroll handler may not have run yet, so the hint is set here too, after the columns are
    // in and the percentage refers to them.
    if (m_Guide != nullptr) m_Guide->SetVisible(m_List->ScrollPercentY() < GuideUntil);
}

void RecruitProbabilityDetailsForm::OnClose(bool isShutdown, const std::any& userData) {
    BackplaneForm::OnClose(isShutdown, userData);
}

} // namespace game
