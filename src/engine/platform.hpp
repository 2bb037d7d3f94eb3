#pragma once

#include "engine/basics.hpp"

#include <cstdint>

namespace dunmarrow {

class Audio;
class Calendar;
class Documents;
class Fonts;
class Pictures;
class Resources;
class System;
struct PlatformServices;

// Everything that a host hands to a game. The host owns it all and outlives the game.
struct Platform {
    Resources& resources;
    Documents& documents;
    Pictures& pictures;
    Fonts& fonts;
    Audio& audio;
    System& system;
    Calendar& calendar;
    PlatformServices& services;
    Size screen; // at start-up; from then on the stage knows
    std::uint64_t seed;
};

} // namespace dunmarrow
