// Audio clips by name from assets/audio, and scene fields that name them.
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_source.h"
#include "support/temp_assets.h"

namespace {

// Builds small scenes around one audio source and follows the clip named in its fields, from the
// wav file in the assets folder to the loaded object and back to json. Bad fields must stop the
// whole scene from loading, with a single error that gives the place of the fault. Clips can also
// be added by code, in which case they share the names used by load and find. The scene text is
// put together from strings, so the fields passed in must be valid json.
std::string sceneWith(const std::string& fields) {
    return R"({"objects": [{"id": "speaker", "name": "Speaker", "components": [{"type": "AudioSource", "fields": )" +
           fields + "}]}]}";
}

TEST(AudioClip, SceneFieldsNameClipsLoadedOnceFromTheAssetsFolder) {
    support::TempAssets assets;
    assets.write("audio/menu.wav", eng::encodeWav(8000, 1.25, 440));
    assets.buildList({"Hall"});
    assets.scene("Hall", sceneWith(R"({"clip": "menu", "volume": 0.5, "loop": true})"));
    eng::Engine engine(assets.options());
    ASSERT_TRUE(engine.scenes().loadNow("Hall"));

    auto* source = eng::findObject("Speaker")->getComponent<eng::AudioSource>();
    ASSERT_TRUE(source->clip());
    EXPECT_EQ(source->clip()->name(), "menu");
    EXPECT_DOUBLE_EQ(source->clip()->length(), 1.25);
    EXPECT_EQ(source->clip()->file(), assets.dir() / "audio" / "menu.wav");
    EXPECT_EQ(source->volume(), 0.5f);
    // Compares addresses, not contents: a second load by name must return the very object the
    // source holds.
    EXPECT_EQ(&eng::audioClips().load("menu"), source->clip().get());  // one clip per name

    // Written back as the name; no clip as null, which reads back as no clip.
    struct NoIds final : eng::FieldWriter {
        eng::json idOf(const eng::GameObject&) override { return nullptr; }
    } writer;
    const eng::Field* clip = source->type().findField("clip");
    EXPECT_EQ(clip->write(*source, writer), "menu");
    eng::NullReader reader;
    // The source holds "menu" at this point, so reading null has to clear the clip and not merely
    // leave the field alone.
    clip->read(*source, nullptr, reader);
    EXPECT_FALSE(source->clip());
    EXPECT_EQ(clip->write(*source, writer), nullptr);
}

TEST(AudioClip, ScenesNamingBadClipsAreRefusedNamingFileObjectAndField) {
    const struct {
        const char* fields;
        const char* message;  // after "FILE: object \"speaker\": AudioSource."
    } cases[] = {
        {R"({"clip": "missing"})", "clip: no audio clip \"missing\": "},
        {R"({"clip": "broken"})", "clip: audio clip \"broken\": "},
        {R"({"clip": "../menu"})", "clip: \"../menu\" is not a clip name"},
        {R"({"clip": 3})", "clip: expected an audio clip name or null, found 3"},
        {R"({"volume": 1.5})", "volume: a volume lies between 0 and 1, not 1.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        // New assets and a new engine for each row keep clips and errors of one row out of the
        // next.
        support::TempAssets assets;
        assets.write("audio/menu.wav", eng::encodeWav(8000, 0.5));
        // This begins like a wav file but has "AVI " where "WAVE" belongs, so the file is found
        // and then refused by its header.
        assets.write("audio/broken.wav", "RIFF1234AVI ");
        assets.buildList({"Hall"});
        assets.scene("Hall", sceneWith(c.fields));
        eng::Engine engine(assets.options());
        eng::ConsoleCapture console(engine.console());
        EXPECT_FALSE(engine.scenes().loadNow("Hall"));
        const auto errors = console.texts("error");
        // Stops here when there is no error line, since errors[0] is read below.
        ASSERT_EQ(errors.size(), 1u);
        const std::string expected = "scene \"Hall\" not loaded: " + assets.scenePath("Hall").string() +
                                     ": object \"speaker\": AudioSource." + c.message;
        // Only the start is compared, because some rows end before the detailed cause.
        EXPECT_EQ(errors[0].substr(0, expected.size()), expected) << errors[0];
        EXPECT_EQ(eng::findObject("Speaker"), nullptr);
    }
}

TEST(AudioClip, CodeMadeClipsNeedFreeNames) {
    eng::Engine engine;  // no assets folder: only clips made by code
    eng::AudioClip& tone = eng::audioClips().add("tone", 0.75);
    EXPECT_TRUE(tone.file().empty());
    EXPECT_EQ(&eng::audioClips().load("tone"), &tone);
    EXPECT_THROW(eng::audioClips().add("tone", 1.0), eng::AudioClipError);
    eng::ConsoleCapture console(engine.console());
    // An unknown name gives null and an error line from find, whereas adding a taken name throws.
    EXPECT_EQ(eng::audioClips().find("menu"), nullptr);
    EXPECT_EQ(console.texts("error"), (std::vector<std::string>{"no audio clip \"menu\": there is no assets folder"}));
}

}  // namespace
