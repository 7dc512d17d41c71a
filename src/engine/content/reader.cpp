/*
 * Writes parsed nodes into C++ values by following their Type descriptions, and resolves paths to
 * objects and components. Read switches on the kind and calls itself for fields, elements and map
 * values, so one call fills a whole nested value. References go through FindTargets, which splits
 * the text into a path and a selector, has FindObjects resolve the path, and picks a target on
 * each object found. Paths are looked up at once, so the objects must exist before references to
 * them are read.
 */
#include "engine/content/reader.h"

#include <fmt/format.h>

#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "engine/content/assets.h"
#include "engine/content/templates.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {
namespace {

using Objects = std::vector<Ref<Object>>;
using detail::As;

constexpr std::string_view kTemplatePrefix = "template:";

bool Matches(std::string_view name, std::string_view pattern) {
  const size_t star = pattern.find('*');
  if (star == pattern.npos) return name == pattern;
  // The length check stops the two ends from sharing characters: "ab*ba" is 4 long without its
  // star, so it rejects "aba".
  return name.size() >= pattern.size() - 1 && name.starts_with(pattern.substr(0, star)) &&
         name.ends_with(pattern.substr(star + 1));
}

Objects Matching(Objects objects, std::string_view pattern) {
  std::erase_if(objects, [&](const Ref<Object>& object) { return !Matches(object->Name(), pattern); });
  return objects;
}

/// Follows the steps of a path. None stands for the level above the roots.
Objects Follow(Objects places, std::span<const std::string> steps, const Objects& roots) {
  for (const std::string& step : steps) {
    Objects next;
    for (const Ref<Object>& place : places) {
      if (step == "." || step.empty()) {
        next.push_back(place);
      } else if (step != "..") {
        std::ranges::copy(Matching(place ? place->Children() : roots, step), std::back_inserter(next));
      } else if (place) {
        // A root's parent is null, which then stands for the level above; ".." from there leads
        // nowhere and drops the place.
        next.push_back(place->Parent());
      }
    }
    places = std::move(next);
  }
  std::erase(places, nullptr);
  return places;
}

/// Splits "Path:Class" and "Path#2" into the path and what chooses the component.
std::pair<std::string_view, std::string_view> SplitSelector(std::string_view text) {
  // The search starts after "template:", so that colon does not count. "Door:Hinge#2" gives "Door"
  // and "Hinge#2"; "Door#2" gives "Door" and "#2", where the kept "#" shows that no class was
  // named.
  const size_t mark = text.find_first_of(":#", text.starts_with(kTemplatePrefix) ? kTemplatePrefix.size() : 0);
  if (mark == text.npos) return {text, ""};
  return {text.substr(0, mark), text.substr(text[mark] == ':' ? mark + 1 : mark)};
}

template <class Accept>
Ref<Component> NthComponent(const Object& object, std::string_view selector, Accept accept) {
  const size_t mark = selector.find('#');
  // Without a number the first accepted component is taken. "#2" gives skip 1, which passes over
  // one accepted component; "#0" or an unreadable number gives -1, which counts down away from 0,
  // so nothing is found.
  int skip = mark == selector.npos ? 0 : ParseInt(selector.substr(mark + 1)).value_or(0) - 1;
  for (const Ref<Component>& component : object.GetAll<Component>()) {
    if (accept(*component) && skip-- == 0) return component;
  }
  return nullptr;
}

int ReadEnum(const Type& type, const Node& node) {
  std::vector<std::string_view> names;
  for (const Type::Enumerator& enumerator : type.enumerators) {
    if (enumerator.name == node.text) return enumerator.value;
    names.push_back(enumerator.name);
  }
  node.Expected(fmt::format("one of {}", fmt::join(names, ", ")));
}

[[noreturn]] void FailOnUnknownField(const Type& type, const Node& entry) {
  std::vector<std::string_view> names;
  type.ForEachField(nullptr, [&](const Field& field, void*) { names.push_back(field.name); });
  entry.Fail(fmt::format("{} has no field \"{}\"; expected one of: {}", type.name, entry.key, fmt::join(names, ", ")));
}

}  // namespace

void Reader::Read(const Type& type, void* value, const Node& node) {
  using enum Type::Kind;
  switch (type.kind) {
    case Bool:
      As<bool>(value) = node.Bool();
      break;
    case Int:
      As<int>(value) = node.Int();
      break;
    case Long:
      As<int64_t>(value) = node.Int();
      break;
    case Unsigned:
      As<uint32_t>(value) = node.Unsigned();
      break;
    case Float:
      As<float>(value) = node.Float();
      break;
    case Double:
      As<double>(value) = node.Float();
      break;
    case Text:
      As<std::string>(value) = node.IsNull() ? "" : node.Text();
      break;
    case Enum:
      As<int>(value) = ReadEnum(type, node);
      break;
    case Record:
      type.read ? type.read(value, node, *this) : ReadFields(type, value, node);
      break;
    case List:
      ReadList(type, value, node);
      break;
    case Map:
      ReadMap(type, value, node);
      break;
    case Optional:
      type.resize(value, node.IsNull() ? 0 : 1);
      if (!node.IsNull()) Read(*type.element, type.at(value, 0), node);
      break;
    case Reference:
      As<AnyRef>(value) = FindTargets(type, node).front();
      break;
    case Asset:
      ReadAsset(type, value, node);
      break;
    case Undescribed:
      node.Fail(fmt::format("{} cannot be read: nothing in the code describes it", type.name));
  }
}

void Reader::ReadFields(const Type& type, void* record, const Node& node) {
  for (const Node& entry : node.Entries()) ReadField(type, record, entry);
}

void Reader::ReadField(const Type& type, void* record, const Node& entry) {
  const Bound<Field> field = type.FindField(entry.key, record);
  if (!field) FailOnUnknownField(type, entry);
  // FindField may find the field in a base type; field.owner is then that base part of the record,
  // and the address must be taken from it.
  Read(*field->type, field->address(field.owner), entry);
}

// The map is not emptied first, unlike the list in ReadList, so entries it already has can remain.
void Reader::ReadMap(const Type& type, void* map, const Node& node) {
  for (const Node& entry : node.Entries()) {
    const Value key(*type.key);
    // The key's text goes through Read as a scalar of its own, so a key may be a number or an
    // enum, and its mistakes name the entry's line.
    Read(*type.key, key.Data(), Node::Scalar(entry.key, entry.where));
    Read(*type.element, type.entry(map, key.Data()), entry);
  }
}

void Reader::ReadList(const Type& type, void* list, const Node& node) {
  // Growing the list may move its elements, so each address is used at once and not kept across
  // appends.
  const auto append = [&] {
    const int index = type.size(list);
    type.resize(list, index + 1);
    return type.at(list, index);
  };
  type.resize(list, 0);
  if (node.IsNull()) return;
  const bool ofReferences = type.element->kind == Type::Kind::Reference;
  // A list of references also takes a bare path without brackets, and one path with a "*" may add
  // several elements.
  for (const Node& item : ofReferences&& node.IsScalar() ? std::span(&node, 1) : std::span(node.Items())) {
    if (ofReferences) {
      for (const AnyRef& target : FindTargets(*type.element, item)) As<AnyRef>(append()) = target;
    } else {
      Read(*type.element, append(), item);
    }
  }
}

void Reader::ReadAsset(const Type& type, void* value, const Node& node) {
  if (node.IsNull()) return type.setAsset(value, nullptr);
  if (node.IsMap() && !type.open) {
    const auto [asset, record] = NewDataAsset(*type.element, node);
    asset->SetAddress(node.key);
    Read(*type.element, record, node);
    return type.setAsset(value, asset);
  }
  const std::shared_ptr<Asset> asset = OpenAsset(type, node.Text());
  if (!asset) node.Expected("the address of a " + type.element->name);
  type.setAsset(value, asset);
}

std::vector<AnyRef> Reader::FindTargets(const Type& reference, const Node& node) const {
  if (node.IsNull()) return {AnyRef()};
  const auto [path, selector] = SplitSelector(node.Text());
  const bool namesClass = !selector.empty() && !selector.starts_with('#');
  std::vector<AnyRef> targets;
  for (const Ref<Object>& object : FindObjects(path, node)) {
    // An object that itself fits the reference wins, and the selector is not looked at. Otherwise
    // a named class decides, or else the first or numbered component that the reference accepts.
    const AnyRef target = reference.accepts(*object) ? AnyRef(object)
                          : namesClass               ? FindComponent(*object, selector, node)
                                                     : NthComponent(*object, selector, reference.accepts);
    // A component of the named class may still not fit the reference, so it is tested again.
    // Objects without a match are skipped; it is a mistake only when none match.
    if (target && reference.accepts(*target.GetEntity())) targets.push_back(target);
  }
  if (targets.empty()) node.Expected("an object with a " + reference.element->name);
  return targets;
}

Objects Reader::FindObjects(std::string_view path, const Node& node) const {
  Objects found;
  if (path.starts_with(kTemplatePrefix)) {
    if (const Ref<Object> root = OpenTemplate(path.substr(kTemplatePrefix.size()))) found = {root};
  } else if (path.starts_with('/') || path.starts_with('.')) {
    found = Follow({path.starts_with('/') ? nullptr : self}, Split(path, '/'), roots);
  } else {
    found = FindNearest(path);
  }
  if (found.empty()) node.Fail(fmt::format("no object \"{}\" as seen from {}", path, self ? self->Path() : "here"));
  // Names may repeat; without a "*" the first match wins.
  if (!ContainsText(path, "*")) found.resize(1);
  return found;
}

Objects Reader::FindNearest(std::string_view path) const {
  const std::vector<std::string> steps = Split(path, '/');
  // The search widens one parent at a time and ends with all roots, where scope is null. It stops
  // only once the whole path leads somewhere: from Icon in Hud/Bar, "Label/Text" is tried under
  // Icon, Bar, Hud and then everywhere.
  for (Ref<Object> scope = self;; scope = scope->Parent()) {
    Objects starts;
    for (const Ref<Object>& top : scope ? Objects{scope} : roots) {
      top->Walk([&](Object& object) {
        if (Matches(object.Name(), steps.front())) starts.emplace_back(&object);
      });
    }
    // "Slot*" means the slots, not also the "Slots" that holds them.
    const auto holdsAnother = [all = starts](const Ref<Object>& outer) {
      return std::ranges::any_of(all,
                                 [&](const Ref<Object>& inner) { return inner != outer && inner->IsWithin(*outer); });
    };
    // holdsAnother compares against its own copy of the list, because erase_if moves the elements
    // of starts while it runs.
    if (ContainsText(steps.front(), "*")) std::erase_if(starts, holdsAnother);
    Objects found = Follow(starts, std::span(steps).subspan(1), roots);
    if (!found.empty() || !scope) return found;
  }
}

Ref<Component> FindComponent(const Object& object, std::string_view selector, const Node& node) {
  // An unknown class is a mistake, while a known one that the object lacks gives none. Derived
  // classes match and count towards the number.
  const Type* wanted = Type::Named(selector.substr(0, selector.find('#')));
  if (!wanted) node.Fail(fmt::format("unknown component \"{}\"", selector));
  return NthComponent(object, selector, [&](const Component& component) { return TypeOf(component).Extends(*wanted); });
}

int ReadLayer(const Node& node) {
  const int layer = ParseInt(node.Text()).value_or(LayerNamed(node.text));
  if (layer < 0 || layer >= kLayerCount) node.Expected("a layer that layers.yaml names, or a number below 32");
  return layer;
}

}  // namespace engine
