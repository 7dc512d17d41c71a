/*
 * Turns the calls that a scene wires into bound actions, and runs them. Read resolves targets and
 * actions while the content is read, so a mistake is reported there and Dispatch has no names to
 * look up. Rebind repeats the lookup for a copied object, whose targets and action owners differ
 * from the original's.
 */
#include "engine/content/event_list.h"

#include <fmt/format.h>

#include "engine/base/per_run.h"
#include "engine/content/describe.h"
#include "engine/content/reader.h"

namespace engine {
namespace {

Bound<Action> ActionOf(Entity& target, std::string_view name) {
  return TypeOf(target).FindAction(name, RecordOf(target));
}

[[noreturn]] void FailOnUnknownAction(const Entity& target, const Node& call) {
  std::vector<std::string_view> names;
  for (const Type* type = &TypeOf(target); type; type = type->base) {
    for (const Action& action : type->actions) names.push_back(action.name);
  }
  call.Fail(fmt::format("unknown action \"{}\"; {} has: {}", call.text, TypeOf(target).name, fmt::join(names, ", ")));
}

}  // namespace

DESCRIBE_RECORD(EventList, READ_WITH(EventList::Read), REFERENCES_WITH(EventList::Rebind));

// A constant from the scene wins over the offered value. The types must match exactly: an int
// offered to an action that takes a float is not converted, and the action gets a fresh float
// Value instead.
void EventList::Call::Make(const Value& offered) const {
  const Type* parameter = action->parameter;
  if (!parameter || constant.GetType()) return action->call(action.owner, constant.Data());
  action->call(action.owner, offered.GetType() == parameter ? offered.Data() : Value(*parameter).Data());
}

void EventList::Dispatch(const Value& offered) const {
  const EventList snapshot = *this;
  for (int i = 0; i < snapshot.CallCount(); ++i) {
    const Call& call = (*snapshot.calls)[i];
    // The target is tested right before its call, as an earlier call in the list may have
    // destroyed it.
    if (call.target) Guarded(call.target.GetEntity(), call.action->name, [&] { call.Make(offered); });
  }
  snapshot.listeners.Emit();
}

void EventList::MarkWritten() {
  static PerRun<uint64_t> written;
  writtenAt = ++*written;
}

void EventList::Read(EventList& list, const Node& node, Reader& reader) {
  list = {};
  // Null leaves calls unset, while [] stores an empty vector, so IsSet tells the two apart.
  if (node.IsNull()) return;
  list.MarkWritten();
  std::vector<Call> calls;
  for (const Node& call : node.IsMap() ? std::span(&node, 1) : std::span(node.Items())) ReadCall(calls, call, reader);
  list.calls = std::make_shared<std::vector<Call>>(std::move(calls));
}

void EventList::ReadCall(std::vector<Call>& calls, const Node& node, Reader& reader) {
  node.AllowOnly({"on", "call", "with"});
  const Node& name = node.Require("call");
  const Node* on = node.Find("on");
  const Node* with = node.Find("with");
  const size_t dot = name.Text().find('.');

  for (const Ref<Object>& object : reader.FindObjects(on ? on->Text() : ".", node)) {
    Call call{.target =
                  dot == name.text.npos ? AnyRef(object) : FindComponent(*object, name.text.substr(0, dot), name)};
    if (!call.target) name.Fail(fmt::format("{} has no {}", object->Path(), name.text.substr(0, dot)));
    // For Tally.Add the dot is at 5 and the action is Add. Without a dot, npos + 1 wraps to 0 and
    // the whole text is the action's name.
    call.action = ActionOf(*call.target.GetEntity(), name.text.substr(dot + 1));
    if (!call.action) FailOnUnknownAction(*call.target.GetEntity(), name);
    if (with) {
      if (!call.action->parameter) with->Fail(name.text + " takes no argument");
      call.constant = Value(*call.action->parameter);
      reader.Read(*call.action->parameter, call.constant.Data(), *with);
    }
    calls.push_back(std::move(call));
  }
}

void EventList::Rebind(EventList& list, const ReferenceVisitor& visit) {
  list.RemoveAllListeners();
  if (!list.calls) return;
  std::vector<Call> calls = *list.calls;
  for (Call& call : calls) {
    visit(call.target);
    // The bound action holds the record of the old target, so it is looked up again by name.
    if (call.target) call.action = ActionOf(*call.target.GetEntity(), call.action->name);
    if (const Type* type = call.constant.GetType()) type->ForEachReference(call.constant.Data(), visit);
  }
  list.calls = std::make_shared<std::vector<Call>>(std::move(calls));
}

}  // namespace engine
