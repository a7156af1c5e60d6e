/*
 * Keeps a stack of forms, each with a paused and a covered flag, and turns changes in order, depth
 * or pause into hook calls. AddUIForm, RemoveUIForm and RefocusUIForm do not update the other
 * forms, so a Refresh must follow them; SetDepth and SetPause run it themselves when the value
 * changes.
 */
#include "framework/ui/UIGroup.h"

#include <algorithm>

#include "framework/FrameworkError.h"
#include "framework/ui/IUIFormHelper.h"
#include "framework/ui/UIForm.h"

namespace fw {

UIGroup::UIGroup(std::string name, int depth, UIGroupHelperBase* helper)
    : m_Name(std::move(name)), m_Depth(depth), m_Helper(helper) {
    if (m_Helper) m_Helper->SetDepth(depth);
}

void UIGroup::SetDepth(int depth) {
    if (m_Depth == depth) return;
    m_Depth = depth;
    if (m_Helper) m_Helper->SetDepth(depth);
    Refresh();
}

void UIGroup::SetPause(bool pause) {
    if (m_Pause == pause) return;
    m_Pause = pause;
    Refresh();
}

std::vector<UIForm*> UIGroup::Forms() const {
    std::vector<UIForm*> out;
    for (auto it = m_Forms.rbegin(); it != m_Forms.rend(); ++it)
        out.push_back(it->form);
    return out;
}

UIForm* UIGroup::CurrentUIForm() const {
    return m_Forms.empty() ? nullptr : m_Forms.front().form;
}

UIGroup::Info* UIGroup::Find(const UIForm* form) {
    for (Info& i : m_Forms)
        if (i.form == form) return &i;
    return nullptr;
}

bool UIGroup::HasUIForm(const UIForm* form) const {
    return std::any_of(m_Forms.begin(), m_Forms.end(), [form](const Info& i) { return i.form == form; });
}

void UIGroup::AddUIForm(UIForm& form) {
    // A new entry starts paused and covered, so in an unpaused group the next Refresh sends a new
    // top form OnResume, then OnReveal.
    m_Forms.insert(m_Forms.begin(), Info{&form});
}

void UIGroup::RemoveUIForm(UIForm& form) {
    Info* info = Find(&form);
    if (info == nullptr)
        throw FrameworkError("Can not find UI form info for serial id '" + std::to_string(form.SerialId()) +
                             "', UI form asset name is '" + form.UIFormAssetName() + "'.");
    // A form removed before any Refresh still has both flags set and leaves without these hooks.
    if (!info->covered) {
        info->covered = true;
        form.OnCover();
    }
    if (!info->paused) {
        info->paused = true;
        form.OnPause();
    }
    m_Forms.erase(m_Forms.begin() + (info - m_Forms.data()));
}

void UIGroup::RefocusUIForm(UIForm& form) {
    Info* info = Find(&form);
    if (info == nullptr) return;
    // Copied before the erase shifts the entries. The flags move along, so a paused form still
    // gets its OnResume from the next Refresh.
    Info keep = *info;
    m_Forms.erase(m_Forms.begin() + (info - m_Forms.data()));
    m_Forms.insert(m_Forms.begin(), keep);
}

void UIGroup::Refresh() {
    bool pause = m_Pause;
    bool cover = false;
    int depth = UIFormCount();
    // Hooks may close forms: walk over a snapshot and skip forms that left the group.
    std::vector<UIForm*> snapshot;
    for (const Info& i : m_Forms)
        snapshot.push_back(i.form);
    for (UIForm* form : snapshot) {
        Info* info = Find(form);
        if (info == nullptr) continue;
        // With three forms the top one gets 3 and the bottom one 1.
        form->OnDepthChanged(m_Depth, depth--);
        // The hook may have changed m_Forms and moved its entries, so the old pointer cannot be
        // used again.
        info = Find(form);
        if (info == nullptr) continue;
        if (pause) {
            if (!info->covered) {
                // The flag is set before the hook, so a Refresh nested inside it does not send
                // OnCover twice.
                info->covered = true;
                form->OnCover();
            }
            if ((info = Find(form)) && !info->paused) {
                info->paused = true;
                form->OnPause();
            }
            continue;
        }
        if (info->paused) {
            info->paused = false;
            form->OnResume();
            if (!(info = Find(form))) continue;
        }
        // Affects only the forms further down; this one stays resumed.
        if (form->PauseCoveredUIForm()) pause = true;
        // Covered does not imply paused: under a top form that does not pause, lower forms are
        // resumed but stay covered.
        if (cover) {
            if (!info->covered) {
                info->covered = true;
                form->OnCover();
            }
        } else {
            if (info->covered) {
                info->covered = false;
                form->OnReveal();
            }
            cover = true;
        }
    }
}

} // namespace fw
