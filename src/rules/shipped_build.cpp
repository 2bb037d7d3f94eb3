// The only file that sees the CMake options, so changing one recompiles nothing else.

#include "rules/build_switches.hpp"

#include "build_settings.hpp"

namespace dunmarrow {

// Turns the build options, which arrive as macros, into two plain structs, one for the target and
// one for its keys, ids and addresses. Build and Publisher must each have an enumerator spelled
// like the option's value, because the macro lands right after the scope operator.
BuildTarget shippedTarget() {
    return {.build = Build::DUNMARROW_BUILD,
            .publisher = Publisher::DUNMARROW_PUBLISHER,
            .debug = DUNMARROW_DEBUG,
            .editor = DUNMARROW_EDITOR,
            .simulator = DUNMARROW_SIMULATOR};
}

// The inner braces let one id macro expand to several comma-separated entries; achievements come
// first and boards second. Fields must stay in the order in which BuildSettings declares them.
BuildSettings shippedSettings() {
    return {.analyticsKey = DUNMARROW_ANALYTICS_KEY,
            .analyticsFallbackKey = DUNMARROW_ANALYTICS_FALLBACK_KEY,
            .consoleDeveloperId = DUNMARROW_CONSOLE_DEVELOPER_ID,
            .consoleAppId = DUNMARROW_CONSOLE_APP_ID,
            .consoleAppKey = DUNMARROW_CONSOLE_APP_KEY,
            .makerAdUnit = DUNMARROW_MAKER_AD_UNIT,
            .publisherAdUnit = DUNMARROW_PUBLISHER_AD_UNIT,
            .bundleId = DUNMARROW_BUNDLE_ID,
            .morrowNetworkIds = {{DUNMARROW_MORROW_ACHIEVEMENT_IDS}, {DUNMARROW_MORROW_BOARD_IDS}},
            .otherNetworkIds = {{DUNMARROW_OTHER_ACHIEVEMENT_IDS}, {DUNMARROW_OTHER_BOARD_IDS}},
            .moreGamesHost = DUNMARROW_MORE_GAMES_HOST,
            .appStoreUrl = DUNMARROW_APP_STORE_URL,
            .googlePlayUrl = DUNMARROW_GOOGLE_PLAY_URL,
            .amazonStoreUrl = DUNMARROW_AMAZON_STORE_URL,
            .socialUrl = DUNMARROW_SOCIAL_URL,
            .socialHandle = DUNMARROW_SOCIAL_HANDLE,
            .makerUrl = DUNMARROW_MAKER_URL,
            .partnerUrl = DUNMARROW_PARTNER_URL,
            .promotedGame = DUNMARROW_PROMOTED_GAME};
}

} // namespace dunmarrow
