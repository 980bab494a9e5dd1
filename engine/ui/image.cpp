/*
 * Ties the image's settings to scene data and keeps the fill amount within 0 to 1 on both ways in:
 * scene values outside it are refused, values set by code are clamped.
 */
#include "engine/ui/image.h"

namespace eng {

ENG_REGISTER(Image);

void Image::reflect(TypeBuilder<Image>& t) {
    reflectGraphic(t);
    t.field("sprite", &Image::sprite_)
        .field("type", &Image::type_)
        .field("fillMethod", &Image::fillMethod_)
        .field("fillOrigin", &Image::fillOrigin_)
        .field("fillAmount", &Image::fillAmount_,
               [](float amount) {
                   if (!(amount >= 0.0f && amount <= 1.0f)) throw FieldError("a fill amount lies from 0 to 1");
               })
        .op("SetFillAmount", &Image::SetFillAmount)
        .op("SetSprite", &Image::SetSprite);
}

void Image::setFillAmount(float amount) {
    // The negated test sends NaN to 0 together with negatives; 1.3 ends as 1, and 0.4 is kept.
    if (!(amount > 0.0f)) fillAmount_ = 0.0f;
    else if (amount > 1.0f) fillAmount_ = 1.0f;
    else fillAmount_ = amount;
}

}  // namespace eng
