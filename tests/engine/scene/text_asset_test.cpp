// Fields that name a text resource: read by name from the resources, written back as the name,
// null for none; a scene naming a missing or unusable resource is refused.
#include "engine/scene/text_asset.h"

#include <gtest/gtest.h>

#include <string>

#include "support/temp_assets.h"

namespace {

struct TextHolder : eng::Component {
    eng::TextAsset words;
    // The name given here is the key used in scene files and the one findField looks up.
    static void reflect(eng::TypeBuilder<TextHolder>& t) { t.field("words", &TextHolder::words); }
};
ENG_REGISTER(TextHolder);

// fields is pasted in as it stands, so it must be a complete JSON object with its own braces. The
// closing text ends the component, its list, the object, the object list and the document.
std::string sceneWith(const std::string& fields) {
    return R"({"objects": [{"id": "holder", "name": "Holder", "components": [{"type": "TextHolder", "fields": )" + fields +
           "}]}]}";
}

// A field writer is asked for the ids of referenced objects. A text field refers to none, so
// answering null is enough here.
struct NoIds final : eng::FieldWriter {
    eng::json idOf(const eng::GameObject&) override { return nullptr; }
};

// Follows one field through loading, writing, clearing and writing again.
TEST(TextAsset, FieldsNameTextResourcesAndShareTheEnginesCopy) {
    support::TempAssets assets;
    // The file is Words.txt but the resource is called "Words". The CR LF and the non-ASCII
    // character would show any change of line ends or encoding.
    assets.resource("Words.txt", "a\r\nb、c");
    assets.buildList({"Hall"});
    assets.scene("Hall", sceneWith(R"({"words": "Words"})"));
    eng::Engine engine(assets.options());
    ASSERT_TRUE(engine.scenes().loadNow("Hall"));

    auto& holder = *eng::findObject("Holder")->getComponent<TextHolder>();
    ASSERT_TRUE(holder.words);
    EXPECT_EQ(holder.words.name(), "Words");
    EXPECT_EQ(holder.words.text(), "a\r\nb、c") << "byte for byte, line ends included";
    // Equal addresses mean that the field shares the text held by the engine and has no copy of
    // its own.
    EXPECT_EQ(&holder.words.text(), engine.resources().text("Words"));

    NoIds writer;
    const eng::Field* field = holder.type().findField("words");
    // What is written is the name of the resource, never its contents.
    EXPECT_EQ(field->write(holder, writer), "Words");
    eng::NullReader reader;
    // Reading null empties the field: it tests false, its text is an empty string that can still
    // be read, and it is written back as null.
    field->read(holder, nullptr, reader);
    EXPECT_FALSE(holder.words);
    EXPECT_EQ(holder.words.text(), "");
    EXPECT_EQ(field->write(holder, writer), nullptr);
    // Loading an unknown name gives an empty asset and does not throw.
    EXPECT_FALSE(eng::TextAsset::load("Missing"));
}

TEST(TextAsset, ScenesNamingNoTextResourceAreRefused) {
    const struct {
        const char* fields;
        const char* message;  // after "FILE: object \"holder\": TextHolder."
    } cases[] = {
        {R"({"words": "Missing"})", "words: no text resource \"Missing\""},
        {R"({"words": "Data"})", "words: no text resource \"Data\""},  // a JSON resource is no text
        {R"({"words": "../Words"})", "words: no text resource \"../Words\""},
        {R"({"words": 3})", "words: expected a text resource name or null, found 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        support::TempAssets assets;
        // Words and Data both exist, so "../Words" is refused for its path and "Data" for its
        // kind, not because the files are absent.
        assets.resource("Words.txt", "a");
        assets.resource("Data.json", "{}");
        assets.buildList({"Hall"});
        assets.scene("Hall", sceneWith(c.fields));
        eng::Engine engine(assets.options());
        eng::ConsoleCapture console(engine.console());
        EXPECT_FALSE(engine.scenes().loadNow("Hall"));
        const auto errors = console.texts("error");
        ASSERT_EQ(errors.size(), 1u);
        const std::string expected = "scene \"Hall\" not loaded: " + assets.scenePath("Hall").string() +
                                     ": object \"holder\": TextHolder." + c.message;
        // Only the beginning is compared, so the message may go on after the expected part; a
        // shorter message fails.
        EXPECT_EQ(errors[0].substr(0, expected.size()), expected) << errors[0];
    }
}

}  // namespace
