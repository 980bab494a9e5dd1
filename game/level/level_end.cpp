/*
 * Runs a level's clock and its parking finish, and ends the level one way or the other. Start-up
 * picks the clock slot from the stored level; each frame then takes time off that slot, rewrites
 * the text and triggers failure once it drops below zero. Trigger calls raise or reset the image's
 * fill amount, which is itself the parking progress. Both endings set the global time scale to 0,
 * which also stops the clock.
 */
#include "game/level/level_end.h"

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "game/level/countdown_display.h"
#include "game/progress/catalogue.h"
#include "game/sound/sound_manager.h"

ENG_REGISTER(Pelorin_LevelEndFinalPosition);
ENG_REGISTER(Pelorin_TimeCounter);

namespace {
constexpr float kLevelSeconds = 300.0f;
// Added per staying collider, not per step: three "Player" colliders add 0.03 in one physics step,
// so the 101st addition falls in the 34th step.
constexpr float kParkingStep = 0.01f;
}  // namespace

void Pelorin_LevelEndFinalPosition::reflect(eng::TypeBuilder<Pelorin_LevelEndFinalPosition>& t) {
    t.field("timerText", &Pelorin_LevelEndFinalPosition::timerText)
        .needs(eng::need())
        .field("levelCompletePanel", &Pelorin_LevelEndFinalPosition::levelCompletePanel)
        .needs(eng::need())
        .field("levelFailPanel", &Pelorin_LevelEndFinalPosition::levelFailPanel)
        .needs(eng::need())
        .field("parkingImage", &Pelorin_LevelEndFinalPosition::parkingImage)
        .needs(eng::need())
        .op("TimeLeft", &Pelorin_LevelEndFinalPosition::TimeLeft);
}

void Pelorin_LevelEndFinalPosition::onStart() {
    levelNo = eng::prefs().getInt(game::keys::CurrentLevelNumber, game::defaults::CurrentLevelNumber);
    // All ten slots are filled but only the one at levelNo runs down. at() throws for a level
    // outside 0 to 9; a negative one becomes a huge index through the cast.
    timeLeft.fill(kLevelSeconds);
    timerText->setText(game::wholeSecondsText(timeLeft.at(static_cast<std::size_t>(levelNo))));
    parkingImage->setFillAmount(0.0f);
    InitializePanels();
}

void Pelorin_LevelEndFinalPosition::onFrame() {
    TimeLeft();
    // The test is strict, so a reading of exactly 0 still plays on. The slot stays negative after
    // failure, and failureRun_ keeps later frames from repeating the sounds and the panel.
    if (timeLeft.at(static_cast<std::size_t>(levelNo)) < 0.0f && !failureRun_) {
        failureRun_ = true;
        LevelFailed();
    }
}

void Pelorin_LevelEndFinalPosition::TimeLeft() {
    float& left = timeLeft.at(static_cast<std::size_t>(levelNo));
    // Scaled time: the panels that set the time scale to 0 freeze the countdown.
    left -= eng::time().deltaTime();
    TimeInMinutes(left);
}

void Pelorin_LevelEndFinalPosition::TimeInMinutes(float time) { timerText->setText(game::countdownText(time)); }

void Pelorin_LevelEndFinalPosition::InitializePanels() { levelCompletePanel->setActive(false); }

void Pelorin_LevelEndFinalPosition::onTriggerStay(eng::Collider& other) {
    // The sum is taken in 32-bit floats: 100 steps reach 0.99999934, the 101st completes.
    if (other.gameObject().compareTag("Player")) parkingImage->setFillAmount(parkingImage->fillAmount() + kParkingStep);
    // Tested for whichever collider made the call, since progress lives in the image and not in
    // the collider.
    if (parkingImage->fillAmount() >= 1.0f && !completed_) {
        completed_ = true;
        LevelComplete();
    }
}

void Pelorin_LevelEndFinalPosition::onTriggerExit(eng::Collider& other) {
    if (other.gameObject().compareTag("Player")) parkingImage->setFillAmount(0.0f);
}

void Pelorin_LevelEndFinalPosition::LevelComplete() {
    eng::log("Level Complete");
    SoundManager::PlaySound(SoundManager::NameOfSounds::LevelComplete);
    SoundManager::PlaySound(SoundManager::NameOfSounds::MainMenu);
    eng::Prefs& prefs = eng::prefs();
    const std::int32_t level = prefs.getInt(game::keys::CurrentLevelNumber, game::defaults::CurrentLevelNumber);
    eng::log("current level = " + std::to_string(level));
    const std::int32_t unlocked = prefs.getInt(game::keys::TotalLevelUnlocked, game::defaults::TotalLevelUnlocked);
    eng::log("total unlocked level = " + std::to_string(unlocked));
    // The stored count is written only when this result differs, so a replay that unlocks nothing
    // leaves it untouched.
    const std::int32_t after = game::unlockedAfterCompletion(unlocked, level);
    if (after != unlocked) {
        prefs.setInt(game::keys::TotalLevelUnlocked, after);
        eng::log("done");
    }
    // The main menu's start lifts both this pause and the frozen time scale; the level-selection
    // screen restores only the time scale.
    eng::audio().setPaused(true);
    eng::time().setTimeScale(0.0f);
    levelCompletePanel->setActive(true);
}

// Unlike completion, failure leaves the audio running and the stored progress unchanged.
void Pelorin_LevelEndFinalPosition::LevelFailed() {
    SoundManager::PlaySound(SoundManager::NameOfSounds::LevelFail);
    SoundManager::PlaySound(SoundManager::NameOfSounds::MainMenu);
    eng::time().setTimeScale(0.0f);
    levelFailPanel->setActive(true);
}

void Pelorin_TimeCounter::reflect(eng::TypeBuilder<Pelorin_TimeCounter>& t) {
    t.field("timeLeft", &Pelorin_TimeCounter::timeLeft).field("timerText", &Pelorin_TimeCounter::timerText);
}
