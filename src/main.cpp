/*
 * Runs the app on the desktop host, which outlives it; a standard exception is logged and gives
 * exit code 1.
 */
#include "app/app.hpp"
#include "engine/log.hpp"
#include "host/desktop/desktop.hpp"

using namespace dunmarrow;

int main() try {
    Desktop desktop;
    App app(desktop.platform(), BuildSwitches(shippedTarget()));
    desktop.run(app.stage());
    return 0;
} catch (const std::exception& error) {
    logLine("dunmarrow: {}", error.what());
    return 1;
}
