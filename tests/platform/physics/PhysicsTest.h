#pragma once
#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/TestWorld.h"

namespace whittle::test {

// Writes down every trigger enter it gets as "<own object> < <other collider's object>", in a log
// shared by all recorders, so the order across objects shows.
struct TriggerRecorder : Component {
    std::vector<std::string>* log = nullptr;
    void OnTriggerEnter(Collider& other) override { log->push_back(object().name + "<" + other.object().name); }
};

class PhysicsTest : public TestWorld {
protected:
    Object& Box(const std::string& name, vec3 position, vec3 size = vec3(1), const std::string& layer = "Default") {
        Object& o = Make(name);
        o.layer = layer;
        o.transform().SetPosition(position);
        o.Add<BoxCollider>().size = size;
        return o;
    }
    TriggerRecorder& Record(Object& o) {
        TriggerRecorder& r = o.Add<TriggerRecorder>();
        r.log = &log;
        return r;
    }
    std::vector<std::string> log;
};

}  // namespace whittle::test
