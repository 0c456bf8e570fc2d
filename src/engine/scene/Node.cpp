/*
 * Keeps the scene graph consistent while callbacks change it: linking, placing, starting, stopping
 * and drawing nodes. A parent holds its children in `children_`, sorted by z-order, and each child
 * points back with a bare `parent_`. Enter hooks run parent first, exit hooks children first, and
 * both walks go over a copy of the child list because hooks may edit it. Setters of placement only
 * mark the node as moved; `toParent` rebuilds the transform when next asked.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/actions/Activity.h"
#include "engine/actions/Scheduler.h"
#include "engine/scene/TouchListener.h"

namespace engine {

Node::Node() = default;

// Children may outlive this node through other holders, so their back pointers are cleared. Each
// `detach` takes the listener off `touchListeners_`, which is what ends the loop.
Node::~Node() {
  Scheduler::get().remove(*this);
  while (!touchListeners_.empty()) touchListeners_.back()->detach();
  for (const auto& child : children_) child->parent_ = nullptr;
}

void Node::setPosition(Vec2 position) {
  position_ = position;
  moved_ = true;
}

void Node::setAnchor(Vec2 anchor) {
  anchor_ = anchor;
  moved_ = true;
}

void Node::setIgnoresAnchor(bool ignores) {
  ignoresAnchor_ = ignores;
  moved_ = true;
}

void Node::setRotation(float degrees) {
  rotation_ = degrees;
  moved_ = true;
}

void Node::setScale(Vec2 scale) {
  scale_ = scale;
  moved_ = true;
}

void Node::setContentSize(Size size) {
  contentSize_ = size;
  moved_ = true;
}

const Transform& Node::toParent() const {
  if (std::exchange(moved_, false)) {
    // The offset is chosen so that the pivot lands on the position. Unrotated, with size 100 by
    // 50, anchor (0.5, 0.5), position (200, 100) and scale 2, the pivot is (50, 25) and the offset
    // becomes (100, 50).
    const Vec2 pivot = contentSize_.at(anchor_);
    toParent_ = Transform::from(ignoresAnchor_ ? position_ + pivot : position_, rotation_, scale_);
    toParent_.offset = toParent_.apply(-pivot);
  }
  return toParent_;
}

Transform Node::toWorld() const { return parent_ ? parent_->toWorld() * toParent() : toParent(); }

bool Node::isVisibleInTree() const { return visible_ && (!parent_ || parent_->isVisibleInTree()); }

Color Node::displayColor() const {
  Color result = color_;
  // The walk stops at the first ancestor that does not fade its children, so neither its opacity
  // nor that of anything above it counts.
  for (const Node* above = parent_; above && above->fadesChildren_; above = above->parent_) {
    if (above->opacity() != 255) result = result * color::kWhite.withAlpha(above->opacity());
  }
  return result;
}

Node* Node::childByTag(int tag) const {
  const auto found = std::ranges::find(children_, tag, [](const auto& child) { return child->tag_; });
  return found == children_.end() ? nullptr : found->get();
}

Node* Node::childByName(std::string_view name) const {
  const auto found = std::ranges::find_if(children_, [&](const auto& child) { return child->name_ == name; });
  return found == children_.end() ? nullptr : found->get();
}

void Node::addChild(Shared<Node> child) {
  const int zOrder = child ? child->zOrder_ : 0;
  addChild(std::move(child), zOrder);
}

// The copy keeps the child alive while its entering runs callbacks that may drop the caller's hold on it.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void Node::addChild(Shared<Node> child, int zOrder) {
  if (!child) return;
  // Actions survive a move between parents. A child that is already here is taken out too, and
  // goes back in after its equals.
  child->removeFromParent(Removal::KeepActions);
  child->parent_ = this;
  child->zOrder_ = zOrder;
  insertByZOrder(child);
  if (running_) child->enterScene();
}

void Node::insertByZOrder(Shared<Node> child) {
  // Goes after its equals: a new 0 among -1, 0, 0, 3 lands just before the 3.
  const auto place = std::ranges::upper_bound(children_, child->zOrder_, {},
                                              [](const auto& sibling) { return sibling->zOrder_; });
  children_.insert(place, std::move(child));
}

void Node::removeFromParent(Removal removal) {
  if (!parent_) return;
  // The parent's list may hold the last reference, so this one keeps the node alive until the
  // function returns.
  const Shared<Node> self = this;
  // Unlinked first, so that an exit hook which removes or adds the node again finds a consistent tree.
  std::erase(std::exchange(parent_, nullptr)->children_, self);
  exitScene();
  // An exit hook may have given the node a new parent; its actions are then kept.
  if (removal == Removal::CleanUp && !parent_) cleanUp();
}

void Node::removeAllChildren(Removal removal) {
  for (const auto& child : std::vector(children_)) {
    if (child->parent_ == this) child->removeFromParent(removal);
  }
}

void Node::setZOrder(int zOrder) {
  // Setting the same z-order again leaves the node's place among its equals alone.
  if (zOrder == std::exchange(zOrder_, zOrder) || !parent_) return;
  const Shared<Node> self = this;
  std::erase(parent_->children_, self);
  parent_->insertByZOrder(self);
}

void Node::enterScene() {
  if (std::exchange(running_, true)) return;
  const Shared<Node> self = this;
  if (activity_ || updating_) Scheduler::get().add(*this);
  onEnter();
  for (const auto& child : std::vector(children_)) {
    // A hook may have stopped this node or taken the child away. A child added by `onEnter` is
    // already running, and its second `enterScene` returns at once.
    if (running_ && child->parent_ == this) child->enterScene();
  }
}

void Node::exitScene() {
  if (!std::exchange(running_, false)) return;
  const Shared<Node> self = this;
  Scheduler::get().remove(*this);
  for (const auto& child : std::vector(children_)) {
    if (!running_ && child->parent_ == this) child->exitScene();
  }
  onExit();
}

void Node::cleanUp() {
  if (activity_) activity_->cancelAll();
  for (const auto& child : std::vector(children_)) child->cleanUp();
}

Activity& Node::activity() {
  if (!activity_) activity_ = std::make_unique<Activity>(*this);
  // Before the node runs, work only collects here; `enterScene` then puts the node on the
  // scheduler.
  if (running_) Scheduler::get().add(*this);
  return *activity_;
}

void Node::run(Shared<Action> action, int tag) {
  if (action) activity().run(std::move(action), tag);
}

void Node::stopAction(int tag) {
  if (activity_) activity_->stopAction(tag);
}

void Node::stopActions() {
  if (activity_) activity_->stopActions();
}

bool Node::hasActions() const { return activity_ && activity_->hasActions(); }

bool Node::hasAction(int tag) const { return activity_ && activity_->hasAction(tag); }

void Node::after(float seconds, std::function<void()> callback, std::string key) {
  activity().startTimer({.key = std::move(key),
                         .callback = [callback = std::move(callback)](float) { callback(); },
                         .remaining = seconds});
}

void Node::everyFrame(std::function<void(float)> callback, std::string key) {
  activity().startTimer({.key = std::move(key), .callback = std::move(callback), .repeats = true});
}

void Node::cancelTimer(std::string_view key) {
  if (activity_) activity_->cancelTimer(key);
}

void Node::setUpdating(bool updating) {
  updating_ = updating;
  if (updating && running_) Scheduler::get().add(*this);
}

void Node::visit(Renderer& renderer, const Transform& parentToWorld) {
  if (visible_) drawWithChildren(renderer, parentToWorld * toParent());
}

void Node::drawWithChildren(Renderer& renderer, const Transform& toWorld) {
  // By index and with a hold on each child: lists lay themselves out while they are visited.
  size_t next = 0;
  // The list is sorted, so one index serves both loops: with z-orders -1, 0 and 2, the node's own
  // picture comes after the first child.
  for (; next < children_.size() && children_[next]->zOrder_ < 0; ++next) {
    Shared<Node>(children_[next])->visit(renderer, toWorld);
  }
  draw(renderer, toWorld);
  for (; next < children_.size(); ++next) Shared<Node>(children_[next])->visit(renderer, toWorld);
}

}  // namespace engine
