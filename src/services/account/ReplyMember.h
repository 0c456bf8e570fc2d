// Copies one member of a service's reply into a field.
#pragma once

#include "framework/core/ZrObject.h"

namespace sdk {

/// Numbers and texts convert. False, with the field unchanged, for a missing or null member or a container.
template <class Field>
bool takeMember(const tarvo::ZrObject& member, Field& field) {
  if (member.isNull() || member.isMap() || member.isVector()) return false;
  if constexpr (std::is_integral_v<Field>) {
    field = static_cast<Field>(member.asInt64());
  } else {
    field = member.asString();
  }
  return true;
}

}  // namespace sdk
