// The publisher's sensitive-word filter: static tests of a text against the blocked-word list.
//
// The filter is one component on the scene object "BadWordTestManager", which the first test
// makes when no scene placed one, and which survives scene loads. The word file (the text
// resource "BadWord" unless the scene set another) is loaded on first use and split into the
// list once; every test then scans the list in file order. Each step logs its line, on every
// call, so the console shows whether the filter, the file and the list were there already.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/registry/statics.h"
#include "engine/registry/type_registry.h"
#include "engine/scene/text_asset.h"

class BadWordTest : public eng::Component {
public:
    // The word file; loaded from the resource "BadWord" when empty at the first test.
    eng::TextAsset badWordText;
    // The blocked words in file order (not part of the scene's configuration).
    std::vector<std::string> BadWordList;

    // The single live filter; a destroyed one counts as absent.
    static inline eng::Static<eng::Ref<BadWordTest>> instance{};

    // str contains an entry of the list (ordinal, case-sensitive).
    static bool HaveBadWord(std::string_view str);
    // str equals an entry of the list, character for character.
    static bool IsBadWord(std::string_view str);
    static bool IsNotBadWord(std::string_view str);

    // Creation hook: the first filter becomes `instance`, a later one destroys its own object;
    // either way the object is kept across scene loads.
    void onCreate() override;
    void onEditorAttach() override { Reset(); }

    // Names the object "BadWordTestManager", puts it at the origin, logs "敏感词检测器已就绪".
    void Reset();

    static void reflect(eng::TypeBuilder<BadWordTest>& t);

private:
    // The live filter, or null.
    static BadWordTest* live();

    // The steps every test runs first, in this order.
    static void CreateBadWordTestInstance();
    static void LoadBadWordText();
    static void BuildBadWordList();

    static bool new_BadWordTest(std::string_view str);  // substring test
    static bool f_BadWordTest(std::string_view str);    // exact test
};
