#include "Harness.h"
#include "engine/base/Crypto.h"
#include "engine/base/Folders.h"
#include "engine/base/Jobs.h"
#include "engine/base/Time.h"
#include "framework/services/ServiceMonitor.h"
#include "game/saving/Marshallable.h"
#include "game/saving/Marshaller.h"
#include "game/saving/SaveFile.h"
#include "game/saving/SavingModules.h"

#include <list>

namespace Marovane::Saving {
namespace {

constexpr int ObjectsOfACareer = 500;
constexpr std::size_t RawBytesOfAnObject = 40'000;

/// Stands for an actor and a painting at once: a few named fields and a long raw record.
struct Painter final : MarshallableObject {
    Painter(std::uint32_t id, std::size_t rawSize)
        : MarshallableObject({MarshalUtil::TypeActor, id}), strokes(rawSize, 0x5A) {}

    void Marshal(IDataObjectMarshaller& marshal) override {
        MarshalField(marshal, "name", name);
        MarshalField(marshal, "position", position);

        marshal.EnterBlock("blackboard");
        for (std::size_t key = 0; key < facts.size(); ++key) {
            EnterBlock(marshal, key);
            marshal.Marshal(facts[key]);
            marshal.ExitBlock();
        }
        marshal.ExitBlock();
    }

    void MarshalRaw(ByteWriter& writer) override { writer.WriteBytes(strokes); }

    void MarshalRaw(ByteReader& reader) override {
        const auto bytes = reader.ReadBytes(reader.Remaining());
        strokes.assign(bytes.begin(), bytes.end());
    }

    std::string name = "A painter of the lake";
    Vec3 position{1.0f};
    std::array<int, 8> facts{};
    Bytes strokes;
};

/// The game's own road from the objects to the disk and back, with no waiting between frames.
class Career {
public:
    Career() {
        Window::SkipDrawing(true);
        ServiceMonitor& monitor = ServiceMonitor::CreatePersistent();
        IServiceBuilder builder;

        MarshallerServiceModule marshaller;
        marshaller.mode = SerializationMode::Binary;
        marshaller.BuildServices(builder, monitor);

        DiskSaveFileModule slots;
        slots.path.subPath = Folders::PersistentData();
        slots.BuildServices(builder, monitor);
    }

    /// Replaces the objects, and saves them so that there is something to load and to back up.
    void Populate(int objectCount, std::size_t rawSize) {
        painters.clear();
        for (int id = 1; id <= objectCount; ++id)
            painters.emplace_back(id, rawSize);
        Save();
    }

    static void Save() { Await(SaveFile::Save({0}, Marshaller::Save().Data())); }

    static void Load() {
        const SaveBytesPtr save = Await(SaveFile::Load({0})).Data();
        if (!Await(Marshaller::VerifyIntegrity(save)).Data() || !Marshaller::Load(*save).IsValid())
            throw std::runtime_error("The career did not load");
    }

private:
    template<typename T>
    static OperationResult<T> Await(const AsyncOperationPtr<T>& operation) {
        while (operation->KeepWaiting()) {
            Jobs::CompleteAll();
            Bench::Stage::Step();
        }

        if (!operation->Result().IsValid())
            throw std::runtime_error("The career could not be saved or read");
        return operation->Result();
    }

    Bench::Stage stage;
    LogCapture chatter;
    std::list<Painter> painters;
};

double BestSeconds(const Bench::Work& work) {
    double best = std::numeric_limits<double>::max();
    for (int round = 0; round < 25; ++round) {
        const double start = Time::WallSeconds();
        work();
        best = std::min(best, Time::WallSeconds() - start);
    }
    return best;
}

/// A save holds every object that exists, so the two sizes cannot take turns as they do in ReportGrowth.
/// The records are a tenth as long, which keeps the larger career at 20 MB. `floorGrowth` is the same growth for
/// the floor, which shows what the bytes alone cost once they no longer fit in the caches.
void ReportGrowthOf(benchmark::State& state, Career& career, const Bench::Work& work,
                    const Bench::Work& floor, const Bench::Work& prepareFloor) {
    career.Populate(ObjectsOfACareer, RawBytesOfAnObject / 10);
    prepareFloor();
    const double once = BestSeconds(work);
    const double floorOnce = BestSeconds(floor);

    career.Populate(10 * ObjectsOfACareer, RawBytesOfAnObject / 10);
    prepareFloor();
    state.counters["growth"] = BestSeconds(work) / once;
    state.counters["floorGrowth"] = BestSeconds(floor) / floorOnce;
}

void Write(benchmark::State& state) {
    Career career;
    career.Populate(ObjectsOfACareer, RawBytesOfAnObject);

    SaveBytesPtr save = Marshaller::Save().Data();
    const auto plainWrite = [&] {
        benchmark::DoNotOptimize(Crc32(*save));
        std::ignore = Files().WriteAll(Folders::PersistentData() / "plain.dat", *save);
    };

    Bench::ReportRatio(state, Career::Save, plainWrite);
    Bench::Time(state, Career::Save);
    ReportGrowthOf(state, career, Career::Save, plainWrite, [&] { save = Marshaller::Save().Data(); });
}

void Load(benchmark::State& state) {
    Career career;
    career.Populate(ObjectsOfACareer, RawBytesOfAnObject);

    const Path plainFile = Folders::PersistentData() / "plain.dat";
    const auto writePlainFile = [&] {
        std::ignore = Files().WriteAll(plainFile, *Marshaller::Save().Data());
    };
    const auto plainRead = [&] { benchmark::DoNotOptimize(Crc32(*Files().ReadAll(plainFile))); };

    writePlainFile();
    Bench::ReportRatio(state, Career::Load, plainRead);
    Bench::Time(state, Career::Load);
    ReportGrowthOf(state, career, Career::Load, plainRead, writePlainFile);
}

MAROVANE_BENCHMARK("Save/Write", Write)->Iterations(5);
MAROVANE_BENCHMARK("Save/Load", Load)->Iterations(5);

} // namespace
} // namespace Marovane::Saving
