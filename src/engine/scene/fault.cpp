/*
 * A fault is counted before it is logged, and a null culprit only leaves the place out of the
 * message.
 */
#include "engine/scene/fault.h"

#include "engine/base/log.h"

namespace engine {
namespace {

int faultCount = 0;

}  // namespace

void ReportFault(const Entity* culprit, std::string_view during, std::string_view what) {
  ++faultCount;
  LogError("Fault in {}{}: {}", during, culprit ? " of " + culprit->Whereabouts() : "", what);
}

int FaultCount() { return faultCount; }

}  // namespace engine
