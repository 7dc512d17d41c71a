/*
 * Reads SVG text with pugixml and rewrites its tree into forms the rasteriser can draw. MakePlain
 * comes first: it expands uses, spells out gradients and refuses unsupported elements.
 * InheritOpacity then multiplies opacities down the tree, copies included. Last, size and view are
 * taken off the root and the remainder is kept as text, which Part completes with a new root
 * start, so that a piece of the picture needs no second parsing.
 */
#include "engine/render/svg.h"

#include <pugixml.hpp>
#include <sstream>

namespace engine {
namespace {

using pugi::xml_attribute;
using pugi::xml_node;

/// Ends a chain of `use` elements that leads back to itself.
constexpr int kDeepestNesting = 64;
constexpr std::array<std::string_view, 6> kUnsupported{"text", "filter", "clipPath", "mask", "pattern", "image"};

xml_attribute Ensure(xml_node node, const char* name) {
  const xml_attribute attribute = node.attribute(name);
  return attribute ? attribute : node.append_attribute(name);
}

std::string_view LinkOf(xml_node node) {
  return node.attribute("href").as_string(node.attribute("xlink:href").value());
}

/// Turns a `use` element into a group that holds a copy of what it names.
void ExpandUse(xml_node use) {
  const std::string link(LinkOf(use));
  const xml_node target =
      use.root().find_node([&](xml_node node) { return link == fmt::format("#{}", node.attribute("id").value()); });
  if (!target || !use.append_copy(target)) throw std::runtime_error(fmt::format("cannot use \"{}\"", link));
  use.set_name("g");
  // Leaves the id to the original alone, so that later links do not meet a second element of that
  // name.
  use.last_child().remove_attribute("id");
  if (std::string_view(target.name()) == "symbol") use.last_child().set_name("g");
  // The offset comes after the element's own transform and so is subject to it: scale(2) with an x
  // of 10 moves the copy by 20.
  const std::string transform = fmt::format("{} translate({} {})", use.attribute("transform").value(),
                                            use.attribute("x").as_float(), use.attribute("y").as_float());
  Ensure(use, "transform") = transform.c_str();
}

/// The rasteriser takes a gradient's place within its shape only as percentages, and has no defaults for the centre.
void SpellOutGradient(xml_node gradient) {
  const bool radial = std::string_view(gradient.name()) == "radialGradient";
  // Copied into a string first, since the link may be a view of the very attribute being set.
  if (!LinkOf(gradient).empty()) Ensure(gradient, "xlink:href") = std::string(LinkOf(gradient)).c_str();
  for (const char* name : {"cx", "cy", "r"}) {
    if (radial && !gradient.attribute(name)) gradient.append_attribute(name) = "50%";
  }
  if (std::string_view(gradient.attribute("gradientUnits").value()) == "userSpaceOnUse") return;
  for (const char* name : {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"}) {
    xml_attribute attribute = gradient.attribute(name);
    // 0.25 becomes 25%; what is already a percentage, such as the 50% added above, stays.
    if (attribute && !std::string_view(attribute.value()).ends_with('%')) {
      attribute = fmt::format("{}%", attribute.as_float() * 100).c_str();
    }
  }
}

void MakePlain(xml_node node, int depth) {
  const std::string name = node.name();
  // A copy lies one level below its `use`, so a loop of links gets deeper with each turn until it
  // is stopped here.
  if (depth > kDeepestNesting) throw std::runtime_error("elements are nested too deeply");
  if (std::ranges::find(kUnsupported, name) != kUnsupported.end()) {
    throw std::runtime_error(fmt::format("<{}> cannot be drawn; use shapes, paths and gradients", name));
  }
  // Comes before the walk over the children, so that the copy is made plain too, with any `use`
  // inside it.
  if (name == "use") ExpandUse(node);
  if (name.ends_with("Gradient")) SpellOutGradient(node);
  for (const xml_node child : node.children()) MakePlain(child, depth + 1);
}

/// For the rasteriser an element's opacity replaces its group's; it should multiply it.
void InheritOpacity(xml_node node, float inherited) {
  // A path of 0.4 in a group of 0.5 gets 0.2. An element without an opacity is left so and only
  // passes the product on.
  if (xml_attribute opacity = node.attribute("opacity")) opacity = inherited *= opacity.as_float();
  for (const xml_node child : node.children()) InheritOpacity(child, inherited);
}

int SideOf(xml_node svg, const char* name, float ofViewBox) {
  const xml_attribute side = svg.attribute(name);
  // A missing side or a percentage gives way to the view box's: 100% with a view box 24 wide makes
  // 24.
  const bool absolute = side && !std::string_view(side.value()).ends_with('%');
  return static_cast<int>(std::lround(absolute ? side.as_float() : ofViewBox));
}

Svg Plain(const pugi::xml_parse_result& parsed, const pugi::xml_document& document) {
  if (!parsed) throw std::runtime_error(fmt::format("{} at byte {}", parsed.description(), parsed.offset));
  xml_node root = document.child("svg");
  MakePlain(root, 0);
  InheritOpacity(root, 1);

  std::string viewBox = root.attribute("viewBox").value();
  std::ranges::replace(viewBox, ',', ' ');
  float left = 0, top = 0, width = 0, height = 0;
  std::istringstream(viewBox) >> left >> top >> width >> height;
  Svg svg{.width = SideOf(root, "width", width), .height = SideOf(root, "height", height)};
  svg.view = width > 0 && height > 0
                 ? std::array{left, top, width, height}
                 : std::array{0.f, 0.f, static_cast<float>(svg.width), static_cast<float>(svg.height)};
  // Part writes these three itself; left in the text, they would occur twice.
  for (const char* name : {"width", "height", "viewBox"}) root.remove_attribute(name);

  std::ostringstream text;
  root.print(text, "", pugi::format_raw);
  constexpr std::string_view kRoot = "<svg";
  svg.rest = std::move(text).str().substr(kRoot.size());
  return svg;
}

}  // namespace

std::string Svg::Text() const { return Part(0, 0, static_cast<float>(width), static_cast<float>(height)); }

bool Svg::CanCut() const {
  constexpr float kLeeway = 1e-4f;
  // Compares the proportions without dividing: a 24 by 24 view passes at 48 by 48 pixels, but at
  // 48 by 47 it is off by 24 where about 0.11 is allowed.
  return std::abs(view[2] * static_cast<float>(height) - view[3] * static_cast<float>(width)) <=
         kLeeway * view[2] * static_cast<float>(height);
}

std::string Svg::Part(float left, float top, float across, float down) const {
  // The vertical scale serves both directions. With a 24 by 24 view at 48 by 48 pixels it is 0.5,
  // so 12 by 12 pixels from 12, 0 on get the view box 6 0 6 6.
  const float unitsPerPixel = view[3] / static_cast<float>(height);
  return fmt::format(R"(<svg width="{}" height="{}" viewBox="{} {} {} {}"{})", across, down,
                     view[0] + left * unitsPerPixel, view[1] + top * unitsPerPixel, across * unitsPerPixel,
                     down * unitsPerPixel, rest);
}

Svg ReadSvg(const std::filesystem::path& file) try {
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_file(file.c_str());
  return Plain(parsed, document);
} catch (const std::runtime_error& failure) {
  throw std::runtime_error(fmt::format("{}: {}", file.string(), failure.what()));
}

Svg ParseSvg(std::string_view text, std::string_view name) try {
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
  return Plain(parsed, document);
} catch (const std::runtime_error& failure) {
  throw std::runtime_error(fmt::format("{}: {}", name, failure.what()));
}

}  // namespace engine
