#pragma once

#include "core/image.hpp"
#include "studio/scene.hpp"

namespace bake {

// The defaults are the battlefield's view. The picture's origin is where `target` appears.
struct Camera {
    vec3 target{0, 0, 0};
    float tilt = 30; // degrees that it looks down
    float turn = 0;  // shows the model as if under yaw(turn); the sun keeps its place in the picture
    float pixelsPerUnit = kPixelsPerUnit; // at the target
    float distance = 0;                   // from the target, for perspective; 0 for none
    ivec2 size{0, 0};                     // in pixels, centred on the target; 0 fits the picture to the model

    // Where a point appears, in pixels from the picture's origin.
    vec2 project(vec3 point) const;
};

// A small light that casts no shadows: a fire, a spell.
struct Lamp {
    vec3 point;
    vec3 light;
    float reach;
};

// Light and finish. The defaults are the battlefield's: a warm sun, cool shade and a thin dark outline.
// Lights are linear strengths of red, green and blue; lengths are in units.
struct Look {
    vec3 sun{-0.45f, -0.5f, 0.8f}; // towards the sun
    vec3 sunlight{0.98f, 0.85f, 0.62f};
    vec3 skylight{0.42f, 0.46f, 0.62f};
    vec3 rimlight{0.5f, 0.6f, 0.8f};
    std::vector<Lamp> lamps;
    float occlusionReach = 8;
    float outline = 0.85f;   // its width; 0 for none
    float outlineGap = 3.f;  // how far one thing must stand before another to be outlined against it
    float bloom = 2.5f;      // how far glowing things shine
    float groundShadow = 0;  // the opacity of the shadow on the plane z = 0, such as 0.4
    bool buried = true;      // hides what lies below z = 0; turn it off for things that stand on nothing
    Colour haze{0};          // far things fade to this, as strongly as its alpha...
    vec2 hazeRange{0, 1000}; // ...between these distances beyond the target
    int samples = 2;         // along each side of a pixel
};

Image render(const Scene& scene, const Camera& camera = {}, const Look& look = {});
Image render(const Model& model, const Camera& camera = {}, const Look& look = {});

// An object for an icon: the whole model, seen by `camera`, scaled and centred to fill `size` pixels.
Image renderFitted(const Model& model, ivec2 size, Camera camera = {}, Look look = {});

} // namespace bake
