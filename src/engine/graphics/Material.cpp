/*
 * Holds a shader with property values, enabled keywords, a queue and override tags. The shader's
 * defaults go in first, in the constructor or in OnLoaded, and later writes replace them. Changes
 * to keywords, queue and tags call MarkWritten, because IsAlike takes equal versions as proof of
 * equal contents. Queue and tag lookups turn to the shader where the material has nothing of its
 * own.
 */
#include "engine/graphics/Material.h"

#include "engine/scene/assets/Assets.h"
#include "engine/scene/data/TypeBuilder.h"

#include <algorithm>

namespace Engine {

Material::Material(Ref<Shader> from) : shader(std::move(from)) {
    if (shader)
        Merge(shader->Source().defaults);
}

void Material::Describe(TypeBuilder<Material>& type) {
    type.Field("shader", &Material::shader).Required();
    type.Field("queue", &Material::queue);
    type.Field("keywords", &Material::keywords);
    type.Field("floats", &Material::floats);
    type.Field("vectors", &Material::vectors);
    type.Field("colors", &Material::colors);
    type.Field("textures", &Material::textures);
}

void Material::OnLoaded() {
    MarkWritten();
    if (shader)
        Merge(shader->Source().defaults);

    const auto setAll = [this](const auto& authored) {
        for (const auto& [name, value] : authored)
            Set(name, value);
    };
    // These follow the merge so that an authored value replaces the default of the same name.
    setAll(floats);
    setAll(vectors);
    setAll(colors);
    setAll(textures);

    // The authored list is only input; lookups read enabledKeywords, which this fills.
    for (const std::string& keyword : keywords)
        SetKeyword(keyword, true);
}

std::shared_ptr<Material> Material::Create(std::string_view shaderName) {
    Ref<Shader> shader = Shader::Find(shaderName);
    // An unknown name throws here, so that the caller never gets a material without a shader.
    if (!shader)
        throw std::invalid_argument(fmt::format("there is no shader named {}", shaderName));
    return std::make_shared<Material>(std::move(shader));
}

Ref<Material> Material::Plain() {
    return Assets::Load<Material>("materials/Plain");
}

Ref<Material> Material::PlainTransparent() {
    return Assets::Load<Material>("materials/PlainTransparent");
}

std::shared_ptr<Material> Material::Clone() const {
    return std::make_shared<Material>(*this);
}

void Material::CopyPropertiesFrom(const Material& other) {
    // Assigns the property part alone, which leaves the shader and the authored shader name as
    // they were.
    PropertyBlock::operator=(other);
    enabledKeywords = other.enabledKeywords;
    queue = other.queue;
    overrideTags = other.overrideTags;
    // Last, since the assignment above brings the other's version along with its values.
    MarkWritten();
}

bool Material::IsAlike(const Material& other) const {
    if (this == &other)
        return true;
    if (shader != other.shader || Queue() != other.Queue())
        return false;
    // A version is given by a write, and copied with the values: one copied and left alone holds the same.
    if (Version() == other.Version())
        return true;

    const auto sameKeywords = [&] {
        // Equal counts and a search in one direction suffice, since SetKeyword holds no keyword
        // twice. The order in which they were enabled does not matter.
        return enabledKeywords.size() == other.enabledKeywords.size() &&
               std::ranges::all_of(enabledKeywords,
                                   [&](PropertyId keyword) { return other.IsKeywordEnabled(keyword); });
    };
    return sameKeywords() && overrideTags == other.overrideTags && HoldsTheSame(other);
}

std::string_view Material::GetTag(std::string_view tag) const {
    // An override wins even when its value is empty. The view points into the stored string, so it
    // lasts only until that tag is set again or the material goes.
    if (const auto found = overrideTags.find(tag); found != overrideTags.end())
        return found->second;
    return shader ? shader->PassTag(0, tag) : std::string_view{};
}

void Material::SetOverrideTag(std::string_view tag, std::string_view value) {
    MarkWritten();
    overrideTags.insert_or_assign(std::string{tag}, std::string{value});
}

std::string Material::ShaderName() const {
    if (!authoredShader.empty())
        return authoredShader;
    return shader ? shader->Name() : std::string{};
}

void Material::SetKeyword(PropertyId keyword, bool isEnabled) {
    MarkWritten();
    // Erasing first keeps a keyword from being listed twice.
    std::erase(enabledKeywords, keyword);
    if (isEnabled)
        enabledKeywords.push_back(keyword);
}

bool Material::IsKeywordEnabled(PropertyId keyword) const {
    return std::ranges::find(enabledKeywords, keyword) != enabledKeywords.end();
}

void Material::SetQueue(int value) {
    MarkWritten();
    queue = value;
}

int Material::Queue() const {
    // Zero is a queue of its own; any negative value leaves the choice to the shader.
    if (queue >= 0)
        return queue;
    return shader ? shader->Source().queue : RenderQueue::Opaque;
}

} // namespace Engine
