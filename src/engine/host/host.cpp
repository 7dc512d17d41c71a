/*
 * Keeps the living hosts in order of creation, so that destroying the latest makes the previous
 * one current again.
 */
#include "engine/host/host.h"

namespace engine {
namespace {

std::vector<Host*> hosts;

}  // namespace

Host::Host() { hosts.push_back(this); }

Host::~Host() { std::erase(hosts, this); }

Host& Host::Current() {
  if (hosts.empty()) throw std::logic_error("There is no host");
  return *hosts.back();
}

}  // namespace engine
