// Receives touches while attached. A listener that claims a touch as it begins gets the rest of it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Touch.h"

namespace engine {

class Node;

/// Hold it as a field: it detaches itself when destroyed, also from inside its own callbacks.
class TouchListener {
 public:
  using Claim = std::function<bool(const Touch&)>;
  using Handler = std::function<void(const Touch&)>;

  TouchListener() = default;
  ~TouchListener() { detach(); }
  TouchListener(const TouchListener&) = delete;
  TouchListener& operator=(const TouchListener&) = delete;

  Claim onBegan;
  Handler onMoved;
  Handler onEnded;
  Handler onCancelled;
  /// A disabled listener hears nothing, not even the rest of a touch that it has claimed.
  bool enabled = true;
  /// Whether the listeners behind this one miss the touches that it claims.
  bool swallows = false;

  /// Listens while the node is in the running scene; nodes in front are asked first. The node is kept alive
  /// for the length of each callback.
  void attach(Node& node);
  /// Listens after all nodes; the lower priority is asked first.
  void attachBehindNodes(int priority);
  /// Also gives up the touches claimed so far.
  void detach();

 private:
  friend class Input;

  /// Stands for one attachment, so that the dispatcher can tell when it is over.
  using Ticket = std::weak_ptr<TouchListener*>;

  /// Everyone attached, in the order in which they are asked.
  static std::vector<Ticket> frontToBack(const Node* scene);
  static void collect(const Node& node, std::vector<Ticket>& tickets);

  std::shared_ptr<TouchListener*> attachment_;
  Node* node_ = nullptr;
  int priority_ = 0;
};

}  // namespace engine
