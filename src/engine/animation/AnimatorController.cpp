/*
 * Builds a controller from its data node. Names are turned into indices as they are read, so
 * parameters come before layers, and within a layer states come before transitions. The tracks of
 * the clips are matched to one list of channels that the whole controller shares, and refer to it
 * by index. A mistake in the data is reported through Fail on the node where it stands.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/base/Text.h"

#include <algorithm>

namespace Engine {
namespace {

using Test = AnimatorCondition::Test;

constexpr std::pair<std::string_view, Test> comparisons[]{
    {"==", Test::Equal}, {"!=", Test::NotEqual}, {"<", Test::Less}, {">", Test::Greater}};

/// The entries of a list; a bare value counts as a list of one, and a missing one as empty.
std::span<const DataNode> OneOrMany(const DataNode* node) {
    if (!node)
        return {};
    return node->IsScalar() ? std::span(node, 1) : node->List();
}

float FloatOr(const DataNode& node, std::string_view key, float fallback) {
    const DataNode* value = node.Find(key);
    return value ? value->Float() : fallback;
}

// The names passed over are kept for the error message, and their count is the index: for the
// third entry `known` holds two, which gives 2. Fail does not come back, so no return follows it.
template<class Named>
int IndexOf(const std::vector<Named>& list, std::string_view kind, std::string_view name,
            const DataNode& where) {
    std::vector<std::string> known;
    for (const Named& entry : list) {
        if (entry.name == name)
            return static_cast<int>(known.size());
        known.push_back(entry.name);
    }
    where.Fail(DescribeUnknownName(kind, name, known));
}

} // namespace

bool AnimatorCondition::Holds(double value) const {
    switch (test) {
    case Test::Equal:
        return value == threshold;
    case Test::NotEqual:
        return value != threshold;
    case Test::Less:
        return value < threshold;
    case Test::Greater:
        return value > threshold;
    }
    return false;
}

void AnimatorController::Read(const DataNode& node, DataReader& reader) {
    node.AllowKeys({"assetName", "parameters", "states", "transitions", "layers"});

    if (const DataNode* list = node.Find("parameters")) {
        for (std::size_t i = 0; i < list->Keys().size(); ++i) {
            auto& parameter = parameters.emplace_back(ReadAs<AnimatorParameter>(list->items[i], reader));
            parameter.name = list->keys[i].Text();
            parameter.id = parameter.name;
        }
    }

    // The top node is itself the first layer. Its allowed keys leave out 'weight' and 'additive',
    // so that layer has weight 1 and is not additive.
    layers.push_back(ReadLayer(node, reader));
    for (const DataNode& layer : OneOrMany(node.Find("layers"))) {
        layer.AllowKeys({"states", "transitions", "weight", "additive"});
        layers.push_back(ReadLayer(layer, reader));
    }
}

AnimatorLayer AnimatorController::ReadLayer(const DataNode& node, DataReader& reader) {
    AnimatorLayer layer;
    layer.weight = FloatOr(node, "weight", 1.0f);
    layer.isAdditive = node.Find("additive") && node.At("additive").Bool();

    const DataNode& states = node.At("states");
    // An Animator starts a layer in states.front(), which needs one to exist.
    if (states.Keys().empty())
        states.Fail("expected at least one state");
    for (std::size_t i = 0; i < states.keys.size(); ++i) {
        layer.states.push_back(ReadState(states.items[i], reader));
        layer.states.back().name = states.keys[i].Text();
    }

    for (const DataNode& transition : OneOrMany(node.Find("transitions")))
        layer.transitions.push_back(ReadTransition(transition, layer));
    return layer;
}

AnimatorState AnimatorController::ReadState(const DataNode& node, DataReader& reader) {
    AnimatorState state;
    if (node.IsScalar() || !node.tag.empty()) {
        state.motions.push_back(ReadMotion(node, reader));
        return state;
    }

    node.AllowKeys({"clip", "blend", "clips", "speed", "speedParameter", "cycleOffset", "behaviours"});
    // A clip wins over a blend when both are given. With neither, the state has no motions and
    // plays nothing.
    if (const DataNode* clip = node.Find("clip"))
        state.motions.push_back(ReadMotion(*clip, reader));
    else if (node.Find("blend") || node.Find("clips"))
        ReadBlend(node, state, reader);

    state.speed = FloatOr(node, "speed", 1.0f);
    if (const DataNode* name = node.Find("speedParameter"))
        state.speedParameter = IndexOf(parameters, "parameter", name->Text(), *name);
    if (const DataNode* name = node.Find("cycleOffset"))
        state.cycleOffset = IndexOf(parameters, "parameter", name->Text(), *name);

    if (const DataNode* behaviours = node.Find("behaviours"))
        ReadValue(*behaviours, state.behaviours, reader);
    // The Animator calls behaviours without a test for null.
    std::erase(state.behaviours, nullptr);
    return state;
}

void AnimatorController::ReadBlend(const DataNode& node, AnimatorState& state, DataReader& reader) {
    const auto axes = OneOrMany(&node.At("blend"));
    if (axes.empty() || axes.size() > 2)
        node.Fail("'blend' takes one or two parameters");

    state.blendX = IndexOf(parameters, "parameter", axes[0].Text(), axes[0]);
    if (axes.size() == 2)
        state.blendY = IndexOf(parameters, "parameter", axes[1].Text(), axes[1]);

    const DataNode& clips = node.At("clips");
    for (std::size_t i = 0; i < clips.Keys().size(); ++i) {
        const DataNode& written = clips.items[i];
        // On one axis a clip written with 1.5 gets the place (1.5, 0); on two axes the value is a
        // vector.
        const Vec2 place = axes.size() == 2 ? ReadAs<Vec2>(written, reader) : Vec2(written.Float(), 0.0f);
        if (std::ranges::count(state.motions, place, &AnimatorState::Motion::place) > 0)
            written.Fail("another clip has the same place");

        state.motions.push_back(ReadMotion(clips.keys[i], reader));
        state.motions.back().place = place;
    }
}

AnimatorState::Motion AnimatorController::ReadMotion(const DataNode& node, DataReader& reader) {
    AnimatorState::Motion motion{.clip = ReadAs<Ref<AnimationClip>>(node, reader)};
    if (!motion.clip)
        node.Fail("expected a clip");

    // Gives each track the index of its channel, in the order of the tracks. If two channels are
    // known and a clip has the second of them and a new one, its indices are 1 and 2, and the list
    // grows to three.
    for (const AnimationTrack& track : motion.clip->tracks) {
        const AnimationChannel channel{track.target, track.property};
        const auto index = std::ranges::find(channels, channel) - channels.begin();
        if (index == std::ssize(channels))
            channels.push_back(channel);
        motion.channels.push_back(static_cast<int>(index));
    }
    return motion;
}

AnimatorTransition AnimatorController::ReadTransition(const DataNode& node,
                                                      const AnimatorLayer& layer) const {
    node.AllowKeys({"from", "except", "to", "when", "exitTime", "fade"});
    const auto stateNamed = [&](const DataNode& name) {
        return IndexOf(layer.states, "state", name.Text(), name);
    };

    AnimatorTransition transition;
    transition.to = stateNamed(node.At("to"));
    transition.fade = FloatOr(node, "fade", 0.0f);
    for (const DataNode& condition : OneOrMany(node.Find("when")))
        transition.conditions.push_back(ReadCondition(condition));
    // Without conditions the transition waits until the state has played once through; with them
    // it may go at once.
    transition.exitTime = FloatOr(node, "exitTime", transition.conditions.empty() ? 1.0f : 0.0f);

    // Without 'from' it leads out of every state but its target; a state can lead to itself only
    // where 'from' names it. 'except' is applied last and wins. Among idle, run and jump, a
    // transition to jump except from run leads out of idle only.
    transition.leaves.assign(layer.states.size(), !node.Find("from"));
    transition.leaves[transition.to] = false;
    for (const DataNode& name : OneOrMany(node.Find("from")))
        transition.leaves[stateNamed(name)] = true;
    for (const DataNode& name : OneOrMany(node.Find("except")))
        transition.leaves[stateNamed(name)] = false;
    return transition;
}

AnimatorCondition AnimatorController::ReadCondition(const DataNode& node) const {
    const auto words = Split(node.Text(), ' ');
    // 'isOpen' holds when the value is not 0, and 'not isOpen' when it is 0, by the default
    // threshold.
    if (words.size() == 1)
        return {IndexOf(parameters, "parameter", words[0], node), Test::NotEqual};
    if (words.size() == 2 && words[0] == "not")
        return {IndexOf(parameters, "parameter", words[1], node), Test::Equal};

    // 'speed > 0.1' gives Greater with 0.1. A third word that is no number matches no sign and
    // ends in the failure below.
    for (const auto& [sign, test] : comparisons) {
        if (words.size() == 3 && words[1] == sign && ParseReal(words[2]))
            return {IndexOf(parameters, "parameter", words[0], node), test, *ParseReal(words[2])};
    }
    node.Fail("expected a condition such as 'isOpen', 'not isOpen' or 'speed > 0.1'");
}

} // namespace Engine
