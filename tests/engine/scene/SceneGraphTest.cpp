/*
 * Checks the scene graph without drawing: transforms, actions, timers, touches and the mapping of
 * pixels to points. The fixture runs an empty scene, pass moves the scheduler on by hand and tap
 * feeds touches to Input. Callbacks add marks to one shared trace, so a single string shows what
 * ran and in which order.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/actions/Actions.h"
#include "engine/actions/Scheduler.h"
#include "engine/core/Events.h"
#include "engine/scene/Director.h"
#include "engine/scene/Input.h"
#include "engine/scene/View.h"

namespace engine {
namespace {

class SceneGraph : public testing::Test {
 protected:
  SceneGraph() {
    view().setFrameSize({400, 300});
    Director::get().runScene(scene_);
  }
  ~SceneGraph() override { Director::get().runScene(nullptr); }

  static void pass(double seconds) {
    // Whole frames of 1/60 second: 0.25 gives 15 ticks, 0.05 gives 3.
    for (long i = std::lround(seconds * 60); i > 0; --i) Scheduler::get().tick(1.0 / 60);
  }
  static void tap(Vec2 pixel = {}) {
    Input::get().touch(TouchPhase::Began, 0, pixel);
    Input::get().touch(TouchPhase::Ended, 0, pixel);
  }
  std::function<void()> note(char mark) {
    return [this, mark] { trace_ += mark; };
  }
  void listen(TouchListener& listener, char mark) {
    listener.onBegan = [this, mark](const Touch&) { return trace_ += mark, true; };
    listener.onEnded = [this](const Touch&) { trace_ += '^'; };
    listener.onCancelled = [this](const Touch&) { trace_ += 'x'; };
  }

  Shared<Scene> scene_ = Scene::create();
  std::string trace_;
};

void expectNear(Vec2 actual, Vec2 expected) {
  EXPECT_LT(actual.distanceTo(expected), 1e-3) << "at " << actual.x << ", " << actual.y;
}

TEST_F(SceneGraph, ChildrenFollowTheAnchorTurnScaleAndFadeOfTheirParent) {
  Node* parent = scene_->add(Node::create());
  parent->setContentSize({40, 20});
  parent->setAnchor(anchor::kCenter);
  parent->setPosition({100, 100});
  parent->setRotation(90);
  parent->setScale(2);
  parent->setOpacity(51);
  Node* child = parent->add(Node::create());
  child->setPosition({40, 10});

  // The child is 20 right of the anchor point {20, 10}. Doubled and turned clockwise that is 40
  // down from {100, 100}.
  expectNear(child->worldPoint({}), {100, 60});
  expectNear(child->localPoint({100, 50}), {5, 0});
  expectNear(parent->boundingBox().origin, {80, 60});
  EXPECT_EQ(child->displayColor().a, 51);

  // Now the position is that of the lower left corner, while turning still goes about the centre,
  // at {120, 110}.
  parent->setIgnoresAnchor(true);
  parent->setFadesChildren(false);
  expectNear(child->worldPoint({}), {120, 70});
  EXPECT_EQ(child->displayColor().a, 255);
}

TEST_F(SceneGraph, CombinedActionsKeepTimeAcrossFrames) {
  Node* node = scene_->add(Node::create());
  // The parts take 0.315, 0.185 and 0.5 seconds, one in all. 0.105 is no whole number of frames,
  // so what is left of a frame must pass to the next action.
  node->run(
      act::sequence({act::repeat(3, act::sequence({act::moveBy(0.105f, {10, 0}), act::call(note('r'))})),
                     act::together({act::call(note('t')), act::fadeOut(0.185f), act::scaleTo(0.1f, 3)}),
                     act::splineBy(0.5f, {{0, 0}, {10, 40}, {20, 0}}), act::call(note('!'))}));
  // Halfway along the spline: 30 from the moves plus {10, 40}.
  pass(0.75);
  EXPECT_EQ(trace_, "rrrt");
  expectNear(node->position(), {40, 40});
  EXPECT_EQ(node->opacity(), 0);
  EXPECT_EQ(node->scale().x, 3);
  pass(0.25);
  EXPECT_EQ(trace_, "rrrt!");
  expectNear(node->position(), {50, 0});
  EXPECT_FALSE(node->hasActions());

  trace_.clear();
  // An action without length runs once a frame; otherwise this would never return.
  node->run(act::forever(act::call(note('f'))));
  pass(0.05);
  EXPECT_EQ(trace_, "fff");
}

TEST(Easing, EveryCurveRunsFromStartToEndWithoutAJump) {
  using namespace ease;
  for (const Curve curve : {sineIn, sineOut, sineInOut, quadIn, quadOut, cubicIn, cubicOut, cubicInOut,
                            quartIn, quartOut, quartInOut, quintIn, quintOut, backIn, backOut, bounceIn}) {
    EXPECT_NEAR(curve(0), 0, 1e-6);
    EXPECT_NEAR(curve(1), 1, 1e-6);
    // Neighbours 1/200 apart may differ by 0.03, a slope of 6 at most.
    for (int i = 0; i < 200; ++i) EXPECT_NEAR(curve(i / 200.f), curve((i + 1) / 200.f), 0.03);
  }
}

TEST_F(SceneGraph, ActionsAndTimersWaitOutsideTheSceneAndEndWithCleanUp) {
  const Shared<Node> popup = Node::create();
  Node* child = popup->add(Node::create());
  child->run(act::moveTo(1, {60, 0}));
  child->after(0.75f, note('a'));
  // Outside the scene no time passes. The later 0.5 seconds bring the child to 30 and leave 0.25
  // on the timer, and KeepActions holds both there.
  pass(1);
  scene_->addChild(popup);
  pass(0.5);
  popup->removeFromParent(Node::Removal::KeepActions);
  pass(1);
  expectNear(child->position(), {30, 0});
  EXPECT_EQ(trace_, "");

  scene_->addChild(popup);
  // The second timer with the same key replaces the first. After 0.25 seconds 2 and a have run; z,
  // due at 0.4, ends with the plain removal.
  child->after(0.1f, note('1'), "key");
  child->after(0.2f, note('2'), "key");
  child->after(0.4f, note('z'));
  pass(0.25);
  popup->removeFromParent();
  scene_->addChild(popup);
  pass(1);
  expectNear(child->position(), {45, 0});
  EXPECT_EQ(trace_, "2a");
}

TEST_F(SceneGraph, CallbacksMayDestroyWhatIsCallingThem) {
  Node* first = scene_->add(Node::create());
  Node* second = scene_->add(Node::create());
  Node* third = scene_->add(Node::create());
  // The node removes itself in the middle of its own sequence, so 1 must not follow, nor may
  // second still run in the same tick.
  first->run(act::sequence({act::call([&] {
                              first->removeFromParent();
                              second->removeFromParent();
                            }),
                            act::call(note('1'))}));
  second->run(act::call(note('2')));
  third->everyFrame(
      [&](float) {
        // The function cancels its own timer and goes on using its captures, so it has to outlive
        // the call.
        third->cancelTimer("self");
        third->after(0, [&] { scene_->removeAllChildren(); });
        trace_ += '3';
      },
      "self");
  pass(0.1);
  EXPECT_EQ(trace_, "3");
  EXPECT_TRUE(scene_->children().empty());

  auto listener = std::make_unique<TouchListener>();
  listen(*listener, 'a');
  listener->attach(*scene_->add(Node::create()));
  // listen also set onEnded, but the listener is gone before the finger lifts, so no ^ follows b.
  listener->onBegan = [&](const Touch&) {
    scene_->removeAllChildren();
    listener.reset();
    return trace_ += 'b', true;
  };
  tap();
  EXPECT_EQ(trace_, "3b");
}

TEST_F(SceneGraph, TouchesGoFrontToBackUntilSwallowed) {
  TouchListener fixed, high, parent, behind, later;
  listen(fixed, 'f');
  listen(high, 'h');
  listen(parent, 'p');
  listen(behind, 'b');
  listen(later, 'l');
  fixed.attachBehindNodes(1);
  high.attach(*scene_->add(Node::create(), 5));
  Node* node = scene_->add(Node::create());
  parent.attach(*node);
  behind.attach(*node->add(Node::create(), -1));
  later.attach(*scene_->add(Node::create()));
  tap();
  // Higher z first, then later siblings, then a parent before its child with z -1, and last the
  // listener behind the nodes.
  EXPECT_EQ(std::exchange(trace_, ""), "hlpbf^^^^^");

  high.enabled = false;
  parent.swallows = true;
  tap();
  EXPECT_EQ(std::exchange(trace_, ""), "lp^^");

  // Turning events off under a finger ends the touch as cancelled, and the tap meanwhile is not
  // seen.
  Input::get().touch(TouchPhase::Began, 0, {});
  events::setEnabled(false);
  Input::get().touch(TouchPhase::Ended, 0, {});
  tap();
  events::setEnabled(true);
  EXPECT_EQ(trace_, "lpxx");
}

TEST(View, MapsPixelsBetweenTheBarsToPoints) {
  View view;
  view.setDesignSize({400, 300});
  view.setFrameSize({1000, 600});
  // The scale is the smaller of 1000/400 and 600/300, that is 2, which leaves bars of 100. Pixels
  // count down from the top, points up from the bottom.
  EXPECT_EQ(view.viewport(), (Rect{{100, 0}, {800, 600}}));
  expectNear(view.pointAt({100, 0}), {0, 300});
  expectNear(view.pixelAt({400, 0}), {900, 600});
}

}  // namespace
}  // namespace engine
