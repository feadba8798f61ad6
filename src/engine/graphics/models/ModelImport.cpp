/*
 * Reads a binary glTF file from memory into an ImportedModel, or refuses it whole with a reason.
 * ImportModel has tinygltf parse the bytes with callbacks that open no files, decodes the images,
 * and runs an Importer: nodes, meshes, materials, skins, then the humanoid. The order matters, as
 * later steps check indices against what earlier ones made. A broken structure throws a Refusal,
 * which ImportModel turns into the error, while odd material values are corrected and noted.
 * Geometry passes through one Mirror to reach the engine's axes.
 */
#include "engine/graphics/models/ModelImport.h"

#include "engine/graphics/RenderState.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <optional>
#include <set>

// Images are decoded by our own Bitmap, and files are reached only through the callbacks below, which open none.
#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_FS
#include <tiny_gltf.h>

namespace Engine {

namespace {

using tinygltf::Value;

// ReadHumanoid refuses a model that lacks one of these. They are compared letter for letter with
// the bone names in the file, for either version of the extension.
constexpr std::array requiredBones{
    "hips",         "spine",         "head",          "leftUpperArm",  "leftLowerArm",
    "leftHand",     "rightUpperArm", "rightLowerArm", "rightHand",     "leftUpperLeg",
    "leftLowerLeg", "leftFoot",      "rightUpperLeg", "rightLowerLeg", "rightFoot",
};

/// Thrown within this file only, and caught at its entry.
struct Refusal {
    // A clause without a capital or a full stop, because ImportModel sets it into a sentence of
    // its own.
    std::string reason;
};

/// Beyond these a property holds no sensible value: a file that gives more has them clamped.
constexpr float maxPropertyMagnitude = 1e6f;
constexpr int maxRenderQueue = 5000;

// Does not return, so the code after a check may rely on what was checked.
[[noreturn]] void Refuse(std::string reason) {
    throw Refusal{std::move(reason)};
}

// --- What the file may not reach ---------------------------------------------------------------------------------

struct Outside {
    // Empty means that the parser asked for no file, which is why a request with an empty name is
    // recorded as "(unnamed)".
    std::string firstName;
};

// Answers that no file exists and notes the first name asked for, so that ImportModel can name it
// in the refusal. The context is the Outside that was given to SetFsCallbacks.
bool NoFileExists(const std::string& name, void* context) {
    auto& outside = *static_cast<Outside*>(context);
    if (outside.firstName.empty())
        outside.firstName = name.empty() ? "(unnamed)" : name;
    return false;
}

// Hands the name back unchanged, so the one recorded is the one that stands in the file.
std::string SameName(const std::string& name, void*) {
    return name;
}

// Records the name as well, in case the parser reads a file without first asking whether it
// exists.
bool ReadNoFile(std::vector<unsigned char>*, std::string* error, const std::string& name, void* context) {
    NoFileExists(name, context);
    if (error)
        *error = "no file outside the model is read";
    return false;
}

bool WriteNoFile(std::string*, const std::string&, const std::vector<unsigned char>&, void*) {
    return false;
}

// --- Images ------------------------------------------------------------------------------------------------------

struct Images {
    // Indexed by the file's image number. It may be shorter than the file's list, and images that
    // were not decoded leave an empty bitmap in it.
    std::vector<Bitmap> decoded;
    std::string firstFault;
};

// The size is compared first, so a file shorter than the prefix is not read past its end.
bool HasPrefix(std::span<const std::uint8_t> bytes, std::string_view prefix) {
    return bytes.size() >= prefix.size() && std::memcmp(bytes.data(), prefix.data(), prefix.size()) == 0;
}

// The leading bytes decide the format, whatever type the file declares. A failure records its
// message only if none stands yet, so the first fault is the one reported.
bool Decode(Images& images, int index, std::span<const std::uint8_t> file) {
    std::optional<Bitmap> bitmap;
    if (HasPrefix(file, "\x89PNG"))
        bitmap = Bitmap::DecodePng(file);
    else if (HasPrefix(file, "\xFF\xD8"))
        bitmap = Bitmap::DecodeJpeg(file);
    if (!bitmap) {
        if (images.firstFault.empty())
            images.firstFault = fmt::format("image {} is damaged, too large or neither PNG nor JPEG", index);
        return false;
    }
    // Images may arrive with gaps: if image 3 is the first to be decoded, the list grows to 4 with
    // three empty bitmaps in front.
    if (images.decoded.size() <= static_cast<std::size_t>(index))
        images.decoded.resize(index + 1);
    images.decoded[index] = std::move(*bitmap);
    return true;
}

/// The parser hands over the bytes of an image in a buffer view without checking that the view lies within its
/// buffer, so those are decoded afterwards, from checked views. Only those of a data address are decoded here.
bool DecodeImage(tinygltf::Image* image, const int index, std::string* error, std::string*, int, int,
                 const unsigned char* bytes, int size, void* context) {
    auto& images = *static_cast<Images*>(context);
    // Returning true tells the parser to go on; the decode step in ImportModel takes up images in
    // buffer views later.
    if (image->bufferView >= 0 || index < 0)
        return true;
    // A negative size is taken as no bytes, which Decode then reports as a damaged image.
    if (!Decode(images, index, {bytes, static_cast<std::size_t>(std::max(size, 0))})) {
        if (error)
            *error = images.firstFault;
        return false;
    }
    return true;
}

// --- Reading the extension's values ------------------------------------------------------------------------------

/// -1 for anything but a whole number that fits.
int AsIndex(const Value& value) {
    // Every negative integer becomes -1, so callers need to test just for less than zero.
    if (value.IsInt())
        return std::max(value.Get<int>(), -1);
    if (value.IsReal()) {
        const double number = value.Get<double>();
        // The range is tested before the cast, because casting a double that does not fit an int
        // is undefined. 3.0 gives 3, while 3.5 and NaN give -1.
        if (number >= 0 && number <= std::numeric_limits<int>::max() && number == std::floor(number))
            return static_cast<int>(number);
    }
    return -1;
}

// Takes the fallback for anything that is not a finite number below a million in size. Unlike
// PropertyNumber it notes no correction.
float AsFloat(const Value& value, float fallback) {
    if (!value.IsNumber())
        return fallback;
    const double number = value.GetNumberAsDouble();
    return std::isfinite(number) && std::abs(number) < 1e6 ? static_cast<float>(number) : fallback;
}

std::string AsString(const Value& value) {
    return value.IsString() ? value.Get<std::string>() : std::string{};
}

// A missing key, or a value that is no object, gives a shared null value. Lookups can therefore be
// chained, as in Member(Member(vrm, "humanoid"), "humanBones"), and tested once at the end. The
// reference points into the file's data otherwise, so it lasts as long as the file does.
const Value& Member(const Value& object, const std::string& key) {
    static const Value none;
    return object.IsObject() && object.Has(key) ? object.Get(key) : none;
}

// --- Our axes ----------------------------------------------------------------------------------------------------

/// The file's space is right-handed. Mirroring one axis makes it ours: x for a model that faces +z, as 1.0 does,
/// and z for one that faces -z, as 0.x does, which also turns it round. Read in our axes, the mirrored numbers
/// describe the same body, so the file's anticlockwise fronts stay anticlockwise: each triangle is turned over.
struct Mirror {
    // One component is -1 and the others are 1, so mirroring twice gives back what went in.
    Vec3 axes{1};

    Vec3 Point(Vec3 point) const { return point * axes; }
    // With axes (-1, 1, 1) the quaternion's x stays and its y and z change sign: a turn about x
    // keeps its sense, and one about y or z is reversed.
    Quat Rotation(Quat rotation) const {
        // The rotation seen in a mirror turns the other way about the axes that lie in the mirror.
        const Vec3 axis = Vec3{rotation.x, rotation.y, rotation.z} * -axes;
        return {rotation.w, axis.x, axis.y, axis.z};
    }
    // The flip is its own inverse. Read from the right, it takes a point of ours to the file's
    // space, applies the file's matrix, and brings the result back. A translation of (1, 2, 3)
    // with x mirrored becomes (-1, 2, 3).
    Mat4 Matrix(const Mat4& matrix) const {
        const Mat4 flip = glm::scale(Mat4{1}, axes);
        return flip * matrix * flip;
    }
};

// --- Accessors ---------------------------------------------------------------------------------------------------

struct Importer {
    // The file and the model are held by reference, so both must outlive the importer.
    const tinygltf::Model& file;
    Mirror mirror;
    ImportedModel& model;

    // Checks the view's index, then its buffer's index, and then that the view lies within the
    // buffer, since each check relies on the one before it. `what` names whoever refers to the
    // view, for the message.
    const tinygltf::BufferView& View(int index, std::string_view what) const {
        if (index < 0 || static_cast<std::size_t>(index) >= file.bufferViews.size())
            Refuse(fmt::format("{} names buffer view {}, which the file does not have", what, index));
        const tinygltf::BufferView& view = file.bufferViews[index];
        if (view.buffer < 0 || static_cast<std::size_t>(view.buffer) >= file.buffers.size())
            Refuse(fmt::format("buffer view {} names buffer {}, which the file does not have", index,
                               view.buffer));
        const std::uint64_t end = std::uint64_t{view.byteOffset} + view.byteLength;
        if (view.byteOffset > file.buffers[view.buffer].data.size() ||
            end > file.buffers[view.buffer].data.size())
            Refuse(fmt::format("buffer view {} runs past the end of its buffer", index));
        return view;
    }

    /// The bytes of `count` elements of `elementSize` from `offset` into a view, with the distance between them.
    struct Run {
        const std::uint8_t* first = nullptr;
        std::size_t stride = 0;
    };

    // Finds where a run of elements starts and how far apart they are, and refuses one that leaves
    // its view. Read reaches the file's bytes through this alone.
    Run Elements(int viewIndex, std::size_t offset, std::size_t count, std::size_t elementSize,
                 std::string_view what) const {
        const tinygltf::BufferView& view = View(viewIndex, what);
        // A stride of zero means that the elements lie packed one after another.
        const std::size_t stride = view.byteStride != 0 ? view.byteStride : elementSize;
        // An element may not overlap the next, and 252 is the largest stride that glTF permits.
        if (stride < elementSize || stride > 252)
            Refuse(fmt::format("{} has a stride of {} for elements of {} bytes", what, stride, elementSize));
        // With no elements there is nothing to read, and count - 1 would wrap round to a huge
        // number.
        if (count > 0) {
            // The count and offset are compared with the view's length first, which bounds the
            // product and keeps the subtraction from wrapping. The last element needs no padding:
            // 3 elements of 12 bytes at a stride of 16 take 2 * 16 + 12 = 44 bytes.
            if (count > view.byteLength || offset > view.byteLength ||
                (count - 1) * stride + elementSize > view.byteLength - offset)
                Refuse(fmt::format("{} runs past the end of buffer view {}", what, viewIndex));
        }
        return {file.buffers[view.buffer].data.data() + view.byteOffset + offset, stride};
    }

    // Zero stands for a kind that is not known, and Read refuses it.
    static std::size_t ComponentSize(int type) {
        switch (type) {
        case TINYGLTF_COMPONENT_TYPE_BYTE:
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return 1;
        case TINYGLTF_COMPONENT_TYPE_SHORT:
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return 2;
        case TINYGLTF_COMPONENT_TYPE_INT:
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
            return 4;
        default:
            return 0;
        }
    }

    // Widens one stored number to a double, which holds each of these kinds exactly, 32-bit
    // integers included. One reader can so serve positions, joints and indices alike.
    static double Component(const std::uint8_t* at, int type, bool normalized) {
        // The argument serves only to choose the type. The bytes are copied out, as they need not
        // be aligned for that type.
        auto read = [at]<class T>(T) {
            T value;
            std::memcpy(&value, at, sizeof value);
            return value;
        };
        switch (type) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: {
            const double value = read(std::int8_t{});
            // Signed bytes reach one step further down than up: -128 / 127 is about -1.008, which
            // is held at -1. Shorts have the same with -32768.
            return normalized ? std::max(value / 127, -1.0) : value;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: {
            const double value = read(std::uint8_t{});
            return normalized ? value / 255 : value;
        }
        case TINYGLTF_COMPONENT_TYPE_SHORT: {
            const double value = read(std::int16_t{});
            return normalized ? std::max(value / 32767, -1.0) : value;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
            const double value = read(std::uint16_t{});
            return normalized ? value / 65535 : value;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            return read(std::uint32_t{});
        case TINYGLTF_COMPONENT_TYPE_INT:
            return read(std::int32_t{});
        default: {
            const float value = read(float{});
            // NaN and infinity are read as 0, so the geometry made from accessors starts out
            // finite.
            return std::isfinite(value) ? value : 0.0;
        }
        }
    }

    /// Every component of an accessor, element after element, with its sparse substitutions made.
    std::vector<double> Read(int index, int type, std::string_view what) const {
        // Read expects the exact element type that the caller names, and gives count times
        // components numbers. The caller can therefore divide the size by the components to learn
        // the count.
        if (index < 0 || static_cast<std::size_t>(index) >= file.accessors.size())
            Refuse(fmt::format("{} names accessor {}, which the file does not have", what, index));
        const tinygltf::Accessor& accessor = file.accessors[index];
        const std::string name = fmt::format("accessor {}", index);
        if (accessor.type != type)
            Refuse(fmt::format("{} is of the wrong type for {}", name, what));
        const std::size_t components = tinygltf::GetNumComponentsInType(type);
        const std::size_t componentSize = ComponentSize(accessor.componentType);
        if (componentSize == 0)
            Refuse(fmt::format("{} has components of an unknown kind", name));
        const std::size_t count = accessor.count;
        // Even an accessor without a view may not claim more elements than the file has bytes.
        std::size_t bytes = 0;
        for (const tinygltf::Buffer& buffer : file.buffers)
            bytes += buffer.data.size();
        // Bounds the allocation below. The largest type read here has 16 components of 8 bytes
        // each, so the values take at most 128 bytes for each byte in the file's buffers.
        if (count > bytes)
            Refuse(fmt::format("{} claims {} elements, more than the file holds", name, count));

        // An accessor without a buffer view is all zeros, as glTF defines it, and its sparse part
        // may then replace some of them.
        std::vector<double> values(count * components, 0.0);
        // Walks a run and passes each component to `place`, which decides where it goes: straight
        // on for the main values, through the target list for the sparse ones.
        auto fill = [&](Run run, std::size_t elements, auto&& place) {
            for (std::size_t element = 0; element < elements; ++element)
                for (std::size_t component = 0; component < components; ++component)
                    place(element, component,
                          Component(run.first + element * run.stride + component * componentSize,
                                    accessor.componentType, accessor.normalized));
        };
        if (accessor.bufferView >= 0) {
            const Run run =
                Elements(accessor.bufferView, accessor.byteOffset, count, components * componentSize, name);
            fill(run, count, [&](std::size_t element, std::size_t component, double value) {
                values[element * components + component] = value;
            });
        }
        if (accessor.sparse.isSparse) {
            const auto& sparse = accessor.sparse;
            // The count is signed in the parser's structure, so a negative one is refused before
            // it is converted to an unsigned size.
            if (sparse.count < 0 || static_cast<std::size_t>(sparse.count) > count)
                Refuse(fmt::format("{} replaces more elements than it has", name));
            const std::size_t replaced = sparse.count;
            const std::size_t indexSize = ComponentSize(sparse.indices.componentType);
            // Indices must be whole numbers, which rules out floats, and the signed offsets must
            // not be negative, as they become unsigned sizes in Elements.
            if (sparse.indices.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT || indexSize == 0 ||
                sparse.indices.byteOffset < 0 || sparse.values.byteOffset < 0)
                Refuse(fmt::format("{} has damaged sparse indices", name));
            const Run indices =
                Elements(sparse.indices.bufferView, sparse.indices.byteOffset, replaced, indexSize, name);
            const Run replacements = Elements(sparse.values.bufferView, sparse.values.byteOffset, replaced,
                                              components * componentSize, name);
            // The targets are gathered and checked before any value is written, so the fill below
            // can index by them directly. If an element is named twice, the later replacement
            // wins.
            std::vector<std::size_t> targets(replaced);
            for (std::size_t element = 0; element < replaced; ++element) {
                const double target =
                    Component(indices.first + element * indices.stride, sparse.indices.componentType, false);
                // Signed index kinds can give a negative number, so both ends are checked while
                // the target is still a double.
                if (target < 0 || target >= static_cast<double>(count))
                    Refuse(fmt::format("{} replaces element {}, which it does not have", name, target));
                targets[element] = static_cast<std::size_t>(target);
            }
            fill(replacements, replaced, [&](std::size_t element, std::size_t component, double value) {
                values[targets[element] * components + component] = value;
            });
        }
        return values;
    }

    // Serves positions, normals and blend shape offsets alike: a mirror through the origin treats
    // directions and differences just as it treats points.
    std::vector<Vec3> ReadVec3(int index, std::string_view what) const {
        const std::vector<double> values = Read(index, TINYGLTF_TYPE_VEC3, what);
        std::vector<Vec3> vectors(values.size() / 3);
        for (std::size_t i = 0; i < vectors.size(); ++i)
            vectors[i] = mirror.Point(Vec3(values[3 * i], values[3 * i + 1], values[3 * i + 2]));
        return vectors;
    }

    // --- Meshes --------------------------------------------------------------------------------------------------

    ImportedMesh ReadMesh(const tinygltf::Mesh& source, int meshIndex) const {
        // Joins the primitives into one mesh with a sub-mesh for each. The vertex streams run
        // through all of them, so a stream that some primitive lacks is filled up, and each stream
        // in use ends as long as the positions.
        ImportedMesh mesh;
        mesh.name = source.name;
        MeshData& data = mesh.data;
        const std::string what = fmt::format("mesh {}", meshIndex);
        std::vector<std::string> targetNames;
        const Value& names = Member(source.extras, "targetNames");
        for (std::size_t i = 0; names.IsArray() && i < names.ArrayLen(); ++i)
            targetNames.push_back(AsString(names.Get(static_cast<int>(i))));
        // Settled before the main loop, because primitives in front of the first skinned one need
        // joints and weights too. Without skinned primitives both lists stay empty, which is how
        // AddImportedModel tells a rigid mesh.
        bool skinned = false;
        for (const tinygltf::Primitive& primitive : source.primitives)
            skinned = skinned || primitive.attributes.contains("JOINTS_0");

        for (const tinygltf::Primitive& primitive : source.primitives) {
            // A mode of -1 means that the file gave none, and triangles are the default then.
            if (primitive.mode != -1 && primitive.mode != TINYGLTF_MODE_TRIANGLES)
                Refuse(fmt::format("{} draws something other than triangles", what));
            const auto positionAttribute = primitive.attributes.find("POSITION");
            if (positionAttribute == primitive.attributes.end())
                Refuse(fmt::format("{} has a part without positions", what));
            // The number of vertices that earlier primitives put in. It is the base for this one's
            // indices and the length to which the streams are filled before its own values are
            // added.
            const std::size_t first = data.positions.size();
            std::vector<Vec3> positions = ReadVec3(positionAttribute->second, what);
            const std::size_t count = positions.size();
            // Indices are kept in 32 bits, so the joined mesh has to stay within what they can
            // count.
            if (first + count > std::numeric_limits<std::uint32_t>::max())
                Refuse(fmt::format("{} has too many vertices", what));
            data.positions.insert(data.positions.end(), positions.begin(), positions.end());

            // Gives the accessor's number, or -1 if the primitive has no such attribute.
            auto attribute = [&](const char* name) {
                const auto found = primitive.attributes.find(name);
                return found == primitive.attributes.end() ? -1 : found->second;
            };
            auto sameLength = [&](std::size_t length, const char* name) {
                if (length != count)
                    Refuse(fmt::format("{} has {} of another length than its positions", what, name));
            };

            // The stream starts with the first primitive that has normals, and the resize makes
            // room for the vertices in front of it. A later primitive without any gets normals
            // that point up.
            if (const int normals = attribute("NORMAL"); normals >= 0) {
                std::vector<Vec3> read = ReadVec3(normals, what);
                sameLength(read.size(), "normals");
                data.normals.resize(first);
                data.normals.insert(data.normals.end(), read.begin(), read.end());
            } else if (!data.normals.empty()) {
                data.normals.resize(first + count, Vec3{0, 1, 0});
            }
            if (const int uvs = attribute("TEXCOORD_0"); uvs >= 0) {
                const std::vector<double> read = Read(uvs, TINYGLTF_TYPE_VEC2, what);
                sameLength(read.size() / 2, "texture coordinates");
                data.uvs.resize(first);
                // The vertical coordinate is turned over, as glTF counts it from the top of the
                // picture: 0.25 becomes 0.75.
                for (std::size_t i = 0; i < count; ++i)
                    data.uvs.emplace_back(read[2 * i], 1 - read[2 * i + 1]);
            } else if (!data.uvs.empty()) {
                data.uvs.resize(first + count, Vec2{0});
            }
            if (skinned) {
                mesh.joints.resize(first, {});
                mesh.weights.resize(first, Vec4{1, 0, 0, 0});
                const int joints = attribute("JOINTS_0");
                const int weights = attribute("WEIGHTS_0");
                // Joints are of no use without weights. A primitive that lacks either is bound
                // wholly to joint 0 of the skin.
                if (joints >= 0 && weights >= 0) {
                    const std::vector<double> jointValues = Read(joints, TINYGLTF_TYPE_VEC4, what);
                    const std::vector<double> weightValues = Read(weights, TINYGLTF_TYPE_VEC4, what);
                    sameLength(jointValues.size() / 4, "joints");
                    sameLength(weightValues.size() / 4, "weights");
                    for (std::size_t i = 0; i < count; ++i) {
                        std::array<std::uint16_t, 4> joint{};
                        Vec4 weight;
                        for (int k = 0; k < 4; ++k) {
                            const double value = jointValues[4 * i + k];
                            // Checked before the cast, since joints are kept in 16 bits. Whether
                            // the skin has so many joints can only be told in ReadSkins.
                            if (value < 0 || value > std::numeric_limits<std::uint16_t>::max())
                                Refuse(fmt::format("{} names joint {}", what, value));
                            joint[k] = static_cast<std::uint16_t>(value);
                            // A negative weight counts as none, so it cannot cancel out the others
                            // in the sum.
                            weight[k] = static_cast<float>(std::max(weightValues[4 * i + k], 0.0));
                        }
                        const float sum = weight.x + weight.y + weight.z + weight.w;
                        mesh.joints.push_back(joint);
                        // Weights are scaled to add up to 1: (2, 1, 1, 0) becomes (0.5, 0.25,
                        // 0.25, 0). If they are all zero there is nothing to scale, and the vertex
                        // follows its first joint fully.
                        mesh.weights.push_back(sum > 0 ? weight / sum : Vec4{1, 0, 0, 0});
                    }
                } else {
                    mesh.joints.resize(first + count, {});
                    mesh.weights.resize(first + count, Vec4{1, 0, 0, 0});
                }
            }

            const std::size_t firstIndex = data.indices.size();
            if (primitive.indices >= 0) {
                const std::vector<double> indices = Read(primitive.indices, TINYGLTF_TYPE_SCALAR, what);
                if (indices.size() % 3 != 0)
                    Refuse(fmt::format("{} has a triangle cut short", what));
                for (const double index : indices) {
                    // An index counts within its own primitive and is checked against that one's
                    // vertices, so it cannot reach a neighbour's. Index 5 of a primitive that
                    // starts at vertex 100 is stored as 105.
                    if (index < 0 || index >= static_cast<double>(count))
                        Refuse(fmt::format("{} names vertex {} of {}", what, index, count));
                    data.indices.push_back(
                        static_cast<std::uint32_t>(first + static_cast<std::size_t>(index)));
                }
            } else {
                // Without indices, each three vertices in a row form a triangle.
                if (count % 3 != 0)
                    Refuse(fmt::format("{} has a triangle cut short", what));
                for (std::size_t index = 0; index < count; ++index)
                    data.indices.push_back(static_cast<std::uint32_t>(first + index));
            }
            // Mirroring turned the winding round, and swapping two corners turns it back: 0, 1, 2
            // becomes 0, 2, 1. The loop steps by three, which the checks for cut triangles above
            // allow.
            for (std::size_t corner = firstIndex; corner < data.indices.size(); corner += 3)
                std::swap(data.indices[corner + 1], data.indices[corner + 2]);
            // A sub-mesh and its material are added in the same turn, so both lists share one
            // index.
            data.subMeshes.push_back({static_cast<std::uint32_t>(firstIndex),
                                      static_cast<std::uint32_t>(data.indices.size() - firstIndex)});
            if (primitive.material >= static_cast<int>(file.materials.size()))
                Refuse(fmt::format("{} names material {}, which the file does not have", what,
                                   primitive.material));
            // A primitive without a material gets -1, for which AddImportedModel uses the plain
            // one.
            mesh.materials.push_back(std::max(primitive.material, -1));

            // Every part offers the same blend shapes; vertices of a part that lacks one stay where they are.
            if (targetNames.empty()) {
                // Names on the mesh itself come first; these are looked at while none have been
                // found.
                const Value& partNames = Member(primitive.extras, "targetNames");
                for (std::size_t i = 0; partNames.IsArray() && i < partNames.ArrayLen(); ++i)
                    targetNames.push_back(AsString(partNames.Get(static_cast<int>(i))));
            }
            if (primitive.targets.size() > data.blendShapes.size())
                data.blendShapes.resize(primitive.targets.size());
            for (std::size_t target = 0; target < primitive.targets.size(); ++target) {
                BlendShape& shape = data.blendShapes[target];
                // Vertices of earlier primitives that lacked this shape get zero offsets, so that
                // the ones added next line up with their vertices.
                shape.positionOffsets.resize(first, Vec3{0});
                shape.normalOffsets.resize(first, Vec3{0});
                for (const auto& [name, accessor] : primitive.targets[target]) {
                    if (name != "POSITION" && name != "NORMAL")
                        continue;
                    std::vector<Vec3> offsets = ReadVec3(accessor, what);
                    sameLength(offsets.size(), "blend shape offsets");
                    auto& into = name == "POSITION" ? shape.positionOffsets : shape.normalOffsets;
                    into.insert(into.end(), offsets.begin(), offsets.end());
                }
            }
            // Fills the rest for this primitive, be it a shape that it lacks or one that moves
            // positions and gives no normals.
            for (BlendShape& shape : data.blendShapes) {
                shape.positionOffsets.resize(first + count, Vec3{0});
                shape.normalOffsets.resize(first + count, Vec3{0});
            }
        }
        if (!data.normals.empty())
            data.normals.resize(data.positions.size(), Vec3{0, 1, 0});
        if (!data.uvs.empty())
            data.uvs.resize(data.positions.size(), Vec2{0});
        for (std::size_t shape = 0; shape < data.blendShapes.size(); ++shape) {
            std::string& name = data.blendShapes[shape].name;
            // A shape without a name is called by its number, such as "shape 3". Expressions refer
            // to shapes by index, so they do not depend on these names.
            name = shape < targetNames.size() && !targetNames[shape].empty() ? targetNames[shape]
                                                                             : fmt::format("shape {}", shape);
        }
        return mesh;
    }

    // --- Nodes and skins -----------------------------------------------------------------------------------------

    void ReadNodes() {
        // Puts the nodes in an order where parents stand before their children, which
        // AddImportedModel relies on. If node 0 is a child of node 2 and nodes 1 and 2 are roots,
        // the order is 1, 2, 0, and `ours` maps file nodes 0, 1, 2 to places 2, 0, 1.
        const std::size_t count = file.nodes.size();
        std::vector<int> parents(count, -1);
        for (std::size_t node = 0; node < count; ++node)
            for (const int child : file.nodes[node].children) {
                if (child < 0 || static_cast<std::size_t>(child) >= count)
                    Refuse(fmt::format("node {} names child {}, which the file does not have", node, child));
                // This also refuses a child that is listed twice and a node that names itself.
                // With one parent at most, a node enters the order below no more than once, so the
                // walk ends.
                if (parents[child] != -1 || child == static_cast<int>(node))
                    Refuse(fmt::format("node {} has more than one parent", child));
                parents[child] = static_cast<int>(node);
            }

        // Parents first, in the file's order otherwise; a loop leaves nodes that no root reaches.
        std::vector<int> order;
        std::vector<int> ours(count, -1);
        order.reserve(count);
        for (std::size_t node = 0; node < count; ++node)
            if (parents[node] == -1)
                order.push_back(static_cast<int>(node));
        // The list grows while it is walked, so it is walked by index. Level after level is added
        // behind the roots.
        for (std::size_t next = 0; next < order.size(); ++next)
            for (const int child : file.nodes[order[next]].children)
                order.push_back(child);
        // Two nodes that name each other as child both have a parent, so neither is a root and
        // neither gets into the order.
        if (order.size() != count)
            Refuse("the file's nodes form a loop");

        model.nodes.resize(count);
        for (std::size_t place = 0; place < count; ++place)
            ours[order[place]] = static_cast<int>(place);
        for (std::size_t place = 0; place < count; ++place) {
            const tinygltf::Node& source = file.nodes[order[place]];
            ImportedNode& node = model.nodes[place];
            node.name = source.name;
            node.parent = parents[order[place]] == -1 ? -1 : ours[parents[order[place]]];
            // Compared with the file's lists and not the model's, as the meshes and skins are read
            // after the nodes, or not at all for a card.
            if (source.mesh >= static_cast<int>(file.meshes.size()) || source.mesh < -1)
                Refuse(fmt::format("node {} names mesh {}, which the file does not have", order[place],
                                   source.mesh));
            if (source.skin >= static_cast<int>(file.skins.size()) || source.skin < -1)
                Refuse(fmt::format("node {} names skin {}, which the file does not have", order[place],
                                   source.skin));
            node.mesh = source.mesh;
            node.skin = source.skin;
            // The 16 numbers go column by column, so number 13 is the y of the translation in
            // column 3. A matrix is split into position, scale and rotation, because a node keeps
            // those three.
            if (source.matrix.size() == 16) {
                Mat4 matrix;
                for (int i = 0; i < 16; ++i)
                    matrix[i / 4][i % 4] =
                        std::isfinite(source.matrix[i]) ? static_cast<float>(source.matrix[i]) : 0;
                matrix = mirror.Matrix(matrix);
                node.position = Vec3(matrix[3]);
                node.scale = {glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])),
                              glm::length(Vec3(matrix[2]))};
                // The rotation is found by dividing each column by its length. If one has no
                // length there is no direction to recover, and the node keeps its default
                // rotation.
                if (node.scale.x > 0 && node.scale.y > 0 && node.scale.z > 0)
                    node.rotation =
                        glm::quat_cast(Mat3(Vec3(matrix[0]) / node.scale.x, Vec3(matrix[1]) / node.scale.y,
                                            Vec3(matrix[2]) / node.scale.z));
            } else {
                // Covers absent lists as well, since an index beyond the end gives the fallback.
                auto number = [](const std::vector<double>& values, std::size_t i, float fallback) {
                    return i < values.size() && std::isfinite(values[i]) ? static_cast<float>(values[i])
                                                                         : fallback;
                };
                node.position =
                    mirror.Point({number(source.translation, 0, 0), number(source.translation, 1, 0),
                                  number(source.translation, 2, 0)});
                if (source.rotation.size() == 4) {
                    // The file keeps x, y, z, w, while the constructor takes w first, hence index
                    // 3 at the front.
                    const Quat rotation{number(source.rotation, 3, 1), number(source.rotation, 0, 0),
                                        number(source.rotation, 1, 0), number(source.rotation, 2, 0)};
                    const float length = glm::length(rotation);
                    // A rotation has to be of length 1, and one of length zero cannot be scaled to
                    // that, so it counts as no rotation.
                    node.rotation = length > 0 ? mirror.Rotation(rotation / length) : noRotation;
                }
                // The scale is not mirrored: the flip before it and the flip after it cancel out
                // on each axis.
                node.scale = {number(source.scale, 0, 1), number(source.scale, 1, 1),
                              number(source.scale, 2, 1)};
            }
        }
        // From here on Node can translate the file's numbers. Before this it refuses every one, so
        // ReadNodes has to run first.
        nodeOrder = std::move(ours);
    }

    /// Our index of the file's node, refusing one that it does not have.
    int Node(int fileNode, std::string_view what) const {
        if (fileNode < 0 || static_cast<std::size_t>(fileNode) >= nodeOrder.size())
            Refuse(fmt::format("{} names node {}, which the file does not have", what, fileNode));
        return nodeOrder[fileNode];
    }

    // Needs the nodes for the joints, and the meshes for the check at its end.
    void ReadSkins() {
        for (std::size_t index = 0; index < file.skins.size(); ++index) {
            const tinygltf::Skin& source = file.skins[index];
            const std::string what = fmt::format("skin {}", index);
            ImportedSkin skin;
            for (const int joint : source.joints)
                skin.joints.push_back(Node(joint, what));
            if (source.inverseBindMatrices >= 0) {
                const std::vector<double> values = Read(source.inverseBindMatrices, TINYGLTF_TYPE_MAT4, what);
                // The renderer pairs matrices with joints by index, so there must be exactly one
                // for each.
                if (values.size() / 16 != skin.joints.size())
                    Refuse(fmt::format("{} has {} bind matrices for {} joints", what, values.size() / 16,
                                       skin.joints.size()));
                for (std::size_t joint = 0; joint < skin.joints.size(); ++joint) {
                    Mat4 matrix;
                    for (int i = 0; i < 16; ++i)
                        matrix[i / 4][i % 4] = static_cast<float>(values[16 * joint + i]);
                    // The bind matrices are mirrored just as the nodes are, or a skinned mesh
                    // would come apart from its bones.
                    skin.inverseBinds.push_back(mirror.Matrix(matrix));
                }
            } else {
                // Without bind matrices glTF takes each as the identity.
                skin.inverseBinds.assign(skin.joints.size(), Mat4{1});
            }
            model.skins.push_back(std::move(skin));
        }
        // A skinned mesh may only name joints that each skin it is drawn with has.
        for (const ImportedNode& node : model.nodes) {
            // The same mesh may be drawn with several skins, so the check goes by node and not by
            // mesh. It keeps the vertices' joint numbers within the bones list that
            // AddImportedModel makes.
            if (node.mesh < 0 || node.skin < 0)
                continue;
            const std::size_t joints = model.skins[node.skin].joints.size();
            for (const auto& vertex : model.meshes[node.mesh].joints)
                for (const std::uint16_t joint : vertex)
                    if (joint >= joints)
                        Refuse(fmt::format("mesh {} names joint {} of skin {}, which has {}", node.mesh,
                                           joint, node.skin, joints));
        }
    }

    // --- Materials -----------------------------------------------------------------------------------------------

    int TextureImage(int texture, std::string_view what) const {
        // Follows a texture to its image. A negative result means that there is none, either
        // because no texture was named or because the texture has no image, and callers leave the
        // property out; a number beyond the list refuses the file.
        if (texture < 0)
            return -1;
        if (static_cast<std::size_t>(texture) >= file.textures.size())
            Refuse(fmt::format("{} names texture {}, which the file does not have", what, texture));
        const int source = file.textures[texture].source;
        if (source < -1 || source >= static_cast<int>(model.images.size()))
            Refuse(fmt::format("texture {} names image {}, which the file does not have", texture, source));
        return source;
    }

    // Reads each material in the file's order, so the index that a mesh names stays good. The
    // images must be in the model by now, as TextureImage compares with their number.
    void ReadMaterials() {
        for (std::size_t index = 0; index < file.materials.size(); ++index) {
            const tinygltf::Material& source = file.materials[index];
            const std::string what = fmt::format("material {}", index);
            ImportedMaterial material;
            material.name = source.name;
            const auto& factor = source.pbrMetallicRoughness.baseColorFactor;
            if (factor.size() == 4) {
                auto channel = [&](int i) {
                    return std::isfinite(factor[i]) ? std::clamp(static_cast<float>(factor[i]), 0.0f, 1.0f)
                                                    : 1.0f;
                };
                // The file's factor is linear, while the imported colour is kept in sRGB. Each
                // channel is brought within 0 to 1 first.
                material.color = Color{channel(0), channel(1), channel(2), channel(3)}.Srgb();
            }
            material.image = TextureImage(source.pbrMetallicRoughness.baseColorTexture.index, what);
            if (source.alphaMode == "MASK")
                material.alpha = ImportedMaterial::Alpha::Cutout;
            else if (source.alphaMode == "BLEND")
                material.alpha = ImportedMaterial::Alpha::Blended;
            // A cutoff that is not finite becomes one half.
            material.alphaCutoff = std::isfinite(source.alphaCutoff)
                                       ? std::clamp(static_cast<float>(source.alphaCutoff), 0.0f, 1.0f)
                                       : 0.5f;
            material.isDoubleSided = source.doubleSided;
            // The toon extension is asked for first, so a material that also carries the unlit one
            // is read as toon.
            if (const auto toon = source.extensions.find("VRMC_materials_mtoon");
                toon != source.extensions.end())
                ReadToon1(source, toon->second, material, what);
            else if (source.extensions.contains("KHR_materials_unlit"))
                material.shader = importedUnlitShader;
            else
                ReadStandard(source, material, what);
            model.materials.push_back(std::move(material));
        }
        // This must follow the loop above, because it replaces parts of the materials made there.
        // Entries beyond the number of materials are passed over.
        if (const auto vrm0 = file.extensions.find("VRM"); vrm0 != file.extensions.end()) {
            // A 0.x file describes its materials a second time, in the same order, as its shaders see them.
            const Value& properties = Member(vrm0->second, "materialProperties");
            for (std::size_t i = 0; properties.IsArray() && i < properties.ArrayLen(); ++i)
                if (i < model.materials.size())
                    ReadProperties0(properties.Get(static_cast<int>(i)), model.materials[i]);
        }
    }

    // Notes something that was mended without refusing the model. It may be const because the
    // model is held by reference.
    void Correct(std::string line) const { model.corrections.push_back(std::move(line)); }

    /// A number within what any shader property sensibly holds, or none after a correction.
    std::optional<float> PropertyNumber(const Value& value, std::string_view what) const {
        if (!value.IsNumber()) {
            Correct(fmt::format("{} is not a number, and was left out", what));
            return std::nullopt;
        }
        const double number = value.GetNumberAsDouble();
        if (!std::isfinite(number)) {
            Correct(fmt::format("{} is not finite, and was left out", what));
            return std::nullopt;
        }
        // Too large a number is held at the limit with its sign kept: -5e7 becomes -1e6, with a
        // note. Something that is no finite number has no nearest value, so it is left out
        // instead.
        if (std::abs(number) > maxPropertyMagnitude) {
            Correct(fmt::format("{} is {}, and was clamped to {}", what, number,
                                std::copysign(maxPropertyMagnitude, number)));
            return static_cast<float>(std::copysign(maxPropertyMagnitude, number));
        }
        return static_cast<float>(number);
    }

    void SetQueue(ImportedMaterial& material, double queue, std::string_view what) const {
        const double clamped = std::clamp(std::isfinite(queue) ? queue : 0.0, 0.0, double{maxRenderQueue});
        // Anything outside the range leaves a note: 9000 becomes 5000. NaN is taken as 0 and noted
        // too, since it differs from every number. A fraction within the range is dropped silently
        // by the cast.
        if (clamped != queue)
            Correct(fmt::format("{}'s render queue {} was clamped to {}", what, queue, clamped));
        material.renderQueue = static_cast<int>(clamped);
    }

    /// A plain glTF material under the names of the standard shader's properties.
    void ReadStandard(const tinygltf::Material& source, ImportedMaterial& material,
                      const std::string& what) const {
        // Called when a material has neither the toon nor the unlit extension. It relies on the
        // colour, alpha mode and cutoff that ReadMaterials has set already.
        material.shader = importedStandardShader;
        const Color main = material.color;
        material.vectors["_Color"] = Vec4{main.r, main.g, main.b, main.a};
        // Sets a property only if the texture leads to an image, so the map holds no negative
        // entries from here.
        const auto setTexture = [&](int texture, const char* name) {
            if (const int image = TextureImage(texture, fmt::format("{}'s {}", what, name)); image >= 0)
                material.textures[name] = image;
        };
        const auto unit = [](double value, float fallback) {
            return std::isfinite(value) ? std::clamp(static_cast<float>(value), 0.0f, 1.0f) : fallback;
        };
        const auto& pbr = source.pbrMetallicRoughness;
        setTexture(pbr.baseColorTexture.index, "_MainTex");
        material.floats["_Mode"] = material.alpha == ImportedMaterial::Alpha::Cutout    ? 1.0f
                                   : material.alpha == ImportedMaterial::Alpha::Blended ? 3.0f
                                                                                        : 0.0f;
        material.floats["_Cutoff"] = material.alphaCutoff;
        material.floats["_Metallic"] = unit(pbr.metallicFactor, 1);
        // The shader's property is smoothness, the opposite of the file's roughness: 0.3 becomes
        // 0.7. A roughness that is not finite counts as 1 and gives 0.
        material.floats["_Glossiness"] = 1 - unit(pbr.roughnessFactor, 1);
        material.floats["_GlossMapScale"] = 1 - unit(pbr.roughnessFactor, 1);
        setTexture(pbr.metallicRoughnessTexture.index, "_MetallicGlossMap");
        if (source.normalTexture.index >= 0) {
            setTexture(source.normalTexture.index, "_BumpMap");
            material.floats["_BumpScale"] = std::isfinite(source.normalTexture.scale)
                                                ? std::clamp(static_cast<float>(source.normalTexture.scale),
                                                             -maxPropertyMagnitude, maxPropertyMagnitude)
                                                : 1.0f;
        }
        if (source.occlusionTexture.index >= 0) {
            setTexture(source.occlusionTexture.index, "_OcclusionMap");
            material.floats["_OcclusionStrength"] = unit(source.occlusionTexture.strength, 1);
        }
        // Like the base colour, the emission is linear in the file and kept in sRGB.
        if (source.emissiveFactor.size() == 3) {
            const Color emission = Color{unit(source.emissiveFactor[0], 0), unit(source.emissiveFactor[1], 0),
                                         unit(source.emissiveFactor[2], 0), 1}
                                       .Srgb();
            material.vectors["_EmissionColor"] = Vec4{emission.r, emission.g, emission.b, 1};
        }
        setTexture(source.emissiveTexture.index, "_EmissionMap");
    }

    void ReadProperties0(const Value& source, ImportedMaterial& material) {
        const std::string what = fmt::format("material \"{}\"", material.name);
        // This name asks for the glTF material itself, which has been read already.
        const std::string shader = AsString(Member(source, "shader"));
        // Leaves the material as ReadMaterials made it.
        if (shader.empty() || shader == "VRM_USE_GLTFSHADER")
            return;
        material.shader = shader;
        // The properties read so far carry the names of another shader, so they are dropped and
        // not mixed with this one's. The colour, picture and alpha mode from the glTF material
        // stay.
        material.floats.clear();
        material.vectors.clear();
        material.textures.clear();
        if (const Value& queue = Member(source, "renderQueue"); queue.IsNumber())
            SetQueue(material, queue.GetNumberAsDouble(), what);

        // Calls `take` for each member, and does nothing if the section is absent or no object.
        const auto each = [](const Value& object, auto&& take) {
            if (!object.IsObject())
                return;
            for (const std::string& key : object.Keys())
                take(key, object.Get(key));
        };
        each(Member(source, "floatProperties"), [&](const std::string& name, const Value& value) {
            if (const auto number = PropertyNumber(value, fmt::format("{}'s {}", what, name)))
                material.floats[name] = *number;
        });
        each(Member(source, "vectorProperties"), [&](const std::string& name, const Value& value) {
            const std::string property = fmt::format("{}'s {}", what, name);
            if (!value.IsArray() || value.ArrayLen() < 1 || value.ArrayLen() > 4) {
                Correct(fmt::format("{} is not a list of one to four numbers, and was left out", property));
                return;
            }
            // Numbers that are not given come from this start: a list of 0.2 and 0.4 becomes (0.2,
            // 0.4, 0, 1).
            Vec4 vector{0, 0, 0, 1};
            for (std::size_t k = 0; k < value.ArrayLen(); ++k) {
                const auto number = PropertyNumber(value.Get(static_cast<int>(k)), property);
                // One bad number drops the whole vector, and PropertyNumber has already noted why.
                if (!number)
                    return;
                vector[static_cast<int>(k)] = *number;
            }
            material.vectors[name] = vector;
        });
        each(Member(source, "textureProperties"), [&](const std::string& name, const Value& value) {
            const int texture = AsIndex(value);
            // A value that is no index is left out with a note, while an index beyond the file's
            // textures refuses the model in TextureImage.
            if (texture < 0) {
                Correct(fmt::format("{}'s {} names no texture, and was left out", what, name));
                return;
            }
            if (const int image = TextureImage(texture, fmt::format("{}'s {}", what, name)); image >= 0)
                material.textures[name] = image;
        });
        each(Member(source, "keywordMap"), [&](const std::string& name, const Value& value) {
            // Only keywords that are on are kept, since AddImportedModel switches on every one in
            // the list.
            if (value.IsBool() && value.Get<bool>())
                material.keywords.push_back(name);
        });
        each(Member(source, "tagMap"), [&](const std::string& name, const Value& value) {
            if (value.IsString())
                material.tags[name] = value.Get<std::string>();
        });
    }

    /// The toon extension of 1.0 under the names of the 0.x shader's properties, which the rest of the game reads.
    void ReadToon1(const tinygltf::Material& source, const Value& toon, ImportedMaterial& material,
                   const std::string& what) {
        material.shader = "VRM/MToon";
        // An absent value takes the fallback silently. One that is present but unusable takes it
        // too, with a correction noted by PropertyNumber.
        const auto number = [&](const Value& value, std::string_view name, float fallback) {
            if (value.Type() == tinygltf::NULL_TYPE)
                return fallback;
            return PropertyNumber(value, fmt::format("{}'s {}", what, name)).value_or(fallback);
        };
        const auto setFloat = [&](const char* member, const char* name, float fallback) {
            material.floats[name] = number(Member(toon, member), member, fallback);
        };
        // Factors of 1.0 are linear; the 0.x properties hold what the author picked, in sRGB.
        const auto colour = [&](const Value& value, std::string_view name, Vec4 fallback) {
            // The fallback is linear as well and goes through the same conversion. A list of three
            // numbers keeps the fallback's alpha.
            Vec4 linear = fallback;
            if (value.IsArray() && (value.ArrayLen() == 3 || value.ArrayLen() == 4)) {
                // Red, green and blue may exceed 1, as bright emission does, but alpha may not.
                for (std::size_t k = 0; k < value.ArrayLen(); ++k)
                    linear[static_cast<int>(k)] = std::clamp(
                        number(value.Get(static_cast<int>(k)), name, fallback[static_cast<int>(k)]), 0.0f,
                        k < 3 ? maxPropertyMagnitude : 1.0f);
            } else if (value.Type() != tinygltf::NULL_TYPE) {
                Correct(fmt::format("{}'s {} is not a colour, and was left out", what, name));
            }
            const Color srgb = Color{linear.x, linear.y, linear.z, linear.w}.Srgb();
            return Vec4{srgb.r, srgb.g, srgb.b, srgb.a};
        };
        const auto setColor = [&](const char* member, const char* name, Vec4 fallback) {
            material.vectors[name] = colour(Member(toon, member), member, fallback);
        };
        // Texture members are objects that hold an index. An absent one is passed over, and
        // AsIndex makes -1 of an unusable index, which sets nothing.
        const auto setTexture = [&](const char* member, const char* name) {
            const Value& info = Member(toon, member);
            if (info.Type() == tinygltf::NULL_TYPE)
                return;
            if (const int image =
                    TextureImage(AsIndex(Member(info, "index")), fmt::format("{}'s {}", what, member));
                image >= 0)
                material.textures[name] = image;
        };
        const auto setGltfTexture = [&](int texture, const char* name) {
            if (const int image = TextureImage(texture, fmt::format("{}'s {}", what, name)); image >= 0)
                material.textures[name] = image;
        };

        const Color main = material.color;
        material.vectors["_Color"] = Vec4{main.r, main.g, main.b, main.a};
        setGltfTexture(source.pbrMetallicRoughness.baseColorTexture.index, "_MainTex");
        // Starts from the opaque queue, and the alpha mode may move it. The file's offset is added
        // last, so it shifts the material within its own group.
        int queue = RenderQueue::Opaque;
        if (material.alpha == ImportedMaterial::Alpha::Cutout) {
            material.keywords.push_back("_ALPHATEST_ON");
            material.floats["_Cutoff"] = material.alphaCutoff;
            material.tags["RenderType"] = "TransparentCutout";
            queue = RenderQueue::Cutout;
        } else if (material.alpha == ImportedMaterial::Alpha::Blended) {
            material.keywords.push_back("_ALPHABLEND_ON");
            material.tags["RenderType"] = "Transparent";
            queue = RenderQueue::Transparent;
        }
        // The offset is held within 9 either way before it is added: an offset of 40 moves the
        // queue by 9.
        if (const Value& offset = Member(toon, "renderQueueOffsetNumber"); offset.IsNumber())
            queue += static_cast<int>(std::clamp(number(offset, "renderQueueOffsetNumber", 0), -9.0f, 9.0f));
        SetQueue(material, queue, what);
        material.floats["_CullMode"] = material.isDoubleSided ? 0.0f : 2.0f;

        if (source.emissiveFactor.size() == 3) {
            // The parser gives this factor as plain numbers, so they are wrapped in a value to go
            // through the same checks and conversion as the extension's colours.
            Value::Array factor;
            for (const double channel : source.emissiveFactor)
                factor.emplace_back(channel);
            material.vectors["_EmissionColor"] =
                colour(Value(std::move(factor)), "emissiveFactor", {0, 0, 0, 1});
        }
        setGltfTexture(source.emissiveTexture.index, "_EmissionMap");
        if (source.normalTexture.index >= 0) {
            setGltfTexture(source.normalTexture.index, "_BumpMap");
            material.floats["_BumpScale"] = std::isfinite(source.normalTexture.scale)
                                                ? static_cast<float>(source.normalTexture.scale)
                                                : 1.0f;
        }

        // The last argument of these calls is what holds when the extension leaves the member out,
        // so each property set here has a value except the textures.
        setColor("shadeColorFactor", "_ShadeColor", {0, 0, 0, 1});
        setTexture("shadeMultiplyTexture", "_ShadeTexture");
        setFloat("shadingShiftFactor", "_ShadeShift", 0);
        setFloat("shadingToonyFactor", "_ShadeToony", 0.9f);
        setTexture("matcapTexture", "_SphereAdd");
        setColor("parametricRimColorFactor", "_RimColor", {0, 0, 0, 1});
        setTexture("rimMultiplyTexture", "_RimTexture");
        setFloat("rimLightingMixFactor", "_RimLightingMix", 1);
        setFloat("parametricRimFresnelPowerFactor", "_RimFresnelPower", 5);
        setFloat("parametricRimLiftFactor", "_RimLift", 0);

        const std::string mode = AsString(Member(toon, "outlineWidthMode"));
        material.floats["_OutlineWidthMode"] = mode == "worldCoordinates"    ? 1.0f
                                               : mode == "screenCoordinates" ? 2.0f
                                                                             : 0.0f;
        // An absent mode and "none" both give 0 without a note; only a word that is not known is
        // reported.
        if (!mode.empty() && mode != "none" && mode != "worldCoordinates" && mode != "screenCoordinates")
            Correct(fmt::format("{}'s outline width mode \"{}\" is not known, and was taken as none", what,
                                mode));
        // 1.0 gives the width in metres or as a share of the screen's height; 0.x in centimetres or per cent.
        material.floats["_OutlineWidth"] =
            std::clamp(number(Member(toon, "outlineWidthFactor"), "outlineWidthFactor", 0), 0.0f, 1.0f) * 100;
        setTexture("outlineWidthMultiplyTexture", "_OutlineWidthTexture");
        setColor("outlineColorFactor", "_OutlineColor", {0, 0, 0, 1});
        setFloat("outlineLightingMixFactor", "_OutlineLightingMix", 1);
    }

    // --- The humanoid --------------------------------------------------------------------------------------------

    void AddBone(const std::string& name, int fileNode) {
        // A nameless entry is passed over, though its node is not looked at then.
        if (name.empty())
            return;
        // A bone without a usable node arrives here as -1 and is refused by Node.
        const int node = Node(fileNode, fmt::format("human bone \"{}\"", name));
        if (!model.humanBones.emplace(name, node).second)
            Refuse(fmt::format("the human bone \"{}\" is named twice", name));
    }

    // Binds of 1.0 name a node where those of 0.x name the mesh, so this step leads from one to
    // the other.
    int MeshOfNode(int fileNode, std::string_view what) const {
        const int mesh = model.nodes[Node(fileNode, what)].mesh;
        if (mesh < 0)
            Refuse(fmt::format("{} names node {}, which has no mesh", what, fileNode));
        return mesh;
    }

    // Checks against the meshes that were read, with their blend shapes, so it must run after
    // them. This is why the callers skip expressions for a card, which reads no meshes.
    void AddBind(ImportedExpression& expression, int mesh, int shape, float weight) const {
        const std::string what = fmt::format("expression \"{}\"", expression.name);
        if (mesh < 0 || static_cast<std::size_t>(mesh) >= model.meshes.size())
            Refuse(fmt::format("{} names mesh {}, which the file does not have", what, mesh));
        if (shape < 0 || static_cast<std::size_t>(shape) >= model.meshes[mesh].data.blendShapes.size())
            Refuse(
                fmt::format("{} names blend shape {} of mesh {}, which it does not have", what, shape, mesh));
        // The weight is held within 0 to 1, whichever scale it came from.
        expression.binds.push_back({mesh, shape, std::clamp(weight, 0.0f, 1.0f)});
    }

    void ReadVrm0(const Value& vrm) {
        model.vrmVersion = 0;
        const Value& meta = Member(vrm, "meta");
        model.title = AsString(Member(meta, "title"));
        model.author = AsString(Member(meta, "author"));
        // In 0.x the portrait is named as a texture, so it takes one step more to reach the image
        // than in 1.0.
        if (const Value& texture = Member(meta, "texture"); texture.IsNumber() && AsIndex(texture) >= 0)
            model.thumbnail = TextureImage(AsIndex(texture), "the model's portrait");

        const Value& bones = Member(Member(vrm, "humanoid"), "humanBones");
        // Here the bones are a list whose entries carry their name and node, while 1.0 keys them
        // by name.
        for (std::size_t i = 0; bones.IsArray() && i < bones.ArrayLen(); ++i) {
            const Value& bone = bones.Get(static_cast<int>(i));
            AddBone(AsString(Member(bone, "bone")), AsIndex(Member(bone, "node")));
        }

        const Value& groups = Member(Member(vrm, "blendShapeMaster"), "blendShapeGroups");
        for (std::size_t i = 0; !isCard && groups.IsArray() && i < groups.ArrayLen(); ++i) {
            const Value& group = groups.Get(static_cast<int>(i));
            ImportedExpression expression;
            // Presets keep the names of 1.0, so that a face reads the same from either version.
            std::string preset = AsString(Member(group, "presetName"));
            static const std::map<std::string, std::string> renamed{{"joy", "happy"},
                                                                    {"angry", "angry"},
                                                                    {"sorrow", "sad"},
                                                                    {"fun", "relaxed"},
                                                                    {"a", "aa"},
                                                                    {"i", "ih"},
                                                                    {"u", "ou"},
                                                                    {"e", "ee"},
                                                                    {"o", "oh"},
                                                                    {"blink", "blink"},
                                                                    {"blink_l", "blinkLeft"},
                                                                    {"blink_r", "blinkRight"},
                                                                    {"lookup", "lookUp"},
                                                                    {"lookdown", "lookDown"},
                                                                    {"lookleft", "lookLeft"},
                                                                    {"lookright", "lookRight"},
                                                                    {"neutral", "neutral"}};
            const auto found = renamed.find(preset);
            // A known preset gives the name, so "joy" becomes "happy". Any other preset falls back
            // on the group's own name, and a group that has neither is dropped.
            expression.name = found != renamed.end() ? found->second : AsString(Member(group, "name"));
            if (expression.name.empty())
                continue;
            const Value& binds = Member(group, "binds");
            for (std::size_t k = 0; binds.IsArray() && k < binds.ArrayLen(); ++k) {
                const Value& bind = binds.Get(static_cast<int>(k));
                // 0.x weighs from 0 to 100.
                AddBind(expression, AsIndex(Member(bind, "mesh")), AsIndex(Member(bind, "index")),
                        AsFloat(Member(bind, "weight"), 100) / 100);
            }
            model.expressions.push_back(std::move(expression));
        }
    }

    void ReadVrm1(const Value& vrm) {
        model.vrmVersion = 1;
        const Value& meta = Member(vrm, "meta");
        model.title = AsString(Member(meta, "name"));
        const Value& authors = Member(meta, "authors");
        // Several authors are joined with commas, as the model keeps one line for them.
        for (std::size_t i = 0; authors.IsArray() && i < authors.ArrayLen(); ++i)
            model.author += (i == 0 ? "" : ", ") + AsString(authors.Get(static_cast<int>(i)));
        if (const Value& image = Member(meta, "thumbnailImage"); image.IsNumber()) {
            const int index = AsIndex(image);
            // The portrait is named directly as an image here. A bad number refuses the model,
            // because ImportModel later uses it as an index.
            if (index < 0 || static_cast<std::size_t>(index) >= model.images.size())
                Refuse(
                    fmt::format("the model's portrait names image {}, which the file does not have", index));
            model.thumbnail = index;
        }

        const Value& bones = Member(Member(vrm, "humanoid"), "humanBones");
        if (bones.IsObject())
            for (const std::string& name : bones.Keys())
                AddBone(name, AsIndex(Member(bones.Get(name), "node")));

        const Value& expressions = Member(vrm, "expressions");
        // Presets are read before the author's own expressions, and both are added to the same
        // list.
        for (const char* kind : {"preset", "custom"}) {
            const Value& group = Member(expressions, kind);
            if (isCard || !group.IsObject())
                continue;
            for (const std::string& name : group.Keys()) {
                ImportedExpression expression;
                expression.name = name;
                const Value& binds = Member(group.Get(name), "morphTargetBinds");
                for (std::size_t k = 0; binds.IsArray() && k < binds.ArrayLen(); ++k) {
                    const Value& bind = binds.Get(static_cast<int>(k));
                    const std::string what = fmt::format("expression \"{}\"", name);
                    // Goes from the node to its mesh first; a node without one refuses the file.
                    // The weight is on a scale from 0 to 1 already.
                    AddBind(expression, MeshOfNode(AsIndex(Member(bind, "node")), what),
                            AsIndex(Member(bind, "index")), AsFloat(Member(bind, "weight"), 1));
                }
                model.expressions.push_back(std::move(expression));
            }
        }
    }

    // A file that carries both extensions is read as 1.0, which agrees with the choice of mirror
    // in ImportModel.
    void ReadHumanoid() {
        const auto vrm1 = file.extensions.find("VRMC_vrm");
        const auto vrm0 = file.extensions.find("VRM");
        if (vrm1 != file.extensions.end())
            ReadVrm1(vrm1->second);
        else if (vrm0 != file.extensions.end())
            ReadVrm0(vrm0->second);
        else
            Refuse("it has no humanoid skeleton: it is glTF, but not VRM");

        // Gathers every missing bone before refusing, so that one message names them all.
        std::string missing;
        for (const char* bone : requiredBones)
            if (!model.humanBones.contains(bone))
                missing += (missing.empty() ? "" : ", ") + std::string{bone};
        if (!missing.empty())
            Refuse(fmt::format("its humanoid skeleton lacks {}", missing));
        // The insertion fails if the node is in the set already, which means that two bones share
        // it.
        std::set<int> nodes;
        for (const auto& [name, node] : model.humanBones)
            if (!nodes.insert(node).second)
                Refuse(fmt::format("the human bone \"{}\" shares its node with another", name));
    }

    // Our place for each node of the file, filled by ReadNodes and read through Node.
    std::vector<int> nodeOrder;
    // Set when just the card of the model is wanted: meshes, materials, skins and expressions are
    // then left out.
    bool isCard = false;
};

// A scheme with "://" or a start of "//" marks an address; anything else is called a file.
std::string OutsideReason(const std::string& name) {
    return name.find("://") != std::string::npos || name.starts_with("//")
               ? fmt::format("it names the address \"{}\" outside itself", name)
               : fmt::format("it names the file \"{}\" outside itself", name);
}

} // namespace

// The span refers to a constant with static storage, so it stays good for the whole run.
std::span<const char* const> RequiredHumanBones() {
    return requiredBones;
}

ModelImport ImportModel(std::span<const std::uint8_t> bytes, ImportDepth depth) {
    ModelImport result;
    // Clears the model, so that an error does not come with a half-read one. It moves the result
    // away, so each call has to be followed by a return.
    auto refuse = [&](std::string reason) {
        result.model.reset();
        result.error = fmt::format("The model was refused: {}.", reason);
        return std::move(result);
    };
    // The size is tested before anything is parsed. The shift by 20 turns bytes into MiB.
    if (bytes.size() > maxModelFileSize)
        return refuse(fmt::format("at {} MiB it is larger than the {} MiB allowed", bytes.size() >> 20,
                                  maxModelFileSize >> 20));
    // 20 bytes are the file's header of 12 and the first chunk's header of 8, less than which no
    // binary glTF can have.
    if (bytes.size() < 20 || !HasPrefix(bytes, "glTF"))
        return refuse(bytes.empty() ? "the file is empty"
                                    : "it is not a binary glTF file, or it is cut short");

    // The loader keeps the addresses of both, so they must live for as long as it is used.
    Outside outside;
    Images images;
    tinygltf::TinyGLTF loader;
    loader.SetFsCallbacks({NoFileExists, SameName, ReadNoFile, WriteNoFile, &outside});
    loader.SetImageLoader(DecodeImage, &images);
    tinygltf::Model file;
    std::string error;
    std::string warning;
    bool isRead = false;
    try {
        isRead = loader.LoadBinaryFromMemory(&file, &error, &warning, bytes.data(),
                                             static_cast<unsigned int>(bytes.size()), "");
    } catch (const std::exception& exception) {
        error = exception.what();
    }
    // These reasons come before the parser's own error, which may merely follow from a file that
    // was not found or an image that did not decode.
    if (!outside.firstName.empty())
        return refuse(OutsideReason(outside.firstName));
    // The addresses are looked at once more in the parsed file, for those that the parser let pass
    // without asking a callback.
    for (const tinygltf::Buffer& buffer : file.buffers)
        if (!buffer.uri.empty() && !buffer.uri.starts_with("data:"))
            return refuse(OutsideReason(buffer.uri));
    for (const tinygltf::Image& image : file.images)
        if (!image.uri.empty() && !image.uri.starts_with("data:"))
            return refuse(OutsideReason(image.uri));
    if (!images.firstFault.empty())
        return refuse(images.firstFault);
    if (!isRead) {
        // The parser's text may end in stops and line breaks, which would look wrong inside the
        // sentence and its brackets.
        while (!error.empty() && (error.back() == '\n' || error.back() == '.'))
            error.pop_back();
        return refuse(error.empty() ? "it is damaged" : fmt::format("it is damaged ({})", error));
    }

    // Decodes one image from its buffer view and returns false with the fault recorded. An image
    // without a view counts as done, since DecodeImage has seen to it while parsing.
    const auto decode = [&](std::size_t index) {
        const int viewIndex = file.images[index].bufferView;
        if (viewIndex < 0)
            return true;
        // The view's index has to be tested first, as the buffer's index is read from that view.
        const bool isWithin =
            static_cast<std::size_t>(viewIndex) < file.bufferViews.size() &&
            file.bufferViews[viewIndex].buffer >= 0 &&
            static_cast<std::size_t>(file.bufferViews[viewIndex].buffer) < file.buffers.size();
        const tinygltf::BufferView* view = isWithin ? &file.bufferViews[viewIndex] : nullptr;
        const std::vector<unsigned char>* buffer = isWithin ? &file.buffers[view->buffer].data : nullptr;
        // The offset is compared before it is subtracted, so the difference cannot wrap. A null
        // view ends the test at once.
        if (!view || view->byteOffset > buffer->size() ||
            view->byteLength > buffer->size() - view->byteOffset) {
            images.firstFault = fmt::format("image {} lies outside the file's buffers", index);
            return false;
        }
        return Decode(images, static_cast<int>(index), {buffer->data() + view->byteOffset, view->byteLength});
    };
    const bool isCard = depth == ImportDepth::Card;
    // A card skips the pictures in buffer views here, as it needs at most the portrait.
    for (std::size_t index = 0; !isCard && index < file.images.size(); ++index)
        if (!decode(index))
            return refuse(images.firstFault);

    result.model = std::make_unique<ImportedModel>();
    ImportedModel& model = *result.model;
    model.images = std::move(images.decoded);
    // Gives one entry for each of the file's images, empty where nothing was decoded, because
    // TextureImage and ReadVrm1 take the length as the number of images.
    model.images.resize(file.images.size());
    const bool faces1 = file.extensions.contains("VRMC_vrm");
    // The braces fill the members in the order of their declaration, with nodeOrder empty until
    // ReadNodes. The 1.0 extension mirrors x, and without it z is mirrored.
    Importer importer{file, Mirror{faces1 ? Vec3{-1, 1, 1} : Vec3{1, 1, -1}}, model, {}, isCard};
    try {
        // The nodes come first, since skins, bones and binds translate node numbers. The skins
        // follow the meshes whose joints they check, and the humanoid comes last as its
        // expressions look into meshes.
        importer.ReadNodes();
        for (std::size_t mesh = 0; !isCard && mesh < file.meshes.size(); ++mesh)
            model.meshes.push_back(importer.ReadMesh(file.meshes[mesh], static_cast<int>(mesh)));
        if (!isCard) {
            importer.ReadMaterials();
            importer.ReadSkins();
        }
        importer.ReadHumanoid();
    } catch (const Refusal& refusal) {
        return refuse(refusal.reason);
    } catch (const std::length_error&) {
        // Raised by the standard containers when asked for more elements than they can ever hold.
        return refuse("it is too large");
    }
    // Which image is the portrait is known only after ReadHumanoid, so a card decodes it here.
    if (isCard && model.thumbnail >= 0) {
        if (!decode(model.thumbnail))
            return refuse(images.firstFault);
        images.decoded.resize(file.images.size());
        model.images[model.thumbnail] = std::move(images.decoded[model.thumbnail]);
    }
    return result;
}

} // namespace Engine
