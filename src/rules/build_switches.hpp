#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dunmarrow {

enum class Build { android, ios, amazon, ouya, xiaomi, gamestick, mac, win32 };
enum class Publisher { rezudazere, pinehollow, morrow, zestwood, lantry };
inline constexpr int kBuildCount = 8;
inline constexpr int kPublisherCount = 5;

std::string buildName(Build build);
std::string publisherName(Publisher publisher);
std::optional<Build> parseBuild(std::string_view name);
std::optional<Publisher> parsePublisher(std::string_view name);

// The ids that the Android game network issued to one publisher's account.
struct NetworkIds {
    std::vector<std::string> achievements; // 24, in the order of their numbers
    std::vector<std::string> boards;       // scores, heroes, best friend, roster, gold, medals
};

// The keys, accounts and addresses of a build; cmake/BuildSettings.cmake describes each. Keys and account
// values are never logged. An address may be empty, and then opens nothing.
struct BuildSettings {
    std::string analyticsKey;
    std::string analyticsFallbackKey;
    std::string consoleDeveloperId;
    std::string consoleAppId;
    std::string consoleAppKey;
    std::string makerAdUnit;
    std::string publisherAdUnit;
    std::string bundleId;
    NetworkIds morrowNetworkIds;
    NetworkIds otherNetworkIds;
    std::string moreGamesHost;
    std::string appStoreUrl;
    std::string googlePlayUrl;
    std::string amazonStoreUrl;
    std::string socialUrl;
    std::string socialHandle;
    std::string makerUrl;
    std::string partnerUrl;
    std::string promotedGame; // the credits banner's game, as the more-games list names it
};

// The settings that CMake was configured with.
BuildSettings shippedSettings();

// What a build is made for: the switches that are set by hand.
struct BuildTarget {
    Build build = Build::android;
    Publisher publisher = Publisher::morrow;
    bool debug = false;
    bool editor = false;
    bool simulator = false; // a developer's machine stands in for the device: purchases complete by themselves
};

// The target that CMake was configured with.
BuildTarget shippedTarget();

// The build switches and the flags that follow from them. It is a plain value: each running game owns a copy
// and changes the few flags that move during a run, such as controller mode and the graphics quality.
struct BuildSwitches {
    explicit BuildSwitches(const BuildTarget& target = {}, BuildSettings buildSettings = shippedSettings());

    // Turns controller mode on, with its TV safe border.
    void enterConsoleMode();
    // Toggles the graphics quality and returns the new value.
    bool quality_high() { return options_high = !options_high; }
    void debugSwitch() { options_debug = !options_debug; }

    Build optionsBuild;
    Publisher optionsPublisher;
    std::string optionsVersion = "17";
    bool simulator;
    BuildSettings settings;

    bool options_debug;
    bool options_editor;
    bool options_cheats; // every price can be paid
    bool options_high = true;
    int options_txt_offset = 0; // points added to the y of some texts
    int options_txt_desize = 0; // points added to many font sizes
    std::string options_save_fname = "user03";
    bool options_moregames;
    bool options_gamecenter;
    bool options_shop_enabled;
    bool options_twitter;
    std::string options_device; // the folder of the controller button pictures
    bool options_console = false;
    bool options_console_possible;
    bool options_desctop;
    bool options_analytic;
    int options_save_border_w = 0; // the TV safe border, in points
    int options_save_border_h = 0;
    bool options_ads;
    bool options_ads_iads;
    bool options_ads_admob;
};

// This game's name in the more-games list.
inline constexpr std::string_view moregamesName = "Dunmarrow";

} // namespace dunmarrow
