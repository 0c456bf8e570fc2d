#include "framework/ui/display/RenderImage.h"

#include "engine/core/Events.h"
#include "engine/core/Log.h"
#include "framework/core/EventNames.h"

namespace tarvo {

RenderImage::RenderImage(engine::Size size)
    : RenderTexture(size),
      background_(engine::events::listen(eventName::kComeToBackground,
                                         [this](const std::any&) { listenToBackground(); })),
      foreground_(engine::events::listen(eventName::kComeToForeground,
                                         [this](const std::any&) { listenToForeground(); })) {}

RenderImage::~RenderImage() { engine::log("Release Image"); }

void RenderImage::setContent(engine::Shared<Node> content) {
  const auto old = std::exchange(content_, std::move(content));
  if (!isRunning()) return;
  if (old) old->exitScene();
  if (content_) content_->enterScene();
}

void RenderImage::onEnter() {
  RenderTexture::onEnter();
  if (content_) content_->enterScene();
}

void RenderImage::onExit() {
  if (content_) content_->exitScene();
  RenderTexture::onExit();
}

void RenderImage::visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) {
  if (!isVisible()) return;
  const bool due = std::exchange(renderPending_, false) || isOutdated();
  if (due && content_) capture(renderer, *content_);
  RenderTexture::visit(renderer, parentToWorld);
}

}  // namespace tarvo
