/*
 * CheckStatement picks a chain by number, Evaluate finds the branch to take, and Take runs its
 * events and goes back to Evaluate for a nested chain. The walk ends at a branch without nested
 * conditions, or where nothing holds and there is no else.
 */
#include "minigames/framework/logic/tq_if_else.h"

#include "engine/content/reader.h"
#include "minigames/framework/logic/tq_variable.h"

namespace game {
namespace {

void ReadChain(TqIfElse::IfElse& chain, const Node& node, Reader& reader) {
  node.AllowOnly({"ifStatements", "elseStatement"});
  if (const Node* ifs = node.Find("ifStatements"))
    chain.ifStatements = reader.Read<std::vector<TqIfElse::IfStatement>>(*ifs);
  // The scene writes a single record, which the braces wrap into a list of one.
  if (const Node* otherwise = node.Find("elseStatement"))
    chain.elseStatement = {reader.Read<TqIfElse::ElseStatement>(*otherwise)};
}

}  // namespace

DESCRIBE_RECORD(TqIfElse::IfElse, FIELDS(ifStatements, elseStatement), READ_WITH(ReadChain));
DESCRIBE_RECORD(TqIfElse::ElseStatement, FIELDS(runInParallel, eventsToTrigger, nextStatement));
DESCRIBE_RECORD(TqIfElse::IfStatement, FIELDS(variable, stateName, runInParallel, eventsToTrigger, nextStatement));
DESCRIBE(TqIfElse, Component, FIELDS(statements), ACTIONS(CheckStatement));

void TqIfElse::CheckStatement(int index) {
  if (!HasIndex(statements, index)) return LogError("Set index doesn't exist!");
  Evaluate(statements[index]);
}

void TqIfElse::Evaluate(const IfElse& chain) {
  for (const IfStatement& statement : chain.ifStatements) {
    if (statement.variable->CheckStateActivation(statement.stateName)) return Take(statement);
  }
  if (!chain.elseStatement.empty()) Take(chain.elseStatement.front());
}

void TqIfElse::Take(const ElseStatement& branch) {
  RunEventsOn(*this, branch.eventsToTrigger, branch.runInParallel);
  // Checked without waiting for delayed events, so state changes that those make later do not
  // count here.
  if (!branch.nextStatement.ifStatements.empty()) Evaluate(branch.nextStatement);
}

}  // namespace game
