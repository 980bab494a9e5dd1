/*
 * Supplies the backend for running without a host: it reports no activity, and a call made anyway
 * throws HostError whatever its method or arguments.
 */
#include "platform/host/host_backend.h"

namespace platform {

namespace {

class NoHost final : public HostBackend {
public:
    std::string_view name() const override { return "none"; }
    bool hasActivity() const override { return false; }
    void invoke(std::string_view, std::span<const std::string>, HostMailbox&) override {
        throw HostError("there is no host activity");
    }
};

}  // namespace

std::unique_ptr<HostBackend> makeNoHost() { return std::make_unique<NoHost>(); }

}  // namespace platform
