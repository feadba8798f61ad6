/*
 * Checks the stored form of a painting, from the bytes of single records up to whole streams.
 * Encode and Decode go through the Serialize method that reading and writing share, while
 * RecordsOf and TypesOf walk a finished stream. Sketch supplies recorded strokes, Resumed sends
 * stored bytes through a recorder, and the last test plays a stream back after cutting it at every
 * length. The expected bytes are written out by hand, so a change of format shows even when reader
 * and writer still agree with each other.
 */
#include "engine/base/Log.h"
#include "game/painting/input/PlaybackPaintInputQueue.h"
#include "game/painting/stream/LegacyPaintInputRecords.h"
#include "support/Sketch.h"

#include <gmock/gmock.h>

namespace Marovane::Painting {
namespace {

using Record = PaintInputRecord;
using Octets = std::vector<std::uint8_t>;
using testing::ElementsAre;

Octets Encode(const auto&... records) {
    Octets bytes;
    ByteWriter writer(bytes);
    (records.Serialize(writer), ...);
    return bytes;
}

template<class Form = Record>
Form Decode(const Octets& bytes) {
    ByteReader reader(bytes);
    Form record;
    record.Serialize(reader);
    // A record that reads too few bytes would still look right here, but the next record in a
    // stream would start in the wrong place.
    EXPECT_TRUE(reader.IsAtEnd());
    return record;
}

std::vector<Record> RecordsOf(const PaintStreamBytes& stream) {
    std::vector<Record> records;
    MemoryStreamInputStreamReader reader(stream);
    while (const auto record = reader.Next())
        records.push_back(*record);
    return records;
}

std::vector<int> TypesOf(const PaintStreamBytes& stream) {
    std::vector<int> types;
    for (const Record& record : RecordsOf(stream))
        types.push_back(record.type);
    return types;
}

// The queue and the writer are declared before the recorder because it works on both of them and
// so must be destroyed first.
PaintStreamBytes Resumed(Octets stored) {
    InputQueue sampled;
    MemoryStreamInputStreamWriter output;
    RecordingPaintInputQueue recorder(sampled, output);
    MemoryStreamInputStreamReader reader(MakePaintStream(std::move(stored)));
    recorder.ResumeFrom(reader);
    EXPECT_FALSE(recorder.HasCurrent()) << "stored strokes would be drawn a second time";
    return output.ToArray();
}

// A header holds the record type in its low four bits. In a stroke the top bit is the press and
// the three bits between hold the ticks: 6 ticks while pressed give 0x80 | 6 << 4 | 4 = 0xE4. A 7
// in those bits means that the count follows in 32 bits, so 7 itself already needs the long form.
TEST(PaintStream, RecordsHaveTheirDocumentedBytes) {
    Mat4 view(0.0f);
    view[0] = {1.0f, 0.5f, 0.0f, 0.0f};
    view[2][2] = -1.0f;
    view[3] = {1.0f, 0.0f, -2.0f, 1.0f};

    // The entries set to 9 are the ones that the record leaves out; a 9 among the bytes would
    // betray a wrong index. Six floats remain, and the 0.5 and -0.5 taken from the first two
    // columns come back in the third.
    Mat4 projection(0.0f);
    projection[0] = {1.0f, 9.0f, 0.5f, 9.0f};
    projection[1] = {9.0f, 2.0f, -0.5f, 9.0f};
    projection[2] = {9.0f, 9.0f, -2.0f, -1.0f};

    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A point is stored as 16-bit numbers in steps of 4 / 32767. So 1 becomes 8191.75, cut to
    // 0x1FFF, and 5 would become 40958, which is held at 0x7FFF because it would otherwise wrap to
    // a negative number.
    const struct {
        const char* name;
        Record record;
        Octets bytes;
    } cases[] = {
        {"seed", Record::NewSeed(0x01020304), {0x01, 4, 3, 2, 1}},
        {"projection", Record::ChangeProjection(projection), {0x02, 0, 0,    0x80, 0x3F, 0, 0,    0, 0x40, 0,
                                                              0,    0, 0x3F, 0,    0,    0, 0xBF, 0, 0,    0,
                                                              0xC0, 0, 0,    0x80, 0xBF}},
        {"view", Record::ChangeView(view), {0x03, 0xFF, 0x7F, 0xFF, 0x3F, 0, 0,    0,    0,   0, 0,
                                            0,    0,    0,    0,    0,    0, 0x01, 0x80, 0,   0, 0x80,
                                            0x3F, 0,    0,    0,    0,    0, 0,    0,    0xC0}},
        {"six ticks fit the header", Record::Stroke({0, 0}, 6, true), {0xE4, 0, 0, 0, 0}},
        {"seven do not", Record::Stroke({0, 0}, 7, false), {0x74, 7, 0, 0, 0, 0, 0, 0, 0}},
        {"points are truncated", Record::Stroke({1, -1}, 0, false), {0x04, 0xFF, 0x1F, 0x01, 0xE0}},
        {"a far point must not wrap", Record::Stroke({5, -1e30f}, 0, false), {0x04, 0xFF, 0x7F, 0x01, 0x80}},
        {"NaN", Record::Stroke({nan, nan}, 0, false), {0x04, 0, 0, 0, 0}},
        {"brush", Record::ChangeBrush(BrushId(258)), {0x05, 2, 1, 0, 0}},
        {"size", Record::ChangeSize(0.5f), {0x06, 0, 0, 0, 0x3F}},
        {"colour",
         Record::ChangeColor({1, 0, 0, 0.5f, 2, -2}),
         {0x07, 0, 0, 0x80, 0x3F, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x3F, 0, 0, 0, 0x40, 0, 0, 0, 0xC0}},
        {"tick rate", Record::TickRateChange(210), {0x08, 0xD2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Encode(c.record), c.bytes);
        EXPECT_EQ(Encode(Decode(c.bytes)), c.bytes);
    }

    const Mat4 decoded = Record::ChangeProjection(projection).ProjectionMatrix();
    EXPECT_EQ(decoded[2], Vec4(0.5f, -0.5f, -2.0f, -1.0f));
    EXPECT_EQ(decoded[3], Vec4(0.0f, 0.0f, -1.0f, 0.0f));
    EXPECT_EQ(Decode({0x35, 7, 0, 0, 0}).Brush(), BrushId(7)) << "only strokes use the header's high bits";
}

TEST(PaintStream, TheViewOfAShrunkenCanvasKeepsItsDirections) {
    // Directions are stored as 16-bit fractions of 1, so longer axes must first be scaled down.
    // The greatest entry here is 4, and dividing all three axes by it keeps their proportions. The
    // position is stored in floats and must return exactly.
    const Mat4 view(Vec4(4, 2, 0, 0), Vec4(-2, 4, 0, 0), Vec4(0, 0, -4, 0), Vec4(1, 2, -6, 1));
    const Mat4 decoded = Record::ChangeView(view).LocalViewMatrix();

    for (int axis = 0; axis < 3; ++axis)
        EXPECT_LT(glm::distance(decoded[axis], view[axis] / 4.0f), 1e-4f);
    EXPECT_EQ(decoded[3], view[3]);
}

TEST(PaintStream, AnUnknownHeaderIsNamed) {
    // Byte 25 is 0x19: type 9 in the low bits and 16 in the high ones. The int is the first four
    // bytes read with the lowest first, 0x19 + 1 * 256 = 281.
    EXPECT_THAT([] { Decode({0x19, 1, 0, 0}); }, testing::ThrowsMessage<DataMisalignedError>(
                                                     "Unexpected byte 25, type: 9, data: 16, int: 281"));
}

TEST(PaintStream, OlderVersionsKeepTheirOwnStrokes) {
    EXPECT_THAT(Encode(PaintInputRecord_V1::Stroke({0, 0}, true)), ElementsAre(4, 1, 0, 0, 0, 0));
    EXPECT_THAT(Encode(PaintInputRecord_V2::Stroke({0, 0}, 0.5f, false)), ElementsAre(4, 0, 0, 0, 0, 0));
    // This version has no long form for ticks, so 9 is held at 7 and no count follows the header.
    EXPECT_THAT(Encode(PaintInputRecord_V3::Stroke({0, 0}, 9, false)), ElementsAre(0x74, 0, 0, 0, 0));

    // In order: header, press, x at its greatest, y, and 0.5 as a float. The released stroke above
    // ends after its point, so its 0.5 s is not stored.
    const Octets timed{4, 1, 0xFF, 0x7F, 0, 0, 0, 0, 0, 0x3F};
    EXPECT_EQ(Decode<PaintInputRecord_V2>(timed).Elapsed(), 0.5f);
    EXPECT_EQ(Encode(Decode<PaintInputRecord_V2>(timed)), timed);
    EXPECT_EQ(Decode<PaintInputRecord_V3>({0x74, 0, 0, 0, 0}).Ticks(), 7u);

    EXPECT_EQ(Decode<PaintInputRecord_V1>({0x08}).type, 0x08) << "it has no tick rate, and so no payload";
    EXPECT_EQ(Decode<PaintInputRecord_V2>({0x24}).type, 0x24);
    EXPECT_EQ(Decode<PaintInputRecord_V3>({0x09}).type, 0x09);
}

// A seed opens each stroke, and brush, size, colour and camera are written only before a stroke
// that needs them. Lifts with no press before them leave no record: five lifts are sketched here,
// but only two releases are stored.
TEST(PaintStream, RecordingWritesOnlyWhatChanged) {
    Sketch sketch;
    sketch.Use(BrushId(1), Color::red, 0.02f).Lift().DragTo({0, 0}).DragTo({0.1f, 0}).Lift().Lift();
    sketch.ViewFrom(1.6006f).DragTo({0, 0}).ViewFrom(1.6012f).Resize(0.03f).DragTo({0, 0}).Lift();

    // The camera's first slip is below the tolerance; with the second it adds up to more.
    EXPECT_THAT(TypesOf(sketch.Stream()), ElementsAre(8, 1, 2, 3, 7, 6, 5, 4, 4, 4, 1, 4, 3, 6, 4, 4));
}

TEST(PaintStream, FractionsOfTicksAreCarriedOver) {
    // A record holds whole ticks only. The sum must come within one tick of 420, so a remainder
    // dropped at each record would add up over the line and fail.
    std::uint32_t ticks = 0;
    for (const Record& record : RecordsOf(Sketch().Line({0, 0}, {0.1f, 0}, 118).Stream()))
        ticks += record.type == Record::Type_Stroke ? record.Ticks() : 0;

    EXPECT_NEAR(ticks, 2 * 210, 1);
}

TEST(PaintStream, ResumingLeavesAStreamThatCanBeAddedTo) {
    const Record rate = Record::TickRateChange(210);
    const Record down = Record::Stroke({0.3f, -0.7f}, 4, true);
    const Record up = Record::Stroke({0.3f, -0.7f}, 0, false);

    // A stream ends up with its tick rate known and its last stroke released. What is missing is
    // appended at the end, never inserted: the release repeats the last point with 0 ticks, and
    // the rate may follow strokes that were stored without one.
    EXPECT_EQ(*Resumed({}), Encode(rate));
    EXPECT_EQ(*Resumed(Encode(rate, down, up)), Encode(rate, down, up));
    EXPECT_EQ(*Resumed(Encode(rate, down)), Encode(rate, down, up));
    EXPECT_EQ(*Resumed(Encode(down, up)), Encode(down, up, rate));

    LogCapture log;
    Octets damaged = Encode(rate, down);
    // Type 12 is unknown, so its length is unknown too and nothing after it can be read. The tail
    // is dropped with one error, and the open stroke before it is closed.
    damaged.insert(damaged.end(), {0x0C, 1, 2, 3, 4, 5});
    EXPECT_EQ(*Resumed(damaged), Encode(rate, down, up));
    EXPECT_EQ(log.Take(LogLevel::Error).size(), 1u);
}

TEST(PaintStream, PlaybackOfAStreamCutAnywhereGivesItsWholeStrokesAndComplainsOnce) {
    const Octets whole = Encode(Record::TickRateChange(60), Record::ChangeBrush(BrushId(3)),
                                Record::Stroke({0, 0}, 21, true), Record::Stroke({0, 0}, 21, false));
    // The rate takes 2 bytes, the brush 5, and each stroke 9, because 21 ticks need the long form:
    // header, count and point. A cut at 20 therefore leaves one whole stroke and one complaint.
    const std::set<std::size_t> recordEnds{0, 2, 7, 16, 25};

    for (std::size_t length = 0; length <= whole.size(); ++length) {
        SCOPED_TRACE(length);
        LogCapture log;
        MemoryStreamInputStreamReader reader(MakePaintStream({whole.begin(), whole.begin() + length}));
        PlaybackPaintInputQueue playback(reader);

        int strokes = 0;
        for (; playback.HasCurrent(); playback.ConsumeCurrent()) {
            EXPECT_EQ(playback.Current().brushId, BrushId(3));
            EXPECT_FLOAT_EQ(playback.Current().elapsed, 0.1f);
            ++strokes;
        }
        // Asks again after the end, since a second look at the broken tail must not log a second
        // error.
        EXPECT_FALSE(playback.HasCurrent());
        EXPECT_EQ(strokes, (length >= 16) + (length >= 25));
        EXPECT_EQ(log.Take(LogLevel::Error).size(), recordEnds.contains(length) ? 0u : 1u);
    }
}

} // namespace
} // namespace Marovane::Painting
