// An element of the scene graph: a place in its parent, children, and the actions and timers that move it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Shared.h"

namespace engine {

class Activity;
class Renderer;
class TouchListener;

/// Lengths are points. A child is placed from its parent's bottom-left corner, and its position is where
/// its anchor lies. Any callback may add or remove nodes, actions and timers, its own included.
class Node : public RefCounted {
 public:
  static constexpr int kNoTag = -1;

  /// What removal does to the actions and timers of a node and its descendants.
  enum class Removal { CleanUp, KeepActions };

  Node();
  static Shared<Node> create() { return make<Node>(); }
  /// The second phase of `engine::create`.
  virtual bool init() { return true; }

  // Placement

  Vec2 position() const { return position_; }
  void setPosition(Vec2 position);
  void setX(float x) { setPosition({x, position_.y}); }
  void setY(float y) { setPosition({position_.x, y}); }
  /// As fractions of the size. The node turns and scales about it.
  Vec2 anchor() const { return anchor_; }
  void setAnchor(Vec2 anchor);
  /// A node that ignores its anchor is positioned by its bottom-left corner.
  bool ignoresAnchor() const { return ignoresAnchor_; }
  void setIgnoresAnchor(bool ignores);
  /// Degrees, clockwise.
  float rotation() const { return rotation_; }
  void setRotation(float degrees);
  Vec2 scale() const { return scale_; }
  void setScale(Vec2 scale);
  void setScale(float scale) { setScale({scale, scale}); }
  /// Before scaling.
  virtual Size getContentSize() const { return contentSize_; }
  virtual void setContentSize(Size size);
  float width() const { return getContentSize().width; }
  float height() const { return getContentSize().height; }

  const Transform& toParent() const;
  Transform toWorld() const;
  Vec2 worldPoint(Vec2 local) const { return toWorld().apply(local); }
  Vec2 localPoint(Vec2 world) const { return toWorld().inverse().apply(world); }
  /// A world point in the coordinates that `position` and `boundingBox` use.
  Vec2 parentPoint(Vec2 world) const { return parent_ ? parent_->localPoint(world) : world; }
  /// In the parent's coordinates.
  Rect boundingBox() const { return toParent().bounds({{}, ownSize()}); }
  Rect worldBox() const { return toWorld().bounds({{}, ownSize()}); }

  // Look

  bool isVisible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  /// Visible, and so is every ancestor.
  bool isVisibleInTree() const;
  /// Tints this node alone; the colour's alpha is not used.
  Color color() const { return color_.withAlpha(255); }
  virtual void setColor(Color color) { color_ = color.withAlpha(color_.a); }
  uint8_t opacity() const { return color_.a; }
  virtual void setOpacity(uint8_t opacity) { color_.a = opacity; }
  /// Whether the children fade with this node, as they do unless told otherwise.
  void setFadesChildren(bool fades) { fadesChildren_ = fades; }
  /// The tint, with the opacity that is left after the ancestors' fading.
  Color displayColor() const;

  // Tree

  Node* parent() const { return parent_; }
  /// By z-order, then in the order added: the order they are drawn in. Those below z 0 lie behind this node.
  const std::vector<Shared<Node>>& children() const { return children_; }
  Node* childByTag(int tag) const;
  Node* childByName(std::string_view name) const;
  /// Takes the child from any parent it has. Without a z-order it keeps its own.
  void addChild(Shared<Node> child);
  virtual void addChild(Shared<Node> child, int zOrder);
  /// `addChild` that hands the child back, typed.
  template <class T>
  T* add(Shared<T> child, int zOrder = 0) {
    addChild(child, zOrder);
    return child.get();
  }
  /// May destroy the node. Does nothing without a parent.
  void removeFromParent(Removal removal = Removal::CleanUp);
  void removeAllChildren(Removal removal = Removal::CleanUp);
  int zOrder() const { return zOrder_; }
  void setZOrder(int zOrder);
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  // Life in the running scene

  bool isRunning() const { return running_; }
  /// Starts or stops this node and its descendants. The tree does it for its members; call these only for
  /// a node that is shown without being anybody's child.
  void enterScene();
  void exitScene();

  // Actions and timers advance only while the node is running; those started earlier wait.

  /// Running an action that already runs on this node starts it over.
  void run(Shared<Action> action, int tag = kNoTag);
  void stopAction(int tag);
  void stopActions();
  bool hasActions() const;
  bool hasAction(int tag) const;
  /// Calls back once. A timer with a key replaces an earlier one of that key.
  void after(float seconds, std::function<void()> callback, std::string key = {});
  /// Calls back each frame with the frame's length in seconds, until cancelled.
  void everyFrame(std::function<void(float)> callback, std::string key);
  void cancelTimer(std::string_view key);
  /// Whether `update` is called each frame. Unlike a timer, it survives removal with clean-up.
  bool isUpdating() const { return updating_; }
  void setUpdating(bool updating);
  virtual void update(float /*seconds*/) {}

  // Drawing

  /// Draws this node and its children, if visible.
  virtual void visit(Renderer& renderer, const Transform& parentToWorld);

 protected:
  ~Node() override;

  /// Called when the node has begun to run, before its children do.
  virtual void onEnter() {}
  /// Called when the node has stopped running, after its children have.
  virtual void onExit() {}
  /// Draws the node's own picture, from (0, 0) to its size.
  virtual void draw(Renderer& /*renderer*/, const Transform& /*toWorld*/) {}
  /// The part of `visit` that draws the node between its children.
  void drawWithChildren(Renderer& renderer, const Transform& toWorld);
  /// The size that the anchor and the bounding box go by: what `Node::setContentSize` was last given.
  Size ownSize() const { return contentSize_; }

 private:
  friend class Scheduler;
  friend class TouchListener;

  Activity& activity();
  void cleanUp();
  void insertByZOrder(Shared<Node> child);

  Vec2 position_;
  Vec2 anchor_;
  Vec2 scale_{1, 1};
  float rotation_ = 0;
  Size contentSize_;
  mutable Transform toParent_;
  mutable bool moved_ = false;
  bool ignoresAnchor_ = false;

  Color color_;
  bool visible_ = true;
  bool fadesChildren_ = true;

  bool running_ = false;
  bool updating_ = false;
  int scheduleSlot_ = -1;  // place in the scheduler's list, while on it
  std::unique_ptr<Activity> activity_;

  Node* parent_ = nullptr;
  std::vector<Shared<Node>> children_;
  std::vector<TouchListener*> touchListeners_;
  int zOrder_ = 0;
  int tag_ = kNoTag;
  std::string name_;
};

}  // namespace engine
