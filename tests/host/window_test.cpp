/*
 * Runs the game in real windows on a virtual X display. The first two tests start the built
 * program as a process of its own, and judge it by its exit code, its error output and the files
 * it leaves in a temporary home. The last draws the title menu through a window with OpenGL and
 * compares it with the software drawing of the same stage. `Display` supplies the screen and must
 * outlive what is shown on it.
 */
#include "engine/stage.hpp"
#include "host/desktop/window.hpp"
#include "host/draw/offscreen.hpp"
#include "host/draw/renderer.hpp"
#include "host/host.hpp"
#include "services/game.hpp"
#include "support/player.hpp"
#include "support/process.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <csignal>

namespace dunmarrow {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

// A virtual X display of the test's own.
class Display {
public:
    Display() {
        // Xvfb picks a free display and writes its number to descriptor 1. Only the newline shows
        // that the number is complete; it is then cut off, so "99\n" becomes ":99".
        if (!eventually([&] { return server_.output().ends_with('\n'); }))
            throw std::runtime_error("Xvfb did not start: " + server_.errors());
        name = ":" + server_.output();
        name.pop_back();
    }

    std::string name;

private:
    Process server_{"Xvfb -displayfd 1 -screen 0 1280x720x24 -nolisten tcp -noreset"};
};

// The display's libraries keep memory to the end, which is not ours to free.
std::string gameCommand(const TempFolder& home, const std::string& display, const std::string& program) {
    // Starting in the root folder keeps the game from finding files relative to the test's own
    // folder. Without the Wayland variable it has only the given X display to open, and its saves
    // go to the temporary home.
    return fmt::format("env -C / -u WAYLAND_DISPLAY DISPLAY='{}' XDG_DATA_HOME='{}' XDG_RUNTIME_DIR='{}' "
                       "SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 {}",
                       display, home.path().string(), home.path().string(), program);
}

TEST(RealWindow, AClickChoosesALanguageAndASignalSavesAndEnds) {
    // A second game inside the test tells where the flag is drawn. Its coordinates serve as screen
    // positions, which needs both games to have the same layout.
    Player scout;
    scout.waitFor("screenMenu");
    ASSERT_TRUE(scout.waitUntil([&] { return scout.findImage("lang_ru").has_value(); }));
    scout.wait(3000);
    const Point flag = scout.imageAt("lang_ru");

    const Display display;
    const TempFolder home;
    Process game(gameCommand(home, display.name, programPath("dunmarrow")));
    // Clicks again at each try, since the first clicks may come before the window is ready, until
    // the choice is in the settings file.
    EXPECT_TRUE(eventually([&] {
        Process(fmt::format("env DISPLAY={} xdotool mousemove {:.0f} {:.0f} click 1", display.name, flag.x, flag.y))
            .finish();
        return home.read("dunmarrow/lang.settings").find("\"ru\"") != std::string::npos;
    })) << game.errors();

    // The profile is not there yet, so finding it after the signal proves that the signal saved
    // it.
    EXPECT_FALSE(home.has("dunmarrow/user03"));
    game.signal(SIGTERM);
    EXPECT_EQ(game.finish(), 0) << game.errors();
    EXPECT_TRUE(home.has("dunmarrow/user03"));
}

TEST(RealWindow, SaysInOneLineWhatItLacks) {
    const TempFolder home;
    Process blind(gameCommand(home, "", programPath("dunmarrow")));
    EXPECT_EQ(blind.finish(), 1);
    EXPECT_THAT(blind.errors(), MatchesRegex("dunmarrow: [^\n]*no display\n"));

    // A copy of the program away from its resources. The display is lacking here too, so the
    // resources must be missed first.
    const auto stray = home.path() / "bin" / "dunmarrow";
    Process(fmt::format("install -D {} '{}'", programPath("dunmarrow"), stray.string())).finish();
    Process bare(gameCommand(home, "", stray));
    EXPECT_EQ(bare.finish(), 1);
    EXPECT_THAT(bare.errors(), MatchesRegex("dunmarrow: [^\n]*resources are missing[^\n]*\n"));
}

// The mean difference of the green channel, from 0 to 1, between the title menu on OpenGL and in software.
double differenceOfRenderers(const std::string& display) {
    Player player;
    player.waitFor("screenMenu");
    player.wait(5000);

    SDL_setenv("DISPLAY", display.c_str(), 1);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    const Window window("");
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(window.renderer(), &info);
    // Otherwise software would be compared with software, and the test would pass without showing
    // anything.
    if (info.flags & SDL_RENDERER_SOFTWARE) throw std::runtime_error("OpenGL did not start");

    Renderer renderer(window.renderer(), player.host().typesetter());
    renderer.draw({&player.game().stage});
    Bitmap drawn(1280, 720);
    // The last argument is the length of a row in bytes, at four bytes a pixel.
    SDL_RenderReadPixels(window.renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, drawn.pixels.data(), drawn.w * 4);

    const Offscreen& expected = player.draw();
    double sum = 0;
    for (int y = 0; y < drawn.h; ++y)
        for (int x = 0; x < drawn.w; ++x)
            sum += std::abs((drawn.at(x, y) >> 8 & 255) / 255.0 - expected.pixel(x, y).g);
    return sum / static_cast<double>(drawn.pixels.size());
}

// In a process of its own, which ends without the leak check: the graphics driver would fail it.
TEST(RealWindow, AGraphicsCardDrawsTheSamePicture) {
    // Made outside the child process, because `_exit` there runs no destructors and would leave
    // the server to itself.
    const Display display;
    EXPECT_EXIT(
        {
            const double difference = differenceOfRenderers(display.name);
            fmt::print(stderr, "difference {}\n", difference);
            _exit(difference < 0.015 ? 0 : 1);
        },
        testing::ExitedWithCode(0), HasSubstr("difference"));
}

} // namespace
} // namespace dunmarrow
