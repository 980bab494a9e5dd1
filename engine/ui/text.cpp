/*
 * Describes Text's fields to the reflection system, with a check on the font size, and offers
 * SetText as an operation.
 */
#include "engine/ui/text.h"

namespace eng {

ENG_REGISTER(Text);

void Text::reflect(TypeBuilder<Text>& t) {
    reflectGraphic(t);
    t.field("text", &Text::text_)
        .field("font", &Text::font_)
        .field("fontSize", &Text::fontSize_,
               [](int size) {
                   // A size of 0 is refused here, while setFontSize turns it into 1.
                   if (size < 1) throw FieldError("a font size must be at least 1");
               })
        .field("fontStyle", &Text::fontStyle_)
        .field("alignment", &Text::alignment_)
        .field("horizontalOverflow", &Text::horizontalOverflow_)
        .field("verticalOverflow", &Text::verticalOverflow_)
        .op("SetText", &Text::SetText);
}

}  // namespace eng
