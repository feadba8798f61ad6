/*
 * Walks, edits, shuffles and rotates small sequences whose results can be worked out by hand. The
 * iterators start before the first element, so MoveNext has to return true before Current may be
 * read. Shuffling and random picks draw from one shared generator, whose state is put back when
 * two of them are compared. The final test covers a value that may be given as a callback.
 */
#include "game/core/ValueReference.h"
#include "game/core/collections/CollectionsExtensions.h"
#include "game/core/collections/EditableIterator.h"
#include "game/core/collections/IterableList.h"
#include "game/core/collections/Rotate2DArrayJob.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Marovane {
namespace {

using testing::ElementsAre;

TEST(Iterator, FollowsASourceThatGrowsDuringTheWalk) {
    // The list comes in by value, so each call grows its own copy. Starting from 1 and 2, the 1
    // adds 3 and the 2 adds 4, while 3 and 4 add nothing and the walk ends. A growing vector may
    // move its storage, so the iterator cannot rely on an address or an end taken at the start.
    const auto walkWhileGrowing = [](auto list) {
        std::vector<int> seen;
        for (const int element : Iterator<int>(list)) {
            seen.push_back(element);
            if (element < 3)
                list.push_back(element + 2);
        }
        return seen;
    };
    EXPECT_THAT(walkWhileGrowing(std::vector{1, 2}), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(walkWhileGrowing(IterableList<int>{1, 2}), ElementsAre(1, 2, 3, 4));
}

TEST(Iterator, HasNoCurrentElementOutsideItsSource) {
    const int array[] = {7};
    Iterator<int> iterator(array);
    EXPECT_THROW(iterator.Current(), std::out_of_range);
    EXPECT_TRUE(iterator.MoveNext());
    EXPECT_FALSE(iterator.MoveNext());
    EXPECT_THROW(iterator.Current(), std::out_of_range);

    // Reset goes back to before the first element, not onto it, so MoveNext is needed again.
    iterator.Reset();
    EXPECT_TRUE(iterator.MoveNext());
    EXPECT_EQ(iterator.Current(), 7);
    EXPECT_FALSE(Iterator<int>::Empty().MoveNext());
}

TEST(EditableIterator, EditsNeitherSkipNorRepeatAnElement) {
    std::vector list{1, 2, 4, 5};
    std::vector<int> seen;
    // Removing 1 must not make the walk skip 2, and the 3 inserted before 4 must be neither
    // visited nor cause 4 to come up twice. Each pass makes one edit at most, and reads Current
    // only before it.
    for (EditableIterator iterator(list); iterator.MoveNext();) {
        seen.push_back(iterator.Current());
        if (iterator.Current() < 4)
            iterator.RemoveCurrent();
        else if (iterator.Current() == 4)
            iterator.Insert(3);
        else
            iterator.Replace(6);
    }
    EXPECT_THAT(seen, ElementsAre(1, 2, 4, 5));
    EXPECT_THAT(list, ElementsAre(3, 4, 6));
}

TEST(CollectionsExtensions, RandomPicksWhatAShuffleOfTheSameDrawsPutsLast) {
    const std::vector list{1, 2, 3, 4, 5, 6, 7, 8};
    // This is a copy of the generator, taken before the shuffle advances it. Putting it back below
    // gives Random the same draws, so a change in how either function uses them breaks the match.
    const Random start = Random::Shared();
    const std::vector<int> shuffled = CollectionsExtensions::Shuffle(list);
    EXPECT_THAT(shuffled, testing::UnorderedElementsAreArray(list));
    EXPECT_NE(shuffled, list);

    Random::Shared() = start;
    EXPECT_EQ(CollectionsExtensions::Random(Iterator<int>(list)), shuffled.back());
    EXPECT_EQ(CollectionsExtensions::RandomOrDefault(std::vector<int>()), 0);
    EXPECT_THROW(CollectionsExtensions::Random(std::vector<int>()), std::out_of_range);
}

TEST(Rotate2DArrayJob, CentresTheSourceWhicheverIsLarger) {
    // Expected cells are listed row by row. A 2 by 2 source in a 4 by 4 destination gets a margin
    // of one, while a 4 by 4 source in a 2 by 2 one shows only its middle, f g j k. At 45 degrees
    // a, b and c are picked twice and e, g and i not at all.
    const struct {
        const char* name;
        int sourceSize;
        Vec2i destinationSize;
        float angle;
        const char* expected;
    } cases[] = {
        {"smaller source", 2, {4, 4}, 0.0f, ".....ab..cd....."},
        {"wide destination", 2, {4, 2}, 0.0f, ".ab..cd."},
        {"larger source", 4, {2, 2}, 0.0f, "fgjk"},
        {"an eighth of a turn", 3, {3, 3}, 45.0f, "bccabfadh"},
    };
    const std::string source = "abcdefghijklmnop";
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // The '?' differs from the '.' given to the job as filler, so a cell it fails to write
        // shows up in the comparison.
        std::string destination(test.destinationSize.x * test.destinationSize.y, '?');
        const Rotate2DArrayJob<char> job({source, test.sourceSize, test.sourceSize},
                                         {destination, test.destinationSize.x, test.destinationSize.y},
                                         test.angle, '.');
        job.Schedule().Complete();
        EXPECT_EQ(destination, test.expected);
    }
}

TEST(ValueReference, ACallbackIsEvaluatedOnceAndNeverTakenForABool) {
    int source = 3;
    // The callback returns 3 and leaves source at 4. A second evaluation would yield 4, failing a
    // comparison and moving source on to 5.
    const ValueReference<int> held = [&] { return source++; };
    EXPECT_TRUE(held == 3 && 3 == held && held == ValueReference<int>(3));
    EXPECT_EQ(source, 4);

    // A lambda without captures converts to a function pointer, and that to true, so a reference
    // that took it for a bool would hold the wrong value.
    const ValueReference<bool> flag = [] { return false; };
    EXPECT_FALSE(flag.Value);
    EXPECT_EQ(flag.GetHashCode(), -1937169414);
}

} // namespace
} // namespace Marovane
