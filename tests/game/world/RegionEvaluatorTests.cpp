/*
 * Checks which entities a region reports as entered or exited, using volumes that are plain
 * intervals on the x axis and points moved by hand. A region remembers who was inside from one
 * Update to the next and reports only the differences, so most tests walk a point through
 * positions and compare the gathered ids. Because of that memory, a region that has been walked
 * once is not a clean start for another walk. No world, actor or tracker is involved.
 */
#include "game/world/regions/RegionEvaluators.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Marovane::Loitering {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Holds the points from `from` to `to` along x.
class Stretch final : public IRegionVolume {
public:
    Stretch(float from, float to) : from(from), to(to) {}

    // Both ends count as inside, and the earlier answer is ignored, so membership follows from the
    // present position alone.
    bool Contains(const ITrackable& entity, bool) const override {
        return entity.Position().x >= from && entity.Position().x <= to;
    }
    Created CreateVolume() override { return {}; }
    BaseVolume UpdateVolume() override { return {}; }

private:
    float from, to;
};

class Point final : public ITrackable {
public:
    explicit Point(std::uint32_t id) : id(id) {}

    void MoveTo(float x) { position = {x, 0, 0}; }

    ActorId Id() const override { return id; }
    Vec3 Position() const override { return position; }
    Vec3 LastPosition() const override { return position; }
    float Radius() const override { return 0.0f; }
    void Update() override {}

private:
    ActorId id;
    // x = 100 lies beyond every Stretch used here, the furthest of which ends at 22, so a point
    // not yet moved is outside.
    Vec3 position{100.0f, 0, 0};
};

std::vector<std::uint32_t> Numbers(std::span<const ActorId> ids) {
    std::vector<std::uint32_t> numbers;
    for (const ActorId id : ids)
        numbers.push_back(id.id);
    return numbers;
}

/// Walks one point through x positions, one update a step, and gathers what the region says.
template<class Region>
std::pair<std::vector<std::uint32_t>, std::vector<std::uint32_t>> Walk(Region& region,
                                                                       std::initializer_list<float> path) {
    Point point(1);
    // The array holds a pointer to the point, so each MoveTo is seen by the next Update. Ids are
    // gathered in order and repeats are kept, which lets a test tell one report from two.
    const ITrackable* entities[] = {&point};
    std::vector<std::uint32_t> entered, exited;
    for (const float x : path) {
        point.MoveTo(x);
        const RegionChanges changes = region.Update(entities);
        for (const auto number : Numbers(changes.entered))
            entered.push_back(number);
        for (const auto number : Numbers(changes.exited))
            exited.push_back(number);
    }
    return {entered, exited};
}

TEST(RegionEvaluators, OverlappingVolumesMakeOneRegion) {
    Stretch first(0, 2), second(1, 3);
    VolumeRegion region;
    region.Add(first);
    region.Add(second);

    // 0.5 lies in the first stretch, 1.5 in both, 2.5 in the second and 4 in neither: passing from
    // one volume to the other is no change of region.
    const auto [entered, exited] = Walk(region, {0.5f, 1.5f, 2.5f, 4});
    EXPECT_THAT(entered, ElementsAre(1));
    EXPECT_THAT(exited, ElementsAre(1));
}

TEST(RegionEvaluators, ARegionThatLosesItsVolumesLetsEveryoneGo) {
    Stretch stretch(0, 2);
    VolumeRegion region;
    region.Add(stretch);
    Point inside(1), outside(2), absent(3);
    inside.MoveTo(1);
    inside.MoveTo(1);
    absent.MoveTo(1);
    const ITrackable* everyone[] = {&inside, &outside, &absent};
    EXPECT_THAT(Numbers(region.Update(everyone).entered), ElementsAre(1, 3));

    region.Remove(stretch);
    // The third point was inside but is left out of this update, so it must not be reported as
    // gone although the region has no volume left.
    const ITrackable* present[] = {&inside, &outside};
    const RegionChanges changes = region.Update(present);
    EXPECT_THAT(Numbers(changes.exited), ElementsAre(1)) << "whoever is not in the update keeps its state";
    EXPECT_THAT(changes.entered, IsEmpty());
}

TEST(RegionEvaluators, AnEntityThatEntersOneAndLeavesAnotherAtOnceIsReportedInNeither) {
    Stretch left(0, 2), right(1, 3);
    VolumeRegion leftRegion, rightRegion;
    leftRegion.Add(left);
    rightRegion.Add(right);
    CompositeRegion both({&leftRegion, &rightRegion});

    // Into the left alone, then in one step out of it and into the right alone.
    const auto [entered, exited] = Walk(both, {0.5f, 2.5f});
    EXPECT_THAT(entered, ElementsAre(1));
    EXPECT_THAT(exited, IsEmpty());

    // The regions above still hold id 1 inside the right one, and Walk uses that id again. Reusing
    // them would report only the left entry at x = 1.5, where fresh ones report both.
    VolumeRegion freshLeft, freshRight;
    freshLeft.Add(left);
    freshRight.Add(right);
    CompositeRegion overlap({&freshLeft, &freshRight});
    const auto [twice, none] = Walk(overlap, {1.5f});
    EXPECT_THAT(twice, ElementsAre(1, 1)) << "entering two regions is reported twice";
}

TEST(RegionEvaluators, OneWayVolumesOfAComplexRegionReportOneWayOnly) {
    Stretch entry(0, 2), exit(10, 12), door(20, 22);
    ComplexRegion region(RegionId(4));
    region.AddEntryOnlyVolume(entry);
    region.AddExitOnlyVolume(exit);
    region.AddVolume(door);

    // Being inside an exit-only volume is remembered without being reported: 11 says nothing, and
    // the step to 15 reports an exit for which no entry was ever announced. The entry-only volume
    // is the reverse, silent on the step from 1 to 5.
    const struct {
        const char* name;
        std::initializer_list<float> path;
        std::vector<std::uint32_t> entered, exited;
    } cases[] = {
        {"in and out of the entry", {1, 5}, {1}, {}},
        {"in and out of the exit", {11, 15}, {}, {1}},
        {"in and out of the door", {21, 25}, {1}, {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ComplexRegion fresh(RegionId(4));
        fresh.AddEntryOnlyVolume(entry);
        fresh.AddExitOnlyVolume(exit);
        fresh.AddVolume(door);
        const auto [entered, exited] = Walk(fresh, c.path);
        EXPECT_EQ(entered, c.entered);
        EXPECT_EQ(exited, c.exited);
    }
    EXPECT_EQ(region.Id(), RegionId(4));
}

} // namespace
} // namespace Marovane::Loitering
