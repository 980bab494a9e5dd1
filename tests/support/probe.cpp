/*
 * Registers the two probe components and routes their hooks through note, which logs a line and
 * then runs the shared script, so a test can act in the middle of a hook.
 */
#include "support/probe.h"

#include "engine/registry/type_registry.h"

namespace support {

ENG_REGISTER(SupportProbe);
ENG_REGISTER(SupportFrameProbe);

std::string SupportProbe::who() const { return label.empty() ? name() : name() + "." + label; }

void SupportProbe::note(const std::string& hook) {
    eng::log(who() + " " + hook);
    // Runs after the log call, so whatever the script logs follows the hook's own line. An empty
    // script is skipped.
    if (const auto& f = script.get()) f(*this, hook);
}

void SupportProbe::reflect(eng::TypeBuilder<SupportProbe>& t) {
    t.field("label", &SupportProbe::label)
        .field("count", &SupportProbe::count)
        .field("speed", &SupportProbe::speed)
        .field("flag", &SupportProbe::flag)
        .field("offset", &SupportProbe::offset)
        .field("turn", &SupportProbe::turn)
        .field("list", &SupportProbe::list)
        .field("target", &SupportProbe::target)
        .field("peer", &SupportProbe::peer)
        .op("Ping", &SupportProbe::Ping)
        .op("Say", &SupportProbe::Say);
}

void SupportFrameProbe::reflect(eng::TypeBuilder<SupportFrameProbe>& t) { t.base<SupportProbe>(); }

}  // namespace support
