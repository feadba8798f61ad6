#pragma once

#include "engine/graphics/Shader.h"

namespace Engine {

/// A shader with values for its uniforms and a choice of its keywords.
///
/// One loaded from the data folder is shared and cannot be changed: Clone it, or give the renderer a
/// property block. The properties that the shader declares are there from the start.
class Material : public Asset, public PropertyBlock {
public:
    Material() = default;
    explicit Material(Ref<Shader> shader);

    static void Describe(TypeBuilder<Material>& type);

    /// A new material of the shader that Shader::Find answers.
    static std::shared_ptr<Material> Create(std::string_view shaderName);

    /// What is drawn with when nothing else is named: lit and opaque, and unlit and blended.
    static Ref<Material> Plain();
    static Ref<Material> PlainTransparent();

    std::shared_ptr<Material> Clone() const;

    /// Replaces every property and keyword, the queue and the tags; the shader stays.
    void CopyPropertiesFrom(const Material& other);

    /// Whether the two draw the same: one shader, with the same keywords, queue, tags and values. A renderer's
    /// own copy (Renderer::OwnMaterial) is alike its original until one of them is written. Cheap for a copy
    /// that nobody wrote, and for materials whose shaders or numbers of values differ.
    bool IsAlike(const Material& other) const;

    const Ref<Shader>& GetShader() const { return shader; }

    void SetKeyword(PropertyId keyword, bool isEnabled);
    bool IsKeywordEnabled(PropertyId keyword) const;

    /// The shader's, unless the material has its own.
    int Queue() const;
    void SetQueue(int value);
    bool IsTransparent() const { return Queue() > RenderQueue::LastOpaque; }

    /// Tags that a pass would otherwise answer, as "RenderType". Empty when neither has one.
    std::string_view GetTag(std::string_view tag) const;
    void SetOverrideTag(std::string_view tag, std::string_view value);

    /// The shader that the material was made for: the name that a model file of another program gives, when
    /// it came from one, else the name of our own shader's file ("Lit.shader").
    std::string ShaderName() const;
    void SetAuthoredShaderName(std::string name) { authoredShader = std::move(name); }

    void OnLoaded() override;

private:
    Ref<Shader> shader;
    std::string authoredShader;
    std::map<std::string, std::string, std::less<>> overrideTags;
    int queue = -1;
    std::vector<std::string> keywords;
    std::map<std::string, float> floats;
    std::map<std::string, Vec4> vectors;
    std::map<std::string, Color> colors;
    std::map<std::string, Ref<Texture>> textures;

    std::vector<PropertyId> enabledKeywords;
};

} // namespace Engine
