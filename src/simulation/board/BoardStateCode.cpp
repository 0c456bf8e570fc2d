/*
 * Packs a board's pots, places and contacts into bytes and then Base64, and unpacks them. The
 * reader takes the parts in just the order in which the writer lays them down, with counts and a
 * mask telling how much follows. Both sides must be given the same ball count, and the places must
 * come in ascending ball order.
 */
#include "simulation/board/BoardStateCode.h"

#include "engine/core/Base64.h"
#include "simulation/board/CodeBytes.h"

namespace kavo {
namespace {

constexpr int kPocketBits = 3;
constexpr int kBorderFlag = 0x80;

// Ball 0 has the highest bit in use: 0x8000 with 16 balls, 0x200 with 10.
unsigned maskBit(int ball, int ballCount) { return 1u << (ballCount - 1 - ball); }

}  // namespace

BoardStateCode encodeBoardState(const BoardState& state, int ballCount) {
  std::string bytes;
  appendByte(bytes, state.pots.size());
  for (const Pot& pot : state.pots) appendByte(bytes, pot.ball << kPocketBits | pot.pocket);

  unsigned mask = 0;
  for (const auto& [ball, place] : state.positions) mask |= maskBit(ball, ballCount);
  appendByte(bytes, mask >> 8);
  appendByte(bytes, mask);
  for (const auto& [ball, place] : state.positions) appendPlace(bytes, place);

  appendByte(bytes, 2 * state.trace.size());
  for (const TracedContact& contact : state.trace) {
    appendByte(bytes, contact.ball);
    // A cushion given as -3 is stored as 0x80 | 3 = 131, and read back as 128 - 131 = -3.
    appendByte(bytes, contact.other < 0 ? kBorderFlag | -contact.other : contact.other);
  }
  appendByte(bytes, state.firstPoint);
  return engine::base64::encode(bytes);
}

std::optional<BoardState> decodeBoardState(std::string_view code, int ballCount) {
  // Bad Base64 becomes an empty buffer. Byte reads are not checked one by one: hasOverrun at the
  // end refuses both that and a short code.
  tarvo::ZrBuffer reader(engine::base64::decode(code).value_or(""));
  BoardState state;

  state.pots.resize(reader.readByte());
  for (Pot& pot : state.pots) {
    const int packed = reader.readByte();
    // Ball 9 in pocket 4 is packed as 9 * 8 + 4 = 76; 76 >> 3 is 9 and 76 % 8 is 4.
    pot = {packed >> kPocketBits, packed % (1 << kPocketBits)};
    if (pot.ball >= kBallCount || pot.pocket >= kPocketCount) return std::nullopt;
  }

  unsigned mask = reader.readByte() << 8;
  mask |= reader.readByte();
  if (mask >> ballCount != 0) return std::nullopt;
  for (int ball = 0; ball < ballCount; ++ball) {
    if (!(mask & maskBit(ball, ballCount))) continue;
    const std::optional<RealVector> place = readPlace(reader);
    if (!place) return std::nullopt;
    state.positions[ball] = *place;
  }

  const int traceBytes = reader.readByte();
  if (traceBytes % 2 != 0) return std::nullopt;
  state.trace.resize(traceBytes / 2);
  for (TracedContact& contact : state.trace) {
    contact.ball = reader.readByte();
    const int other = reader.readByte();
    contact.other = other & kBorderFlag ? kBorderFlag - other : other;
  }
  state.firstPoint = reader.readByte() != 0;
  if (reader.hasOverrun()) return std::nullopt;
  return state;
}

}  // namespace kavo
