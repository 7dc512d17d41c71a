/*
 * Builds a controller from content, turning the names of parameters and states into indices as it
 * goes. That fixes the order of reading: parameters come before layers, and within a layer all
 * states come before the transitions that name them. An unknown name fails at the node that holds
 * it, so a playing animator can use the indices without looking them up.
 */
#include "engine/animation/animator_controller.h"

#include <fmt/core.h>

#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "engine/content/describe.h"
#include "engine/content/reader.h"

namespace engine {
namespace {

using Controller = AnimatorController;
using Test = Controller::Condition::Test;

/// FNV-1a.
int32_t StableHash(std::string_view text) {
  uint32_t hash = 2166136261;
  // The cast keeps bytes above 127 from being sign-extended where char is signed, so the hash does
  // not depend on the platform.
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619;
  return static_cast<int32_t>(hash);
}

template <class Named>
int IndexByName(const std::vector<Named>& list, std::string_view name, const Node& node, std::string_view what) {
  // Of entries with the same name, the first is found.
  const auto found = std::ranges::find(list, name, &Named::name);
  if (found == list.end()) node.Fail(fmt::format("there is no {} \"{}\"", what, name));
  return static_cast<int>(found - list.begin());
}

// A lone node is treated as a list of one. The span only views the nodes, so they must outlive it.
std::span<const Node> OneOrMany(const Node* node) {
  if (!node) return {};
  return node->IsList() ? std::span(node->children) : std::span(node, 1);
}

/// "open", "not open" or "speed > 0.1".
Controller::Condition ReadCondition(const Controller& controller, const Node& node) {
  const std::vector<std::string> words = Split(node.Text(), ' ');
  const auto parameter = [&](int word) { return IndexByName(controller.parameters, words[word], node, "parameter"); };
  // A bare name and "not" both compare with the condition's default operand, the one for unequal
  // and the other for equal.
  if (words.size() == 1) return {parameter(0), Test::Unequal};
  if (words.size() == 2 && words[0] == "not") return {parameter(1), Test::Equal};
  // The index is cast to Test below, so these signs must stand in the order of that enum: ">" is
  // index 2.
  const int test = words.size() == 3 ? IndexOf(std::array{"==", "!=", ">", "<"}, words[1]) : -1;
  if (test < 0) node.Expected("a parameter, \"not\" and a parameter, or a comparison by ==, !=, > or <");
  return {parameter(0), static_cast<Test>(test), Node::Scalar(words[2], node.where).Float()};
}

std::vector<Controller::Transition> ReadTransitions(const Controller& controller, const Controller::Layer& layer,
                                                    const Node* list) {
  std::vector<Controller::Transition> transitions;
  for (const Node& node : OneOrMany(list)) {
    node.AllowOnly({"to", "when", "atEnd"});
    Controller::Transition& transition = transitions.emplace_back();
    transition.to = IndexByName(layer.states, node.Require("to").Text(), node, "state");
    for (const Node& when : OneOrMany(node.Find("when")))
      transition.conditions.push_back(ReadCondition(controller, when));
    // Without conditions, a transition waits for the end of the clip unless "atEnd" says
    // otherwise, or it would be open from the first frame.
    transition.atEnd = node.Find("atEnd") ? node.Require("atEnd").Bool() : transition.conditions.empty();
  }
  return transitions;
}

Controller::State ReadState(const Node& node, int layer, Reader& reader) {
  node.AllowOnly({"clip", "speed", "go"});
  // The hash covers the layer's index and the name, as in "0.Idle", so states of the same name on
  // two layers can be told apart by hash.
  Controller::State state{node.key, StableHash(fmt::format("{}.{}", layer, node.key))};
  if (const Node* speed = node.Find("speed")) state.speed = speed->Float();
  if (const Node* clip = node.Find("clip")) {
    state.clip = reader.Read<std::shared_ptr<AnimationClip>>(*clip);
    // A clip written in place, as a map, takes the state's name as its address.
    if (clip->IsMap()) state.clip->SetAddress(state.name);
  }
  return state;
}

void ReadLayer(Controller& controller, const Node& node, Reader& reader) {
  const std::vector<Node>& states = node.Require("states").Entries();
  if (states.empty()) node.Expected("at least one state");
  Controller::Layer layer;
  // All states are in the layer before any transition is read, so "go" may name a state further
  // down. The layer's index is the number of layers already added, since it joins the controller
  // only at the end.
  for (const Node& state : states) layer.states.push_back(ReadState(state, Count(controller.layers), reader));
  for (size_t i = 0; i < states.size(); ++i)
    layer.states[i].transitions = ReadTransitions(controller, layer, states[i].Find("go"));
  layer.fromAnyState = ReadTransitions(controller, layer, node.Find("any"));
  controller.layers.push_back(std::move(layer));
}

void ReadController(Controller& controller, const Node& node, Reader& reader) {
  node.AllowOnly({"parameters", "states", "any", "layers"});
  if (const Node* parameters = node.Find("parameters")) {
    for (const Node& parameter : parameters->Entries()) {
      controller.parameters.push_back({parameter.key, reader.Read<Controller::Parameter::Kind>(parameter)});
    }
  }
  // States written at the top level form layer 0, and the entries under "layers" follow them.
  if (node.Find("states")) ReadLayer(controller, node, reader);
  for (const Node& layer : OneOrMany(node.Find("layers"))) {
    layer.AllowOnly({"states", "any"});
    ReadLayer(controller, layer, reader);
  }
}

}  // namespace

DESCRIBE_ENUM(AnimatorController::Parameter::Kind, Trigger, Bool, Int, Float);
DESCRIBE(AnimatorController, Asset, READ_WITH(ReadController));

bool AnimatorController::Condition::HoldsFor(float value) const {
  if (test == Test::Greater) return value > operand;
  if (test == Test::Less) return value < operand;
  // One line serves both remaining tests: for a value of 1 and an operand of 0 the comparison is
  // false, so Equal fails and Unequal holds.
  return (value == operand) == (test == Test::Equal);
}

}  // namespace engine
