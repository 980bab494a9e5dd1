// An image: a sprite (by name) tinted with a colour. A filled image shows only the part given by
// its fill amount (a progress bar, a countdown ring); the amount always lies from 0 to 1.
#pragma once

#include <array>
#include <string>

#include "engine/ui/graphic.h"

namespace eng {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    // How a filled image is cut: along an axis, or around its centre.
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    Image() : Graphic(Color::white()) {}

    // The sprite's name; empty for none (a plain rectangle of the colour).
    const std::string& sprite() const { return sprite_; }
    void setSprite(std::string sprite) { sprite_ = std::move(sprite); }
    Type imageType() const { return type_; }
    void setImageType(Type type) { type_ = type; }
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod method) { fillMethod_ = method; }
    // Which side or corner the fill starts from, counted as the front end draws it (0: left or
    // bottom).
    int fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(int origin) { fillOrigin_ = origin; }

    float fillAmount() const { return fillAmount_; }
    // Kept within 0 to 1 (NaN counts as 0).
    void setFillAmount(float amount);

    // Operations for scene bindings and scenario calls.
    void SetFillAmount(float amount) { setFillAmount(amount); }
    void SetSprite(std::string_view sprite) { sprite_ = std::string(sprite); }

    static void reflect(TypeBuilder<Image>& t);

private:
    std::string sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    float fillAmount_ = 1.0f;
};

template <>
struct EnumNames<Image::Type> {
    static constexpr std::array names{"Simple", "Sliced", "Tiled", "Filled"};
};
template <>
struct EnumNames<Image::FillMethod> {
    static constexpr std::array names{"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"};
};

}  // namespace eng
