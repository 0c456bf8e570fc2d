/*
 * Keeps a list of the nodes with something to run and walks it three times a tick. A node's
 * `scheduleSlot_` is its index in that list, or -1 when it is off it, so `add`, `remove` and
 * `dropIdleNodes` must change both together.
 */
#include "engine/actions/Scheduler.h"

#include "engine/actions/Activity.h"
#include "engine/core/Immortal.h"
#include "engine/scene/Node.h"

namespace engine {

Scheduler& Scheduler::get() { return immortal<Scheduler>(); }

void Scheduler::add(Node& node) {
  if (node.scheduleSlot_ >= 0) return;
  node.scheduleSlot_ = static_cast<int>(nodes_.size());
  nodes_.push_back(&node);
}

void Scheduler::remove(Node& node) {
  // Leaves a hole, so that the other slots and a pass under way stay valid.
  if (node.scheduleSlot_ >= 0) nodes_[std::exchange(node.scheduleSlot_, -1)] = nullptr;
}

template <class Visit>
void Scheduler::forEachNode(Visit visit) {
  // Nodes that join during the pass wait for the next one, and may move the list: it is walked by index.
  // NOLINTNEXTLINE(modernize-loop-convert)
  for (size_t i = 0, count = nodes_.size(); i < count; ++i) {
    if (const Shared<Node> node = nodes_[i]) visit(*node);
  }
}

void Scheduler::tick(double seconds) {
  ++ticks_;
  forEachNode([&](Node& node) {
    if (node.activity_) node.activity_->advanceActions(seconds);
  });
  forEachNode([&](Node& node) {
    if (node.updating_) node.update(static_cast<float>(seconds));
  });
  forEachNode([&](Node& node) {
    if (node.activity_) node.activity_->advanceTimers(seconds);
  });
  dropIdleNodes();
}

// Closes the gaps in place and keeps the order: with A busy, a hole, B busy and C idle, B moves
// from slot 2 to 1 and C gets -1.
void Scheduler::dropIdleNodes() {
  int kept = 0;
  for (Node* node : nodes_) {
    if (!node) continue;
    const bool busy = node->updating_ || (node->activity_ && !node->activity_->isIdle());
    node->scheduleSlot_ = busy ? kept : -1;
    if (busy) nodes_[kept++] = node;
  }
  nodes_.resize(kept);
}

}  // namespace engine
