/*
 * Collects drawings with their paths and sizes, then paints them in parallel and writes them out
 * in the order they were added.
 */
#include "interface/album.hpp"

#include "core/parallel.hpp"
#include "core/recipe.hpp"

namespace bake::interface {

void Album::panel(std::string path, int width, int height, Drawing drawing) {
    pictures_.push_back({std::move(path), width, height, std::move(drawing)});
}

void Album::icon(std::string path, int size, Drawing drawing) {
    constexpr int kRoomForInk = 2;
    panel(std::move(path), size, size, [size, drawing = std::move(drawing)](Brush brush) {
        // Size 52 gives a scale of 0.5, so the motif's 100 units leave one unit free on each side.
        drawing(brush.scaled((size - kRoomForInk) / 100.0));
        brush.dropShadow();
    });
}

void Album::bake(Output& out) const {
    // Sized beforehand so that each job fills only its own slot.
    std::vector<Image> images(pictures_.size());
    parallelFor(int(pictures_.size()), [&](int k) {
        Relief relief(pictures_[k].width, pictures_[k].height);
        pictures_[k].drawing(Brush(relief));
        images[k] = relief.image();
    });
    for (std::size_t k = 0; k < images.size(); ++k)
        out.image(pictures_[k].path + ".png", images[k]);
}

} // namespace bake::interface
