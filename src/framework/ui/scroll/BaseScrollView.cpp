/*
 * Keeps two panes, a background holder and above it the container, and clips them to the view size
 * in one of two ways. Square corners use a scissor rectangle pushed in visit; rounded ones use a
 * stencil node that becomes the parent of both panes. addPane hides that difference, and
 * setBorderRadius moves the panes between the two.
 */
#include "framework/ui/scroll/BaseScrollView.h"

#include "engine/render/Renderer.h"
#include "framework/ui/display/DrawCircleNode.h"

namespace tarvo {

using engine::Shared;
using engine::Size;

Shared<BaseScrollView> BaseScrollView::create(Size viewSize, Shared<Node> container) {
  return createScrollView<BaseScrollView>(viewSize, std::move(container));
}

bool BaseScrollView::initWithSize(Size viewSize, Shared<Node> container) {
  setAnchor(engine::anchor::kCenter);
  setViewSize(viewSize);
  addPane(backgroundHolder_);
  // The default container is handed back to setContainer too, since that is what places it in the
  // view.
  setContainer(container ? std::move(container) : container_);
  return true;
}

void BaseScrollView::setViewSize(Size size) {
  // Names Node's version because the override here resizes the container instead.
  Node::setContentSize(size);
  if (background_) background_->setContentSize(size);
  if (roundedClip_) roundedClip_->stencil()->setContentSize(size);
}

void BaseScrollView::setContentSize(Size size) {
  if (size != container_->getContentSize()) container_->setContentSize(size);
}

void BaseScrollView::setContainer(Shared<Node> container) {
  if (!container) return;
  std::exchange(container_, container)->removeFromParent();
  container->setPosition({});
  container->setAnchor(engine::anchor::kBottomLeft);
  container->setIgnoresAnchor(true);
  addPane(std::move(container));
}

void BaseScrollView::addPane(Shared<Node> pane) {
  // addFixedChild is needed here: plain addChild would put the pane into the container.
  roundedClip_ ? roundedClip_->addChild(std::move(pane), 0) : addFixedChild(std::move(pane));
}

void BaseScrollView::setBackground(Shared<Node> background) {
  if (const auto old = std::exchange(background_, background)) old->removeFromParent();
  if (!background) return;
  background->setAnchor(engine::anchor::kBottomLeft);
  background->setContentSize(getViewSize());
  backgroundHolder_->addChild(std::move(background));
}

void BaseScrollView::setBorderRadius(float radius) {
  if (radius == std::exchange(borderRadius_, radius)) return;
  // Both panes are taken out before the old clip goes, then added again with the background first,
  // which keeps it underneath.
  backgroundHolder_->removeFromParent();
  container_->removeFromParent();
  if (const auto old = std::exchange(roundedClip_, nullptr)) old->removeFromParent();

  const bool rounded = radius > 0 && clippingToBounds_;
  if (rounded) {
    const auto stencil = DrawCircleNode::create();
    stencil->setContentSize(getViewSize());
    stencil->setBorderRadius(radius);
    roundedClip_ = engine::StencilClip::create(stencil);
    addFixedChild(roundedClip_);
  }
  addPane(backgroundHolder_);
  addPane(container_);
  onChangeParent(rounded);
}

void BaseScrollView::visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) {
  if (!isVisible()) return;
  // Runs before the transform is read, so a change it makes to the view's own place shows in the
  // same drawing.
  _layoutSubview();
  const engine::Transform toWorld = parentToWorld * toParent();
  // With rounded corners the stencil does the clipping, so no scissor is pushed.
  const bool scissors = clippingToBounds_ && !roundedClip_;
  if (scissors) renderer.pushScissor(toWorld.bounds({{}, getViewSize()}));
  drawWithChildren(renderer, toWorld);
  if (scissors) renderer.popScissor();
}

}  // namespace tarvo
