#include "screens/app/MakeApplication.h"

#include "engine/scene/Director.h"
#include "engine/scene/View.h"

namespace kavo {
namespace {

class EmptyApplication : public engine::Application {
 public:
  bool launch() override {
    engine::view().setDesignSize(engine::view().frameSize());
    engine::Director::get().runScene(engine::Scene::create());
    return true;
  }
};

}  // namespace

std::unique_ptr<engine::Application> makeApplication() { return std::make_unique<EmptyApplication>(); }

}  // namespace kavo
