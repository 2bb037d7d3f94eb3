/*
 * Turns pictures in memory into the bytes of image files. Both encoders round the pixels to 8 bits
 * a channel, hand them to a library and throw if it fails. They differ in alpha: PNG gets straight
 * colours, with clear pixels filled in from their neighbours, while JPEG gets the premultiplied
 * values as they are.
 */
#include "core/encode.hpp"

#include <png.h>
#include <stb/stb_image_write.h>

#include <cstdint>
#include <stdexcept>

namespace bake {
namespace {

constexpr int kJpegQuality = 92;

using Bytes = glm::vec<4, std::uint8_t>;

Bytes toBytes(vec4 colour) {
    // The conversion to bytes truncates, so adding a half rounds to nearest: 0.5 becomes 128, not
    // 127.
    return clamp(colour, 0.f, 1.f) * 255.f + 0.5f;
}

// A clear pixel takes its neighbours' colour, or smooth scaling would draw a dark fringe around every shape.
Colour bledColour(const Image& image, int x, int y) {
    if (image(x, y).a > 0) return straight(image(x, y));
    // The sum is of premultiplied pixels, so clear neighbours add nothing and dividing by the
    // summed alpha gives a mean weighted by alpha.
    vec4 sum{0};
    for (const ivec2 step : {ivec2(1, 0), ivec2(-1, 0), ivec2(0, 1), ivec2(0, -1)})
        if (image.contains(x + step.x, y + step.y)) sum += image(x + step.x, y + step.y);
    return withAlpha(straight(sum), 0);
}

} // namespace

std::string encodePng(const Image& image) {
    std::vector<Bytes> pixels;
    pixels.reserve(image.pixels().size());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            pixels.push_back(toBytes(bledColour(image, x, y)));

    png_image header{.version = PNG_IMAGE_VERSION,
                     .width = png_uint_32(image.width()),
                     .height = png_uint_32(image.height()),
                     .format = PNG_FORMAT_RGBA,
                     .flags = PNG_IMAGE_FLAG_FAST};
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(header);
    std::string file(size, '\0');
    if (!png_image_write_to_memory(&header, file.data(), &size, 0, pixels.data(), 0, nullptr))
        throw std::runtime_error(std::string("cannot encode a PNG: ") + header.message);
    // The size was an upper bound until the write replaced it with the true length.
    file.resize(size);
    return file;
}

std::string encodeJpeg(const Image& image) {
    std::vector<Bytes> pixels;
    pixels.reserve(image.pixels().size());
    // Premultiplied colour is already the picture over black, and the JPEG writer ignores the
    // fourth channel.
    for (const vec4 pixel : image.pixels())
        pixels.push_back(toBytes(pixel));

    std::string file;
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
    };
    if (!stbi_write_jpg_to_func(append, &file, image.width(), image.height(), 4, pixels.data(), kJpegQuality))
        throw std::runtime_error("cannot encode a JPEG");
    return file;
}

} // namespace bake
