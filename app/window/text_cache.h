// Text labels rendered by SDL_ttf into textures, kept while they are drawn. The texture is
// white with the glyphs' coverage in alpha, so that a label's colour tints it.
#pragma once

#include <GL/glew.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "engine/ui/text.h"

namespace app {

struct TextRequest {
    std::filesystem::path font;       // font file
    int pixels = 14;                  // font size in pixels
    eng::FontStyle style = eng::FontStyle::Normal;
    int column = 0;                   // line alignment: 0 left, 1 centre, 2 right
    int wrapWidth = 0;                // pixels; 0 breaks lines only at line breaks
    std::string text;                 // UTF-8

    auto key() const { return std::tie(font, pixels, style, column, wrapWidth, text); }
    bool operator<(const TextRequest& other) const { return key() < other.key(); }
};

struct TextTexture {
    GLuint texture = 0;
    int width = 0;       // pixels
    int height = 0;
    int lineHeight = 0;  // pixels from one line to the next
    std::uint64_t lastFrame = 0;
};

class TextCache {
public:
    TextCache() = default;
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The texture of the request; null for empty text or a font that cannot be read (reported
    // once per file on standard error).
    const TextTexture* get(const TextRequest& request);
    // Drops the textures no frame has drawn for a while (texts that change, like a countdown).
    void endFrame();

private:
    TTF_Font* font(const std::filesystem::path& file, int pixels);

    std::map<TextRequest, TextTexture> textures_;
    std::map<std::pair<std::filesystem::path, int>, TTF_Font*> fonts_;
    std::map<std::filesystem::path, bool> badFonts_;
    std::uint64_t frame_ = 0;
};

}  // namespace app
