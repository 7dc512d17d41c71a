/*
 * Turns described values into XML and back by walking their Type descriptions. Writing recurses
 * through WriteElement and reading through XmlReader, and both name elements with ElementName, so
 * what one writes the other finds. ReadXml checks the whole document before it touches the record,
 * and reports faults in the text as DamagedRecord.
 */
#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

#include "engine/base/date.h"
#include "engine/base/strings.h"
#include "engine/storage/records.h"

namespace engine::detail {
namespace {

using Kind = Type::Kind;

constexpr int kMaxRows = 100'000;

std::string ElementName(const Field& field) {
  return std::string(field.storage.element.empty() ? field.name : field.storage.element);
}

std::string ScalarText(const Type& type, const void* value) {
  switch (type.kind) {
    case Kind::Bool:
      return As<bool>(value) ? "true" : "false";
    case Kind::Int:
      return std::to_string(As<int>(value));
    case Kind::Float:
      return NumberText(As<float>(value));
    case Kind::Text:
      return As<std::string>(value);
    case Kind::Enum: {
      // A value without an enumerator is written as its number, which ParseEnum reads back.
      const auto named = std::ranges::find(type.enumerators, As<int>(value), &Type::Enumerator::value);
      return named == type.enumerators.end() ? std::to_string(As<int>(value)) : std::string(named->name);
    }
    default:
      throw std::logic_error(type.name + " cannot be stored as XML");
  }
}

// A list has no element of its own: its rows repeat the field's name under the parent. A field "n"
// holding 1 and 2 becomes two <n> elements, and an empty list leaves no trace.
void WriteElement(pugi::xml_node parent, const std::string& name, const Type& type, void* value) {
  if (type.kind == Kind::List) {
    for (int i = 0; i < type.size(value); ++i) WriteElement(parent, name, *type.element, type.at(value, i));
    return;
  }
  const pugi::xml_node element = parent.append_child(name.c_str());
  if (type.kind != Kind::Record) {
    element.text().set(ScalarText(type, value).c_str());
    return;
  }
  // Two passes over the fields put those that lead before the others, each group in its described
  // order.
  for (const bool leading : {true, false}) {
    type.ForEachField(value, [&](const Field& field, void* member) {
      // An empty text field is left out. Rows of a list do not pass this test, so an empty text
      // among them still gets its element and the row count survives.
      const bool hasValue = field.type->kind != Kind::Text || !As<std::string>(member).empty();
      if (field.storage.leads == leading && hasValue) WriteElement(element, ElementName(field), *field.type, member);
    });
  }
}

std::optional<bool> ParseBool(std::string_view text) {
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  return std::nullopt;
}

std::optional<int> ParseEnum(const Type& type, std::string_view text) {
  const auto named = std::ranges::find(type.enumerators, text, &Type::Enumerator::name);
  return named == type.enumerators.end() ? ParseInt(text) : named->value;
}

// One reader serves one document, because its row budget is shared by all the lists in it, nested
// ones included.
class XmlReader {
 public:
  void ReadElement(pugi::xml_node element, const Type& type, void* value) {
    const std::string_view text = element.text().get();
    switch (type.kind) {
      case Kind::Bool:
        return Store(element, ParseBool(Trimmed(text)), value);
      case Kind::Int:
        return Store(element, ParseInt(text), value);
      case Kind::Float:
        return Store(element, ParseFloat(text), value);
      case Kind::Text:
        // Kept with its outer spaces, unlike bools and enums, since they may be part of the text.
        return Store(element, std::optional<std::string>(text), value);
      case Kind::Enum:
        return Store(element, ParseEnum(type, Trimmed(text)), value);
      case Kind::Record:
        return type.ForEachField(value, [&](const Field& field, void* member) { ReadField(element, field, member); });
      default:
        throw std::logic_error(type.name + " cannot be stored as XML");
    }
  }

 private:
  // T must be the member's stored type, which is int for an enum. An empty `parsed` means that the
  // text did not parse.
  template <class T>
  static void Store(pugi::xml_node element, std::optional<T> parsed, void* value) {
    if (!parsed) throw DamagedRecord(fmt::format("<{}> holds a value of the wrong kind", element.name()));
    As<T>(value) = *std::move(parsed);
  }

  void ReadField(pugi::xml_node record, const Field& field, void* value) {
    const Type& type = *field.type;
    const std::string name = ElementName(field);
    if (type.kind != Kind::List) {
      // A missing element leaves the member as it was, which is how defaults survive. Of several
      // with the same name the first counts.
      if (const pugi::xml_node element = record.child(name.c_str())) ReadElement(element, type, value);
      return;
    }
    // Emptied even when no row follows, because that is how an empty list is written. Rows
    // therefore replace default ones and are not added to them.
    type.resize(value, 0);
    for (const pugi::xml_node row : record.children(name.c_str())) {
      if (--rowsLeft < 0) throw DamagedRecord("it has too many rows");
      const int index = type.size(value);
      type.resize(value, index + 1);
      // The row's address is taken after the resize, which may have moved the list's storage.
      ReadElement(row, *type.element, type.at(value, index));
    }
  }

  // Counts down across the document: row 100,000 brings it to 0 and is taken, the next one throws.
  int rowsLeft = kMaxRows;
};

}  // namespace

std::string WriteXml(const Type& type, const void* record, const char* rootElement) {
  pugi::xml_document document;
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "utf-8";
  WriteElement(document, rootElement, type, const_cast<void*>(record));  // Descriptions have no const accessors.
  std::ostringstream text;
  document.save(text, "  ");
  return std::move(text).str();
}

// A throw while the elements are read can leave the record half filled, so a caller must drop it
// then, as FromXml does.
void ReadXml(std::string_view text, const Type& type, void* record, const char* rootElement) {
  if (text.size() > kMaxStoredSize) throw DamagedRecord("it is too large");
  // The parser expands no entities of a document's own; the DTD is parsed only so that it can be refused.
  pugi::xml_document document;
  // Without parse_doctype the parser would skip a DTD silently and the test below would find none.
  // parse_ws_pcdata_single keeps a text that consists only of spaces, which would otherwise read
  // as empty.
  const pugi::xml_parse_result parsed = document.load_buffer(
      text.data(), text.size(), pugi::parse_default | pugi::parse_doctype | pugi::parse_ws_pcdata_single);
  if (!parsed) throw DamagedRecord(fmt::format("{} at byte {}", parsed.description(), parsed.offset));
  if (document.find_child([](pugi::xml_node node) { return node.type() == pugi::node_doctype; })) {
    throw DamagedRecord("it has a DTD");
  }
  const pugi::xml_node root = document.document_element();
  if (std::string_view(root.name()) != rootElement)
    throw DamagedRecord(fmt::format("its root is not <{}>", rootElement));
  XmlReader().ReadElement(root, type, record);
}

}  // namespace engine::detail
