/*
 * Derives a build's feature flags from its target and converts builds and publishers to and from
 * their names. The constructor copies the hand-set switches first, then works out the rest from
 * build and publisher, and turns controller mode on last where the device needs it.
 */
#include "rules/build_switches.hpp"

#include "rules/enum_names.hpp"

namespace dunmarrow {
namespace {

// The names stand in the order of the enum's values, so a new build needs its name at the same
// place. They also become options_device, which names a picture folder.
constexpr std::array<std::string_view, kBuildCount> kBuildNames{"android", "ios",       "amazon", "ouya",
                                                                "xiaomi",  "gamestick", "mac",    "win32"};
constexpr std::array<std::string_view, kPublisherCount> kPublisherNames{"rezudazere", "pinehollow", "morrow",
                                                                        "zestwood", "lantry"};

constexpr int kSafeBorderWidth = 30;
constexpr int kSafeBorderHeight = 20;
constexpr int kIosTextOffset = 2;
constexpr int kMacTextOffset = 4;

} // namespace

std::string buildName(Build build) {
    return std::string(enumName(kBuildNames, build));
}

std::string publisherName(Publisher publisher) {
    return std::string(enumName(kPublisherNames, publisher));
}

std::optional<Build> parseBuild(std::string_view name) {
    return enumByName<Build>(kBuildNames, name);
}

std::optional<Publisher> parsePublisher(std::string_view name) {
    return enumByName<Publisher>(kPublisherNames, name);
}

// Cheats start equal to debug, but debugSwitch later moves options_debug alone. The flags without
// a default in the struct must all be set here, or they would hold no defined value.
BuildSwitches::BuildSwitches(const BuildTarget& target, BuildSettings buildSettings)
    : optionsBuild(target.build), optionsPublisher(target.publisher), simulator(target.simulator),
      settings(std::move(buildSettings)), options_debug(target.debug), options_editor(target.editor),
      options_cheats(target.debug), options_device(buildName(target.build)) {
    using enum Build;
    using enum Publisher;
    // True when the build is any of those listed.
    const auto builtFor = [&](auto... builds) { return ((optionsBuild == builds) || ...); };
    const auto publishedBy = [&](auto... publishers) { return ((optionsPublisher == publishers) || ...); };

    options_moregames = publishedBy(rezudazere, pinehollow);
    options_gamecenter = publishedBy(rezudazere, pinehollow, morrow) && builtFor(ios, android);
    options_shop_enabled = publishedBy(rezudazere, pinehollow, morrow) && builtFor(ios, android, amazon, ouya, xiaomi);
    options_twitter = publishedBy(rezudazere, pinehollow) && !builtFor(gamestick);
    options_console_possible = builtFor(amazon, android);
    options_desctop = builtFor(mac, win32);
    options_analytic = !builtFor(ouya, xiaomi, win32, mac);
    options_ads = publishedBy(pinehollow);
    // These two depend on the build alone: an Android build for morrow has options_ads_admob set
    // while options_ads is false.
    options_ads_iads = builtFor(ios);
    options_ads_admob = builtFor(android);

    if (builtFor(ouya, gamestick, xiaomi)) enterConsoleMode();
    // In the simulator the offset stays 0.
    if (builtFor(ios) && !simulator) options_txt_offset = kIosTextOffset;
    if (builtFor(mac) && !simulator) options_txt_offset = kMacTextOffset;
}

// Sets the mode and both borders together; a second call changes nothing.
void BuildSwitches::enterConsoleMode() {
    options_console = true;
    options_save_border_w = kSafeBorderWidth;
    options_save_border_h = kSafeBorderHeight;
}

} // namespace dunmarrow
