/*
 * Turns the built UI trees into a flat list of boxes in window pixels, then draws that list
 * without going back to the UI objects. Collect walks the panels from the lowest up and adds each
 * parent before its children, so the list's order is the painting order and later items cover
 * earlier ones. What an object inherits (alpha, graying, a caption above it) travels down the walk
 * by value and is worked into the item's colours and label, which leaves Draw with only sizes and
 * fitting to decide.
 */
#include "render/StageSchematic.h"

#include <algorithm>
#include <cmath>

#include "uikit/Button.h"
#include "uikit/GComponent.h"
#include "uikit/Image.h"
#include "uikit/Loader.h"
#include "uikit/Stage.h"
#include "uikit/TextField.h"
#include "uikit/UIPanel.h"

namespace render {

namespace {

// The toolkit gives texts no font size; this is the size of a body text on the 1080x1920 design screen.
constexpr float kDesignTextSize = 32.f;
// The starting text size of each item; texts and buttons replace it with their own.
constexpr float kDesignNameSize = 26.f;

// What an object takes over from its ancestors. It is copied at each level, so a change reaches
// the object's own subtree but not its siblings.
struct Look {
    float alpha = 1.f;
    bool grayed = false;
    // Inside a button that shows a caption: its pictures are named by the caption, not by themselves.
    bool captioned = false;
    // Graying keeps the alpha, so a colour's own alpha still counts in the fading: 200 under a
    // look of 0.5 becomes 100.
    Rgba Apply(Rgba c) const { return Faded(grayed ? Grayed(c) : c, alpha); }
};

// "#rrggbb" (or "#rrggbbaa"); nothing for anything else.
std::optional<Rgba> ParseColour(const std::string& text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    uint32_t v = 0;
    for (size_t i = 1; i < text.size(); ++i) {
        const char c = text[i];
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        if (digit < 0) return std::nullopt;
        v = v * 16 + uint32_t(digit);
    }
    // Eight digits fill the 32 bits exactly, with the alpha in the lowest byte: "#ff000080" gives
    // the colour 0xff0000 and the alpha 0x80.
    if (text.size() == 9) return Hex(v >> 8, uint8_t(v & 0xff));
    return Hex(v);
}

// Whether a shown text of the object (a button's title, a text field's text) or of anything shown in it
// has something to read.
bool ShowsCaption(uikit::GObject& obj) {
    // A hidden object hides its whole subtree, so no text below it can count as a caption.
    if (!obj.Visible() || obj.HiddenByGear()) return false;
    switch (obj.Kind()) {
    case uikit::ObjectKind::Button:
        // An empty title does not settle the matter: a text among the button's children may still
        // be its caption, so the search goes on below.
        if (!static_cast<uikit::Button&>(obj).Title().empty()) return true;
        break;
    case uikit::ObjectKind::Text:
    case uikit::ObjectKind::RichText:
        return !static_cast<uikit::TextField&>(obj).PlainText().empty();
    default:
        break;
    }
    if (uikit::GComponent* com = obj.AsCom())
        for (int i = 0; i < com->ChildCount(); ++i)
            if (uikit::GObject* child = com->FindChildAt(i); child != nullptr && ShowsCaption(*child))
                return true;
    return false;
}

// The item an object was built from ("ui://Pkg/Item" gives "Item"), else its own name.
std::string SpriteName(const uikit::GObject& obj) {
    const std::string& url = obj.ResourceUrl();
    const size_t slash = url.rfind('/');
    // An address without a slash, or with nothing after its last one, has no item name to give.
    if (!url.empty() && slash != std::string::npos && slash + 1 < url.size()) return url.substr(slash + 1);
    return obj.Name();
}

// Walks one tree after another into the same list. It holds references to the fit and the list, so
// both must outlive it.
class Collector {
public:
    Collector(const ScreenFit& fit, float stageScale, const uikit::PackageRegistry* packages,
              std::vector<UiItem>& out)
        : m_Fit(fit), m_StageScale(stageScale), m_Packages(packages), m_Out(out) {}

    // Adds the object, then its children. Origins are sums of the ancestors' positions in stage
    // units (a child at 5 in a parent at 10 is at 15); the change to window pixels is left to Add.
    void Visit(uikit::GObject& obj, float originX, float originY, const std::string& path, Look look) {
        if (!obj.Visible() || obj.HiddenByGear()) return;
        // Alphas multiply down the tree: 0.5 inside 0.5 is drawn at 0.25.
        look.alpha *= std::clamp(obj.Alpha(), 0.f, 1.f);
        look.grayed = look.grayed || obj.Grayed();
        // Once a button has a caption, everything in it counts as captioned and nested buttons are
        // not searched again. A button without one leaves the flag unset, so a button inside it is
        // still asked for itself.
        if (obj.Kind() == uikit::ObjectKind::Button && !look.captioned) look.captioned = ShowsCaption(obj);
        const float left = originX + obj.X(), top = originY + obj.Y();
        Add(obj, left, top, path, look);
        if (uikit::GComponent* com = obj.AsCom()) {
            for (int i = 0; i < com->ChildCount(); ++i) {
                uikit::GObject* child = com->FindChildAt(i);
                if (child != nullptr) Visit(*child, left, top, path + "." + child->Name(), look);
            }
        }
        // The loaded component sits at the loader's own top left and follows it in the list, so it
        // is painted over the loader's box.
        if (obj.Kind() == uikit::ObjectKind::Loader) {
            if (uikit::GComponent* content = static_cast<uikit::Loader&>(obj).Content())
                Visit(*content, left, top, path + ".content", look);
        }
    }

private:
    int TextSize(float designSize) const {
        // Small windows keep a floor of 8 pixels: at stage scale 1, a design size of 32 gives 16
        // at window scale 0.5, but 8 instead of 6 at 0.2.
        return std::max(8, static_cast<int>(std::lround(designSize * m_StageScale * m_Fit.Scale())));
    }

    // Appends one item per call, also for a graph, which Draw then passes over. Place, path and
    // name size are common to all kinds; the switch fills in the rest. Its casts rely on Kind()
    // matching the object's class.
    void Add(uikit::GObject& obj, float left, float top, const std::string& path, const Look& look) {
        UiItem item;
        item.kind = obj.Kind();
        item.path = path;
        const Point at = m_Fit.FromStage(left, top, m_StageScale);
        const float k = m_StageScale * m_Fit.Scale();
        item.x = at.x;
        item.y = at.y;
        item.w = obj.Width() * k;
        item.h = obj.Height() * k;
        item.textSize = TextSize(kDesignNameSize);
        switch (obj.Kind()) {
        case uikit::ObjectKind::Image: {
            auto& image = static_cast<uikit::Image&>(obj);
            const std::optional<Rgba> tint = ParseColour(image.Color());
            // White is no tint: the schematic's own fill; any other tint shows as itself, darkened.
            Rgba fill = palette::UiImage;
            // The comparison includes alpha, so a half transparent white does count as a tint. The
            // colour is taken to three fifths, 255 to 153, while the tint's alpha stays.
            if (tint && !(*tint == Hex(0xffffff)))
                fill = {uint8_t(tint->r * 3 / 5), uint8_t(tint->g * 3 / 5), uint8_t(tint->b * 3 / 5),
                        tint->a};
            item.fill = look.Apply(fill);
            item.edge = look.Apply(palette::UiImageEdge);
            item.ink = look.Apply(palette::UiImageName);
            if (!look.captioned) item.label = SpriteName(obj);
            // A filled image (a bar's fill) covers its fill amount's share of its width.
            if (image.FillAmount() < 1.f) {
                // Runs after the general image look because it replaces parts of it: a fill of
                // 0.25 narrows a 200 pixel box to 50 and puts the progress colour in place of any
                // tint.
                item.w *= std::clamp(image.FillAmount(), 0.f, 1.f);
                item.fill = look.Apply(palette::UiProgress);
                item.label.clear();
            }
            break;
        }
        case uikit::ObjectKind::Text:
        case uikit::ObjectKind::RichText:
        case uikit::ObjectKind::Input: {
            auto& text = static_cast<uikit::TextField&>(obj);
            // A text colour that cannot be parsed falls back to the standard ink.
            item.ink = look.Apply(ParseColour(text.Color()).value_or(palette::UiText));
            item.edge =
                obj.Kind() == uikit::ObjectKind::Input ? look.Apply(palette::UiEdge) : Rgba{0, 0, 0, 0};
            item.label = text.PlainText();
            // The box's height stands in for a font size: 30 gives 24, 100 is held at 32, 10 is
            // raised to 16, and a box without height gets the full 32.
            const float designSize =
                obj.Height() > 0.f ? std::clamp(obj.Height() * 0.8f, 16.f, kDesignTextSize) : kDesignTextSize;
            item.textSize = TextSize(designSize);
            break;
        }
        case uikit::ObjectKind::Button: {
            auto& button = static_cast<uikit::Button&>(obj);
            item.fill = look.Apply(palette::UiButton);
            item.edge = look.Apply(palette::UiButtonEdge);
            item.ink = look.Apply(palette::UiButtonTitle);
            item.label = button.Title();
            item.textSize = TextSize(kDesignTextSize);
            break;
        }
        case uikit::ObjectKind::Graph:
            item.edge = look.Apply(palette::UiGraph);
            item.ink = look.Apply(palette::UiGraph);
            item.label = obj.Name();
            break;
        case uikit::ObjectKind::List:
            item.edge = look.Apply(palette::UiList);
            item.ink = look.Apply(palette::UiList);
            // Named while it is empty; its items speak for it once it has them.
            if (obj.AsCom() == nullptr || obj.AsCom()->ChildCount() == 0) item.label = obj.Name();
            break;
        case uikit::ObjectKind::Loader: {
            item.edge = look.Apply(palette::UiLoader);
            item.ink = look.Apply(palette::UiLoader);
            // The picture it shows by its item's name; an address no package holds as it stands.
            const std::string& url = static_cast<uikit::Loader&>(obj).Url();
            const uikit::PackageItem* shown = m_Packages != nullptr ? m_Packages->ItemByUrl(url) : nullptr;
            if (!look.captioned) item.label = shown != nullptr ? shown->name : url;
            break;
        }
        default:
            // A form's root covers the whole screen: its outline would only frame the screen.
            item.edge = obj.Parent() != nullptr ? look.Apply(palette::UiEdge) : Rgba{0, 0, 0, 0};
            break;
        }
        m_Out.push_back(std::move(item));
    }

    const ScreenFit& m_Fit;
    // Screen pixels per stage unit; multiplied by the fit's scale it gives window pixels per stage
    // unit.
    float m_StageScale;
    const uikit::PackageRegistry* m_Packages;
    std::vector<UiItem>& m_Out;
};

} // namespace

// The items hold values and strings but no pointers to UI objects, so the list stays usable when
// the stage changes afterwards.
std::vector<UiItem> StageSchematic::Collect(uikit::Stage& stage, const ScreenFit& fit) {
    std::vector<UiItem> out;
    std::vector<uikit::UIPanel*> panels = stage.PanelsTopmostFirst();
    // Drawing paints over what is already there, so the topmost panel has to come last.
    std::reverse(panels.begin(), panels.end());
    Collector collector(fit, stage.Scaler().ScaleFactor(), &stage.Packages(), out);
    for (uikit::UIPanel* panel : panels) {
        // Asked before Root(), so that a panel whose tree is not built yet is passed over.
        if (!panel->HasBuiltRoot()) continue;
        uikit::GComponent* root = panel->Root();
        if (root == nullptr) continue;
        collector.Visit(*root, 0.f, 0.f, panel->PackageName() + "/" + panel->ComponentName(), Look{});
    }
    // Pictures stacked in one box (an item's frame under its icon) are named by the topmost.
    for (size_t i = 0; i < out.size(); ++i) {
        // A later item lies on top, so a loader loses its label once any later loader has the same
        // box; of three in one box the third keeps its name. The boxes must match exactly: a
        // fraction of a pixel apart, both stay named. Only the label goes, the outline is still
        // drawn.
        if (out[i].kind != uikit::ObjectKind::Loader) continue;
        for (size_t j = i + 1; j < out.size(); ++j)
            if (out[j].kind == uikit::ObjectKind::Loader && out[j].x == out[i].x && out[j].y == out[i].y &&
                out[j].w == out[i].w && out[j].h == out[i].h) {
                out[i].label.clear();
                break;
            }
    }
    return out;
}

namespace {

// A name inside a box, when it fits there; nothing when the box is too small to hold it.
void NameInBox(Canvas& canvas, const UiItem& item, float pad) {
    if (item.label.empty()) return;
    const int wrap = static_cast<int>(item.w - 2 * pad);
    // Also keeps the wrap width from reaching 0, which would turn wrapping off. With a text size
    // of 8 and a pad of 3, the box must be at least 14 wide.
    if (wrap < item.textSize) return;
    const TextPainter::Size size = canvas.Text().Measure(item.label, item.textSize, wrap);
    // Wrapping may have made the name too tall, so the measured size is checked against the padded
    // box; a name that does not fit is dropped whole, not cut.
    if (static_cast<float>(size.h) > item.h - 2 * pad || static_cast<float>(size.w) > item.w - 2 * pad)
        return;
    canvas.DrawText(item.label, item.x + pad, item.y + pad, item.textSize, item.ink, wrap);
}

} // namespace

void StageSchematic::Draw(Canvas& canvas, const std::vector<UiItem>& items) {
    const float pad = 3.f;
    for (const UiItem& item : items) {
        // Boxes under one pixel are not drawn, but texts and button titles still are, with a wrap
        // width of 0 so that they break only at line feeds.
        const bool sized = item.w >= 1.f && item.h >= 1.f;
        switch (item.kind) {
        case uikit::ObjectKind::Image:
            if (!sized) break;
            canvas.FillRect(item.x, item.y, item.w, item.h, item.fill);
            canvas.StrokeRect(item.x, item.y, item.w, item.h, item.edge);
            NameInBox(canvas, item, pad);
            break;
        case uikit::ObjectKind::Text:
        case uikit::ObjectKind::RichText:
        case uikit::ObjectKind::Input:
            if (sized) canvas.StrokeRect(item.x, item.y, item.w, item.h, item.edge);
            canvas.DrawText(item.label, item.x, item.y, item.textSize, item.ink,
                            sized ? static_cast<int>(item.w) : 0);
            break;
        case uikit::ObjectKind::Button: {
            if (sized) {
                canvas.FillRect(item.x, item.y, item.w, item.h, item.fill);
                canvas.StrokeRect(item.x, item.y, item.w, item.h, item.edge, 2.f);
            }
            const int wrap = sized ? static_cast<int>(item.w - 2 * pad) : 0;
            const TextPainter::Size size = canvas.Text().Measure(item.label, item.textSize, wrap);
            // Centres the title by its measured size: 60 wide in a box of 100, it starts 20 in. A
            // title larger than the box gets a negative offset and sticks out equally on both
            // sides.
            canvas.DrawText(item.label, item.x + (item.w - static_cast<float>(size.w)) * 0.5f,
                            item.y + (item.h - static_cast<float>(size.h)) * 0.5f, item.textSize, item.ink,
                            wrap);
            break;
        }
        case uikit::ObjectKind::Graph:
            // A holder of effects draws nothing of its own.
            break;
        case uikit::ObjectKind::List:
        case uikit::ObjectKind::Loader:
            if (!sized) break;
            canvas.StrokeRect(item.x, item.y, item.w, item.h, item.edge, 2.f);
            NameInBox(canvas, item, pad);
            break;
        default:
            if (sized) canvas.StrokeRect(item.x, item.y, item.w, item.h, item.edge);
            break;
        }
    }
}

} // namespace render
