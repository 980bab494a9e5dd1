// SDL keys as the engine's codes: letters lower case, named keys by the engine's names.
#include <gtest/gtest.h>

#include "app/window/key_map.h"

namespace {

TEST(KeyMap, LettersDigitsAndSymbolsAreTheirCharacters) {
    EXPECT_EQ(app::engineKey(SDLK_p), 'p');
    // SDLK_a is the lower-case character, so the name "A" must lead to the lower-case code too.
    EXPECT_EQ(app::engineKey(SDLK_a), eng::keyCodeFromName("A"));
    EXPECT_EQ(app::engineKey(SDLK_7), '7');
    // The keypad digit is not told apart from the one in the main row.
    EXPECT_EQ(app::engineKey(SDLK_KP_7), '7');
    EXPECT_EQ(app::engineKey(SDLK_SPACE), eng::key::Space);
    EXPECT_EQ(app::engineKey(SDLK_MINUS), '-');
}

TEST(KeyMap, NamedKeysTakeTheEngineCodesOfTheirNames) {
    // Return and the keypad's Enter share one engine code.
    const std::pair<SDL_Keycode, const char*> named[] = {
        {SDLK_UP, "up"},         {SDLK_DOWN, "down"},         {SDLK_LEFT, "left"},       {SDLK_RIGHT, "right"},
        {SDLK_ESCAPE, "escape"}, {SDLK_RETURN, "return"},     {SDLK_KP_ENTER, "return"}, {SDLK_BACKSPACE, "backspace"},
        {SDLK_TAB, "tab"},       {SDLK_DELETE, "delete"},     {SDLK_F1, "f1"},           {SDLK_F12, "f12"},
        {SDLK_LSHIFT, "leftshift"}, {SDLK_RCTRL, "rightcontrol"}, {SDLK_PAGEUP, "pageup"}, {SDLK_HOME, "home"},
    };
    for (const auto& [sdl, name] : named) {
        // Checked first because a name unknown to the engine and a key without a code would both
        // be empty and compare equal.
        ASSERT_TRUE(eng::keyCodeFromName(name)) << name;
        EXPECT_EQ(app::engineKey(sdl), eng::keyCodeFromName(name)) << name;
    }
}

TEST(KeyMap, KeysWithoutAnEngineCodeGiveNothing) {
    // Having no code is a normal answer here, not an error.
    EXPECT_FALSE(app::engineKey(SDLK_CAPSLOCK));
    EXPECT_FALSE(app::engineKey(SDLK_VOLUMEUP));
    EXPECT_FALSE(app::engineKey(SDLK_UNKNOWN));
}

}  // namespace
