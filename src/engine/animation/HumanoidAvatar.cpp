#include "engine/animation/HumanoidAvatar.h"

#include "engine/base/EnumNames.h"

namespace Engine {

namespace {

// Not quite straight down, so that the hands clear the hips, as our figurines' do.
constexpr float armDrop = 80;

} // namespace

std::shared_ptr<Avatar> MakeHumanoidAvatar(const ImportedModel& model, const ImportedObjects& objects) {
    auto avatar = std::make_shared<Avatar>();
    for (const auto& [name, node] : model.humanBones) {
        // The file's names are ours in lower camel case; bones that we do not animate are left out.
        std::string ours = name;
        ours[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(ours[0])));
        const auto bone = ParseEnum<HumanBone>(ours);
        if (bone && node >= 0 && static_cast<std::size_t>(node) < objects.nodes.size())
            avatar->bones[*bone] = objects.nodes[node]->Name();
    }
    // The left arm points along -x and the right along +x; each turns about the forward axis to hang.
    avatar->stance[HumanBone::LeftUpperArm] = FromEuler({0, 0, armDrop});
    avatar->stance[HumanBone::RightUpperArm] = FromEuler({0, 0, -armDrop});
    return avatar;
}

} // namespace Engine
