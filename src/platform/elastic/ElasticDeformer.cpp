#include "platform/elastic/ElasticDeformer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshBudget.h"
#include "platform/scene/Registry.h"

namespace whittle {
namespace {
// Frames are cut into steps at least this short.
constexpr float kMaxStep = 1.0f / 120.0f;
// Steps of one frame at most, so a frame's cost stays bounded.
constexpr int kMaxSteps = 10000;

// 1 at the handle, falling smoothly to 0 at the radius.
float Falloff(float distance, float radius) {
    if (radius <= 0 || distance >= radius) return 0;
    float x = 1 - (distance * distance) / (radius * radius);
    return x * x;
}
}  // namespace

void ElasticDeformer::Start() {
    if (MeshFilter* filter = Get<MeshFilter>(); filter && filter->sharedMesh) Bind(filter->mesh());
}

void ElasticDeformer::Bind(Mesh& mesh) {
    rest_ = mesh.vertices;
    handleRest_.clear();
    for (const auto& b : benders)
        handleRest_.push_back(b.alive() ? transform().InverseTransformPoint(b->transform().position()) : vec3(0));
    influenced_.clear();
    for (uint32_t v = 0; v < rest_.size(); ++v) {
        Influence in{v, {}};
        for (int b = 0; b < static_cast<int>(handleRest_.size()); ++b)
            if (float w = Falloff(glm::distance(rest_[v], handleRest_[b]), radius); w > 0)
                in.weights.emplace_back(b, w);
        if (!in.weights.empty()) influenced_.push_back(std::move(in));
    }
    offset_.assign(influenced_.size(), vec3(0));
    velocity_.assign(influenced_.size(), vec3(0));
    bound_ = true;
}

vec3 ElasticDeformer::HandleShift(int bender) const {
    const auto& b = benders[bender];
    if (!b.alive()) return vec3(0);
    return transform().InverseTransformPoint(b->transform().position()) - handleRest_[bender];
}

void ElasticDeformer::Update() {
    MeshFilter* filter = Get<MeshFilter>();
    if (!filter || !filter->sharedMesh) return;
    Mesh& mesh = filter->mesh();
    // A mesh replaced under us (a slice) starts over from its new shape.
    if (!bound_ || mesh.vertices.size() != rest_.size() || benders.size() != handleRest_.size()) Bind(mesh);
    if (influenced_.empty()) return;
    if (!Advance(Time::deltaTime())) return;  // settled: nothing to upload
    for (size_t i = 0; i < influenced_.size(); ++i)
        mesh.vertices[influenced_[i].vertex] = rest_[influenced_[i].vertex] + offset_[i];
    mesh.RecalculateNormals();
    mesh.RecalculateBounds();
    mesh.MarkChanged();
}

bool ElasticDeformer::Advance(float dt) {
    if (dt <= 0) return false;
    bool moved = false;
    shifts_.clear();
    for (int b = 0; b < static_cast<int>(benders.size()); ++b) shifts_.push_back(HandleShift(b));
    const float k = std::max(stiffness, 0.0f), c = std::max(damping, 0.0f);
    // Steps no longer than the spring's own time scale keep the explicit steps stable.
    const float shortest = std::min(kMaxStep, 1 / (std::sqrt(k) + c + 1e-6f));
    const double wanted = std::ceil(double(dt) / double(shortest));
    // A spring stiffer than the steps can follow takes implicit steps, stable at any length.
    const bool implicit = wanted > kMaxSteps;
    const double count = implicit ? std::ceil(double(dt) / double(kMaxStep)) : wanted;
    const int steps = static_cast<int>(std::clamp(count, 1.0, double(kMaxSteps)));
    const float h = dt / steps;
    for (size_t i = 0; i < influenced_.size(); ++i) {
        vec3 target(0);
        for (const auto& [b, w] : influenced_[i].weights) target += shifts_[b] * w;
        vec3& x = offset_[i];
        vec3& v = velocity_[i];
        const vec3 before = x;
        if (implicit) {
            ImplicitSteps(x, v, target, k, c, h, steps);
        } else {
            // Semi-implicit Euler: velocity first, then position.
            for (int s = 0; s < steps; ++s) {
                v += (k * (target - x) - c * v) * h;
                x += v * h;
            }
        }
        moved = moved || x != before;
    }
    return moved;
}

// Backward Euler, in double so that k h² near the largest float stays finite.
void ElasticDeformer::ImplicitSteps(vec3& x, vec3& v, const vec3& target, double k, double c, double h, int steps) {
    glm::dvec3 position(x), velocity(v);
    const glm::dvec3 goal(target);
    const double keep = 1 / (1 + h * c + h * h * k);
    for (int s = 0; s < steps; ++s) {
        velocity = (velocity + h * k * (goal - position)) * keep;
        position += velocity * h;
    }
    x = vec3(position);
    v = vec3(velocity);
}

vec3 ElasticDeformer::Offset(int vertex) const {
    for (size_t i = 0; i < influenced_.size(); ++i)
        if (influenced_[i].vertex == static_cast<uint32_t>(vertex)) return offset_[i];
    return vec3(0);
}

WHITTLE_COMPONENT(ElasticDeformer) {
    type.Field("benders", &ElasticDeformer::benders)
        .Field("radius", &ElasticDeformer::radius)
        .Field("stiffness", &ElasticDeformer::stiffness)
        .Field("damping", &ElasticDeformer::damping)
        .RequireReferences()
        .Check([](const ElasticDeformer& d, const SceneCheck& s) { MeshBudget::Check(d.object(), s, "deformed"); });
}

}  // namespace whittle
