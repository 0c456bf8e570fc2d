/*
 * Keeps track of who listens for touches and lists them in asking order. A listener sits either in
 * its node's list or in the shared one behind all nodes, and `attachment_` is set just while it
 * does. Tickets are weak, so detaching makes those already handed out expire.
 */
#include "engine/scene/TouchListener.h"

#include <algorithm>

#include "engine/core/Immortal.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

struct BehindNodes {
  std::vector<TouchListener*> listeners;  // by priority
};

std::vector<TouchListener*>& behindNodes() { return immortal<BehindNodes>().listeners; }

}  // namespace

void TouchListener::attach(Node& node) {
  detach();
  attachment_ = std::make_shared<TouchListener*>(this);
  node_ = &node;
  node.touchListeners_.push_back(this);
}

void TouchListener::attachBehindNodes(int priority) {
  detach();
  attachment_ = std::make_shared<TouchListener*>(this);
  priority_ = priority;
  // Equal priorities keep the order of attaching.
  behindNodes().insert(std::ranges::upper_bound(behindNodes(), priority, {}, &TouchListener::priority_),
                       this);
}

void TouchListener::detach() {
  if (!attachment_) return;
  std::erase(node_ ? node_->touchListeners_ : behindNodes(), this);
  attachment_.reset();
  node_ = nullptr;
}

std::vector<TouchListener::Ticket> TouchListener::frontToBack(const Node* scene) {
  std::vector<Ticket> tickets;
  if (scene) collect(*scene, tickets);
  for (const TouchListener* listener : behindNodes()) tickets.emplace_back(listener->attachment_);
  return tickets;
}

// Drawing order reversed: front children from the last, then the node's own listeners, then the
// children below z 0. With children at -1, 0 and 2, the order is 2, 0, the node, -1.
void TouchListener::collect(const Node& node, std::vector<Ticket>& tickets) {
  auto child = node.children().rbegin();
  const auto end = node.children().rend();
  for (; child != end && (*child)->zOrder() >= 0; ++child) collect(**child, tickets);
  for (const TouchListener* listener : node.touchListeners_) tickets.emplace_back(listener->attachment_);
  for (; child != end; ++child) collect(**child, tickets);
}

}  // namespace engine
