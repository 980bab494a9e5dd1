// Which font draws the labels: the setting, else $TRUCKGAME_FONT, else the first installed
// candidate; a named font from the assets' fonts folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "app/window/font_path.h"
#include "app/window/window_error.h"

namespace {

namespace fs = std::filesystem;

class FontPath : public ::testing::Test {
protected:
    // The caller's own TRUCKGAME_FONT must not decide the results. The files hold a single byte,
    // since the lookups tested here go by the path and not by the font data.
    FontPath() {
        ::unsetenv("TRUCKGAME_FONT");
        fs::create_directories(dir_ / "fonts");
        std::ofstream(dir_ / "a.ttf") << "x";
        std::ofstream(dir_ / "fonts" / "Arial.otf") << "x";
    }
    ~FontPath() override {
        ::unsetenv("TRUCKGAME_FONT");
        fs::remove_all(dir_);
    }
    // The process id keeps test processes that run at the same time out of each other's folder.
    fs::path dir_ = fs::temp_directory_path() / ("truckgame-fonts-" + std::to_string(::getpid()));
};

TEST_F(FontPath, SettingThenVariableThenFirstInstalledCandidate) {
    const fs::path a = dir_ / "a.ttf";
    EXPECT_EQ(app::findDefaultFont("", {dir_ / "missing.ttc", a}), a);
    // With no candidate installed the answer is an empty path, not an error.
    EXPECT_EQ(app::findDefaultFont("", {dir_ / "missing.ttc"}), fs::path());
    ::setenv("TRUCKGAME_FONT", (dir_ / "fonts" / "Arial.otf").c_str(), 1);
    EXPECT_EQ(app::findDefaultFont("", {a}), dir_ / "fonts" / "Arial.otf");
    // The variable is still set here, so this shows the setting winning over it.
    EXPECT_EQ(app::findDefaultFont(a, {}), a);
}

TEST_F(FontPath, ASettingOrVariableNamingNoFileIsAnError) {
    EXPECT_THROW(app::findDefaultFont(dir_ / "nope.ttf", {}), app::WindowError);
    ::setenv("TRUCKGAME_FONT", (dir_ / "nope.ttf").c_str(), 1);
    // A wrong variable throws even though a.ttf is there to fall back on.
    EXPECT_THROW(app::findDefaultFont("", {dir_ / "a.ttf"}), app::WindowError);
}

TEST_F(FontPath, NamedFontsComeFromTheAssetsFontsFolder) {
    EXPECT_EQ(app::findNamedFont(dir_, "Arial"), dir_ / "fonts" / "Arial.otf");
    EXPECT_EQ(app::findNamedFont(dir_, "Verdana"), fs::path());
    // a.ttf lies one folder above fonts, and this name must not reach it.
    EXPECT_EQ(app::findNamedFont(dir_, "../a"), fs::path());
}

}  // namespace
