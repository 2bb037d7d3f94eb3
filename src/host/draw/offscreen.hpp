#pragma once

#include "engine/basics.hpp"

#include <filesystem>
#include <initializer_list>
#include <memory>

namespace dunmarrow {

class Stage;
class Typesetter;

// The real renderer drawing into memory, for screenshots and tests. It needs no display.
class Offscreen {
public:
    Offscreen(Size size, Typesetter& typesetter);
    ~Offscreen();

    Size size() const;
    void draw(std::initializer_list<const Stage*> stages);
    Color pixel(int x, int y) const;

    // Throws when the file cannot be written.
    void savePng(const std::filesystem::path& file) const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace dunmarrow
