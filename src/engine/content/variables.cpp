/*
 * Replaces "$name" and "$(arithmetic)" in a scalar's text with values. Substitute goes from one
 * dollar sign to the next, and TakeValue decides whether a variable, a calculation or nothing
 * known follows. They and Arithmetic share one view, `rest`, and take off its front what they have
 * used, so each step goes on where the last one stopped.
 */
#include "engine/content/variables.h"

#include <fmt/core.h>

#include <cctype>
#include <cmath>

#include "engine/base/strings.h"

namespace engine {
namespace {

using Values = std::map<std::string, Node, std::less<>>;

std::string_view LeadingWord(std::string_view text, std::string_view alsoAllowed) {
  const auto end = std::ranges::find_if_not(
      text, [&](char c) { return std::isalnum(static_cast<unsigned char>(c)) || alsoAllowed.find(c) != text.npos; });
  return text.substr(0, end - text.begin());
}

/// Works out + - * / % and brackets over numbers and variables; // divides and rounds down.
class Arithmetic {
 public:
  Arithmetic(std::string_view& rest, const Values& values, const Node& node) : rest(rest), values(values), node(node) {}

  // TakeValue starts here with `rest` at the "(", so parsing stops after the matching bracket: "(2
  // * 3)x" gives 6 and leaves "x".
  double Factor() {
    // Brackets, minus signs and operands all count, which bounds the recursion as well as the
    // length.
    if (++steps > kMostSteps) Fail();
    if (Take("-")) return -Factor();
    if (Take("(")) {
      const double inner = Sum();
      // A division by zero is caught here too, since its result is infinite or not a number.
      if (!Take(")") || !std::isfinite(inner)) Fail();
      return inner;
    }
    const std::string_view word = LeadingWord(rest, "_.");
    rest.remove_prefix(word.size());
    const auto variable = values.find(word);
    const std::optional<float> number = ParseFloat(variable != values.end() ? variable->second.text : word);
    if (!number) Fail();
    return *number;
  }

 private:
  static constexpr int kMostSteps = 200;

  double Sum() {
    for (double sum = Product();;) {
      if (Take("+")) {
        sum += Product();
      } else if (Take("-")) {
        sum -= Product();
      } else {
        return sum;
      }
    }
  }

  double Product() {
    for (double product = Factor();;) {
      if (Take("*")) {
        product *= Factor();
      } else if (Take("//")) {
        // Has to be tried before "/", which would match the first stroke alone. -7 // 2 gives -4.
        product = std::floor(product / Factor());
      } else if (Take("/")) {
        product /= Factor();
      } else if (Take("%")) {
        product = std::fmod(product, Factor());
      } else {
        return product;
      }
    }
  }

  // Skips spaces even when the sign is not there; Factor relies on this to reach a word after
  // blanks.
  bool Take(std::string_view sign) {
    while (rest.starts_with(' ')) rest.remove_prefix(1);
    if (!rest.starts_with(sign)) return false;
    rest.remove_prefix(sign.size());
    return true;
  }

  [[noreturn]] void Fail() const { node.Expected("arithmetic over numbers and known variables in $(...)"); }

  std::string_view& rest;
  const Values& values;
  const Node& node;
  int steps = 0;
};

/// Takes what follows a "$" off `rest` and gives its value; none when it is just a dollar sign.
std::optional<Node> TakeValue(std::string_view& rest, const Values& values, const Node& scalar) {
  const bool bracketed = rest.starts_with('(');
  const std::string_view name = LeadingWord(rest.substr(bracketed ? 1 : 0), "");
  const auto variable = values.find(name);
  // A lone variable in brackets keeps its node, so "$(items)" can still give a list.
  if (variable != values.end() && (!bracketed || rest.substr(name.size() + 1).starts_with(')'))) {
    rest.remove_prefix(name.size() + (bracketed ? 2 : 0));
    return variable->second;
  }
  if (!bracketed) return std::nullopt;
  // Adding 0.0 turns a negative zero into a plain 0.
  return Node::Scalar(fmt::format("{:.7g}", Arithmetic(rest, values, scalar).Factor() + 0.0));
}

}  // namespace

Node Variables::Substitute(const Node& scalar) const {
  constexpr size_t kLongestText = 100'000;
  Node result = scalar;
  result.text.clear();
  std::string_view rest = scalar.text;
  for (size_t dollar = rest.find('$'); dollar != rest.npos; dollar = rest.find('$')) {
    // The sizes are equal only while nothing has been taken off, so this must come before
    // remove_prefix.
    const bool atStart = dollar == 0 && rest.size() == scalar.text.size();
    result.text += rest.substr(0, dollar);
    rest.remove_prefix(dollar + 1);
    std::optional<Node> value = TakeValue(rest, values, scalar);
    if (value && !value->IsScalar() && atStart && rest.empty()) {
      value->key = scalar.key;
      return *value;
    }
    // Values go into the result and not back into `rest`, so a "$" inside one is not substituted
    // in this pass.
    result.text += value ? value->Text() : "$";
    if (result.text.size() > kLongestText) scalar.Fail("the text grows too long");
  }
  result.text += rest;
  return result;
}

}  // namespace engine
