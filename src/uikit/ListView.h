#pragma once
// A simple list: its children are items built from the default item URL (or the URL an item source
// gives per index). SetItemCount keeps the first items, returns the rest to the list's pool, builds or
// reuses what is missing, then calls the item renderer for every index in order. The items are then laid
// out from the list's top left by its layout, with the column gap between items side by side and the
// line gap between lines: "column" one under the other, "row" side by side, "flow_h" side by side in
// lines of `Columns` items (or as many as fit the list's width when that is 0), "flow_v" one under the
// other in columns of `Columns` items (or as many as fit its height); any other layout leaves them where
// they are. A list scrolls by its position (the content's x at the view's left edge, or its y at the
// view's top edge), and tells its scroll handlers of every change. A click on an item runs the item
// click handler with the item; ResizeToFit sizes the list to what its items cover.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "uikit/GComponent.h"

namespace uikit {

class ListView : public GComponent {
public:
    using ItemRenderer = std::function<void(int index, GObject* item)>;
    using ItemSource = std::function<std::string(int index)>;

    ListView() : GComponent(ObjectKind::List) {}

    const std::string& DefaultItem() const { return m_DefaultItem; }
    void SetDefaultItem(std::string url) { m_DefaultItem = std::move(url); }
    const std::string& Layout() const { return m_Layout; }
    void SetLayout(std::string layout) { m_Layout = std::move(layout); }
    int Columns() const { return m_Columns; }
    void SetColumns(int columns) { m_Columns = columns; }
    float ColumnGap() const { return m_ColumnGap; }
    float LineGap() const { return m_LineGap; }
    void SetGaps(float columnGap, float lineGap) {
        m_ColumnGap = columnGap;
        m_LineGap = lineGap;
    }

    void SetItemRenderer(ItemRenderer fn) { m_Renderer = std::move(fn); }
    void SetItemSource(ItemSource fn) { m_Source = std::move(fn); }
    using ItemClick = std::function<void(GObject* item)>;
    // The first handler set wires every item, made or to be made; a list without one leaves its items'
    // clicks alone.
    void SetItemClick(ItemClick fn);
    int ItemCount() const { return ChildCount(); }
    void SetItemCount(int count);
    // Builds (or takes from the pool) one item of the URL and appends it.
    GObject* AddItemFromPool(const std::string& url = {});
    void ReturnItemsToPool();
    int SelectedIndex() const { return m_Selected; }
    void SetSelectedIndex(int index) { m_Selected = index; }
    // Where ScrollTo last asked the view to be.
    int ScrolledTo() const { return m_ScrolledTo; }
    void ScrollTo(int index, bool animated = false) {
        (void)animated;
        m_ScrolledTo = index;
    }

    // ---- Horizontal scrolling ----
    float ViewWidth() const { return Width(); }
    // The width of what the items cover, from the list's left edge.
    float ContentWidth() const;
    float ScrollPosX() const { return m_ScrollX; }
    // Clamped to the content beyond the view; runs the scroll handlers when the position changed.
    void SetScrollPosX(float x);
    // A share (0 to 1) of the content beyond the view.
    void SetScrollPercentX(float percent) { SetScrollPosX(percent * (ContentWidth() - ViewWidth())); }
    // Told of every horizontal and vertical scroll.
    void AddScrollHandler(std::function<void()> fn) { Scroll().AddScrollHandler(std::move(fn)); }
    // ---- Vertical scrolling: the list's scroll area ----
    float ViewHeight() const { return Height(); }
    // The height of what the items cover, from the list's top edge.
    float ContentHeight() const { return Scroll().ContentHeight(); }
    float ScrollPosY() const { return Scroll().PosY(); }
    // Clamped to the content beyond the view; runs the scroll handlers when the position changed.
    void SetScrollPosY(float y) { Scroll().SetPosY(y); }
    // The share (0 to 1) of the content beyond the view scrolled past; 0 when nothing lies beyond.
    float ScrollPercentY() const { return Scroll().PercentY(); }
    void SetScrollPercentY(float percent) { Scroll().SetPercentY(percent); }
    // Sizes the list to the width and height its items cover.
    void ResizeToFit() { SetSize(ContentWidth(), ContentHeight()); }
    // Whether an item of this list is shown, with some of its width inside the view at the scroll
    // position; false for anything that is not an item of this list.
    bool IsChildInView(const GObject* child) const;
    // The child drawn above the others, -1 for none.
    int ApexIndex() const { return m_Apex; }
    void SetApexIndex(int index) { m_Apex = index; }

private:
    std::shared_ptr<GObject> Take(const std::string& url);
    void WireClick(GObject* item);
    void LayOut();

    std::string m_DefaultItem;
    std::string m_Layout = "column";
    int m_Columns = 0;
    float m_ColumnGap = 0.f, m_LineGap = 0.f;
    int m_Selected = -1;
    int m_ScrolledTo = -1;
    ItemRenderer m_Renderer;
    ItemSource m_Source;
    ItemClick m_ItemClick;
    bool m_ItemClickWired = false;
    std::vector<std::shared_ptr<GObject>> m_Pool;
    float m_ScrollX = 0;
    int m_Apex = -1;
};

} // namespace uikit
