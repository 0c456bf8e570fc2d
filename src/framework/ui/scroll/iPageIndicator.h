// What a page view tells how many pages it has and which one it shows.
#pragma once

namespace tarvo {

class iPageIndicator {
 public:
  virtual void numberPage(unsigned /*count*/) {}
  virtual void enterPage(unsigned /*index*/) {}

 protected:
  virtual ~iPageIndicator() = default;
};

}  // namespace tarvo
