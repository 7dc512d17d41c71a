/*
 * Switching and asking both go through Find, so they share one rule for names. A switch stores the
 * new value before it runs the matching events, so these already see it.
 */
#include "minigames/framework/logic/tq_variable.h"

namespace game {

DESCRIBE_RECORD(TqVariable::VariableState,
                FIELDS(stateName, isActive, runInParallel, onActivateEvents, onDeactivateEvents));
DESCRIBE(TqVariable, Component, FIELDS(variableName, states, onEnableObject, onDisableObject),
         ACTIONS(EnableState, DisableState));

bool TqVariable::CheckStateActivation(const std::string& stateName) {
  const VariableState* state = Find(stateName);
  return state && state->isActive;
}

TqVariable::VariableState* TqVariable::Find(const std::string& name) {
  // Both sides are lowercased, so "Open" finds "open". Of two states with the same name, the first
  // is used.
  const auto found =
      std::ranges::find(states, Lowercase(name), [](const VariableState& state) { return Lowercase(state.stateName); });
  return found != states.end() ? &*found : nullptr;
}

void TqVariable::Switch(const std::string& name, bool on) {
  VariableState* state = Find(name);
  if (!state) return;
  state->isActive = on;
  RunEventsOn(*this, on ? state->onActivateEvents : state->onDeactivateEvents, state->runInParallel);
}

}  // namespace game
