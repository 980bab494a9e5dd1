/*
 * Fills a SessionLog while an engine runs. Transcript lines arrive through a console sink as they
 * are printed, while scenes' ends, the level in play and the overlay's panels are polled around
 * each frame. The end of a frame records what is up, and the beginning of the next charges its
 * frozen time to the panels still there. Entries being followed are held as indices into the log's
 * vectors, because those grow and would leave pointers dangling. The engine and the log must both
 * outlive the watch.
 */
#include "app/report/session_watch.h"

#include "app/autoplay/level_targets.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/progress/catalogue.h"
#include "overlay/canvas/tavi_canvas_controller.h"
#include "overlay/pause/tavi_pause_panel_manager.h"
#include "overlay/pause/tip_timer.h"

namespace app::report {

namespace {

// A panel that is active itself but sits under an inactive parent counts as down, and so does a
// missing one.
bool shown(const eng::Ref<eng::GameObject>& panel) { return panel && panel->activeInHierarchy(); }

std::string textIn(const eng::Ref<eng::GameObject>& panel) {
    const eng::Text* text = panel ? panel->getComponentInChildren<eng::Text>(true) : nullptr;
    return text ? text->text() : std::string();
}

}  // namespace

SessionWatch::SessionWatch(eng::Engine& engine, SessionLog& log) : engine_(engine), log_(log) {
    sink_ = engine_.console().addSink([this](std::string_view channel, std::string_view text) { line(channel, text); });
    engine_.addFrameClient(*this);
}

SessionWatch::~SessionWatch() {
    // The last ends are written first, while the engine's clock can be read. Then both
    // registrations go, or the engine would call into a destroyed object.
    close(now());
    engine_.removeFrameClient(*this);
    engine_.console().removeSink(sink_);
}

double SessionWatch::now() const { return engine_.time().realTime(); }

void SessionWatch::line(std::string_view channel, std::string_view text) {
    TimedLine& l = log_.lines.emplace_back();
    l.frame = static_cast<long long>(engine_.time().frameCount());
    l.at = now();
    l.channel = channel;
    l.text = text;
    // Kept for hostCallEnded, which pins a failure on this line. Answers (the 8 characters
    // "message ") must not take its place, or a failure would land on an answer.
    if (channel == "host" && text.substr(0, 8) != "message ") lastCall_ = log_.lines.size() - 1;
    if (channel == "scene") {
        // The old scene ends as the new one starts, so the spans leave no gap.
        if (!log_.scenes.empty()) log_.scenes.back().end = now();
        log_.scenes.push_back({std::string(text), now(), now()});
    }
}

void SessionWatch::hostCallEnded(const platform::HostOutcome& outcome) {
    if (!lastCall_ || !outcome.failed) return;
    log_.lines[*lastCall_].failed = true;
    log_.lines[*lastCall_].failure = outcome.failure;
}

void SessionWatch::frameBegin() {
    // Panels pressed away between the frames went as the last frame ended. (New ones count from
    // the end of a frame, when they are drawn: a scene's panels before its start hooks are not.)
    watchOverlays(lastEnd_, false);
    // The time scale in force for this frame: a frame at 0 stands frozen for its whole length.
    if (engine_.time().timeScale() > 0.0f) return;
    // Real time, because the game's own clock stands still at scale 0. With two panels up for a
    // frozen frame of 0.5 s, each show gains 0.5 but the session's total gains 0.5 once.
    const double length = engine_.time().realDeltaTime();
    for (std::size_t i : open_) log_.overlays[i].frozen += length;
    if (!open_.empty()) log_.frozenUnderOverlays += length;
}

void SessionWatch::frameEnd() {
    // Read once, so what ends in this frame ends at the same moment.
    const double t = now();
    lastEnd_ = t;
    log_.length = t;
    log_.frames = static_cast<long long>(engine_.time().frameCount());
    if (!log_.scenes.empty()) log_.scenes.back().end = t;
    watchLevel(t);
    watchOverlays(t, true);
}

// Follows one play at a time: a new scene handle closes the old play as "left" and, for the
// gameplay scene, opens a new one. Once a play has a result, neither its end nor its countdown
// moves again.
void SessionWatch::watchLevel(double t) {
    const eng::SceneInfo& scene = engine_.scenes().activeScene();
    if (scene.handle != scene_) {
        if (level_ && log_.levels[*level_].result.empty()) {
            log_.levels[*level_].result = "left";
            log_.levels[*level_].end = t;
        }
        level_.reset();
        targets_.reset();
        scene_ = scene.handle;
        if (scene.name == game::scenes::GamePlay) {
            LevelPlay play;
            // The stored number counts from 0 and the report from 1: a stored 0 is level 1. The
            // search for targets below subtracts the 1 again.
            play.number = engine_.prefs().getInt(game::keys::CurrentLevelNumber, game::defaults::CurrentLevelNumber) + 1;
            // It began with its load.
            play.start = !log_.scenes.empty() && log_.scenes.back().name == scene.name ? log_.scenes.back().start : t;
            play.end = t;
            log_.levels.push_back(play);
            level_ = log_.levels.size() - 1;
        }
    }
    if (!level_) return;
    LevelPlay& play = log_.levels[*level_];
    if (!play.result.empty()) return;
    play.end = t;
    // Tried again each frame until the targets are found; until then the play has an end but no
    // countdown or result.
    if (!targets_ && play.number >= 1 && play.number <= game::kLevelCount) {
        std::string problem;
        if (std::optional<LevelTargets> found = LevelTargets::find(engine_.world(), play.number - 1, problem))
            targets_ = std::make_unique<LevelTargets>(std::move(*found));
    }
    if (!targets_) return;
    if (const std::optional<float> left = targets_->secondsLeft()) play.secondsLeft = left;
    // Completion is asked first, so it wins if both hold in the same frame.
    if (targets_->completed()) play.result = "completed";
    else if (targets_->failed()) play.result = "failed";
}

std::vector<SessionWatch::Shown> SessionWatch::overlaysUp() const {
    std::vector<Shown> up;
    if (const Tavi_CanvasController* canvas = Tavi_CanvasController::live(); canvas && shown(canvas->PausePanel))
        up.push_back({"information panel", canvas->_infoText ? canvas->_infoText->text() : std::string()});
    if (const Tavi_PausePanelManager* manager = Tavi_PausePanelManager::live()) {
        if (shown(manager->TipPanel)) {
            const std::string text = manager->TipPanelText ? manager->TipPanelText->text() : std::string();
            // One panel serves both kinds, so its text decides which it is.
            up.push_back({text == manager->健康提示 ? "health reminder" : "tip", text});
        }
        if (shown(manager->PausePanel)) up.push_back({"pause panel", ""});
    }
    engine_.world().forEachLiveComponent([&up](eng::Component& c) {
        if (auto* timer = dynamic_cast<TipTimer*>(&c); timer && shown(timer->TipPanel))
            up.push_back({"countdown tip", textIn(timer->TipPanel)});
    });
    return up;
}

// A show is known by its kind and text together. A panel whose text changes therefore ends one
// show and starts another, and two panels alike in both count as one. With openNew false, shows
// can end but none begin.
void SessionWatch::watchOverlays(double t, bool openNew) {
    const std::vector<Shown> up = overlaysUp();
    // Shows that went down.
    std::erase_if(open_, [&](std::size_t i) {
        const OverlayShow& s = log_.overlays[i];
        const bool still = std::any_of(up.begin(), up.end(), [&](const Shown& u) { return u.kind == s.kind && u.text == s.text; });
        if (!still) log_.overlays[i].end = t;
        return !still;
    });
    for (const Shown& u : up) {
        if (!openNew) break;
        const bool open = std::any_of(open_.begin(), open_.end(), [&](std::size_t i) {
            return log_.overlays[i].kind == u.kind && log_.overlays[i].text == u.text;
        });
        if (open) continue;
        log_.overlays.push_back({u.kind, u.text, t, t, 0.0});
        open_.push_back(log_.overlays.size() - 1);
    }
    for (std::size_t i : open_) log_.overlays[i].end = t;
}

// A play still without a result here is "unfinished", as its scene was never left.
void SessionWatch::close(double t) {
    if (level_ && log_.levels[*level_].result.empty()) {
        log_.levels[*level_].result = "unfinished";
        log_.levels[*level_].end = t;
    }
    for (std::size_t i : open_) log_.overlays[i].end = t;
    open_.clear();
    if (!log_.scenes.empty()) log_.scenes.back().end = t;
    log_.length = t;
}

}  // namespace app::report
