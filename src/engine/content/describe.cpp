// The descriptions of the engine's own basic types.
#include "engine/content/describe.h"

#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "engine/content/reader.h"
#include "engine/scene/layers.h"

namespace engine {

void detail::AddMember(Type& type, Field field) { type.fields.push_back(field); }
void detail::AddMember(Type& type, Action action) { type.actions.push_back(std::move(action)); }
void detail::AddMember(Type& type, Type::Enumerator enumerator) { type.enumerators.push_back(enumerator); }
void detail::AddMember(Type& type, decltype(Type::read) read) { type.read = read; }
void detail::AddMember(Type& type, decltype(Type::visitReferences) visit) { type.visitReferences = visit; }

void detail::AddMember(Type& type, Property property) {
  type.properties.push_back(property);
  // A property can also be called as an action: "Active" adds "SetActive".
  type.actions.push_back({"Set" + std::string(property.name), property.type, property.set});
}

namespace {

/// Reads a list of `least` to four numbers over the first components of `numbers`.
Vec4 ReadNumbers(const Node& node, int least, int most, Vec4 numbers, std::string_view form) {
  // Components that the list does not reach keep the value they came in with, so callers choose
  // the defaults through `numbers`.
  if (!node.IsList() || Count(node.children) < least || Count(node.children) > most) node.Expected(form);
  for (int i = 0; i < Count(node.children); ++i) numbers[i] = node.children[i].Float();
  return numbers;
}

// A single number fills both components: 2 gives (2, 2).
void ReadVec2(Vec2& vector, const Node& node, Reader&) {
  vector = node.IsScalar() ? Vec4(node.Float()) : ReadNumbers(node, 2, 2, {}, "[x, y]");
}

void ReadVec3(Vec3& vector, const Node& node, Reader&) {
  // The present vector is the default, so [1, 2] over (5, 6, 7) gives (1, 2, 7) and leaves the
  // depth alone.
  vector = node.IsScalar() ? Vec4(node.Float()) : ReadNumbers(node, 2, 3, Vec4(vector, 0), "[x, y] or [x, y, z]");
}

void ReadVec4(Vec4& vector, const Node& node, Reader&) {
  vector = node.IsScalar() ? Vec4(node.Float()) : ReadNumbers(node, 4, 4, {}, "four numbers");
}

void ReadRect(Rect& rect, const Node& node, Reader&) {
  const Vec4 sides = ReadNumbers(node, 4, 4, {}, "[left, bottom, right, top]");
  // The corners come out as min = (left, bottom) and max = (right, top); [0, 1, 4, 3] gives (0, 1)
  // and (4, 3).
  rect = {{sides[0], sides[1]}, {sides[2], sides[3]}};
}

void ReadColor(Color& color, const Node& node, Reader&) {
  if (const std::optional<Color> written = ParseColor(node.text)) {
    color = *written;
    return;
  }
  // Text that is no color ends up here too and is refused for not being a list, with a message
  // that shows every accepted form. Alpha defaults to 1, so [1, 0.5, 0] is opaque.
  const Vec4 channels = ReadNumbers(node, 3, 4, Vec4(1), R"("#rrggbb", "#rrggbbaa" or [r, g, b, a])");
  color = {channels[0], channels[1], channels[2], channels[3]};
}

void ReadRotation(Rotation& rotation, const Node& node, Reader& reader) {
  // A single number is a turn about z, not the same angle on all three axes as Vec3 alone would
  // read it.
  rotation = node.IsScalar() ? Rotation::AboutZ(node.Float()) : Rotation::Euler(reader.Read<Vec3>(node));
}

void ReadLayerMask(LayerMask& mask, const Node& node, Reader& reader) {
  if (node.IsMap()) {
    node.AllowOnly({"except"});
    // The inner mask is read by this same function, so it may be a list or another "except". The
    // complement then holds every layer but those.
    mask = ~reader.Read<LayerMask>(node.Require("except"));
    return;
  }
  // Starts from no layers, so the list replaces the mask's earlier value instead of adding to it.
  mask = {0};
  for (const Node& layer : node.Items()) mask = mask | LayerMask::Only(ReadLayer(layer));
}

}  // namespace

DESCRIBE_RECORD(Vec2, FIELDS(x, y), READ_WITH(ReadVec2));
DESCRIBE_RECORD(Vec3, FIELDS(x, y, z), READ_WITH(ReadVec3));
DESCRIBE_RECORD(Vec4, FIELDS(x, y, z, w), READ_WITH(ReadVec4));
DESCRIBE_RECORD(Rect, FIELDS(min, max), READ_WITH(ReadRect));
DESCRIBE_RECORD(Color, FIELDS(r, g, b, a), READ_WITH(ReadColor));
DESCRIBE_RECORD(Rotation, READ_WITH(ReadRotation));
DESCRIBE_RECORD(LayerMask, READ_WITH(ReadLayerMask));

DESCRIBE_RECORD(Component, PROPERTIES(Enabled), ACTIONS(StopAllRoutines));
// Active names its accessors itself because its getter is called IsActive. SetParent and Destroy
// go through lambdas: the first fixes the argument as a Ref<Object>, the second calls a free
// function.
DESCRIBE_RECORD(Object,
                PROPERTIES(Name, Tag, Layer, LocalPosition, LocalAngles, LocalScale, Position, Angles, SiblingIndex),
                detail::MakeProperty<Self, &Self::IsActive, &Self::SetActive>("Active"),
                ACTION_AS("SetParent", [](Self& self, Ref<Object> parent) { self.SetParent(parent); }),
                ACTION_AS("Destroy", [](Self& self) { Destroy(&self); }));

}  // namespace engine
