// Which font file draws text labels by default. WenQuanYi Micro Hei covers every Chinese text
// of the game as well as Latin letters.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>

namespace app {

// `setting` when given, else $TRUCKGAME_FONT when set, else the first of `candidates` that
// exists (by default where the font packages put WenQuanYi Micro Hei); empty when none does.
// Throws WindowError when the setting or the variable names a file that does not exist.
std::filesystem::path findDefaultFont(const std::filesystem::path& setting);
std::filesystem::path findDefaultFont(const std::filesystem::path& setting,
                                      std::initializer_list<std::filesystem::path> candidates);

// A label's own font by name: assets/fonts/NAME.ttf, .ttc or .otf; empty when there is none.
std::filesystem::path findNamedFont(const std::filesystem::path& assets, const std::string& name);

}  // namespace app
