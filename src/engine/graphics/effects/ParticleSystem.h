#pragma once

#include "engine/base/Curve.h"
#include "engine/base/Random.h"
#include "engine/graphics/Renderer.h"

namespace Engine {

struct ParticleBurst {
    float time = 0; ///< Seconds into each run.
    int count = 10;

    static void Describe(TypeBuilder<ParticleBurst>& type);
};

enum class ParticleStop {
    StopEmitting, ///< Live particles finish their lives.
    Clear,
};

/// Particles thrown up along the transform's +y, simulated on the CPU and drawn as one mesh: squares that
/// face the camera, or tumbling copies of `mesh`. Distances and sizes follow the transform's scale.
///
/// A Vec2 is a range from which each particle draws. Play and Stop reach the systems below this one too.
class ParticleSystem : public Renderer {
public:
    float duration = 1; ///< Of one run, in seconds.
    bool isLooping = false;
    bool playsOnEnable = true;

    /// Destroys the object once this system and those below it have played and have no particles left.
    bool destroysWhenDone = false;

    /// Whether live particles move with the transform, rather than staying behind in the world.
    bool followsTransform = false;
    bool usesUnscaledTime = false;

    float rate = 0; ///< Particles a second.
    std::vector<ParticleBurst> bursts;
    int maxParticles = 500;

    Vec3 volume{0};      ///< The size of the box in which particles start.
    Vec2 spread{0, 25};  ///< Degrees away from +y: 90 is a flat ring, and 0 to 180 is every way.
    Vec2 speed{1, 2};    ///< Units a second.
    Vec2 lifetime{1, 1}; ///< Seconds.
    Vec2 size{0.1f, 0.1f};
    Vec2 spin{0, 0}; ///< Degrees a second.
    Vec3 acceleration{0};
    float drag = 0;            ///< The rate at which speed decays, per second.
    std::vector<Color> colors; ///< Each particle picks one; white when empty.

    /// Factors over a life that runs from 0 to 1.
    Curve sizeOverLife = Curve::Constant(1);
    Curve alphaOverLife = Curve::Constant(1);

    Ref<Mesh> mesh;

    ParticleSystem() { castsShadows = false; }

    static void Describe(TypeBuilder<ParticleSystem>& type);

    /// Starts a run, unless one is under way.
    void Play();
    void Stop(ParticleStop how = ParticleStop::StopEmitting);

    bool IsEmitting() const { return isEmitting; }

    /// Whether this system or one below it is emitting or has particles.
    bool IsAlive() const;
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    const Mesh* MeshFor(const Camera& camera) override;
    Mat4 ModelMatrix() const override;

protected:
    Bounds MeshBounds() const override { return bounds; }
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Vec3 tumbleAxis;
        Vec4 color;
        float size;
        float angle;
        float spin;
        float lifetime;
        float age;
    };

    void StartRun();
    void Advance(float seconds);
    void EmitFor(float seconds);
    void Emit(int count);
    void Measure();
    float Draw(Vec2 range) { return random.Range(range.x, range.y); }

    /// Of the space in which particles are simulated, relative to the authored sizes.
    float SimulationScale() const;

    std::vector<Particle> particles;
    Random random;
    bool isEmitting = false;
    bool hasPlayed = false;
    float runTime = 0;
    float owedParticles = 0;
    Bounds bounds;
    Mesh batch;
};

} // namespace Engine
