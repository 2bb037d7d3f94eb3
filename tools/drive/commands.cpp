/*
 * Turns one line of text into one call on a Driver, and the outcome into JSON. answer() wraps the
 * line in a Words and carryOut() takes its first word as the name, which it either handles itself
 * or looks up in kCommands; the function found there takes the remaining words. A command checks
 * its words before it calls the driver, so a malformed line throws while the game is still
 * untouched, and answer() turns that exception into an "error" object.
 */
#include "drive/commands.hpp"

#include "app/app.hpp"
#include "drive/autoplay.hpp"
#include "drive/driver.hpp"
#include "engine/error.hpp"
#include "engine/json.hpp"
#include "engine/strings.hpp"

#include <fmt/core.h>

#include <map>
#include <sstream>

namespace dunmarrow {

namespace {

constexpr double kLongestWait = 24 * 3600 * 1000;
constexpr double kFarthestTouch = 100'000;
constexpr double kLargestScreen = 8192;

// The words of a command after its name. Each is checked as it is taken.
class Words {
public:
    explicit Words(const std::string& line) : stream_(line) {}

    // Skips blanks first, so trailing spaces do not count as another word. It asks for eof() and
    // not for failure, because taking the last word may already have brought the stream to its
    // end.
    bool more() { return !(stream_ >> std::ws).eof(); }

    std::string word(std::string_view what) {
        std::string text;
        if (!(stream_ >> text)) throw std::invalid_argument(fmt::format("{} is missing", what));
        return text;
    }

    std::string rest(std::string_view what) {
        std::string text;
        // more() has skipped the leading blanks, so the text starts with a visible character and
        // the trim below always finds one to stop at. Inner spaces stay: "shot my file.png " gives
        // "my file.png".
        if (!more() || !std::getline(stream_, text)) throw std::invalid_argument(fmt::format("{} is missing", what));
        return text.substr(0, text.find_last_not_of(" \t\r") + 1);
    }

    double number(std::string_view what, double low, double high) {
        const std::string text = word(what);
        const auto value = parseNumber(text);
        if (!value || *value < low || *value > high)
            throw std::invalid_argument(
                fmt::format("{} must be a number from {} to {}, not {}", what, low, high, text));
        return *value;
    }

    // The range is checked before the cast, and the fraction is then dropped: with limits of 1 and
    // 3, 2.7 gives 2 but 3.5 is refused.
    int whole(std::string_view what, double low, double high) { return static_cast<int>(number(what, low, high)); }
    Point point() {
        // Braces evaluate from left to right, so X is taken before Y.
        return {number("X", -kFarthestTouch, kFarthestTouch), number("Y", -kFarthestTouch, kFarthestTouch)};
    }

    template <class Lookup>
    auto named(std::string_view what, Lookup lookup) {
        const std::string text = word(what);
        const auto value = lookup(text);
        if (!value) throw std::invalid_argument(fmt::format("unknown {}: {}", what, text));
        return *value;
    }

    // Hands the last value on, once it is certain that nothing follows it.
    template <class T>
    T last(T value) {
        end();
        return value;
    }
    void end() {
        if (more()) throw std::invalid_argument("too many words");
    }

private:
    std::istringstream stream_;
};

Json listOf(const std::vector<Seen>& things, const char* nameField) {
    Json list = Json::array();
    for (const Seen& thing : things) {
        Json entry{
            {nameField, thing.name}, {"x", thing.at.x}, {"y", thing.at.y}, {"w", thing.size.w}, {"h", thing.size.h}};
        if (!thing.sequence.empty()) entry["sequence"] = thing.sequence;
        list.push_back(std::move(entry));
    }
    return list;
}

Json dump(Driver& driver) {
    // takeSounds() empties the list it gives, so a second dump repeats no sound of the first. The
    // profile is parsed so that it nests as JSON and not as quoted text.
    return {{"scene", driver.sceneName()},
            {"texts", listOf(driver.texts(), "text")},
            {"images", listOf(driver.images(), "path")},
            {"sounds", driver.takeSounds()},
            {"profile", Json::parse(driver.app().profileText())},
            {"missing", driver.missing()}};
}

template <void (Driver::*touch)(Point, int)>
void touchCommand(Driver& driver, Words& words) {
    // The point is taken in a statement of its own because the order in which a call's arguments
    // are evaluated is not fixed. "down 100 200" then has no word left and uses finger 0; "down
    // 100 200 2" uses finger 2.
    const Point at = words.point();
    (driver.*touch)(at, words.last(words.more() ? words.whole("FINGER", 0, 1000) : 0));
}

template <void (Driver::*action)()>
void plainCommand(Driver& driver, Words& words) {
    words.end();
    (driver.*action)();
}

std::optional<KeyPhase> phaseNamed(std::string_view name) {
    if (name == "down") return KeyPhase::down;
    if (name == "up") return KeyPhase::up;
    return std::nullopt;
}

void keyCommand(Driver& driver, Words& words) {
    const Key key = words.named("key", keyNamed);
    if (words.more())
        driver.key(key, words.last(words.named("phase", phaseNamed)));
    else
        driver.press(key);
}

void axisCommand(Driver& driver, Words& words) {
    const Axis axis = words.named("axis", axisNamed);
    driver.axis(axis, words.last(words.number("VALUE", -1, 1)));
}

void resizeCommand(Driver& driver, Words& words) {
    const int w = words.whole("W", 1, kLargestScreen);
    const int h = words.last(words.whole("H", 1, kLargestScreen));
    driver.resize({static_cast<double>(w), static_cast<double>(h)});
}

void battleCommand(Driver& driver, Words& words) {
    const std::string tag = words.word("TAG");
    driver.battle(tag, words.last(words.whole("DIFFICULTY", 1, 3)));
}

// These commands are answered with an empty object. "dump" and "autoplay" are handled in
// carryOut() instead, because they have an answer of their own and this function type returns
// nothing.
const std::map<std::string, void (*)(Driver&, Words&)> kCommands{
    {"wait", [](Driver& driver, Words& words) { driver.wait(words.last(words.number("MS", 0, kLongestWait))); }},
    {"tap", [](Driver& driver, Words& words) { driver.tap(words.last(words.point())); }},
    {"down", touchCommand<&Driver::down>},
    {"move", touchCommand<&Driver::move>},
    {"up", touchCommand<&Driver::up>},
    {"key", keyCommand},
    {"axis", axisCommand},
    {"resize", resizeCommand},
    {"suspend", plainCommand<&Driver::suspend>},
    {"resume", plainCommand<&Driver::resume>},
    {"exit", plainCommand<&Driver::exit>},
    {"scene", [](Driver& driver, Words& words) { driver.scene(words.last(words.word("NAME"))); }},
    {"battle", battleCommand},
    {"monkey", [](Driver& driver, Words& words) { driver.monkey(words.last(words.whole("N", 0, 1e9))); }},
    {"shot", [](Driver& driver, Words& words) { driver.shot(words.rest("FILE")); }},
};

Json carryOut(Driver& driver, Words& words) {
    const std::string name = words.word("the command");
    if (name == "dump") {
        words.end();
        return dump(driver);
    }
    if (name == "autoplay") {
        words.end();
        return autoplay(driver);
    }
    const auto command = kCommands.find(name);
    if (command == kCommands.end()) throw std::invalid_argument("unknown command: " + name);
    command->second(driver, words);
    return Json::object();
}

} // namespace

std::string answer(Driver& driver, const std::string& line) {
    try {
        Words words(line);
        return jsonText(carryOut(driver, words));
    } catch (const DataError&) {
        // Handlers are tried in order, so this one must stay above the general one, which could
        // otherwise turn the failure into an ordinary answer.
        throw;
    } catch (const std::exception& error) {
        return errorAnswer(error);
    }
}

std::string errorAnswer(const std::exception& error) {
    return jsonText({{"error", error.what()}});
}

} // namespace dunmarrow
