// The store pages the alternate main menu opens: the publisher's page of other apps and this
// game's own page. The store host and the publisher's account are settings of the build.
#pragma once

#include <string>
#include <string_view>

namespace altfront::store {

inline constexpr std::string_view kHost = "https://play.google.com";
// The publisher's account name as the store writes it in a query value.
inline constexpr std::string_view kPublisherAccount = "Pelorin+Games";

// The publisher's developer page: "/store/apps/developer" on the store, the account as its id.
inline std::string developerPage() {
    return std::string(kHost) + "/store/apps/developer?id=" + std::string(kPublisherAccount);
}

// The details page of an app: the package identifier goes straight behind "id=".
inline std::string detailsPrefix() { return std::string(kHost) + "/store/apps/details?id="; }

}  // namespace altfront::store
