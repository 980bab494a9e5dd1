/*
 * Draws the user interface in the order the items arrive, blended over what the framebuffer
 * already holds. draw() sets the state a frame shares, works out each element's tint, shade and
 * outline, and hands its components to drawImage(), drawText() or drawVector(). Images, text and
 * the focus frame end as one unit square stretched by uniforms, in quad() or texturedQuad();
 * vector graphics upload triangles of their own. inUse_ remembers which quad program is bound, so
 * code that binds another program must reset it.
 */
#include "app/window/ui_renderer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "app/window/font_path.h"
#include "app/window/text_layout.h"
#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/outline.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/vector_graphic.h"

namespace app {

namespace {

// Stretches the unit square over uRect (min in xy, max in zw). Pixels count upwards from the
// bottom, as clip space does, so nothing is flipped: on a screen 800 wide, x = 100 becomes 100 /
// 800 * 2 - 1 = -0.75.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
uniform vec4 uRect;
uniform vec2 uScreen;
out vec2 vUv;
void main() {
    vec2 p = mix(uRect.xy, uRect.zw, aCorner);
    vUv = aCorner;
    gl_Position = vec4(p / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// uFill: 0 none, 1 horizontal, 2 vertical, 3 radial (see image_fill.h). Compiled in three
// variants (plain colour, text, cut by a fill): software rasterisers run every branch of a
// shader in every pixel, so the plain quads should not pay for the text's texture and the
// radial fill's arc tangent.
const char* kFragment = R"(
in vec2 vUv;
uniform vec4 uRect;
uniform vec4 uColor;
uniform float uVisible;
uniform sampler2D uTexture;
uniform int uFill;
uniform float uFillAmount;
uniform int uFillFromEnd;
uniform vec2 uFillCenter;
uniform vec2 uFillStart;
uniform float uFillSweep;
out vec4 fragColor;
const float TWO_PI = 6.28318530718;
void main() {
#ifdef CUT
    if (uFill == 1 || uFill == 2) {
        float t = uFill == 1 ? vUv.x : vUv.y;
        if (uFillFromEnd == 1) t = 1.0 - t;
        if (t > uFillAmount) discard;
    } else if (uFill == 3) {
        vec2 d = (vUv - uFillCenter) * (uRect.zw - uRect.xy);
        float clockwise = -atan(uFillStart.x * d.y - uFillStart.y * d.x, dot(uFillStart, d));
        if (clockwise < 0.0) clockwise += TWO_PI;
        if (clockwise > uFillAmount * uFillSweep) discard;
    }
#endif
#ifdef TEXTURED
    // Texture rows run from the top; only the top `uVisible` part of it is shown.
    vec2 uv = vec2(vUv.x, (1.0 - vUv.y) * uVisible);
    fragColor = vec4(uColor.rgb, uColor.a * texture(uTexture, uv).a);
#else
    fragColor = uColor;
#endif
}
)";

// The #version line must come before the defines, which is why kFragment itself has none.
std::string quadFragment(const char* defines) { return std::string("#version 330 core\n") + defines + kFragment; }

// Vector graphics: triangles in pixels, a colour per corner.
const char* kShapeVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec4 aColor;
uniform vec2 uScreen;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* kShapeFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// The look of a control that is not interactable: its graphics multiplied by this.
constexpr eng::Color kDisabledTint{0.784f, 0.784f, 0.784f, 0.502f};
// A hovered control's image goes this far towards white; a pressed one is multiplied by this.
constexpr float kHoverLighten = 0.35f;
constexpr float kPressedDarken = 0.7f;
// The focus frame: a dark rim outside a light one, pixels at a canvas scale of 1.
constexpr float kFocusLight = 5.0f;
constexpr float kFocusDark = 3.0f;
constexpr eng::Color kFocusLightColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr eng::Color kFocusDarkColor{0.05f, 0.1f, 0.25f, 1.0f};

// Alpha is multiplied too, so a tint can also make a colour more transparent.
eng::Color times(const eng::Color& a, const eng::Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Moves each channel the share `by` of its way to 1 and keeps alpha: 0.4 lightened by 0.35 gives
// 0.4 + 0.6 * 0.35 = 0.61.
eng::Color lighter(const eng::Color& c, float by) {
    return {c.r + (1.0f - c.r) * by, c.g + (1.0f - c.g) * by, c.b + (1.0f - c.b) * by, c.a};
}

eng::Color darker(const eng::Color& c, float by) { return {c.r * by, c.g * by, c.b * by, c.a}; }

eng::UiRect grown(const eng::UiRect& r, float by) { return {r.min - glm::vec2(by), r.max + glm::vec2(by)}; }

eng::UiRect moved(const eng::UiRect& r, glm::vec2 by) { return {r.min + by, r.max + by}; }

}  // namespace

// Needs a current OpenGL context, since the programs and buffers are made here.
UiRenderer::UiRenderer(std::filesystem::path defaultFont, std::filesystem::path assets)
    : defaultFont_(std::move(defaultFont)),
      assets_(std::move(assets)),
      shapeProgram_(kShapeVertex, kShapeFragment) {
    // use() indexes quads_ by QuadKind, so the order of these variants must match that enum:
    // plain, textured, cut.
    for (const char* defines : {"", "#define TEXTURED 1\n", "#define CUT 1\n"}) {
        auto q = std::make_unique<QuadProgram>();
        q->program = std::make_unique<GlProgram>(kVertex, quadFragment(defines).c_str());
        const GlProgram& p = *q->program;
        q->rect = p.uniform("uRect");
        q->screen = p.uniform("uScreen");
        q->color = p.uniform("uColor");
        q->visible = p.uniform("uVisible");
        q->texture = p.uniform("uTexture");
        q->fill = p.uniform("uFill");
        q->fillAmount = p.uniform("uFillAmount");
        q->fillFromEnd = p.uniform("uFillFromEnd");
        q->fillCenter = p.uniform("uFillCenter");
        q->fillStart = p.uniform("uFillStart");
        q->fillSweep = p.uniform("uFillSweep");
        quads_.push_back(std::move(q));
    }
    // Ordered for a triangle strip: the first three corners make one triangle, the last three the
    // other.
    const float corners[] = {0, 0, 1, 0, 0, 1, 1, 1};
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertices_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // The vertex array records the buffer bound at this moment, so the buffer has to be bound
    // before this call.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindVertexArray(0);

    glGenVertexArrays(1, &shapeArray_);
    glBindVertexArray(shapeArray_);
    glGenBuffers(1, &shapeVertices_);
    glBindBuffer(GL_ARRAY_BUFFER, shapeVertices_);
    glEnableVertexAttribArray(0);
    // A vertex is six floats, two of position and four of colour, so the stride is 24 bytes and
    // the colour starts at byte 8. drawVector() must fill the buffer in this layout; no data is
    // uploaded yet.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, 6 * sizeof(float), reinterpret_cast<void*>(2 * sizeof(float)));
    glBindVertexArray(0);
    shapeScreen_ = shapeProgram_.uniform("uScreen");
}

UiRenderer::~UiRenderer() {
    glDeleteBuffers(1, &shapeVertices_);
    glDeleteVertexArrays(1, &shapeArray_);
    glDeleteBuffers(1, &vertices_);
    glDeleteVertexArrays(1, &vertexArray_);
}

// The items must come back to front: the depth test is off and later items cover earlier ones. The
// pointers to the hovered and focused controls are read once and serve for the whole call.
void UiRenderer::draw(const std::vector<eng::DrawItem>& items, glm::ivec2 size) {
    size_ = size;
    const eng::UiSystem& ui = eng::Engine::current().service<eng::UiSystem>();
    const eng::Selectable* hovered = ui.hovered();
    const eng::Selectable* focused = ui.focused();
    const eng::DrawItem* focusItem = nullptr;
    // Uniforms keep their values per program, so the screen size and texture unit are set once a
    // frame in each variant and not again for each quad.
    for (const auto& q : quads_) {
        q->program->use();
        GlProgram::set(q->screen, glm::vec2(size));
        GlProgram::set(q->texture, 0);
    }
    // The loop above bound programs without going through use(), so the record is cleared and the
    // next quad binds its own.
    inUse_ = nullptr;
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vertexArray_);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (const eng::DrawItem& item : items) {
        const eng::GameObject& element = *item.element;
        const eng::Selectable* control = element.getComponent<eng::Selectable>();
        const bool live = control && control->isActiveAndEnabled();
        // Only an active control that is not interactable is tinted; an element without a control,
        // or with an inactive one, keeps its colours. The tint reaches the element's images, texts
        // and vector graphics alike.
        const eng::Color tint = live && !control->interactable() ? kDisabledTint : eng::Color::white();
        // The state shows on the control's own image, not on its label.
        Shade shade = Shade::None;
        if (live && control->interactable()) {
            if (ui.isPressed(*control)) shade = Shade::Pressed;
            else if (control == hovered) shade = Shade::Hovered;
        }
        // Without the first test, an element with no control would match when nothing is focused,
        // as null equals null.
        if (control && control == focused) focusItem = &item;
        // outline_ is a member that drawImage() and drawText() read, so it must be emptied or the
        // last element's outline would carry over.
        outline_.clear();
        if (const eng::Outline* outline = element.getComponent<eng::Outline>(); outline && outline->isActiveAndEnabled()) {
            const glm::vec2 d = outline->effectDistance() * item.canvas->scale();
            // Four copies shifted to the diagonals: a distance of (1, -1) at scale 2 gives offsets
            // of 2 pixels in each diagonal direction. The graphic is drawn over them, leaving the
            // rim visible.
            outline_ = {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
            outlineColor_ = outline->effectColor();
        }
        for (const auto& component : element.components()) {
            if (!component->isActiveAndEnabled()) continue;
            if (const auto* image = dynamic_cast<const eng::Image*>(component.get())) {
                if (!eng::checkmarkHidden(*image)) drawImage(*image, item.screenRect, tint, shade);
            } else if (const auto* text = dynamic_cast<const eng::Text*>(component.get())) {
                drawText(*text, item, tint);
            } else if (const auto* shapes = dynamic_cast<const eng::VectorGraphic*>(component.get())) {
                drawVector(*shapes, item, tint);
            }
        }
    }
    // Last, so that nothing drawn later hides it.
    if (focusItem) drawFocusFrame(focusItem->screenRect, focusItem->canvas->scale());
    // Blending is switched off again, but the depth test stays off, so a pass that needs it has to
    // enable it.
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    // Comes after the last drawText(), once the textures this frame uses have been asked for.
    texts_.endFrame();
}

void UiRenderer::drawFocusFrame(const eng::UiRect& rect, float scale) {
    // The minimum widths keep the frame visible on a small canvas: at scale 0.25 the light ring is
    // 2 pixels instead of 1.25 and the dark one 1 instead of 0.75.
    const float light = std::max(2.0f, kFocusLight * scale);
    const float dark = std::max(1.0f, kFocusDark * scale);
    auto ring = [&](const eng::UiRect& inner, float width, const eng::Color& color) {
        const eng::UiRect outer = grown(inner, width);
        const FillCut none;
        // The bottom and top strips take the full width and the side strips only the height
        // between them, so the corners are not drawn twice.
        quad({outer.min, {outer.max.x, inner.min.y}}, color, none);
        quad({{outer.min.x, inner.max.y}, outer.max}, color, none);
        quad({{outer.min.x, inner.min.y}, {inner.min.x, inner.max.y}}, color, none);
        quad({{inner.max.x, inner.min.y}, {outer.max.x, inner.max.y}}, color, none);
    };
    // The dark ring starts where the light one ends: at scale 1 the light ring covers the first 5
    // pixels outside the rectangle and the dark ring the next 3.
    const eng::UiRect around = grown(rect, light);
    ring(around, dark, kFocusDarkColor);
    ring(rect, light, kFocusLightColor);
}

void UiRenderer::drawVector(const eng::VectorGraphic& graphic, const eng::DrawItem& item, const eng::Color& tint) {
    const eng::RectTransform* rect = item.element->getComponent<eng::RectTransform>();
    if (!rect || graphic.shapes().empty()) return;
    // Element units to pixels; the local size carries the element's own scale out of it.
    const glm::vec2 local = rect->rect().size();
    const glm::vec2 drawn = item.screenRect.size();
    const float canvasScale = item.canvas->scale();
    // An element 200 units wide drawn over 300 pixels gives 1.5 pixels a unit. A side of zero
    // length would divide by zero, so it takes the canvas scale.
    const glm::vec2 k(local.x > 0.0f ? drawn.x / local.x : canvasScale, local.y > 0.0f ? drawn.y / local.y : canvasScale);
    const eng::Color base = times(graphic.color(), tint);
    shapeData_.clear();
    for (const eng::VectorShape& shape : graphic.shapes()) {
        const eng::Color c = times(shape.color, base);
        if (c.a <= 0.0f) continue;
        triangles_.clear();
        eng::appendTriangles(shape, triangles_);
        for (const glm::vec2& p : triangles_) {
            // Shape points count from the rectangle's lower left corner: with min.x = 100 and k.x
            // = 1.5, a point at x = 10 lands at 115.
            const glm::vec2 at = item.screenRect.min + p * k;
            shapeData_.insert(shapeData_.end(), {at.x, at.y, c.r, c.g, c.b, c.a});
        }
    }
    // Leaves before any OpenGL state is changed, so there is nothing to restore.
    if (shapeData_.empty()) return;
    if (graphic.clipToRect()) {
        const eng::UiRect& r = item.screenRect;
        glEnable(GL_SCISSOR_TEST);
        // glScissor counts from the lower left, as these rectangles do, so y needs no flip.
        glScissor(static_cast<GLint>(std::floor(r.min.x)), static_cast<GLint>(std::floor(r.min.y)),
                  static_cast<GLsizei>(std::ceil(r.width())), static_cast<GLsizei>(std::ceil(r.height())));
    }
    shapeProgram_.use();
    // draw() sets the screen size only in the quad programs, so this program gets it here.
    GlProgram::set(shapeScreen_, glm::vec2(size_));
    glBindVertexArray(shapeArray_);
    glBindBuffer(GL_ARRAY_BUFFER, shapeVertices_);
    // Replaces the buffer's whole storage, so each graphic may have a different number of
    // vertices.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(shapeData_.size() * sizeof(float)), shapeData_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(shapeData_.size() / 6));
    // Runs whether or not clipping was enabled, so that no later item is cut by this rectangle.
    glDisable(GL_SCISSOR_TEST);
    // Back to a quads' program for the items after it.
    inUse_ = nullptr;
    // quad() and texturedQuad() do not bind a vertex array themselves; they rely on this one being
    // bound.
    glBindVertexArray(vertexArray_);
}

// An image whose fill is empty draws nothing, not even its outline. The hover or press shade
// changes the image's colour but not the outline's; pressed, a channel of 0.8 becomes 0.8 * 0.7 =
// 0.56.
void UiRenderer::drawImage(const eng::Image& image, const eng::UiRect& rect, const eng::Color& tint, Shade shade) {
    const FillCut cut = fillCut(image);
    if (cut.kind != FillCut::Kind::None && cut.amount <= 0.0f) return;
    for (glm::vec2 offset : outline_) quad(moved(rect, offset), times(outlineColor_, tint), cut);
    eng::Color color = times(image.color(), tint);
    if (shade == Shade::Hovered) color = lighter(color, kHoverLighten);
    else if (shade == Shade::Pressed) color = darker(color, kPressedDarken);
    quad(rect, color, cut);
}

// Looks each font name up once and keeps the result. An empty path is kept too and means the
// default font, so a name without a file is not searched for again. The result refers into
// namedFonts_, which a later call may extend; drawText() copies it at once.
const std::filesystem::path& UiRenderer::fontFor(const eng::Text& text) {
    if (text.font().empty()) return defaultFont_;
    for (const auto& [name, file] : namedFonts_)
        if (name == text.font()) return file.empty() ? defaultFont_ : file;
    namedFonts_.emplace_back(text.font(), findNamedFont(assets_, text.font()));
    const std::filesystem::path& file = namedFonts_.back().second;
    return file.empty() ? defaultFont_ : file;
}

void UiRenderer::drawText(const eng::Text& text, const eng::DrawItem& item, const eng::Color& tint) {
    const eng::UiRect& rect = item.screenRect;
    TextRequest request;
    request.font = fontFor(text);
    // The text is rendered at its final size rather than scaled: size 14 at canvas scale 1.5 asks
    // for 21 pixels. At least 1 is asked for, however small the canvas.
    request.pixels = std::max(1, static_cast<int>(std::lround(static_cast<float>(text.fontSize()) * item.canvas->scale())));
    request.style = text.fontStyle();
    // Relies on TextAnchor listing its values row by row, left, centre, right: value 5 gives
    // column 2, right.
    request.column = static_cast<int>(text.alignment()) % 3;
    // At least 1, because a wrap width of 0 would mean no wrapping; a rectangle 0.4 pixels wide
    // would otherwise round down to that.
    if (text.horizontalOverflow() == eng::HorizontalWrapMode::Wrap)
        request.wrapWidth = std::max(1, static_cast<int>(std::floor(rect.width())));
    request.text = text.text();
    const TextTexture* texture = texts_.get(request);
    if (!texture) return;
    const TextPlacement at =
        placeText(rect, glm::vec2(texture->width, texture->height), static_cast<float>(texture->lineHeight),
                  text.alignment(), text.verticalOverflow() == eng::VerticalWrapMode::Truncate);
    // The share of the texture the kept lines fill. With two of three 20-pixel lines kept it is 40
    // / 60, and the shader reads just that top part instead of squeezing all three lines into the
    // box.
    const float visible = at.box.height() / static_cast<float>(texture->height);
    for (glm::vec2 offset : outline_)
        texturedQuad(moved(at.box, offset), times(outlineColor_, tint), texture->texture, visible);
    texturedQuad(at.box, times(text.color(), tint), texture->texture, visible);
}

// Binds the program only when it differs from the last one, which saves a switch between quads of
// the same kind. This holds only while inUse_ matches what is really bound.
const UiRenderer::QuadProgram& UiRenderer::use(QuadKind kind) {
    QuadProgram* wanted = quads_[kind].get();
    if (wanted != inUse_) {
        inUse_ = wanted;
        wanted->program->use();
    }
    return *wanted;
}

// A fully transparent quad would change nothing, so it is skipped. The fill values are set for
// both variants, though the plain one has no code that reads them.
void UiRenderer::quad(const eng::UiRect& rect, const eng::Color& color, const FillCut& cut) {
    if (color.a <= 0.0f) return;
    const QuadProgram& q = use(cut.kind == FillCut::Kind::None ? kPlain : kCut);
    GlProgram::set(q.rect, glm::vec4(rect.min, rect.max));
    GlProgram::set(q.color, glm::vec4(color.r, color.g, color.b, color.a));
    // The enum's numbers reach the shader as they are, so they must agree with the values of uFill
    // listed above kFragment.
    GlProgram::set(q.fill, static_cast<int>(cut.kind));
    GlProgram::set(q.fillAmount, cut.amount);
    GlProgram::set(q.fillFromEnd, cut.fromEnd ? 1 : 0);
    GlProgram::set(q.fillCenter, cut.center);
    // The radial fill measures clockwise from this direction. With start (0, 1), a point to the
    // right lies at a quarter turn and one to the left at three quarters; half of a full sweep
    // keeps the first and discards the second.
    GlProgram::set(q.fillStart, cut.start);
    GlProgram::set(q.fillSweep, cut.sweep);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void UiRenderer::texturedQuad(const eng::UiRect& rect, const eng::Color& color, GLuint texture, float visible) {
    if (color.a <= 0.0f) return;
    const QuadProgram& q = use(kTextured);
    GlProgram::set(q.rect, glm::vec4(rect.min, rect.max));
    GlProgram::set(q.color, glm::vec4(color.r, color.g, color.b, color.a));
    GlProgram::set(q.visible, visible);
    // Binds to unit 0, which draw() made active and gave to uTexture.
    glBindTexture(GL_TEXTURE_2D, texture);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace app
