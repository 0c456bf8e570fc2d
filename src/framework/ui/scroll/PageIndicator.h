// A row of dots, one for each page, with the current page's lit.
#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "framework/ui/scroll/iPageIndicator.h"

namespace tarvo {

class PageIndicator : public engine::Node, public iPageIndicator {
 public:
  PageIndicator() { setAnchor(engine::anchor::kCenter); }
  static engine::Shared<PageIndicator> create() { return engine::create<PageIndicator>(); }

  void numberPage(unsigned count) override;
  void enterPage(unsigned index) override;
  void layout();

  unsigned getNumberPage() const { return numberPage_; }
  void setNumberPage(unsigned count) { numberPage_ = count; }
  unsigned getCurrentPage() const { return currentPage_; }
  void setCurrentPage(unsigned index) { currentPage_ = index; }
  /// The lit dot; made on first use unless one is set.
  Node* getFocus() const { return focus_.get(); }
  void setFocus(engine::Shared<Node> focus);

 private:
  unsigned numberPage_ = 0;
  unsigned currentPage_ = 0;
  engine::Shared<Node> focus_;
  std::vector<engine::Shared<Node>> dots_;
};

}  // namespace tarvo
