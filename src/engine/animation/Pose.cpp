/*
 * Blends sampled clips into one value per channel. For each frame the order is Reset, then AddClip
 * for the clips of a layer followed by EndLayer, layer after layer, and finally Write. Reset does
 * not touch the layer sums, so a layer must be ended before the next begins.
 */
#include "engine/animation/Pose.h"

namespace Engine {

Pose::Pose(const AnimatorController& controller, GameObject& root, const Skeleton& skeleton) {
    for (const AnimationChannel& channel : controller.channels)
        channels.push_back({AnimatedProperty(channel, root, skeleton)});
}

void Pose::Reset() {
    for (Channel& channel : channels)
        channel.value = channel.property.Rest();
}

void Pose::AddClip(const AnimatorState::Motion& motion, float seconds, float weight) {
    for (std::size_t i = 0; i < motion.channels.size(); ++i) {
        // Track i of the clip drives the channel whose index is in `motion.channels[i]`.
        Channel& channel = channels[motion.channels[i]];
        channel.layerSum += motion.clip->tracks[i].Sample(seconds) * weight;
        channel.layerWeight += weight;
    }
}

void Pose::EndLayer(float weight, bool isAdditive) {
    for (Channel& channel : channels) {
        const Vec4 replaced = isAdditive ? channel.property.Neutral() : channel.value;
        // A value of 10 under a clip at 20 with full layerWeight and a weight of 0.5 becomes 10 -
        // 5 + 10 = 15. An additive layer takes away the neutral value instead, so just the
        // difference is added.
        channel.value = channel.value - replaced * channel.layerWeight * weight + channel.layerSum * weight;
        channel.layerSum = Vec4(0.0f);
        channel.layerWeight = 0.0f;
    }
}

void Pose::Write() const {
    for (const Channel& channel : channels)
        channel.property.Write(channel.value);
}

} // namespace Engine
