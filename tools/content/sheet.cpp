/*
 * Turns a sheet of nested SVG elements into atlas frames and page images. Sprites are read and
 * checked first, their pixel sizes are packed onto small canvases, and each canvas is composed as
 * an SVG document of its own and rasterised. The packed places must be in the sprites' frames
 * before a canvas is composed, because composing selects sprites by page and positions them by
 * frame. Sprites hold node handles into the parsed document, which therefore has to outlive them.
 */
#include "content/sheet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

#include <pugixml.hpp>

#include "content/packer.h"
#include "content/rasteriser.h"

namespace corvallen::content {
namespace {

/// The rasteriser makes a surface as large as its canvas for every filter, mask and translucent group, so a few small
/// canvases are drawn much faster than one large one.
constexpr int kCanvasSize = 512;
// Leaves space for the rim on both sides, so a sprite of this size still fits a page once the rim
// is added.
constexpr float kMaxSpriteSize = AtlasFile::kMaxPageSize - 2 * kRim;
constexpr std::array<std::string_view, 3> kDataAttributes = {"data-border", "data-pivot", "data-scale"};

struct Box {
    float x, y, width, height;

    // The comparisons are strict, so boxes that merely touch do not overlap: one from 0 to 10 and
    // one starting at 10 are fine side by side.
    bool Overlaps(const Box& o) const {
        return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
    }
    // Shared edges are allowed here, so a single sprite may fill the whole sheet.
    bool Holds(const Box& o) const {
        return o.x >= x && o.y >= y && o.x + o.width <= x + width && o.y + o.height <= y + height;
    }
};

/// An SVG element with the place that errors in it are reported under.
struct Element {
    pugi::xml_node node;
    std::string place;

    template <std::size_t N>
    std::array<float, N> Numbers(const char* name, std::array<float, N> numbers) const {
        // An absent attribute gives the defaults, but one that is present must hold exactly N
        // numbers separated by spaces. With N = 2, "5" fails the stream, while "5 6 7" and "5 6%"
        // leave text over; all three throw.
        const pugi::xml_attribute attribute = node.attribute(name);
        if (!attribute) return numbers;
        std::istringstream text(attribute.value());
        for (float& number : numbers) text >> number;
        if (std::string rest; !text || text >> rest) {
            throw BuildError(place, "{}=\"{}\" is not {} plain number(s)", name, attribute.value(), N);
        }
        return numbers;
    }
    float Number(const char* name, float absent = 0) const { return Numbers<1>(name, {absent})[0]; }

    // A missing width or height reads as 0 and fails the same test as a zero one, while a missing
    // x or y simply means 0.
    Box Bounds() const {
        const Box box{Number("x"), Number("y"), Number("width"), Number("height")};
        if (box.width <= 0 || box.height <= 0) throw BuildError(place, "needs a width and a height");
        return box;
    }
};

// The box stays in the sheet's SVG units, whereas the frame is in pixels and game units. The
// frame's page, x and y mean nothing until DrawSheet has copied them from the packing.
struct Sprite {
    Element element;
    Box box;
    AtlasFile::Frame frame;
};

// A misspelt name such as data-pivots stops the build here; otherwise the sprite would quietly get
// the default. Names without the data- prefix are left alone.
void CheckAttributeNames(const Element& element) {
    for (const pugi::xml_attribute attribute : element.node.attributes()) {
        const std::string_view name = attribute.name();
        if (name.starts_with("data-") && std::ranges::count(kDataAttributes, name) == 0) {
            throw BuildError(element.place, "unknown attribute {}", name);
        }
    }
}

// The order is left, top, right, bottom, and no attribute means no border. The check is made in
// SVG units, before the conversion to game units. Opposite sides may meet but not cross: in a box
// 10 wide, 4 and 6 pass, 4 and 7 throw.
AtlasFile::Border ReadBorder(const Element& element, const Box& box, float unit) {
    const auto [left, top, right, bottom] = element.Numbers<4>("data-border", {});
    if (std::min({left, top, right, bottom}) < 0 || left + right > box.width || top + bottom > box.height) {
        throw BuildError(element.place, "data-border does not fit in the sprite");
    }
    return {left * unit, top * unit, right * unit, bottom * unit};
}

Sprite ReadSprite(const Element& element, Measure measure) {
    CheckAttributeNames(element);
    const Box box = element.Bounds();
    const float scale = element.Number("data-scale", 1);
    if (scale <= 0) throw BuildError(element.place, "data-scale must be above 0");
    // With kWorldMeasure, 100 SVG units make 100 * 0.01 * 64 = 64 pixels, or 32 with a data-scale
    // of 0.5; the size in game units ignores data-scale. Tiny sprites keep at least one pixel. The
    // limit is tested before the cast, so a huge length cannot overflow the int.
    const auto pixels = [&](float length) {
        const float count = std::max(std::round(length * measure.unit * measure.density * scale), 1.f);
        if (count > kMaxSpriteSize) throw BuildError(element.place, "{} pixels exceed a page: lower data-scale", count);
        return static_cast<int>(count);
    };
    // The pivot is given from the sprite's own top left corner, not the sheet's, and defaults to
    // the middle. It is stored as a fraction of the box with y pointing up: 10 below the top of a
    // box 40 high becomes 1 - 10 / 40 = 0.75.
    const auto [pivotX, pivotY] = element.Numbers<2>("data-pivot", {box.width / 2, box.height / 2});
    return {element,
            box,
            {.name = element.node.attribute("id").value(),
             .width = pixels(box.width),
             .height = pixels(box.height),
             .size = {box.width * measure.unit, box.height * measure.unit},
             .pivot = {pivotX / box.width, 1 - pivotY / box.height},
             .border = ReadBorder(element, box, measure.unit)}};
}

std::vector<Sprite> ReadSprites(const Element& sheet, Measure measure) {
    const Box bounds = sheet.Bounds();
    std::vector<Sprite> sprites;
    // Only direct children of the root count as sprites; an svg element inside a group is just
    // part of the drawing.
    for (const pugi::xml_node node : sheet.node.children("svg")) {
        const std::string name = node.attribute("id").value();
        if (name.empty()) throw BuildError(sheet.place, "sprite number {} has no id", sprites.size() + 1);
        const std::string place = fmt::format("{}: sprite '{}'", sheet.place, name);
        Sprite sprite = ReadSprite({node, place}, measure);
        if (!bounds.Holds(sprite.box)) throw BuildError(place, "leaves the sheet");
        // Comparing with the sprites read so far covers each pair once, and the error is reported
        // at the later of the two.
        for (const Sprite& other : sprites) {
            if (other.frame.name == name) throw BuildError(place, "is defined twice");
            if (other.box.Overlaps(sprite.box)) throw BuildError(place, "overlaps '{}'", other.frame.name);
        }
        sprites.push_back(std::move(sprite));
    }
    if (sprites.empty()) throw BuildError(sheet.place, "has no sprite: no <svg id=...> directly under the root");
    return sprites;
}

void SetSize(pugi::xml_node node, int width, int height) {
    // Appending an attribute that exists would leave two of the same name, so the old ones go
    // first. Without a viewBox one unit is one pixel, which is what the canvas needs; AddViewport
    // must add its own after this call.
    for (const char* name : {"width", "height", "viewBox"}) node.remove_attribute(name);
    node.append_attribute("width") = width;
    node.append_attribute("height") = height;
}

/// Shows a sprite's rectangle of the sheet on exactly its frame's pixels, whatever its place and density.
void AddViewport(pugi::xml_node canvas, const Sprite& sprite) {
    pugi::xml_node viewport = canvas.append_child("svg");
    SetSize(viewport, sprite.frame.width, sprite.frame.height);
    viewport.append_attribute("x") = sprite.frame.x;
    viewport.append_attribute("y") = sprite.frame.y;
    // The viewBox is the sprite's box in sheet coordinates, so the copied element can keep its own
    // x and y.
    const auto [x, y, width, height] = sprite.box;
    viewport.append_attribute("viewBox") = fmt::format("{} {} {} {}", x, y, width, height).c_str();
    // Rounding to whole pixels can alter the proportions a little. The box is stretched to fill
    // the frame, where the default would keep the proportions and leave a margin.
    viewport.append_attribute("preserveAspectRatio") = "none";
    viewport.append_copy(sprite.element.node);
}

/// The document that draws one page's sprites. The rest of the sheet goes into its definitions, to be referred to.
std::string ComposeCanvas(const Element& sheet, const std::vector<Sprite>& sprites, int page, Size size) {
    pugi::xml_document document;
    pugi::xml_node canvas = document.append_child("svg");
    // The root's attributes can hold namespace declarations and inherited styles that the copied
    // children depend on. Its size is replaced just below.
    for (const pugi::xml_attribute attribute : sheet.node.attributes()) canvas.append_copy(attribute);
    SetSize(canvas, size.width, size.height);
    pugi::xml_node definitions = canvas.append_child("defs");
    for (const pugi::xml_node node : sheet.node.children()) {
        // Nodes compare by identity, not content. Sprites of other pages also end up in the
        // definitions, where they are not drawn but a reference to them still resolves. The same
        // goes for anything directly under the root that is not a sprite.
        const auto sprite = std::ranges::find(sprites, node, [](const Sprite& each) { return each.element.node; });
        if (sprite != sprites.end() && sprite->frame.page == page) {
            AddViewport(canvas, *sprite);
        } else {
            definitions.append_copy(node);
        }
    }
    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return std::move(text).str();
}

void Load(pugi::xml_document& document, const Path& path) {
    const std::string text = ReadFile(path);
    // The space between two <tspan>s is part of the lettering.
    const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (result) return;
    const auto line = std::ranges::count(text.substr(0, result.offset), '\n') + 1;
    throw BuildError(fmt::format("{}:{}", path.string(), line), "{}", result.description());
}

}  // namespace

AtlasFile DrawSheet(const Path& path, Measure measure) {
    pugi::xml_document document;
    Load(document, path);
    // If the root is not an svg element this handle is null, its attributes read as absent, and
    // the size check in ReadSprites throws.
    const Element sheet{document.child("svg"), path.string()};
    std::vector<Sprite> sprites = ReadSprites(sheet, measure);

    std::vector<Size> sizes;
    for (const Sprite& sprite : sprites) sizes.push_back({sprite.frame.width, sprite.frame.height});
    const Packing packing = Pack(sizes, kCanvasSize);

    AtlasFile atlas;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        // A reference, because the place has to reach the sprite that ComposeCanvas reads as well
        // as the copy in the atlas. Places come in the order of the sizes, which is that of the
        // sprites.
        AtlasFile::Frame& frame = sprites[i].frame;
        frame.page = packing.places[i].page;
        frame.x = packing.places[i].x;
        frame.y = packing.places[i].y;
        atlas.frames.push_back(frame);
    }
    // Pages are appended in the packing's order, so that a frame's page number is also its index
    // in atlas.pages.
    for (int page = 0; page < std::ssize(packing.pages); ++page) {
        const Size size = packing.pages[page];
        auto png = Rasterise(ComposeCanvas(sheet, sprites, page, size));
        if (!png) throw BuildError(sheet.place, "rsvg-convert could not draw it");
        atlas.pages.push_back({size.width, size.height, std::move(*png)});
    }
    return atlas;
}

}  // namespace corvallen::content
