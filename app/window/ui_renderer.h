// Draws the user interface over the 3D view, in the order of the UI system's draw list: images
// as quads of their colour (cut by their fill), text labels from the text cache, each graphic
// after its outline. Graphics of a control that is not interactable take the disabled tint.
#pragma once

#include <GL/glew.h>

#include <glm/vec2.hpp>

#include <filesystem>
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
    void drawImage(const eng::Image& image, const eng::UiRect& rect, const eng::Color& tint);
    void drawText(const eng::Text& text, const eng::DrawItem& item, const eng::Color& tint);
    void quad(const eng::UiRect& rect, const eng::Color& color, const FillCut& cut);
    void texturedQuad(const eng::UiRect& rect, const eng::Color& color, GLuint texture, float visible);
    const std::filesystem::path& fontFor(const eng::Text& text);

    std::filesystem::path defaultFont_;
    std::filesystem::path assets_;
    std::vector<std::pair<std::string, std::filesystem::path>> namedFonts_;
    TextCache texts_;
    GlProgram program_;
    GLuint vertexArray_ = 0;
    GLuint vertices_ = 0;
    GLint rect_, screen_, color_, textured_, visible_, fill_, fillAmount_, fillFromEnd_, fillCenter_, fillStart_,
        fillSweep_, texture_;
    // Outline offsets of the element being drawn, in pixels, and their colour.
    std::vector<glm::vec2> outline_;
    eng::Color outlineColor_;
};

}  // namespace app
