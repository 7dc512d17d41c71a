#pragma once

#include "minigames/framework/delayed_events.h"

namespace game {

class TqVariable;

/// Chains of conditions over the states of variables, checked by number.
class TqIfElse : public Component {
 public:
  struct IfStatement;
  struct ElseStatement;

  struct IfElse {
    /// The first that holds is taken.
    std::vector<IfStatement> ifStatements;
    /// A list only because a record cannot hold itself; scenes write a single one.
    std::vector<ElseStatement> elseStatement;
  };

  struct ElseStatement {
    bool runInParallel = true;
    std::vector<DelayedEvents> eventsToTrigger;
    /// Checked next, provided that it has if statements.
    IfElse nextStatement;
  };

  struct IfStatement : ElseStatement {
    Ref<TqVariable> variable;
    std::string stateName;
  };

  std::vector<IfElse> statements;

  void CheckStatement(int index);

 private:
  void Evaluate(const IfElse& chain);
  void Take(const ElseStatement& branch);
};

}  // namespace game
