/*
 * Simulates particles on the CPU and batches them into one mesh. StartRun opens a run;
 * OnLateUpdate then moves the live particles, emits new ones, measures the bounds and may destroy
 * the owner, in that order. Positions are in the transform's space when followsTransform is set
 * and in world space otherwise, and Emit, SimulationScale, ModelMatrix and MeshFor must agree on
 * which.
 */
#include "engine/graphics/effects/ParticleSystem.h"

#include "engine/base/Hash.h"
#include "engine/base/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/pipeline/WarmUp.h"

namespace Engine {

void ParticleBurst::Describe(TypeBuilder<ParticleBurst>& type) {
    type.Field("time", &ParticleBurst::time);
    type.Field("count", &ParticleBurst::count);
}

// Registers the authored settings only; running state such as particles, runTime and owedParticles
// is left out.
void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
    type.Base<Renderer>();
    type.Field("duration", &ParticleSystem::duration).Range(0.01f, 3600.0f);
    type.Field("isLooping", &ParticleSystem::isLooping);
    type.Field("playsOnEnable", &ParticleSystem::playsOnEnable);
    type.Field("destroysWhenDone", &ParticleSystem::destroysWhenDone);
    type.Field("followsTransform", &ParticleSystem::followsTransform);
    type.Field("usesUnscaledTime", &ParticleSystem::usesUnscaledTime);

    type.Field("rate", &ParticleSystem::rate).Range(0.0f, 10000.0f);
    type.Field("bursts", &ParticleSystem::bursts);
    type.Field("maxParticles", &ParticleSystem::maxParticles).Range(1, 10000);

    type.Field("volume", &ParticleSystem::volume);
    type.Field("spread", &ParticleSystem::spread);
    type.Field("speed", &ParticleSystem::speed);
    type.Field("lifetime", &ParticleSystem::lifetime);
    type.Field("size", &ParticleSystem::size);
    type.Field("spin", &ParticleSystem::spin);
    type.Field("acceleration", &ParticleSystem::acceleration);
    type.Field("drag", &ParticleSystem::drag);
    type.Field("colors", &ParticleSystem::colors);
    type.Field("sizeOverLife", &ParticleSystem::sizeOverLife);
    type.Field("alphaOverLife", &ParticleSystem::alphaOverLife);
    type.Field("mesh", &ParticleSystem::mesh);
    type.Method("Play", &ParticleSystem::Play);
}

void ParticleSystem::OnCreate() {
    // Not seeded from the shared generator: adding an effect must not change what happens in the game.
    const auto place =
        static_cast<std::uint32_t>(RoundToInt(glm::dot(GetTransform().Position(), {73, 19, 83})));
    // Systems with one name, created in one frame, still differ by place: x = 1 gives 73 where the
    // origin gives 0.
    random = Random(CombineHashes(CombineHashes(HashText(Owner().Name()), place), Time::FrameCount()));

    if (SharedMaterials().empty())
        SetSharedMaterial(mesh ? Material::Plain() : Material::PlainTransparent());
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playsOnEnable)
        StartRun();
}

// Clearing hasPlayed matters for destroysWhenDone: a system enabled again without playing would
// otherwise be empty yet count as done, and destroy its owner.
void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    isEmitting = false;
    hasPlayed = false;
    particles.clear();
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Owner().GetComponentsInChildren<ParticleSystem>())
        system->StartRun();
}

// Leaves hasPlayed alone, so a stopped system with destroysWhenDone still destroys its owner once
// the last particles are gone.
void ParticleSystem::Stop(ParticleStop how) {
    for (ParticleSystem* system : Owner().GetComponentsInChildren<ParticleSystem>()) {
        system->isEmitting = false;
        if (how == ParticleStop::Clear)
            system->particles.clear();
    }
}

bool ParticleSystem::IsAlive() const {
    bool isAlive = false;
    Owner().Visit([&](const GameObject& object) {
        const auto* system = object.GetComponent<ParticleSystem>();
        isAlive = isAlive || (system && (system->isEmitting || !system->particles.empty()));
    });
    return isAlive;
}

// Keeps particles left from an earlier run. Reserving the maximum up front spares Emit from
// reallocating in the middle of a run.
void ParticleSystem::StartRun() {
    if (isEmitting)
        return;

    particles.reserve(maxParticles);
    isEmitting = true;
    runTime = 0;
    owedParticles = 0;
}

void ParticleSystem::OnLateUpdate() {
    const float seconds = usesUnscaledTime ? Time::UnscaledDelta() : Time::Delta();
    // Advancing comes before emitting, so a new particle is first drawn at age 0 in its starting
    // place.
    Advance(seconds);
    if (isEmitting) {
        // Set before EmitFor, which may end a short run within this very call; that run still has
        // to count as played.
        hasPlayed = true;
        EmitFor(seconds);
    }
    Measure();

    if (destroysWhenDone && hasPlayed && !IsAlive())
        Owner().Destroy();
}

// When the transform is followed, ModelMatrix applies the scale and it must not count twice.
// Otherwise x stands for all three axes, without its sign: -2 gives 2.
float ParticleSystem::SimulationScale() const {
    return followsTransform ? 1.0f : std::abs(GetTransform().LossyScale().x);
}

void ParticleSystem::Advance(float seconds) {
    const Vec3 gain = acceleration * SimulationScale() * seconds;
    const float keptSpeed = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        // Half the gain gives the mean velocity over the step. From rest at -10 for 0.1 s, the
        // gain is -1 and the move -0.05, which is exact for steady acceleration without drag.
        particle.position += (particle.velocity + gain / 2.0f) * seconds;
        particle.velocity = (particle.velocity + gain) * keptSpeed;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

// Splits the frame where a run ends, so a looping system loses no time. With duration 1, runTime
// 0.9 and 0.25 s to go, it takes a step of 0.1, then one of 0.15 from the start of the next run.
void ParticleSystem::EmitFor(float seconds) {
    while (isEmitting && seconds > 0) {
        const bool reachesEnd = runTime + seconds >= duration;
        // The floor of 0 covers a duration that was shortened below runTime during the run.
        const float step = reachesEnd ? std::max(duration - runTime, 0.0f) : seconds;
        for (const ParticleBurst& burst : bursts) {
            // The end of the window is excluded, so a burst on the border between two steps fires
            // once, in the later one.
            if (burst.time >= runTime && burst.time < runTime + step)
                Emit(burst.count);
        }

        // Fractions carry over between steps. At rate 10 and steps of 0.03 s, the debt goes 0.3,
        // 0.6, 0.9, 1.2: the fourth step emits one and keeps 0.2.
        owedParticles += rate * step;
        Emit(FloorToInt(owedParticles));
        owedParticles -= std::floor(owedParticles);

        seconds -= step;
        runTime = reachesEnd ? 0 : runTime + step;
        // A duration of 0 must stop even when looping: each step would be 0 and seconds would
        // never run down.
        isEmitting = !reachesEnd || (isLooping && duration > 0);
    }
}

void ParticleSystem::Emit(int count) {
    const Mat4 emitter = followsTransform ? Mat4(1) : GetTransform().LocalToWorld();
    // Particles beyond the maximum are dropped, not owed. A negative remainder, after maxParticles
    // was lowered, emits nothing.
    for (count = std::min(count, maxParticles - ParticleCount()); count > 0; --count) {
        const Vec3 start{Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f})};
        // A tilt away from up, then a turn about it; with a tilt of 0 the turn changes nothing.
        const Vec3 aim{Draw(spread), Draw({0, 360}), 0};
        const Color color = colors.empty() ? Color::white : colors[random.Range(0, std::ssize(colors))];
        const float spinRate = Draw(spin);

        // In world space the matrix bakes the transform into position and velocity at birth, so
        // moving the emitter later leaves live particles where they are.
        particles.push_back({.position = TransformPoint(emitter, start * volume),
                             .velocity = TransformVector(emitter, FromEuler(aim) * Axis::up * Draw(speed)),
                             .tumbleAxis = random.OnUnitSphere(),
                             .color = color.Linear().Rgba(),
                             .size = Draw(size) * SimulationScale(),
                             .angle = spinRate != 0 ? Draw({0, 360}) : 0,
                             .spin = spinRate,
                             .lifetime = std::max(Draw(lifetime), 0.001f),
                             .age = 0});
    }
}

void ParticleSystem::Measure() {
    // Starts at the first particle, because a box begun at the origin would stretch from there to
    // wherever the particles are.
    bounds = {particles.empty() ? Vec3(0) : particles.front().position, Vec3(0)};
    for (const Particle& particle : particles)
        bounds.Encapsulate(Bounds{particle.position, Vec3(particle.size * 2)});
}

Mat4 ParticleSystem::ModelMatrix() const {
    return followsTransform ? Renderer::ModelMatrix() : Mat4(1);
}

// Rebuilds the shared batch for each call, since facing depends on the camera. The next call
// overwrites the mesh returned here.
const Mesh* ParticleSystem::MeshFor(const Camera& camera) {
    // A warm frame meets the material before the first burst, with one particle drawn into a point.
    if (particles.empty() && WarmUp::IsWarming()) {
        const MeshData& shape = (mesh ? mesh : Mesh::Quad())->Data();
        MeshData& data = batch.Edit();
        data.Clear();
        data.Append(shape, shape.AllIndices(), WarmUp::Collapsed(Mat4(1)));
        return &batch;
    }
    if (particles.empty())
        return nullptr;

    const Quat space = followsTransform ? GetTransform().Rotation() : noRotation;
    // The model matrix will turn the batch by space, so that turn is taken out first. With the
    // object at 90 degrees about y and the camera at 0, squares get -90 and end up at 0.
    const Quat facing = glm::inverse(space) * camera.GetTransform().Rotation();
    const MeshData& shape = (mesh ? mesh : Mesh::Quad())->Data();
    MeshData& data = batch.Edit();
    data.Clear();

    for (const Particle& particle : particles) {
        // Stays below 1, because Advance removes particles whose age has reached their lifetime;
        // Emit keeps the lifetime above 0.
        const float life = particle.age / particle.lifetime;
        const float scale = particle.size * sizeOverLife.Evaluate(life);
        if (scale <= 0)
            continue;

        const Quat rotation = mesh ? AngleAxis(particle.angle, particle.tumbleAxis)
                                   : facing * AngleAxis(particle.angle, Axis::forward);
        // Marks where this particle's vertices begin, so the tint below leaves those of earlier
        // particles alone.
        const std::size_t firstVertex = data.positions.size();
        data.Append(shape, shape.AllIndices(),
                    Placement{particle.position, rotation, Vec3(scale)}.ToMatrix());

        const Vec4 tint = particle.color * Vec4(1, 1, 1, Clamp01(alphaOverLife.Evaluate(life)));
        for (Vec4& color : std::span(data.colors).subspan(firstVertex))
            color *= tint;
    }
    return &batch;
}

} // namespace Engine
