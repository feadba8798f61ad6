#pragma once

#include "engine/scene/Template.h"

namespace Engine {

/// Private to the scene library: builds a template's objects from data, as docs/data.md describes.
/// It makes all objects and components first and reads their fields afterwards, so a reference may point
/// forward.
class TemplateReader {
public:
    explicit TemplateReader(std::string fileKey);

    void Read(const DataNode& node, Template& result);

private:
    struct UnreadFields {
        Component* component = nullptr;
        const DataNode* node = nullptr;
        bool isOverride = false;
    };

    std::unique_ptr<GameObject> Create(const DataNode& node, const GameObject* parent);
    void Build(const DataNode& node, GameObject& object);
    void ReadProperties(const DataNode& node, GameObject& object);
    void ReadPlacement(const DataNode& node, Transform& transform);
    void RemoveComponents(const DataNode& names, GameObject& object);
    void AddComponents(const DataNode& list, GameObject& object);
    void ApplyOverrides(const DataNode& overrides, GameObject& object);

    DataReader reader;
    std::vector<std::string> knownKeys;
    std::vector<UnreadFields> unread;
};

} // namespace Engine
