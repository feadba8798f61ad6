#include "Harness.h"
#include "engine/base/Crypto.h"
#include "engine/base/Folders.h"
#include "engine/base/Jobs.h"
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
    explicit Painter(std::uint32_t id) : MarshallableObject({MarshalUtil::TypeActor, id}) {}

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
    Bytes strokes = Bytes(RawBytesOfAnObject, 0x5A);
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

    void Resize(int objectCount) {
        while (std::ssize(painters) > objectCount)
            painters.pop_back();
        while (std::ssize(painters) < objectCount)
            painters.emplace_back(painters.size() + 1);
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

/// A save holds every object that exists, so the two sizes cannot take turns: each is timed against the
/// floor.
void ReportGrowthOf(benchmark::State& state, Career& career, const Bench::Work& work,
                    const Bench::Work& floor) {
    const auto timeAgainstFloor = [&](int objectCount) {
        career.Resize(objectCount);
        Career::Save();
        return Bench::Compare(work, floor);
    };

    const double tenTimes = timeAgainstFloor(10 * ObjectsOfACareer);
    state.counters["growth"] = tenTimes / timeAgainstFloor(ObjectsOfACareer);
}

void Write(benchmark::State& state) {
    Career career;
    career.Resize(ObjectsOfACareer);

    const SaveBytesPtr save = Marshaller::Save().Data();
    const auto plainWrite = [&] {
        benchmark::DoNotOptimize(Crc32(*save));
        std::ignore = Files().WriteAll(Folders::PersistentData() / "plain.dat", *save);
    };

    ReportGrowthOf(state, career, Career::Save, plainWrite);
    Bench::ReportRatio(state, Career::Save, plainWrite);
    Bench::Time(state, Career::Save);
}

void Load(benchmark::State& state) {
    Career career;
    career.Resize(ObjectsOfACareer);

    const Path plainFile = Folders::PersistentData() / "plain.dat";
    std::ignore = Files().WriteAll(plainFile, *Marshaller::Save().Data());
    const auto plainRead = [&] { benchmark::DoNotOptimize(Crc32(*Files().ReadAll(plainFile))); };

    ReportGrowthOf(state, career, Career::Load, plainRead);
    Bench::ReportRatio(state, Career::Load, plainRead);
    Bench::Time(state, Career::Load);
}

MAROVANE_BENCHMARK("Save/Write", Write);
MAROVANE_BENCHMARK("Save/Load", Load);

} // namespace
} // namespace Marovane::Saving
