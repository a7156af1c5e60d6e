/*
 * Fills the list with items, reuses them through a pool, lays them out and clamps the horizontal
 * scroll. Items come from Take, which searches the pool by URL before building one from the
 * current stage's packages, and removed ones go into the pool, which keeps them alive. The URL
 * stored on an item is the pool's key, so both callers of Take write the requested URL back to it.
 */
#include "uikit/ListView.h"

#include <algorithm>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "uikit/Stage.h"

namespace uikit {

std::shared_ptr<GObject> ListView::Take(const std::string& url) {
    for (size_t i = 0; i < m_Pool.size(); ++i) {
        if (m_Pool[i]->ResourceUrl() == url) {
            auto item = m_Pool[i];
            m_Pool.erase(m_Pool.begin() + static_cast<long>(i));
            return item;
        }
    }
    Stage* stage = Stage::Current();
    std::shared_ptr<GObject> made =
        stage != nullptr ? stage->Packages().CreateObjectFromUrl(url, false) : nullptr;
    if (!made) {
        engine::Logger::Write(engine::LogLevel::Warning,
                              "list " + Path() + " cannot build item " + engine::JsonText::Quoted(url));
        // An empty component fills the place of an item that cannot be built, so indexes still
        // line up with the requested count.
        made = std::make_shared<GComponent>();
        made->SetResourceUrl(url);
    }
    // Pooled items returned above without this step: they were wired when made or by SetItemClick,
    // and a second listener would run the handler twice per click.
    if (m_ItemClickWired) WireClick(made.get());
    return made;
}

void ListView::WireClick(GObject* item) {
    // The listener reads m_ItemClick at click time, so a later handler takes over without
    // rewiring.
    item->AddClick([this, item] {
        if (m_ItemClick) m_ItemClick(item);
    });
}

void ListView::SetItemClick(ItemClick fn) {
    m_ItemClick = std::move(fn);
    if (m_ItemClickWired) return;
    m_ItemClickWired = true;
    for (int i = 0; i < ChildCount(); ++i)
        WireClick(ChildAt(i));
    for (const auto& pooled : m_Pool)
        WireClick(pooled.get());
}

GObject* ListView::AddItemFromPool(const std::string& url) {
    std::string use = url.empty() ? m_DefaultItem : url;
    auto item = Take(use);
    // A built item carries the name form of its URL. Storing the spelling asked for, perhaps the
    // id form, lets later string comparisons find it.
    item->SetResourceUrl(use);
    GObject& added = Add(std::move(item));
    LayOut();
    return &added;
}

void ListView::ReturnItemsToPool() {
    while (ChildCount() > 0)
        m_Pool.push_back(RemoveChild(ChildAt(ChildCount() - 1)));
}

void ListView::SetItemCount(int count) {
    if (count < 0) count = 0;
    while (ChildCount() > count)
        m_Pool.push_back(RemoveChild(ChildAt(ChildCount() - 1)));
    for (int i = 0; i < count; ++i) {
        std::string url = m_Source ? m_Source(i) : m_DefaultItem;
        if (url.empty()) url = m_DefaultItem;
        if (i < ChildCount()) {
            GObject* at = ChildAt(i);
            if (at->ResourceUrl() == url) continue;
            m_Pool.push_back(RemoveChild(at));
            auto item = Take(url);
            item->SetResourceUrl(url);
            Insert(std::move(item), i);
        } else {
            AddItemFromPool(url);
        }
    }
    if (m_Renderer) {
        for (int i = 0; i < count && i < ChildCount(); ++i)
            m_Renderer(i, ChildAt(i));
    }
    LayOut();
}

void ListView::LayOut() {
    const bool across = m_Layout == "row" || m_Layout == "flow_h";
    const bool down = m_Layout == "column" || m_Layout == "flow_v";
    if (!across && !down) return;
    const bool flows = m_Layout == "flow_h" || m_Layout == "flow_v";
    // Along a line, then line after line.
    float along = 0.f, line = 0.f, lineSize = 0.f;
    int inLine = 0;
    for (int i = 0; i < ChildCount(); ++i) {
        GObject* item = ChildAt(i);
        const float length = across ? item->Width() : item->Height();
        const float thickness = across ? item->Height() : item->Width();
        const float room = across ? Width() : Height();
        // Without a column count, an item too long for the room still gets a line, as inLine is 0
        // there. With width 100, gap 10 and items 40 wide, two fit (50 + 40 = 90) and the third
        // wraps (100 + 40 = 140).
        const bool full = m_Columns > 0 ? inLine >= m_Columns : inLine > 0 && along + length > room;
        if (flows && full) {
            line += lineSize + (across ? m_LineGap : m_ColumnGap);
            along = 0.f;
            lineSize = 0.f;
            inLine = 0;
        }
        if (across)
            item->SetXY(along, line);
        else
            item->SetXY(line, along);
        along += length + (across ? m_ColumnGap : m_LineGap);
        lineSize = std::max(lineSize, thickness);
        ++inLine;
    }
}

float ListView::ContentWidth() const {
    float width = 0;
    for (int i = 0; i < ChildCount(); ++i)
        width = std::max(width, ChildAt(i)->X() + ChildAt(i)->Width());
    return width;
}

void ListView::SetScrollPosX(float x) {
    const float most = ContentWidth() - ViewWidth();
    // The upper clamp must come first: content 80 in a view of 100 gives most = -20, which the
    // next line lifts to 0.
    if (x > most) x = most;
    if (x < 0) x = 0;
    if (x == m_ScrollX) return;
    m_ScrollX = x;
    Scroll().NotifyScrolled();
}

bool ListView::IsChildInView(const GObject* child) const {
    if (child == nullptr || child->Parent() != this || !child->Visible()) return false;
    const float left = child->X() - m_ScrollX;
    return left < ViewWidth() && left + child->Width() > 0;
}

} // namespace uikit
