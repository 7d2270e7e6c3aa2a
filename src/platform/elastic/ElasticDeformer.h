#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace whittle {

class Mesh;

// Bends its object's own mesh around handle objects (the benders): the surface within
// `radius` of a handle's place at start-up is pulled along as the handle moves relative to the
// object, following it on a damped spring in game time. Switching the component off freezes
// the shape as it is.
class ElasticDeformer : public Component {
public:
    std::vector<Ref<Object>> benders;
    float radius = 0.5f;    // local units around each handle's first place
    float stiffness = 150;  // spring pull per unit of lag, 1/s²; stable at any value
    float damping = 14;     // 1/s

    void Start() override;
    void Update() override;

    // How far a vertex is displaced from its first shape now (local units).
    vec3 Offset(int vertex) const;

private:
    struct Influence {
        uint32_t vertex;
        std::vector<std::pair<int, float>> weights;  // bender, weight
    };

    void Bind(Mesh& mesh);
    vec3 HandleShift(int bender) const;
    bool Advance(float dt);  // whether any vertex moved
    static void ImplicitSteps(vec3& x, vec3& v, const vec3& target, double k, double c, double h, int steps);

    std::vector<vec3> rest_;        // the mesh as bound, local
    std::vector<vec3> handleRest_;  // each bender's first place, local
    std::vector<Influence> influenced_;
    std::vector<vec3> offset_, velocity_;  // per influenced vertex
    std::vector<vec3> shifts_;             // per bender, this frame (kept to spare an allocation)
    bool bound_ = false;
};

}  // namespace whittle
