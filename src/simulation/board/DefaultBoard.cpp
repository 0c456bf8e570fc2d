/*
 * Supplies the fixed board description as JSON text that is parsed afresh on each call.
 */
#include "simulation/board/DefaultBoard.h"

#include "framework/core/Keys.h"

namespace kavo {
namespace {

// The member tableWidth is the long side in metres, so the bed is 1.0668 m across.
constexpr char kDefaultBoard[] = R"({"ec":0,"board":{
  "ball":[0,11,10,12,15,8,13,3,7,1,4,5,6,2,9,14],
  "table":{"tableWidth":2.1336,"gravity":9.81,"muRoll":0.01,"muBall":0.03,"muSlide":0.4,
           "slideThreshSpeed":0.01,"mass":0.17,"diameter":0.07,"ballnr":16},
  "bId":13,"players":[{"uid":"100088","level":3,"userName":"mobile","avatar":""}],
  "viewer":false,"needResume":false,"bet":100,"result":"0-0","type":"8pool","matchId":"13_1449284376407",
  "boss":"100088","ready":[],"gameType":"8pool","showGuide":1,"state":0}})";

}  // namespace

engine::Shared<tarvo::ZrObject> defaultBoard() {
  // Only the inner "board" object is handed out, without the wrapper around it.
  return tarvo::ZrObject::fromJson(kDefaultBoard)->at(tarvo::tableKey::kBoard);
}

}  // namespace kavo
