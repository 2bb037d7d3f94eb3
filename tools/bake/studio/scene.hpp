#pragma once

#include "studio/model.hpp"

#include <memory>
#include <optional>

struct RTCSceneTy;

namespace bake {

struct Hit {
    float distance;
    vec3 normal; // on the side that the ray came from
    Spot spot;
    const Material* material;
};

// A model made ready for rays. Keep one to trace the same model from several sides. The model must outlive it.
class Scene {
public:
    explicit Scene(const Model& model);

    const Model& model() const { return model_; }
    std::optional<Hit> firstHit(vec3 origin, vec3 direction, float reach) const;
    bool isClear(vec3 origin, vec3 direction, float reach) const;

private:
    const Model& model_;
    std::unique_ptr<RTCSceneTy, void (*)(RTCSceneTy*)> scene_;
};

} // namespace bake
