// A text label: what it says and how it is set. Drawing is the window front end's job.
#pragma once

#include <array>
#include <string>

#include "engine/ui/graphic.h"

namespace eng {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
// Where the text sits in its rectangle.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
// Wrap: lines break at the rectangle's width. Overflow: lines run past it.
enum class HorizontalWrapMode { Wrap, Overflow };
// Truncate: lines below the rectangle are not shown. Overflow: they are.
enum class VerticalWrapMode { Truncate, Overflow };

template <>
struct EnumNames<FontStyle> {
    static constexpr std::array names{"Normal", "Bold", "Italic", "BoldAndItalic"};
};
template <>
struct EnumNames<TextAnchor> {
    static constexpr std::array names{"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                      "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
};
template <>
struct EnumNames<HorizontalWrapMode> {
    static constexpr std::array names{"Wrap", "Overflow"};
};
template <>
struct EnumNames<VerticalWrapMode> {
    static constexpr std::array names{"Truncate", "Overflow"};
};

class Text : public Graphic {
public:
    Text() : Graphic(Color::black()) {}

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    // The font's name; empty for the front end's default font.
    const std::string& font() const { return font_; }
    void setFont(std::string font) { font_ = std::move(font); }
    // In canvas units; at least 1.
    int fontSize() const { return fontSize_; }
    void setFontSize(int size) { fontSize_ = size < 1 ? 1 : size; }
    FontStyle fontStyle() const { return fontStyle_; }
    void setFontStyle(FontStyle style) { fontStyle_ = style; }
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor alignment) { alignment_ = alignment; }
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void setHorizontalOverflow(HorizontalWrapMode mode) { horizontalOverflow_ = mode; }
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void setVerticalOverflow(VerticalWrapMode mode) { verticalOverflow_ = mode; }

    // Operation for scene bindings and scenario calls.
    void SetText(std::string_view text) { text_ = std::string(text); }

    static void reflect(TypeBuilder<Text>& t);

private:
    std::string text_;
    std::string font_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
};

}  // namespace eng
