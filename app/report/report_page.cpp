/*
 * Turns gathered session logs into one HTML string and puts it on disk. writeReport asks
 * reportPage for the whole page; reportPage walks the logs and, for each, joins a summary table,
 * an SVG timeline, and tables of levels, panels and failed calls. The summary figures come from
 * summarize, which shares its reading of ad lines and host calls with the timeline through adLine
 * and startsWith. The logs are read and never changed, and the page exists in full before a file
 * is opened.
 */
#include "app/report/report_page.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace app::report {

namespace {

// A moment of the session falls between x = 130 and x = 1130. svg adds 20 px on the right, which
// makes the drawing 1150 px wide.
constexpr double kPlotLeft = 130.0;   // px: lane names on the left
constexpr double kPlotWidth = 1000.0;  // px
// One lane's full height. Bars leave 3 px free above and below, marks 4 px, so neighbouring lanes
// never touch.
constexpr double kLaneHeight = 26.0;
constexpr double kTop = 28.0;         // px: the time axis

// The selectors match class strings put together further down, such as "bar level " plus a
// LevelPlay result. A new result needs a rule here, or its bar falls back to SVG's black fill; a
// mark without a stroke rule would not be drawn at all, as SVG lines have no stroke by default.
const char* const kStyle = R"(
body { font: 14px/1.4 "WenQuanYi Micro Hei", "Noto Sans CJK SC", sans-serif; margin: 24px; color: #1d2733; background: #fbfaf7; }
h1 { font-size: 22px; margin: 0 0 4px; } h2 { font-size: 17px; margin: 28px 0 8px; } h3 { font-size: 15px; margin: 18px 0 6px; }
p.run { color: #5a6675; margin: 0 0 16px; }
table { border-collapse: collapse; margin: 6px 0 14px; background: #fff; }
th, td { border: 1px solid #d8dde3; padding: 3px 9px; text-align: left; vertical-align: top; }
th { background: #eef1f4; font-weight: 600; } td.n { text-align: right; font-variant-numeric: tabular-nums; }
svg.timeline { background: #fff; border: 1px solid #d8dde3; display: block; margin: 8px 0 14px; }
svg text { font-size: 11px; fill: #39434f; } svg text.lane { font-size: 12px; fill: #1d2733; }
.axis line { stroke: #e3e7eb; } .bar { stroke: #ffffff; stroke-width: 1; }
.bar.scene { fill: #8fb3d9; } .bar.scene.alt { fill: #b7cde6; }
.bar.level.completed { fill: #2e9d4f; } .bar.level.failed { fill: #c8412b; }
.bar.level.left, .bar.level.unfinished { fill: #9aa3ad; }
.bar.overlay { fill: #f2c14e; } .frozen { fill: #7a5cc2; }
.mark { stroke-width: 1.5; } .mark.host { stroke: #2a6fb0; } .mark.host.message { stroke: #19a3a3; }
.mark.host.failed { stroke: #d2322d; stroke-width: 2.5; }
.mark.ad.banner { stroke: #8a6d3b; } .mark.ad.interstitial { stroke: #c2410c; } .mark.ad.rewarded { stroke: #7c3aed; }
.legend span { display: inline-block; margin-right: 14px; } .legend i { display: inline-block; width: 12px; height: 12px; margin-right: 4px; vertical-align: -1px; }
td.failed { color: #b42318; }
)";

// Makes text fit for element content and for double-quoted attributes. Single quotes pass
// unchanged, so an attribute holding its result must use double quotes. Apply it once: a second
// pass would turn "&lt;" into "&amp;lt;". Bytes of multi-byte UTF-8 characters match no case and
// are copied as they are.
std::string esc(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string seconds(double s) { return fmt::format("{:.1f} s", s); }

// substr cuts the count to what is there, so a text shorter than the prefix compares unequal
// instead of throwing.
bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }
bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// "interstitial.show #2 refused: loaded" -> ("interstitial", "show", refused)
struct AdLine {
    std::string kind, operation;
    bool refused = false;
};
// Splits at the first dot and the first space, and the dot must come first. In the example above
// the dot is at 12 and the space at 17, so the kind is the first 12 characters and the operation
// the 17 - 12 - 1 = 4 after the dot. A line with no space after the operation gives nothing.
std::optional<AdLine> adLine(const std::string& text) {
    const std::size_t dot = text.find('.');
    const std::size_t space = text.find(' ');
    if (dot == std::string::npos || space == std::string::npos || dot > space) return std::nullopt;
    AdLine a{text.substr(0, dot), text.substr(dot + 1, space - dot - 1), contains(text, " refused:")};
    // marks relies on this check: it takes a kind that is neither banner nor interstitial to be
    // rewarded.
    if (a.kind != "banner" && a.kind != "interstitial" && a.kind != "rewarded") return std::nullopt;
    return a;
}

// "ShowAD" stands without a parenthesis, so longer names that begin with it count too. The other
// three must be followed by "(", which keeps out longer names with the same beginning.
bool hostAdCall(const std::string& text) {
    return startsWith(text, "ShowAD") || startsWith(text, "ShowOPPO(") || startsWith(text, "ShowVIVO(") ||
           startsWith(text, "ShowVideo(");
}

// Draws one session as seven stacked lanes over a common time axis. It keeps a reference to the
// log, so the log must outlive it.
class Timeline {
public:
    // The floor of 1e-6 s keeps x and axis from dividing by zero for a session that ended before
    // its first frame.
    explicit Timeline(const SessionLog& log) : log_(log), length_(std::max(log.length, 1e-6)) {}

    std::string svg() {
        // The order here fixes the lane numbers used below: scenes draw in 0, levels in 1,
        // overlays in 2, and marks in 3 for the host and 4 to 6 for the ads. Moving a name means
        // changing those numbers too.
        const char* lanes[] = {"Scenes", "Levels", "Overlay", "Host", "Banner", "Interstitial", "Rewarded"};
        // Seven lanes give 28 + 7 * 26 + 8 = 218 px.
        const double height = kTop + kLaneHeight * std::size(lanes) + 8.0;
        std::string out = fmt::format(
            R"(<svg class="timeline" xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">)"
            "\n",
            kPlotLeft + kPlotWidth + 20.0, height);
        // SVG paints in document order, so the grid lines must come before the bars to lie beneath
        // them.
        out += axis(height);
        for (std::size_t i = 0; i < std::size(lanes); ++i)
            out += fmt::format(R"(<text class="lane" x="8" y="{:.1f}">{}</text>)"
                               "\n",
                               laneY(i) + kLaneHeight * 0.62, lanes[i]);
        out += scenes() + levels() + overlays() + marks();
        return out + "</svg>\n";
    }

private:
    // In a session of 200 s, t = 50 gives 130 + 0.25 * 1000 = 380. Times outside the session are
    // held at the plot's edge.
    double x(double t) const { return kPlotLeft + std::clamp(t / length_, 0.0, 1.0) * kPlotWidth; }
    // At least 1 px, so a very short span can still be seen: in an hour's session one pixel is 3.6
    // s.
    double w(double a, double b) const { return std::max(1.0, x(b) - x(a)); }
    static double laneY(std::size_t lane) { return kTop + kLaneHeight * static_cast<double>(lane); }

    std::string axis(double height) const {
        // A tick every round step, about ten across.
        const double steps[] = {1, 2, 5, 10, 15, 30, 60, 120, 300, 600, 900, 1800, 3600};
        // The largest step stays in force when no step fits, that is for sessions over ten hours,
        // which then get more ticks.
        double step = steps[std::size(steps) - 1];
        // Takes the smallest step that cuts the session into ten parts or fewer. For 200 s, 15
        // would give 13.3 parts and 30 gives 6.7, so the ticks stand 30 s apart.
        for (double s : steps)
            if (length_ / s <= 10.0) {
                step = s;
                break;
            }
        std::string out = R"(<g class="axis">)";
        // A tick that falls on the end is kept: 100 s with a step of 10 has eleven ticks. From 60
        // s on labels read as minutes and seconds, 90 as "1:30", and minutes do not roll over into
        // hours.
        for (double t = 0.0; t <= length_ + 1e-9; t += step)
            out += fmt::format(R"(<line x1="{0:.1f}" y1="{1}" x2="{0:.1f}" y2="{2:.1f}"/><text x="{0:.1f}" y="14" text-anchor="middle">{3}</text>)",
                               x(t), kTop - 6.0, height - 8.0, t >= 60.0 ? fmt::format("{}:{:02}", static_cast<int>(t) / 60, static_cast<int>(t) % 60) : fmt::format("{} s", t));
        return out + "</g>\n";
    }

    // cls and data go into the tag as they are, data as a finished attribute whose value the
    // caller has escaped. tip and label are plain text and are escaped here, so callers must not
    // escape them.
    std::string bar(std::size_t lane, double a, double b, const std::string& cls, const std::string& data,
                    const std::string& tip, const std::string& label = {}) const {
        const double y = laneY(lane) + 3.0;
        std::string out = fmt::format(R"(<rect class="{}" {} x="{:.2f}" y="{:.1f}" width="{:.2f}" height="{:.1f}"><title>{}</title></rect>)",
                                      cls, data, x(a), y, w(a, b), kLaneHeight - 6.0, esc(tip));
        // The label is drawn only where it should fit, at 7 px a byte: "GamePlay" needs a bar
        // wider than 56 px. size() counts bytes, so a Chinese character in UTF-8 counts as three.
        // The tooltip is there either way. The white fill has to be a style, as the stylesheet's
        // "svg text" rule would win over a fill attribute.
        if (!label.empty() && w(a, b) > 7.0 * static_cast<double>(label.size()))
            out += fmt::format(R"(<text x="{:.1f}" y="{:.1f}" style="fill:#fff">{}</text>)", x(a) + 3.0, y + kLaneHeight * 0.55, esc(label));
        return out + "\n";
    }

    std::string scenes() const {
        std::string out = R"(<g class="lane scenes">)";
        // Neighbouring scenes touch, since one ends at the moment the next begins; the alternating
        // shade shows where.
        for (std::size_t i = 0; i < log_.scenes.size(); ++i) {
            const SceneSpan& s = log_.scenes[i];
            out += bar(0, s.start, s.end, i % 2 ? "bar scene alt" : "bar scene", fmt::format(R"(data-scene="{}")", esc(s.name)),
                       fmt::format("{}: {} to {}", s.name, seconds(s.start), seconds(s.end)), s.name);
        }
        return out + "</g>\n";
    }

    std::string levels() const {
        std::string out = R"(<g class="lane levels">)";
        for (const LevelPlay& l : log_.levels) {
            // An empty secondsLeft means the countdown never started, which is not the same as 0.0
            // s left.
            const std::string left = l.secondsLeft ? fmt::format(", {:.1f} s of countdown left", *l.secondsLeft) : ", countdown not started";
            out += bar(1, l.start, l.end, "bar level " + l.result, fmt::format(R"(data-level="{}")", l.number),
                       fmt::format("Level {} {}{} ({} to {})", l.number, l.result, left, seconds(l.start), seconds(l.end)),
                       fmt::format("{}", l.number));
        }
        return out + "</g>\n";
    }

    // Panels up at the same time share this lane, and the later show is painted over the earlier.
    // OverlayShow keeps just a sum of frozen seconds, so the band tells how long the game stood
    // still under the panel, not at which moments.
    std::string overlays() const {
        std::string out = R"(<g class="lane overlays">)";
        for (const OverlayShow& o : log_.overlays) {
            out += bar(2, o.start, o.end, "bar overlay", fmt::format(R"(data-kind="{}")", esc(o.kind)),
                       fmt::format("{}{}: {} up, the game frozen {}", o.kind, o.text.empty() ? "" : " \u201c" + o.text + "\u201d",
                                   seconds(o.end - o.start), seconds(o.frozen)));
            // The frozen part, drawn from the panel's start, as a band in the lane's lower half.
            if (o.frozen > 0.0)
                out += fmt::format(R"(<rect class="frozen" x="{:.2f}" y="{:.1f}" width="{:.2f}" height="5"/>)"
                                   "\n",
                                   x(o.start), laneY(2) + kLaneHeight - 9.0, w(o.start, o.start + o.frozen));
        }
        return out + "</g>\n";
    }

    // An event has no length, so it becomes an upright line across the lane. tip is escaped here,
    // as in bar.
    std::string mark(std::size_t lane, double t, const std::string& cls, const std::string& tip) const {
        return fmt::format(R"(<line class="{}" x1="{:.2f}" y1="{:.1f}" x2="{:.2f}" y2="{:.1f}"><title>{}</title></line>)"
                           "\n",
                           cls, x(t), laneY(lane) + 4.0, x(t), laneY(lane) + kLaneHeight - 4.0, esc(tip));
    }

    // One pass over the transcript fills four strings, so that each lane comes out as a group of
    // its own. Lines of other channels draw nothing, nor do ads lines that adLine cannot read.
    // Refused ad operations are drawn here, although summarize leaves them out of its counts.
    std::string marks() const {
        std::string host = R"(<g class="lane host">)";
        std::string ads[3] = {R"(<g class="lane banner">)", R"(<g class="lane interstitial">)", R"(<g class="lane rewarded">)"};
        for (const TimedLine& l : log_.lines) {
            const std::string tip = fmt::format("{} (frame {}) {}: {}", seconds(l.at), l.frame, l.channel, l.text);
            if (l.channel == "host") {
                std::string cls = "mark host";
                // Lines starting with "message " are the host's answers; the rest of this channel
                // are calls to it.
                if (startsWith(l.text, "message ")) cls += " message";
                if (l.failed) cls += " failed";
                host += mark(3, l.at, cls, l.failed ? tip + " \u2014 failed: " + l.failure : tip);
            } else if (l.channel == "ads") {
                if (const std::optional<AdLine> a = adLine(l.text)) {
                    // The index serves twice: it picks the group's string and, added to 4, the
                    // lane.
                    const std::size_t i = a->kind == "banner" ? 0 : a->kind == "interstitial" ? 1 : 2;
                    ads[i] += mark(4 + i, l.at, fmt::format("mark ad {} {}", a->kind, a->operation), tip);
                }
            }
        }
        return host + "</g>\n" + ads[0] + "</g>\n" + ads[1] + "</g>\n" + ads[2] + "</g>\n";
    }

    const SessionLog& log_;
    double length_;
};

// Escapes its three texts itself, so callers pass them plain. Without a rate the last cell stays
// empty.
std::string row(std::string_view name, const std::string& value, const std::string& rate = {}) {
    return fmt::format("<tr><th>{}</th><td class=\"n\">{}</td><td class=\"n\">{}</td></tr>\n", esc(name), esc(value), esc(rate));
}

std::string summaryTable(const SessionLog& log) {
    const Summary s = summarize(log);
    // Three events in 90 s give 3 / 1.5, shown as "2.00 / min". A session of no length shows "-"
    // instead of dividing by zero.
    auto perMinute = [&](int n) { return s.minutes > 0.0 ? fmt::format("{:.2f} / min", n / s.minutes) : std::string("-"); };
    std::string out = "<table class=\"summary\">\n<tr><th></th><th>count</th><th>per minute of play</th></tr>\n";
    out += row("Session", fmt::format("{:.1f} s, {} frames", log.length, log.frames), fmt::format("{:.2f} min", s.minutes));
    out += row("Ad requests (loads)", std::to_string(s.adRequests), perMinute(s.adRequests));
    out += row("Ad shows (full-screen shown, banners loaded)", std::to_string(s.adShows), perMinute(s.adShows));
    out += row("Host ad calls (ShowAD\u2026, ShowOPPO, ShowVIVO, ShowVideo)", std::to_string(s.hostAdCalls), perMinute(s.hostAdCalls));
    out += row("Share of the session under overlays", fmt::format("{:.1f} %", s.underOverlays * 100.0),
               fmt::format("{:.1f} s frozen", s.frozen));
    out += row("Rewarded unlocks", std::to_string(s.rewardedUnlocks));
    out += row("Host calls that failed", fmt::format("{} of {}", s.failedHostCalls, s.hostCalls));
    return out + "</table>\n";
}

std::string levelTable(const SessionLog& log) {
    if (log.levels.empty()) return "<p>No level was played.</p>\n";
    std::string out = "<table class=\"levels\">\n<tr><th>Level</th><th>Start</th><th>End</th><th>Result</th><th>Countdown left</th></tr>\n";
    for (const LevelPlay& l : log.levels)
        out += fmt::format("<tr><td class=\"n\">{}</td><td class=\"n\">{}</td><td class=\"n\">{}</td><td>{}</td><td class=\"n\">{}</td></tr>\n",
                           l.number, seconds(l.start), seconds(l.end), l.result,
                           l.secondsLeft ? fmt::format("{:.2f} s", *l.secondsLeft) : std::string("not started"));
    return out + "</table>\n";
}

std::string overlayTable(const SessionLog& log) {
    if (log.overlays.empty()) return "<p>No overlay panel came up.</p>\n";
    std::string out = "<table class=\"overlays\">\n<tr><th>Panel</th><th>Text</th><th>Up at</th><th>Up for</th><th>Game frozen</th></tr>\n";
    for (const OverlayShow& o : log.overlays)
        out += fmt::format("<tr><td>{}</td><td>{}</td><td class=\"n\">{}</td><td class=\"n\">{}</td><td class=\"n\">{}</td></tr>\n",
                           esc(o.kind), esc(o.text), seconds(o.start), seconds(o.end - o.start), seconds(o.frozen));
    return out + "</table>\n";
}

// Failed calls have no list of their own in the log, so the rows are gathered first, and whether
// there are any decides between the table and the sentence.
std::string failedTable(const SessionLog& log) {
    std::string rows;
    for (const TimedLine& l : log.lines)
        if (l.failed)
            rows += fmt::format("<tr><td class=\"n\">{}</td><td>{}</td><td class=\"failed\">{}</td></tr>\n", seconds(l.at),
                                esc(l.text), esc(l.failure));
    if (rows.empty()) return "<p>No host call failed.</p>\n";
    return "<table class=\"failed\">\n<tr><th>At</th><th>Call</th><th>Failure</th></tr>\n" + rows + "</table>\n";
}

// These colours repeat those in kStyle; a colour changed in one place must be changed in the
// other.
const char* const kLegend =
    R"(<p class="legend"><span><i style="background:#2e9d4f"></i>level completed</span><span><i style="background:#c8412b"></i>failed</span>)"
    R"(<span><i style="background:#9aa3ad"></i>left or unfinished</span><span><i style="background:#f2c14e"></i>overlay panel up</span>)"
    R"(<span><i style="background:#7a5cc2"></i>game frozen under it</span><span><i style="background:#2a6fb0"></i>host call</span>)"
    R"(<span><i style="background:#19a3a3"></i>host answer</span><span><i style="background:#d2322d"></i>failed call</span></p>)"
    "\n";

}  // namespace

// Counts ads and host calls in one pass over the transcript, then measures the time under panels
// from the overlay spans. The counts rest on the wording of the lines, so a reworded line drops
// out of them without an error.
Summary summarize(const SessionLog& log) {
    Summary s;
    s.minutes = log.length / 60.0;
    for (const TimedLine& l : log.lines) {
        if (l.channel == "ads") {
            const std::optional<AdLine> a = adLine(l.text);
            // A refused operation did not take place, so it counts neither as a request nor as a
            // show.
            if (!a || a->refused) continue;
            // Operations are compared as whole words: "banner.load" is a request, while
            // "banner.loaded" is a banner shown.
            if (a->operation == "load") ++s.adRequests;
            if (a->operation == "show" || (a->kind == "banner" && a->operation == "loaded")) ++s.adShows;
        } else if (l.channel == "host" && !startsWith(l.text, "message ")) {
            // A failed call still counts as a call, and a failed ad call also as an ad call, so
            // the table's "x of y" has y including x.
            ++s.hostCalls;
            if (l.failed) ++s.failedHostCalls;
            if (hostAdCall(l.text)) ++s.hostAdCalls;
        } else if (l.channel == "log" && startsWith(l.text, "当前解锁关卡 = ")) {
            ++s.rewardedUnlocks;
        }
    }
    // The time with any panel up, overlapping panels counted once.
    std::vector<std::pair<double, double>> spans;
    for (const OverlayShow& o : log.overlays) spans.emplace_back(o.start, o.end);
    // Taken ready-made: adding up the shows' own frozen seconds would count a frame twice when two
    // panels were up.
    s.frozen = log.frozenUnderOverlays;
    // The sweep below needs the spans ordered by start.
    std::sort(spans.begin(), spans.end());
    double covered = 0.0, reach = 0.0;
    // reach is the latest end so far, and just the part of a span beyond it is added. Spans 2-5,
    // 4-9, 6-7 and 12-13 add 3, 4, 0 and 1, so 8 s are covered, where their plain sum would be 10.
    for (const auto& [a, b] : spans) {
        const double from = std::max(a, reach);
        if (b > from) covered += b - from;
        reach = std::max(reach, b);
    }
    s.underOverlays = log.length > 0.0 ? std::min(1.0, covered / log.length) : 0.0;
    return s;
}

// The pointers must not be null. With no logs the page still has its heading, a line saying "0
// sessions" and the legend.
std::string reportPage(const std::vector<std::unique_ptr<SessionLog>>& logs) {
    std::string out = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>truckgame session report</title>\n";
    // The stylesheet is appended, not used as a format string, because fmt would read its braces
    // as replacement fields.
    out += std::string("<style>") + kStyle + "</style>\n</head>\n<body>\n<h1>truckgame session report</h1>\n";
    double total = 0.0;
    for (const auto& log : logs) total += log->length;
    out += fmt::format("<p class=\"run\">{} session{}, {:.1f} s of play in all. Times are seconds of the session's real time.</p>\n",
                       logs.size(), logs.size() == 1 ? "" : "s", total);
    out += kLegend;
    for (std::size_t i = 0; i < logs.size(); ++i) {
        const SessionLog& log = *logs[i];
        // Section ids count from 1, so the first session is "session-1".
        out += fmt::format("<section class=\"session\" id=\"session-{}\">\n<h2>{}</h2>\n", i + 1, esc(log.title));
        out += summaryTable(log);
        out += Timeline(log).svg();
        out += "<h3>Levels</h3>\n" + levelTable(log);
        out += "<h3>The overlay's panels</h3>\n" + overlayTable(log);
        out += "<h3>Failed host calls</h3>\n" + failedTable(log);
        out += "</section>\n";
    }
    return out + "</body>\n</html>\n";
}

void writeReport(const std::filesystem::path& file, const std::vector<std::unique_ptr<SessionLog>>& logs) {
    // Built before the disk is touched: if this throws, there is no part file to clear away.
    const std::string page = reportPage(logs);
    // Written beside the target and renamed over it, so a failed write never leaves half a page
    // where an earlier report was.
    std::filesystem::path part = file;
    // Appended to the whole name, "report.html" becoming "report.html.part". It stays in the same
    // directory, so the rename need not cross file systems.
    part += ".part";
    {
        // The inner block closes the stream before the rename, since some systems refuse to rename
        // an open file. Binary mode keeps line ends as "\n".
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        // The stream buffers, so a full disk may not show until the flush; that is why the flush
        // is part of the test.
        if (!out || !(out << page) || !out.flush()) {
            out.close();
            // With an error code remove does not throw, so the caller gets the message about the
            // report and not one about the part file.
            std::error_code ignored;
            std::filesystem::remove(part, ignored);
            throw std::runtime_error(file.string() + " cannot be written");
        }
    }
    std::error_code error;
    std::filesystem::rename(part, file, error);
    if (error) {
        std::filesystem::remove(part, error);
        throw std::runtime_error(file.string() + " cannot be written");
    }
}

}  // namespace app::report
