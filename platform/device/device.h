// The device stand-in: opening an address (a store page, a web page) and the application's
// package identifier.
//
// Every request is a "url" transcript line. Handing the address to the desktop's opener is
// switched on by the window front end only; then only http and https addresses go out, to
// `xdg-open` started directly (no shell), so an address cannot run anything. The empty address
// opens nothing.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/engine.h"

namespace platform {

class Device final : public eng::Service {
public:
    explicit Device(eng::Engine& engine) : engine_(engine) {}

    void openUrl(std::string_view address);

    const std::string& packageIdentifier() const { return packageIdentifier_; }
    void setPackageIdentifier(std::string id) { packageIdentifier_ = std::move(id); }
    // Whether requests reach the desktop's opener (the window front end turns this on).
    void setOpensOnDesktop(bool on) { opensOnDesktop_ = on; }

    // The addresses the desktop opener may be given.
    static bool isWebAddress(std::string_view address);

private:
    eng::Engine& engine_;
    std::string packageIdentifier_ = "com.pelorin.animaltransport";
    bool opensOnDesktop_ = false;
};

inline Device& device() { return eng::Engine::current().service<Device>(); }

}  // namespace platform
