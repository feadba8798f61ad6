/*
 * Checks how the marshaller gathers registered objects into one save and hands the records back to
 * them. Scripted objects run a step given by the test or carry raw bytes, which lets a test record
 * the order of calls, read too little or too much, or destroy other objects midway. Objects are
 * matched to records by descriptor, so the tests vary which descriptors exist when a save is
 * written and when it is loaded.
 */
#include "SavingFixture.h"

#include <gmock/gmock.h>

#include <list>

namespace Marovane::Saving {
namespace {

using testing::ElementsAre;

class Marshalling : public SavingFixture {
protected:
    Scripted& Register(ObjectDescriptor descriptor, Scripted::Step step = {}, SaveBytes raw = {}) {
        Scripted& object = objects.emplace_back(std::move(step), std::move(raw));
        Marshaller::Register(descriptor, object);
        return object;
    }

    // A list, because the marshaller and the tests hold references to its elements, which must
    // stay valid as more are added.
    std::list<Scripted> objects;
};

TEST_F(Marshalling, ObjectsGoInTheOrderOfTheirWrappingKey) {
    std::vector<int> order;
    // Type 100 stands both before and after type 1000, so this is not an order by type and then by
    // id.
    const ObjectDescriptor expected[] = {{5, 101}, {5, 150}, {100, 42}, {1000, 100}, {100, 60'000'000}};
    // Registers them out of order, so that the order of registration cannot give the expected
    // result.
    for (const int place : {1, 4, 0, 3, 2})
        Register(expected[place], [&order, place](auto&) { order.push_back(place); });

    ASSERT_TRUE(Marshaller::Save().IsValid());
    EXPECT_THAT(order, ElementsAre(0, 1, 2, 3, 4));
}

TEST_F(Marshalling, EachObjectGetsItsOwnRawRecordAndNoMore) {
    Register({5, 1}, {}, {1, 1, 1});
    Scripted& lazy = Register({5, 2}, {}, {2, 2, 2});
    Scripted& last = Register({5, 3}, {}, {3, 3});
    const SaveBytesPtr save = Marshaller::Save().Data();

    // The first record now has no owner and must be skipped as a whole.
    Marshaller::Deregister({5, 1});
    // Reads one byte of three. The two left over must not run into the next object's record.
    lazy.raw = {0};
    last.raw = {0, 0};
    ASSERT_TRUE(Marshaller::Load(*save).IsValid());
    EXPECT_THAT(lazy.raw, ElementsAre(2));
    EXPECT_THAT(last.raw, ElementsAre(3, 3));

    // Asks for four bytes where the record has three.
    lazy.raw.resize(4);
    EXPECT_EQ(Marshaller::Load(*save).ResultCode(), UnexpectedError);
    EXPECT_EQ(log.Take(LogLevel::Error, "for object (type: 5, id: 2)"), 1);

    // Reading nothing, this object can no longer fail, so the errors below come from the last one.
    lazy.raw.clear();
    for (const std::uint8_t lengthByte : {0x7F, 0xFF}) {
        // The save ends with the last object's two bytes, and the byte before them is their
        // length. Both values claim more than is left.
        save->end()[-3] = lengthByte;
        EXPECT_EQ(Marshaller::Load(*save).ResultCode(), UnexpectedError);
    }
    log.Take(LogLevel::Error);
}

TEST_F(Marshalling, AnObjectThatTheSaveLacksRunsItsReadPathOnceAndKeepsItsValues) {
    SaveBytes oldSave = *Marshaller::Save().Data();
    // The first byte holds the version that the objects are told, which is why the second load
    // reports 2, while an empty save reports 0.
    oldSave[0] = 2;

    std::vector<int> versions;
    int value = 7;
    Register({5, 9}, [&](IDataObjectMarshaller& marshal) {
        EXPECT_TRUE(marshal.IsRead() && marshal.Info() == ObjectDescriptor(5, 9));
        versions.push_back(marshal.Version());
        MarshalField(marshal, "value", value);
    });

    EXPECT_FALSE(Marshaller::IsLoaded());
    ASSERT_TRUE(Marshaller::Load({}).IsValid());
    EXPECT_TRUE(Marshaller::IsLoaded());
    ASSERT_TRUE(Marshaller::Load(oldSave).IsValid());
    EXPECT_THAT(versions, ElementsAre(0, 2));
    EXPECT_EQ(value, 7);
}

TEST_F(Marshalling, ObjectsMayDestroyOthersWhileTheyAreSavedOrLoaded) {
    std::unique_ptr<SavedCareer> earlier;
    std::unique_ptr<SavedCareer> later;
    const auto createBoth = [&] {
        earlier = std::make_unique<SavedCareer>(Career::Numbered(1), ObjectDescriptor{5, 1});
        later = std::make_unique<SavedCareer>(Career::Numbered(3), ObjectDescriptor{5, 3});
    };
    // Destroys one object that comes before it in the order and one whose turn is still to come,
    // so the marshaller's walk must bear both.
    Register({5, 2}, [&](auto&) {
        earlier.reset();
        later.reset();
    });
    SavedCareer survivor(Career::Numbered(4), {5, 4});

    createBoth();
    const SaveBytesPtr save = Marshaller::Save().Data();
    ASSERT_TRUE(save);
    EXPECT_EQ(CreateSerializer(SerializationMode::Binary)->Load(*save).Data().objects.size(), 2u);

    createBoth();
    EXPECT_TRUE(Marshaller::Load({}).IsValid());

    createBoth();
    // Cleared first, so that finding career 4 again proves that the load went on past the
    // destroyed objects.
    survivor.career = {};
    EXPECT_TRUE(Marshaller::Load(*save).IsValid());
    EXPECT_EQ(survivor.career, Career::Numbered(4));
}

TEST_F(Marshalling, ASecondClaimToADescriptorLeavesTheFirstOwnerRegistered) {
    SavedCareer first(Career::Numbered(1));
    // Both use the same default descriptor. The failed second one must not take the first one's
    // registration with it.
    EXPECT_THROW(SavedCareer{Career::Numbered(2)}, std::logic_error);

    const SaveBytesPtr save = Marshaller::Save().Data();
    first.Destroy();
    EXPECT_EQ(CareerIn(*save), Career::Numbered(1));
}

} // namespace
} // namespace Marovane::Saving
