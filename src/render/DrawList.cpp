/*
 * Writes one frame's world items and UI items as JSON text. Both lists are turned into entries of
 * a single array, world first, and the frame, time and window data join them in one document
 * object. The text is then assembled by hand from that object: the header fields on the first
 * line, then one line per item. Coordinates are rounded before they are stored, so small float
 * differences seldom reach the output.
 */
#include "render/DrawList.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

namespace render {

namespace {

// Rounded to a tenth of a pixel, so that the document reads well and repeats exactly.
double Tenth(float v) {
    // Widening to double first matters for the text: 12.34 becomes 12.3, whereas a float 12.3
    // would print with a tail of stray digits.
    return std::round(static_cast<double>(v) * 10.0) / 10.0;
}

nlohmann::json Rect(float x, float y, float w, float h) {
    return nlohmann::json::array({Tenth(x), Tenth(y), Tenth(w), Tenth(h)});
}

nlohmann::json Bounds(const WorldItem& item) {
    // An item without an outline gets an 8 by 8 box around its centre: centre (100, 50) gives [96,
    // 46, 8, 8].
    if (item.outline.empty()) return Rect(item.centre.x - 4.f, item.centre.y - 4.f, 8.f, 8.f);
    // Starting from the first point rather than zero keeps the origin out of the box.
    float minX = item.outline.front().x, maxX = minX, minY = item.outline.front().y, maxY = minY;
    for (const Point& p : item.outline) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

// Decides which kinds may carry a "text" field; a label on another kind is not written.
bool HasText(uikit::ObjectKind kind) {
    switch (kind) {
    case uikit::ObjectKind::Text:
    case uikit::ObjectKind::RichText:
    case uikit::ObjectKind::Input:
    case uikit::ObjectKind::Button:
        return true;
    default:
        return false;
    }
}

} // namespace

std::string_view UiKindName(uikit::ObjectKind kind) {
    switch (kind) {
    case uikit::ObjectKind::Object:
        return "object";
    case uikit::ObjectKind::Component:
        return "component";
    case uikit::ObjectKind::Image:
        return "image";
    case uikit::ObjectKind::Text:
        return "text";
    case uikit::ObjectKind::RichText:
        return "richtext";
    case uikit::ObjectKind::Input:
        return "input";
    case uikit::ObjectKind::Button:
        return "button";
    case uikit::ObjectKind::Loader:
        return "loader";
    case uikit::ObjectKind::Graph:
        return "graph";
    case uikit::ObjectKind::List:
        return "list";
    }
    // Reached for a value outside the listed kinds, so the function still returns a name.
    return "object";
}

std::string DrawListJson(const std::vector<WorldItem>& world, const std::vector<UiItem>& stage,
                         const ScreenFit& fit, const DrawListFrame& when) {
    nlohmann::json items = nlohmann::json::array();
    for (const WorldItem& item : world) {
        if (item.kind == WorldItem::Kind::Grid) continue;
        nlohmann::json entry = {{"kind", KindName(item.kind)}, {"name", item.name}};
        if (!item.layer.empty()) entry["layer"] = item.layer;
        entry["rect"] = Bounds(item);
        // Kept to hundredths: a fill of 0.754 is written as 0.75.
        if (item.kind == WorldItem::Kind::Bar) entry["fill"] = std::round(item.fill * 100.0) / 100.0;
        if (item.kind == WorldItem::Kind::Line) {
            nlohmann::json points = nlohmann::json::array();
            // Each pair of numbers becomes an [x, y] array, rounded to tenths like the rectangles.
            for (const Point& p : item.outline)
                points.push_back({std::round(p.x * 10.0) / 10.0, std::round(p.y * 10.0) / 10.0});
            entry["points"] = std::move(points);
        }
        items.push_back(std::move(entry));
    }
    for (const UiItem& item : stage) {
        nlohmann::json entry = {{"kind", "form child"}, {"type", UiKindName(item.kind)}, {"path", item.path}};
        entry["rect"] = Rect(item.x, item.y, item.w, item.h);
        if (HasText(item.kind) && !item.label.empty()) entry["text"] = item.label;
        items.push_back(std::move(entry));
    }
    // The screen's size in window pixels: a width of 1080 at scale 0.5 gives 540.
    const float screenW = fit.Scale() * static_cast<float>(fit.ScreenWidth());
    const float screenH = fit.Scale() * static_cast<float>(fit.ScreenHeight());
    nlohmann::json doc = {{"format", "drawlist/1"},
                          {"frame", when.frame},
                          {"time", std::round(when.seconds * 1000.0) / 1000.0},
                          {"window", nlohmann::json::array({fit.WindowWidth(), fit.WindowHeight()})},
                          {"screen", Rect(fit.OffsetX(), fit.OffsetY(), screenW, screenH)},
                          {"items", std::move(items)}};
    // One item a line: a person can read it, and a line-based diff shows what changed.
    std::string out = "{";
    bool first = true;
    // The object keeps its keys sorted, so the header order is fixed: format, frame, screen, time,
    // window. The items are held back to be written last, one to a line.
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (it.key() == "items") continue;
        // Keys are quoted without escaping, which holds while they are the plain literals above.
        out += (first ? "\"" : ", \"") + it.key() + "\": " + it.value().dump();
        first = false;
    }
    out += ", \"items\": [";
    const nlohmann::json& list = doc["items"];
    // An indent of -1 keeps each entry on one line. The replace handler swaps invalid UTF-8 in
    // names or labels for a replacement character, where the default would throw and lose the
    // document.
    for (size_t i = 0; i < list.size(); ++i)
        out += (i == 0 ? "\n  " : ",\n  ") +
               list[i].dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // With no items the array holds just a line break, which is still valid JSON.
    out += "\n]}\n";
    return out;
}

} // namespace render
