// Draws the user interface over the 3D view, in the order of the UI system's draw list: images
// as quads of their colour (cut by their fill), text labels from the text cache, vector
// graphics as triangles (cut to their element), each graphic after its outline.
//
// Controls show their state: the graphics of one that is not interactable take the disabled
// tint; the image of a hovered control is lighter, of a pressed one darker; the control with
// the menu focus gets a frame around it. A toggle's checkmark is left out while it is off.
#pragma once

#include <GL/glew.h>

#include <glm/vec2.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/window/gl_program.h"
#include "app/window/image_fill.h"
#include "app/window/text_cache.h"
#include "engine/ui/color.h"
#include "engine/ui/ui_system.h"

namespace eng {
class Image;
class Text;
class VectorGraphic;
}  // namespace eng

namespace app {

class UiRenderer {
public:
    // defaultFont: the file for labels without a font of their own; empty draws no text.
    UiRenderer(std::filesystem::path defaultFont, std::filesystem::path assets);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Into the bound framebuffer of `size` pixels.
    void draw(const std::vector<eng::DrawItem>& items, glm::ivec2 size);

private:
    // How a control's state changes its own image.
    enum class Shade { None, Hovered, Pressed };
    void drawImage(const eng::Image& image, const eng::UiRect& rect, const eng::Color& tint, Shade shade = Shade::None);
    void drawVector(const eng::VectorGraphic& graphic, const eng::DrawItem& item, const eng::Color& tint);
    void drawFocusFrame(const eng::UiRect& rect, float scale);
    void drawText(const eng::Text& text, const eng::DrawItem& item, const eng::Color& tint);
    void quad(const eng::UiRect& rect, const eng::Color& color, const FillCut& cut);
    void texturedQuad(const eng::UiRect& rect, const eng::Color& color, GLuint texture, float visible);
    const std::filesystem::path& fontFor(const eng::Text& text);

    std::filesystem::path defaultFont_;
    std::filesystem::path assets_;
    std::vector<std::pair<std::string, std::filesystem::path>> namedFonts_;
    TextCache texts_;
    // The quads' program in its variants, and their uniforms.
    struct QuadProgram {
        std::unique_ptr<GlProgram> program;
        GLint rect, screen, color, visible, fill, fillAmount, fillFromEnd, fillCenter, fillStart, fillSweep, texture;
    };
    enum QuadKind { kPlain, kTextured, kCut };
    const QuadProgram& use(QuadKind kind);
    std::vector<std::unique_ptr<QuadProgram>> quads_;  // by QuadKind
    const QuadProgram* inUse_ = nullptr;
    GLuint vertexArray_ = 0;
    GLuint vertices_ = 0;
    // Vector graphics: pixel positions and colours, one buffer refilled per graphic.
    GlProgram shapeProgram_;
    GLuint shapeArray_ = 0;
    GLuint shapeVertices_ = 0;
    GLint shapeScreen_;
    std::vector<float> shapeData_;
    std::vector<glm::vec2> triangles_;
    glm::ivec2 size_{0};
    // Outline offsets of the element being drawn, in pixels, and their colour.
    std::vector<glm::vec2> outline_;
    eng::Color outlineColor_;
};

}  // namespace app
