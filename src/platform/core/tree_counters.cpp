/*
 * Holds one process-wide pointer to the bound counters, null until Bind sets it.
 */
#include "platform/core/tree_counters.h"

namespace platform {
namespace {

TreeCounters* bound = nullptr;

}  // namespace

TreeCounters* TreeCounters::Bound() {
  return bound;
}

void TreeCounters::Bind(TreeCounters* counters) {
  bound = counters;
}

}  // namespace platform
