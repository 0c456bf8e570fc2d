// A window onto a larger container, clipped to its rectangle. It does not scroll by itself.
#pragma once

#include "engine/scene/StencilClip.h"

namespace tarvo {

/// Anchored in its middle. Its content size is the container's; its box on the screen is the view size.
class BaseScrollView : public engine::Node {
 public:
  static engine::Shared<BaseScrollView> create(engine::Size viewSize,
                                               engine::Shared<Node> container = nullptr);
  bool init() override { return initWithSize({}, nullptr); }
  /// Without a container it makes a plain node for one.
  virtual bool initWithSize(engine::Size viewSize, engine::Shared<Node> container);

  engine::Size getViewSize() const { return ownSize(); }
  virtual void setViewSize(engine::Size size);
  /// The window, in the world.
  engine::Rect getViewRect() const { return worldBox(); }
  bool parentVisible() const { return isVisibleInTree(); }

  Node* getContainer() const { return container_.get(); }
  void setContainer(engine::Shared<Node> container);
  engine::Size getContentSize() const override { return container_->getContentSize(); }
  void setContentSize(engine::Size size) override;
  /// Whatever is added to the view goes into its container.
  using Node::addChild;
  void addChild(engine::Shared<Node> child, int zOrder) override {
    addChildToContainer(std::move(child), zOrder);
  }
  void addChildToContainer(engine::Shared<Node> child, int zOrder = 0) {
    container_->addChild(std::move(child), zOrder);
  }

  /// Lies under the container, stretched to the view.
  Node* getBackground() const { return background_.get(); }
  void setBackground(engine::Shared<Node> background);
  bool getClippingToBounds() const { return clippingToBounds_; }
  void setClippingToBounds(bool clips) { clippingToBounds_ = clips; }
  /// Above zero it rounds the corners, provided that the view clips at the time. A change stops the actions
  /// of everything in the view.
  float getBorderRadius() const { return borderRadius_; }
  void setBorderRadius(float radius);

  void visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) override;

 protected:
  /// Runs before each drawing of the view.
  virtual void _layoutSubview() {}
  /// The container has moved into the rounded clipping, or out of it.
  virtual void onChangeParent(bool /*clipped*/) {}

  /// Makes the node a child of the view itself, so that it stays put while the container moves.
  void addFixedChild(engine::Shared<Node> child, int zOrder = 0) { Node::addChild(std::move(child), zOrder); }

 private:
  void addPane(engine::Shared<Node> pane);

  engine::Shared<Node> container_ = Node::create();
  engine::Shared<Node> backgroundHolder_ = Node::create();
  engine::Shared<Node> background_;
  engine::Shared<engine::StencilClip> roundedClip_;  // while the corners are rounded
  bool clippingToBounds_ = true;
  float borderRadius_ = 0;
};

/// `engine::create` for scroll views, whose second phase is `initWithSize`.
template <class View>
engine::Shared<View> createScrollView(engine::Size viewSize, engine::Shared<engine::Node> container) {
  auto view = engine::make<View>();
  return view->initWithSize(viewSize, std::move(container)) ? view : nullptr;
}

}  // namespace tarvo
