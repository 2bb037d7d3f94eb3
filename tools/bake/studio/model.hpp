#pragma once

#include "studio/material.hpp"
#include "studio/place.hpp"

#include <functional>
#include <vector>

namespace bake {

// A joint of a `strand`.
struct Knot {
    vec3 point;
    float radius;
};

// A triangle mesh put together from simple shapes. Each shape is given in the space of its `place`.
// Surfaces have two sides, so open shapes (a cape, a sail) are fine.
class Model {
public:
    struct Vertex {
        vec3 point, normal, local, localNormal;
        vec2 uv;
    };

    // `detail` multiplies the triangles along each direction of a curved shape: raise it for close-ups.
    explicit Model(float detail = 1) : detail_(detail) {}

    // A smooth sheet through `shape(u, v)` over the unit square, in `steps` along u and v.
    void surface(const mat4& place, const Material& material, ivec2 steps,
                 const std::function<vec3(float, float)>& shape);
    void ball(const mat4& place, const Material& material, float radius);
    // An ellipsoid at roundness 1, a box with soft edges near 0.
    void blob(const mat4& place, const Material& material, vec3 half, float roundness = 1);
    // A blob with a lumpy skin: a boulder, a bush, a fleece. `roughness` is a fraction of its size.
    void lump(const mat4& place, const Material& material, vec3 half, float roughness, int seed = 0);
    // A (radius, height) profile turned around z. Sharp bends in it stay sharp; 8 sides or fewer stay flat.
    void lathe(const mat4& place, const Material& material, const std::vector<vec2>& profile, int sides = 16);
    // A ring around z.
    void torus(const mat4& place, const Material& material, float radius, float thickness);
    // A round-ended tube along the curve a, bend, b, tapering from one radius to the other: limbs, horns, bows.
    void tube(const mat4& place, const Material& material, vec3 a, vec3 bend, vec3 b, float radiusA, float radiusB);
    void rod(const mat4& place, const Material& material, vec3 a, vec3 b, float radiusA, float radiusB);
    // A smooth round-ended tube through the knots: tails, necks, roots.
    void strand(const mat4& place, const Material& material, const std::vector<Knot>& knots);
    // An (x, z) outline, convex or not, given depth along y: gables, flags, signs.
    void slab(const mat4& place, const Material& material, const std::vector<vec2>& outline, float halfDepth);
    // An (x, z) outline that is sharp at its edge and thickest at `ridge`, which sees all of it: blades, gems, leaves.
    void blade(const mat4& place, const Material& material, const std::vector<vec2>& outline, vec2 ridge,
               float halfDepth);
    void box(const mat4& place, const Material& material, vec3 half);
    void triangle(const mat4& place, const Material& material, vec3 a, vec3 b, vec3 c);
    void add(const mat4& place, const Model& other);

    float detail() const { return detail_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<glm::uvec3>& faces() const { return faces_; }
    const Material& materialOf(unsigned face) const { return materials_[materialOfFace_[face]]; }
    std::vector<Material>& materials() { return materials_; }

private:
    int stepsFor(int steps) const;
    // Adds rows of `columns` vertices, given in local space, as one shape.
    void grid(const mat4& place, const Material& material, int columns, const std::vector<Vertex>& vertices);
    void flatFace(const mat4& place, vec3 a, vec3 b, vec3 c);
    void sweep(const mat4& place, const Material& material, const std::vector<Knot>& path);

    float detail_;
    std::vector<Vertex> vertices_;
    std::vector<glm::uvec3> faces_;
    std::vector<unsigned> materialOfFace_;
    std::vector<Material> materials_;
};

} // namespace bake
