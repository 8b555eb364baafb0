#include "engine/render/draw_list.h"

#include "engine/core/prefetch.h"
#include "engine/render/camera.h"

namespace corvallen {
namespace {

constexpr float kFaintestAlpha = 0.5f / 255;
/// What the kinds drawn most, sprites and labels, read of themselves in `Draw` lies after the fields of every
/// component, over about four cache lines.
constexpr std::size_t kDrawableBytes = 256;

Affine Projection(const Rect& area, Vec2 centre, float height) {
    const float scale = area.Size().y / height;
    return Affine{{scale, 0}, {0, -scale}, area.Centre()} * Affine{.origin = -centre};
}

Vec2 DrawnCentre(const Camera& camera) {
    const auto* smooth = camera.GetNode().GetInParents<SmoothMotion>();
    return Vec2(smooth ? camera.Position() + smooth->DrawnPosition() - smooth->Position() : camera.Position());
}

}  // namespace

Rect Letterbox(Vec2 surface, float aspect) {
    const Vec2 size = glm::max(glm::round(glm::min(surface, Vec2(surface.y * aspect, surface.x / aspect))), 1.0f);
    const Vec2 corner = glm::floor((surface - size) * 0.5f);
    return {corner, corner + size};
}

void DrawList::Build(Vec2 surface, Sink* sink) {
    m_Sink = sink;
    AimViews(surface);
    m_Order.Collect();
    DrawAll();
    // Making room moves the glyphs under the quads that are listed already.
    for (bool again = false; m_Glyphs.HasOverflowed() && m_Glyphs.MakeRoom(again); again = true) DrawAll();
    // With the largest page full, what could not be shown is left out.
    Hand();
    m_Sink = nullptr;
}

void DrawList::AimViews(Vec2 surface) {
    m_Ui.area = Letterbox(surface, kScreenSize.x / kScreenSize.y);
    m_Ui.toPixels = Projection(m_Ui.area, {0, 0}, kScreenSize.y);

    const Camera* camera = Camera::Main();
    m_BackdropColor = camera ? camera->m_Background : kBlack;
    m_World = {};
    if (!camera) return;
    m_World.area = Letterbox(surface, camera->m_Aspect);
    m_World.toPixels = Projection(m_World.area, DrawnCentre(*camera), camera->m_HalfHeight * 2);
}

void DrawList::DrawAll() {
    m_Quads.clear();
    m_Handed = 0;
    if (m_Sink) m_Sink->Begin();
    const auto& entries = m_Order.Entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // In the order of depth, the drawables lie scattered in memory, and so do their nodes. A visual asked for
        // twice as far ahead has come in by the time that its node is asked for.
        if (i + 2 * kPrefetchAhead < entries.size())
            PrefetchBytes(entries[i + 2 * kPrefetchAhead].visual, kDrawableBytes);
        if (i + kPrefetchAhead < entries.size()) entries[i + kPrefetchAhead].visual->GetNode().PrefetchTransform();
        if (const Drawable* drawable = entries[i].visual->AsDrawable()) Draw(*drawable, m_Order.LookOf(entries[i]));
        // Letters that found no room are listed again once the cache has made some, so nothing more is handed over.
        const std::size_t run = m_Handed == 0 ? kQuadsInFirstRun : kQuadsPerRun;
        if (m_Quads.size() - m_Handed >= run && !m_Glyphs.HasOverflowed()) Hand();
    }
}

void DrawList::Hand() {
    if (!m_Sink || m_Handed == m_Quads.size()) return;
    m_Sink->Take(std::span(m_Quads).subspan(m_Handed));
    m_Handed = m_Quads.size();
}

void DrawList::Draw(const Drawable& drawable, const Look& look) {
    m_View = look.inUi ? &m_Ui : &m_World;
    m_Color = look.tint * drawable.GetColor();
    m_Clip = m_View->area;
    if (m_Color.a < kFaintestAlpha || (look.clip && !HasArea(*look.clip))) return;
    if (look.clip) {
        const Rect pixels = Transformed(*look.clip, m_View->toPixels);
        m_Clip = Intersection(m_Clip, {glm::round(pixels.min), glm::round(pixels.max)});
    }
    if (!HasArea(m_Clip)) return;
    m_ToPixels = m_View->toPixels * look.shift * drawable.GetNode().LocalToWorld();
    m_Glow = look.glow;
    m_Blend = drawable.m_Blend;
    drawable.Draw(*this);
}

void DrawList::Add(const SpriteFrame& frame, const Corners& corners, const Corners& shares, Color color) {
    Quad quad{.color = color, .picture = frame.picture.get(), .part = frame.part};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        quad.corners[i] = m_ToPixels.Apply(corners[i]);
        // SDL drops a whole batch for one coordinate that rounding has pushed out of 0..1.
        quad.uv[i] = glm::clamp(frame.uv.min + frame.uv.Size() * Vec2(shares[i].x, 1 - shares[i].y), 0.0f, 1.0f);
    }
    Push(quad);
}

void DrawList::AddGlyph(const Corners& pixels, const Rect& uv, Color color) {
    Push({.corners = pixels, .uv = CornersOf(uv), .color = color});
}

void DrawList::Push(const Quad& quad) {
    Rect bounds{quad.corners[0], quad.corners[0]};
    for (Vec2 corner : quad.corners) bounds = Union(bounds, {corner, corner});
    const Color color = quad.color * m_Color;
    if (!HasArea(Intersection(bounds, m_Clip)) || color.a < kFaintestAlpha) return;
    Quad& added = m_Quads.emplace_back(quad);
    added.color = color;
    added.blend = m_Blend;
    added.clip = m_Clip;

    if (m_Glow <= 0 || !quad.picture) return;
    m_Quads.push_back(m_Quads.back());
    Quad& glow = m_Quads.back();
    glow.blend = Drawable::Blend::Add;
    glow.color.a *= m_Glow;
}

}  // namespace corvallen
