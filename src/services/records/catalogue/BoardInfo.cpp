/*
 * Copies one lobby table's entry into its record, replacing all four fields on each call, so no
 * earlier value is kept.
 */
#include "services/records/catalogue/BoardInfo.h"

#include "framework/core/Keys.h"

namespace kavo {

void BoardInfo::updateData(const tarvo::ZrObject* board) {
  const tarvo::ZrObject& record = tarvo::ZrObject::orNull(board);
  boardId_ = record[tarvo::gateKey::kBId].asString();
  bet_ = record[tarvo::key::kBet].asUint64();
  numberPlayer_ = record[tarvo::key::kNumPlayer].asUint();
  boardState_ = record[tarvo::key::kState].asUint();
}

}  // namespace kavo
