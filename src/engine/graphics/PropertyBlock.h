#pragma once

#include "engine/base/Color.h"
#include "engine/graphics/Texture.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

/// The name of a shader uniform or keyword, interned so that comparing costs nothing.
/// Text converts by itself; keep the id in a constant where it is used every frame.
class PropertyId {
public:
    PropertyId() = default;
    PropertyId(std::string_view name);
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

    const std::string& Name() const;
    std::uint32_t Index() const { return index; }
    bool IsValid() const { return index != 0; }

    bool operator==(const PropertyId&) const = default;

private:
    std::uint32_t index = 0;
};

/// A colour is authored sRGB and reaches the shader linear; a vector arrives as it is.
using PropertyValue = std::variant<float, int, Vec4, Color, Mat4, Ref<Texture>, std::vector<Vec4>>;

/// Values for shader uniforms, by name.
///
/// A draw takes each uniform from the first of these that has it: the block of the renderer's slot, the
/// renderer's block, the material, the globals. A uniform that none of them has reads 0.
class PropertyBlock {
public:
    void SetFloat(PropertyId id, float value) { Set(id, value); }
    void SetInt(PropertyId id, int value) { Set(id, value); }
    void SetVector(PropertyId id, const Vec4& value) { Set(id, value); }
    void SetColor(PropertyId id, const Color& value) { Set(id, value); }
    void SetMatrix(PropertyId id, const Mat4& value) { Set(id, value); }
    void SetTexture(PropertyId id, Ref<Texture> value) { Set(id, std::move(value)); }

    /// For an array of `vec4`, or of `mat4` with four columns an element.
    void SetVectorArray(PropertyId id, std::span<const Vec4> values);

    void Set(PropertyId id, PropertyValue value);

    /// Each answers zero, or none, for a property that is unset or of another kind.
    float GetFloat(PropertyId id) const;
    int GetInt(PropertyId id) const;
    Vec4 GetVector(PropertyId id) const;
    Color GetColor(PropertyId id) const;
    Mat4 GetMatrix(PropertyId id) const;
    Ref<Texture> GetTexture(PropertyId id) const;

    const PropertyValue* Find(PropertyId id) const;
    bool HasProperty(PropertyId id) const { return Find(id) != nullptr; }

    /// True also for a texture property that holds no texture.
    bool HasTexture(PropertyId id) const;

    /// Takes over every value of `other`, keeping those that it does not have.
    void Merge(const PropertyBlock& other);

    void Remove(PropertyId id);
    void RemoveTexture(const Texture& texture);
    void Clear();
    bool IsEmpty() const { return entries.empty(); }

    /// Whether the two hold the same values, in whatever order they were set.
    bool HoldsTheSame(const PropertyBlock& other) const;

    /// A number that each write gives anew, never twice in the run, in this block or another; a copy takes the
    /// original's with its values. So two blocks of one version hold the same values, and whoever keeps a block's
    /// version can tell cheaply whether it has been written since.
    std::uint64_t Version() const { return version; }

protected:
    /// For a kind of block with more to it than values, when that changes.
    void MarkWritten();

private:
    struct Entry {
        PropertyId id;
        PropertyValue value;
    };

    PropertyValue& Slot(PropertyId id);

    std::vector<Entry> entries;
    std::uint64_t version = 0;
};

} // namespace Engine
