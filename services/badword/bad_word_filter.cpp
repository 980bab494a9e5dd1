#include "services/badword/bad_word_filter.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/singleton.h"
#include "ads/tavi_kuo_zhan.h"
#include "engine/core/engine.h"
#include "services/badword/word_list.h"

ENG_REGISTER(BadWordTest);

namespace {
constexpr std::string_view kObjectName = "BadWordTestManager";
constexpr std::string_view kResource = "BadWord";
}  // namespace

void BadWordTest::reflect(eng::TypeBuilder<BadWordTest>& t) {
    t.field("badWordText", &BadWordTest::badWordText).op("Reset", &BadWordTest::Reset);
}

BadWordTest* BadWordTest::live() {
    BadWordTest* current = instance.get().get();
    return current && !current->isDestroying() ? current : nullptr;
}

void BadWordTest::onCreate() {
    // Kept either way: a duplicate's object is already on its way out.
    eng::takeSingleton(instance, *this);
    eng::keepOnLoad(gameObject());
}

void BadWordTest::Reset() {
    if (name() != kObjectName) gameObject().setName(std::string(kObjectName));
    Tavi_KuoZhan::Zero(transform());
    eng::log("敏感词检测器已就绪");
}

bool BadWordTest::HaveBadWord(std::string_view str) {
    CreateBadWordTestInstance();
    LoadBadWordText();
    BuildBadWordList();
    return new_BadWordTest(str);
}

bool BadWordTest::IsBadWord(std::string_view str) {
    CreateBadWordTestInstance();
    LoadBadWordText();
    BuildBadWordList();
    return f_BadWordTest(str);
}

bool BadWordTest::IsNotBadWord(std::string_view str) { return !IsBadWord(str); }

void BadWordTest::CreateBadWordTestInstance() {
    if (live()) {
        eng::log("敏感词检测器已创建");
        return;
    }
    eng::log("敏感词检测器不存在，创建敏感词检测器");
    eng::GameObject& object = eng::createObject("New Game Object");
    BadWordTest& made = object.addComponent<BadWordTest>();
    // Edit mode runs no creation hook; the new filter is the live one all the same.
    if (!live()) instance = eng::Ref<BadWordTest>(&made);
    made.Reset();
}

void BadWordTest::LoadBadWordText() {
    BadWordTest& filter = *live();
    if (filter.badWordText) {
        eng::log("已加载屏蔽词文件");
        return;
    }
    eng::log("没有加载屏蔽词文件");
    filter.badWordText = eng::TextAsset::load(kResource);
    // The caller hears nothing of a missing file; the engine's error line names it.
    if (!filter.badWordText)
        eng::engine().console().error(fmt::format("BadWordTest: there is no text resource \"{}\"", kResource));
    eng::log("屏蔽词文件加载成功");
}

void BadWordTest::BuildBadWordList() {
    BadWordTest& filter = *live();
    if (!filter.BadWordList.empty()) {
        eng::log("已加载屏蔽词列表");
        return;
    }
    eng::log("没有加载屏蔽词列表");
    // Without a file the list stays empty (nothing is blocked) and is built again next time;
    // splitting no text would give one empty entry, which every text contains.
    if (filter.badWordText) filter.BadWordList = services::splitWordList(filter.badWordText.text());
    eng::log("屏蔽词列表加载成功");
}

bool BadWordTest::new_BadWordTest(std::string_view str) {
    const std::vector<std::string>& words = live()->BadWordList;
    return std::ranges::any_of(words, [str](const std::string& word) { return str.find(word) != std::string_view::npos; });
}

bool BadWordTest::f_BadWordTest(std::string_view str) {
    const std::vector<std::string>& words = live()->BadWordList;
    return std::ranges::find(words, str) != words.end();
}
