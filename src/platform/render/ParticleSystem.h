#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace whittle {

class Mesh;

// Where new particles start: a cone along the object's up, opening by `angle` degrees from a
// disc of `radius`. A particle's distance from the centre also sets how far it leans out.
struct ParticleShape {
    float angle = 25;
    float radius = 1;
};

// Particles simulated in world space (a burst stays where it was thrown), with the game's
// random generator and frame time so a run is repeatable. The object's MeshFilter own mesh
// shows them as quads facing the main camera.
class ParticleSystem : public Component {
public:
    struct Particle {
        vec3 position{0, 0, 0};
        vec3 velocity{0, 0, 0};
        Color color{1, 1, 1, 1};
        float size = 1;
        float lifetime = 1;
        double age = 0;  // summed frame times, kept in double like every game time
    };

    int maxParticles = 1000;
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    Color startColor{1, 1, 1, 1};
    std::vector<Color> colors;  // when not empty, each particle picks one of these instead
    float gravity = 0;          // multiple of 9.81 m/s² towards world down
    float rateOverTime = 10;    // particles per second while emitting
    float duration = 5;         // seconds of one cycle of emission
    bool looping = true;
    bool playOnAwake = true;
    ParticleShape shape;
    bool emitting = true;

    static constexpr float kGravity = 9.81f;
    static constexpr int kMaxParticles = 100000;  // in scenes, alive at once and emitted per second

    void Awake() override;
    void Start() override;
    void Update() override;

    void Play();
    // Ends emission; particles already out live their lives.
    void Stop();
    void Clear() { particles_.clear(); }
    // A burst of `count` particles at once, whether or not the system plays.
    void Emit(int count);
    void SetEmission(bool on) { emitting = on; }
    // Back to time 0 with no particles, as if it had just started.
    void Rewind();
    // Advances the simulation by `dt` seconds.
    void Simulate(float dt);

    bool isPlaying() const { return playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    double time() const { return time_; }
    const std::vector<Particle>& particles() const { return particles_; }

    // One quad per particle facing a camera turned by `cameraRotation`, in this object's local
    // space, with the particle's colour on its vertices.
    void BuildMesh(Mesh& mesh, const quat& cameraRotation) const;

private:
    void EnsureRenderer();
    void MoveParticles(float dt);
    void EmitOverTime(float dt);
    void AdvanceClock(float dt);
    void SpawnOne();
    void RefreshShownMesh();

    std::vector<Particle> particles_;
    double time_ = 0;
    float pendingEmission_ = 0;  // fraction of a particle carried to the next frame
    bool playing_ = false;
    bool controlled_ = false;  // Play or Stop was called: playOnAwake no longer decides
    bool shownEmpty_ = false;  // the shown mesh already holds no particle
};

}  // namespace whittle
