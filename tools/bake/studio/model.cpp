/*
 * Builds one triangle mesh out of parametric shapes. Curved shapes compute rows of vertices in
 * local space and pass them, directly or through `surface`, `blob` or `sweep`, to `grid`, which
 * places them and joins neighbouring rows. Flat shapes push their material first and then call
 * `flatFace`, which uses the last material in the list. `faces_` and `materialOfFace_` must grow
 * together, because a face finds its material by its own index.
 */
#include "studio/model.hpp"

#include "core/noise.hpp"

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

constexpr int kMostFlatSides = 8;
// Lathe spans whose normals differ by less than about 44 degrees, the angle with this cosine, are
// shaded as one curve.
constexpr float kSharpBendCosine = 0.72f;

// The tiny addend makes a zero vector stay zero instead of turning into NaN, so degenerate
// triangles get a zero normal.
vec3 unit(vec3 vector) {
    return vector / (glm::length(vector) + 1e-20f);
}
vec2 around(float turns) {
    return {std::cos(turns * kTau), std::sin(turns * kTau)};
}
vec3 onGlobe(float u, float v) {
    return {around(u) * std::sin(v * kPi), -std::cos(v * kPi)};
}
// The inverse transpose keeps normals perpendicular under uneven scale: `sized(2, 1, 1)` turns (1,
// 1, 0) towards (0.5, 1, 0). A place that flattens an axis to zero has no inverse.
glm::mat3 normalMatrix(const mat4& place) {
    return glm::transpose(glm::inverse(glm::mat3(place)));
}
float turn(vec2 a, vec2 b, vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

Model::Vertex localVertex(vec3 point, vec3 normal, vec2 uv) {
    return {.local = point, .localNormal = normal, .uv = uv};
}

// Cuts a simple polygon into triangles by clipping its ears; three corners for each.
std::vector<vec2> triangulate(std::vector<vec2> outline) {
    // Signed areas of a fan from the first corner add up correctly for concave outlines too. The
    // ear test needs counterclockwise corners.
    float area = 0;
    for (std::size_t k = 2; k < outline.size(); ++k)
        area += turn(outline[0], outline[k - 1], outline[k]);
    if (area < 0) std::ranges::reverse(outline);

    std::vector<vec2> corners;
    for (std::size_t k = 0, misses = 0; outline.size() >= 3; ++k) {
        const std::size_t count = outline.size();
        k %= count;
        const vec2 a = outline[(k + count - 1) % count], b = outline[k], c = outline[(k + 1) % count];
        const auto inside = [&](vec2 p) {
            return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
        };
        const bool isEar = turn(a, b, c) >= 0 && std::ranges::none_of(outline, inside);
        // After a full round without an ear the current corner is cut anyway, so the loop ends
        // even for an outline that crosses itself.
        if (!isEar && ++misses <= count) continue;
        corners.insert(corners.end(), {a, b, c});
        outline.erase(outline.begin() + std::ptrdiff_t(k));
        misses = 0;
    }
    return corners;
}

} // namespace

// At least one step remains at low detail: 4 steps at detail 0.1 round to 0 and become 1.
int Model::stepsFor(int steps) const {
    return std::max(1, int(std::lround(float(steps) * detail_)));
}

void Model::grid(const mat4& place, const Material& material, int columns, const std::vector<Vertex>& vertices) {
    const glm::mat3 toNormal = normalMatrix(place);
    const auto first = unsigned(vertices_.size()), width = unsigned(columns);
    for (Vertex vertex : vertices) {
        vertex.point = pointOf(place, vertex.local);
        vertex.normal = unit(toNormal * vertex.localNormal);
        vertices_.push_back(vertex);
    }
    // The last column starts no quad, since rows don't wrap: closed shapes repeat their first
    // column at u = 1. With 3 columns, k = 0 gives {0, 1, 4} and {0, 4, 3}, counted from `first`.
    for (unsigned k = 0; k + width < vertices.size(); ++k) {
        if (k % width == width - 1) continue;
        const unsigned a = first + k, b = a + width;
        faces_.insert(faces_.end(), {{a, a + 1, b + 1}, {a, b + 1, b}});
    }
    // Must run before the push, so that the new faces get the index `material` is about to take.
    materialOfFace_.resize(faces_.size(), unsigned(materials_.size()));
    materials_.push_back(material);
}

// Each triangle owns its three vertices, so its normal isn't blended with a neighbour's. The
// caller must have pushed a material already; with an empty list the index below would wrap
// around.
void Model::flatFace(const mat4& place, vec3 a, vec3 b, vec3 c) {
    const auto first = unsigned(vertices_.size());
    const vec3 localNormal = unit(glm::cross(b - a, c - a));
    const vec3 normal = unit(glm::cross(glm::mat3(place) * (b - a), glm::mat3(place) * (c - a)));
    for (const vec3 corner : {a, b, c})
        vertices_.push_back({pointOf(place, corner), normal, corner, localNormal, {}});
    faces_.emplace_back(first, first + 1, first + 2);
    materialOfFace_.push_back(unsigned(materials_.size()) - 1);
}

void Model::surface(const mat4& place, const Material& material, ivec2 steps,
                    const std::function<vec3(float, float)>& shape) {
    constexpr float kNudge = 0.004f;
    const ivec2 count{stepsFor(steps.x), stepsFor(steps.y)};
    std::vector<Vertex> vertices;
    for (int row = 0; row <= count.y; ++row)
        for (int column = 0; column <= count.x; ++column) {
            // The clamp to 0.008..0.992 keeps the samples for the normal inside the square and
            // away from edges that shrink to a point: at a pole of `lump`, a step along u moves
            // nothing and the normal would vanish. The vertex itself uses the unclamped uv.
            const vec2 uv = vec2(column, row) / vec2(count), in = clamp(uv, 2 * kNudge, 1 - 2 * kNudge);
            const vec3 alongU = shape(in.x + kNudge, in.y) - shape(in.x - kNudge, in.y);
            const vec3 alongV = shape(in.x, in.y + kNudge) - shape(in.x, in.y - kNudge);
            vertices.push_back(localVertex(shape(uv.x, uv.y), unit(glm::cross(alongU, alongV)), uv));
        }
    grid(place, material, count.x + 1, vertices);
}

void Model::ball(const mat4& place, const Material& material, float radius) {
    blob(place, material, vec3(radius));
}

void Model::blob(const mat4& place, const Material& material, vec3 half, float roundness) {
    // The placed size picks the density, taking the scale of x for all axes. At detail 1 a small
    // ellipsoid gets 4 rows by 8 columns, larger ones 8 by 16 or 12 by 24.
    const float size = std::max({half.x, half.y, half.z}) * glm::length(vec3(place[0]));
    const int rows = 2 * stepsFor(size < 2.5f && roundness == 1 ? 2 : size < 8 ? 4 : 6), columns = 2 * rows;
    const auto bent = [](vec3 direction, float power) {
        if (power == 1) return direction;
        const vec3 magnitude = glm::abs(direction);
        // Powers near 0 push components towards 1, which squares the shape off. The step drops
        // rounding leftovers, as 4e-8 raised to 0.1 would grow to about 0.18.
        return glm::sign(direction) * glm::step(1e-5f, magnitude) * glm::pow(magnitude, vec3(power));
    };
    std::vector<Vertex> vertices;
    for (int row = 0; row <= rows; ++row)
        for (int column = 0; column <= columns; ++column) {
            const vec2 uv = vec2(column, row) / vec2(columns, rows);
            const vec3 direction = onGlobe(uv.x, uv.y);
            // For points at direction^roundness the normal follows direction^(2 - roundness) /
            // half. The small addend allows a half size of zero.
            vertices.push_back(localVertex(half * bent(direction, roundness),
                                           unit(bent(direction, 2 - roundness) / (half + 1e-6f)), uv));
        }
    grid(place, material, columns + 1, vertices);
}

void Model::lump(const mat4& place, const Material& material, vec3 half, float roughness, int seed) {
    surface(place, material, {20, 12}, [&](float u, float v) {
        // Noise is read by direction, not by (u, v), so the first and last columns agree and the
        // skin closes without a seam.
        const vec3 direction = onGlobe(u, v);
        return half * direction * (1 + roughness * fractalNoise(direction * 1.5f + float(seed) * 5.3f, 2));
    });
}

void Model::lathe(const mat4& place, const Material& material, const std::vector<vec2>& profile, int sides) {
    const int spans = int(profile.size()) - 1;
    if (sides <= kMostFlatSides) {
        materials_.push_back(material);
        const auto corner = [&](int k, int side) {
            return vec3(profile[k].x * around(float(side) / float(sides)), profile[k].y);
        };
        for (int k = 0; k < spans; ++k)
            for (int side = 0; side < sides; ++side) {
                flatFace(place, corner(k, side), corner(k, side + 1), corner(k + 1, side + 1));
                flatFace(place, corner(k, side), corner(k + 1, side + 1), corner(k + 1, side));
            }
        return;
    }

    const auto outward = [&](int span) {
        const int k = clamp(span, 0, spans - 1);
        // Points away from the axis when the profile rises: (2, 0) to (2, 5) gives (1, 0). Past
        // either end, the end span is its own neighbour.
        return vec2(unit({profile[k + 1].y - profile[k].y, profile[k].x - profile[k + 1].x, 0}));
    };
    const int columns = stepsFor(sides);
    std::vector<Vertex> vertices;
    for (int span = 0; span < spans; ++span)
        for (const int end : {0, 1}) {
            // Each span gets its own two rings, so an inner profile point has two sets of
            // vertices. A gentle bend gives both the same averaged normal; a sharp one leaves them
            // apart. `grid` joins the coinciding rings with faces of zero area.
            const vec2 own = outward(span), neighbour = outward(span + 2 * end - 1), point = profile[span + end];
            const vec2 normal = glm::dot(own, neighbour) > kSharpBendCosine ? glm::normalize(own + neighbour) : own;
            for (int column = 0; column <= columns; ++column) {
                const vec2 uv = vec2(column, span + end) / vec2(columns, spans), ring = around(uv.x);
                vertices.push_back(localVertex({point.x * ring, point.y}, {normal.x * ring, normal.y}, uv));
            }
        }
    grid(place, material, columns + 1, vertices);
}

void Model::torus(const mat4& place, const Material& material, float radius, float thickness) {
    surface(place, material, {20, 6}, [&](float u, float v) {
        // `thickness` is the radius of the section: radius 10 and thickness 2 span 8 to 12 from
        // the axis.
        const vec2 section = thickness * around(v);
        return vec3((radius + section.x) * around(u), section.y);
    });
}

void Model::sweep(const mat4& place, const Material& material, const std::vector<Knot>& path) {
    const int last = int(path.size()) - 1;
    const float thickest = std::ranges::max(path, {}, &Knot::radius).radius * glm::length(vec3(place[0]));
    const int columns = stepsFor(thickest < 1.6f ? 6
                                 : thickest < 6  ? 10
                                                 : 16),
              capRows = stepsFor(thickest < 1.6f ? 1 : 3);
    std::vector<Vertex> vertices;
    // Carried from ring to ring and straightened against each new direction, so the columns don't
    // twist along a bend. The rings must therefore be made from start to end. The first value lies
    // along no axis, so an axis-aligned path leaves a part to normalize.
    vec3 side{0.83f, 0.47f, 0.3f};
    // `tip` bends the ring from the tube's wall (0) to the pole of its start (-1) or its end (1).
    const auto ring = [&](int k, float tip) {
        const vec3 along = unit(path[std::min(k + 1, last)].point - path[std::max(k - 1, 0)].point);
        side = unit(side - along * glm::dot(side, along));
        // Tip 0 gives (1, 0), the full ring; tip 1 gives (0, 1), one point a radius beyond the
        // knot; tip 1/3 lies at 30 degrees. The caps are thus half spheres.
        const vec2 cap = around(tip / 4);
        for (int column = 0; column <= columns; ++column) {
            const vec2 uv = vec2(column, k) / vec2(columns, last), spoke = around(uv.x);
            const vec3 normal = (side * spoke.x + glm::cross(along, side) * spoke.y) * cap.x + along * cap.y;
            vertices.push_back(localVertex(path[k].point + normal * path[k].radius, normal, uv));
        }
    };
    for (int row = capRows; row > 0; --row)
        ring(0, -float(row) / float(capRows));
    for (int k = 0; k <= last; ++k)
        ring(k, 0);
    for (int row = 1; row <= capRows; ++row)
        ring(last, float(row) / float(capRows));
    grid(place, material, columns + 1, vertices);
}

void Model::tube(const mat4& place, const Material& material, vec3 a, vec3 bend, vec3 b, float radiusA, float radiusB) {
    const int steps = stepsFor(7);
    std::vector<Knot> path;
    for (int k = 0; k <= steps; ++k) {
        const float t = float(k) / float(steps);
        // A quadratic Bezier curve: halfway it is at a/4 + bend/2 + b/4, so `bend` pulls it
        // without being reached.
        path.push_back({mix(mix(a, bend, t), mix(bend, b, t), t), mix(radiusA, radiusB, t)});
    }
    sweep(place, material, path);
}

void Model::rod(const mat4& place, const Material& material, vec3 a, vec3 b, float radiusA, float radiusB) {
    sweep(place, material, {{a, radiusA}, {b, radiusB}});
}

void Model::strand(const mat4& place, const Material& material, const std::vector<Knot>& knots) {
    const int last = int(knots.size()) - 1, steps = stepsFor(4);
    const auto knot = [&](int k) { return vec4(knots[clamp(k, 0, last)].point, knots[clamp(k, 0, last)].radius); };
    std::vector<Knot> path;
    for (int step = 0; step <= last * steps; ++step) {
        const int k = step / steps;
        const float t = float(step % steps) / float(steps);
        // Catmull-Rom tangents written as Bezier handles, so the curve passes through the knots,
        // with the radius smoothed as fourth component. The final step has k = last and t = 0,
        // which lands on the last knot.
        const vec4 a = knot(k), d = knot(k + 1), b = a + (d - knot(k - 1)) / 6.f, c = d - (knot(k + 2) - a) / 6.f;
        const vec4 middle = mix(b, c, t), value = mix(mix(mix(a, b, t), middle, t), mix(middle, mix(c, d, t), t), t);
        // The spline can overshoot: radii 5, 0, 0 dip to about -0.31 halfway between the last two.
        path.push_back({value, std::max(value.w, 0.f)});
    }
    sweep(place, material, path);
}

void Model::slab(const mat4& place, const Material& material, const std::vector<vec2>& outline, float halfDepth) {
    materials_.push_back(material);
    const auto on = [&](vec2 point, float side) { return vec3(point.x, side * halfDepth, point.y); };
    for (std::size_t k = 0; k < outline.size(); ++k) {
        const vec2 a = outline[k], b = outline[(k + 1) % outline.size()];
        flatFace(place, on(a, -1), on(b, -1), on(b, 1));
        flatFace(place, on(a, -1), on(b, 1), on(a, 1));
    }
    const std::vector<vec2> corners = triangulate(outline);
    // Both lids share one winding, so their normals point the same way; `Scene::firstHit` turns a
    // normal towards the ray.
    for (std::size_t k = 0; k < corners.size(); k += 3)
        for (const float side : kSides)
            flatFace(place, on(corners[k], side), on(corners[k + 1], side), on(corners[k + 2], side));
}

void Model::blade(const mat4& place, const Material& material, const std::vector<vec2>& outline, vec2 ridge,
                  float halfDepth) {
    materials_.push_back(material);
    // Two fans share the outline at y = 0 and peak on opposite sides; four corners give eight
    // triangles.
    for (std::size_t k = 0; k < outline.size(); ++k) {
        const vec2 a = outline[k], b = outline[(k + 1) % outline.size()];
        for (const float side : kSides)
            flatFace(place, {a.x, 0, a.y}, {b.x, 0, b.y}, {ridge.x, side * halfDepth, ridge.y});
    }
}

void Model::box(const mat4& place, const Material& material, vec3 half) {
    slab(place, material, {{-half.x, -half.z}, {half.x, -half.z}, {half.x, half.z}, {-half.x, half.z}}, half.y);
}

void Model::triangle(const mat4& place, const Material& material, vec3 a, vec3 b, vec3 c) {
    materials_.push_back(material);
    flatFace(place, a, b, c);
}

void Model::add(const mat4& place, const Model& other) {
    const glm::mat3 toNormal = normalMatrix(place);
    // Indices are shifted before the lists they point into grow: after 100 own vertices, {0, 1, 2}
    // becomes {100, 101, 102}. `other` must be a different model, since the loops would otherwise
    // grow the lists they read.
    for (const glm::uvec3 face : other.faces_)
        faces_.push_back(face + unsigned(vertices_.size()));
    for (const unsigned material : other.materialOfFace_)
        materialOfFace_.push_back(material + unsigned(materials_.size()));
    for (Vertex vertex : other.vertices_) {
        vertex.point = pointOf(place, vertex.point);
        vertex.normal = unit(toNormal * vertex.normal);
        vertices_.push_back(vertex);
    }
    materials_.insert(materials_.end(), other.materials_.begin(), other.materials_.end());
}

} // namespace bake
