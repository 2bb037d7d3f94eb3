/*
 * Wraps an Embree scene around a model. The constructor copies points and faces into one mesh and
 * commits it; after that, `firstHit` and `isClear` trace rays with a context of their own.
 * `firstHit` uses the triangle's number to read normals, uv and material back from the model, so
 * the model's faces and vertices must not change while the scene is in use.
 */
#include "studio/scene.hpp"

#include <embree3/rtcore.h>

#include <algorithm>
#include <stdexcept>

namespace bake {
namespace {

// Made once and kept until the program ends.
RTCDevice device() {
    static const RTCDevice made = rtcNewDevice(nullptr);
    if (!made) throw std::runtime_error("cannot start the ray tracer");
    return made;
}

RTCRay makeRay(vec3 origin, vec3 direction, float reach) {
    // `reach` and the hit distance count in lengths of `direction`, so distances in field units
    // need a unit vector.
    return {origin.x, origin.y, origin.z, 0, direction.x, direction.y, direction.z, 0, reach, ~0u, 0, 0};
}

} // namespace

Scene::Scene(const Model& model) : model_(model), scene_(rtcNewScene(device()), rtcReleaseScene) {
    // An empty model still gets a committed scene, which rays simply miss.
    if (!model.faces().empty()) {
        const RTCGeometry mesh = rtcNewGeometry(device(), RTC_GEOMETRY_TYPE_TRIANGLE);
        void* points = rtcSetNewGeometryBuffer(mesh, RTC_BUFFER_TYPE_VERTEX, 0, RTC_FORMAT_FLOAT3, sizeof(vec3),
                                               model.vertices().size());
        void* faces = rtcSetNewGeometryBuffer(mesh, RTC_BUFFER_TYPE_INDEX, 0, RTC_FORMAT_UINT3, sizeof(glm::uvec3),
                                              model.faces().size());
        std::ranges::transform(model.vertices(), static_cast<vec3*>(points), &Model::Vertex::point);
        std::ranges::copy(model.faces(), static_cast<glm::uvec3*>(faces));
        rtcCommitGeometry(mesh);
        rtcAttachGeometry(scene_.get(), mesh);
        // The scene holds its own reference after the attach, so this drops just the local one.
        rtcReleaseGeometry(mesh);
    }
    rtcCommitScene(scene_.get());
}

std::optional<Hit> Scene::firstHit(vec3 origin, vec3 direction, float reach) const {
    RTCIntersectContext context;
    rtcInitIntersectContext(&context);
    // The id must start out invalid, as it stays so on a miss.
    RTCRayHit trace{makeRay(origin, direction, reach), {.geomID = RTC_INVALID_GEOMETRY_ID}};
    rtcIntersect1(scene_.get(), &context, &trace);
    if (trace.hit.geomID == RTC_INVALID_GEOMETRY_ID) return std::nullopt;

    const glm::uvec3 face = model_.faces()[trace.hit.primID];
    const auto blend = [&](auto field) {
        const auto& vertices = model_.vertices();
        // Barycentric weights: u = v = 0.25 gives 0.5, 0.25 and 0.25.
        return vertices[face.x].*field * (1 - trace.hit.u - trace.hit.v) + vertices[face.y].*field * trace.hit.u +
               vertices[face.z].*field * trace.hit.v;
    };
    using Vertex = Model::Vertex;
    const vec3 flat{trace.hit.Ng_x, trace.hit.Ng_y, trace.hit.Ng_z},
        smooth = glm::normalize(blend(&Vertex::normal) + 1e-6f);
    // Testing the ray against the flat normal avoids wrong flips at grazing angles. Multiplying by
    // flat against smooth cancels the winding, so either order of corners works.
    const bool fromBehind = glm::dot(flat, direction) * glm::dot(flat, smooth) > 0;
    return Hit{trace.ray.tfar,
               fromBehind ? -smooth : smooth,
               {blend(&Vertex::local), blend(&Vertex::localNormal), blend(&Vertex::point), blend(&Vertex::uv)},
               &model_.materialOf(trace.hit.primID)};
}

bool Scene::isClear(vec3 origin, vec3 direction, float reach) const {
    RTCIntersectContext context;
    rtcInitIntersectContext(&context);
    RTCRay ray = makeRay(origin, direction, reach);
    rtcOccluded1(scene_.get(), &context, &ray);
    // Embree sets `tfar` to minus infinity when something blocks the ray.
    return ray.tfar >= 0;
}

} // namespace bake
