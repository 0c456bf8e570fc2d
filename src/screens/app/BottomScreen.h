// The base of menu screens with a bar of tabs along the bottom: a back button, and a scrolling row of
// labelled buttons of which one is focused.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/ui/scroll/ButtonIndicator.h"
#include "screens/app/BaseScreen.h"

namespace kavo {

class BottomScreen : public BaseScreen {
 public:
  /// A tab's text, a language key or a text to show as it is, and its tag.
  using Tab = std::pair<std::string, int>;

  static engine::Shared<BottomScreen> create() { return engine::create<BottomScreen>(); }
  bool init() override;

  /// The bar, for the caller to add; it hangs from its middle top. The first tab is focused.
  engine::Shared<engine::Node> createBottomBar(const std::vector<Tab>& tabs);
  /// The tabs as texts and tags in turn, up to a null text or the end: ("Play", 1, "Shop", 2, nullptr).
  template <class... Rest>
  engine::Shared<engine::Node> createBottomBar(const char* text, int tag, Rest... rest) {
    std::vector<Tab> tabs;
    collectTabs(tabs, text, tag, rest...);
    return createBottomBar(tabs);
  }

  /// Brings the tab at that place into the middle and focuses it, when there is one.
  void focusButtonByCommand(int index);
  /// Focuses each tab of that tag.
  void focusButtonByKey(int tag);
  /// Null until a bar is built.
  tarvo::ButtonIndicator* getIndicator() const { return indicator_.get(); }

 protected:
  /// A tab has been focused, by a touch or by the calls above.
  virtual void onBottomBarAction(tarvo::Button* /*button*/, int /*tag*/) {}

 private:
  static void collectTabs(std::vector<Tab>& /*tabs*/) {}
  static void collectTabs(std::vector<Tab>& /*tabs*/, std::nullptr_t /*end*/) {}
  static void collectTabs(std::vector<Tab>& /*tabs*/, const char* /*end*/) {}
  template <class... Rest>
  static void collectTabs(std::vector<Tab>& tabs, const char* text, int tag, Rest... rest) {
    if (!text) return;
    tabs.emplace_back(text, tag);
    collectTabs(tabs, rest...);
  }

  engine::Shared<tarvo::Button> addTab(const Tab& tab);

  engine::Shared<tarvo::ButtonIndicator> indicator_;
};

}  // namespace kavo
