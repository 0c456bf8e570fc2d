// Whole files as bytes, and bytes as a JSON document.
#pragma once

#include <cstdio>
#include <string>

#include "framework/core/ZrObject.h"

namespace kavo {

/// Gives the file's size; 0, with `contents` empty, when it is missing or cannot be read whole.
size_t readFile(const std::string& path, std::string* contents);
/// Whether all `count` bytes came.
bool readToBuff(void* buffer, size_t count, std::FILE* file);
/// Makes `document` what the bytes say. False for no bytes, which changes nothing, and for bad JSON.
bool byteToJson(tarvo::ZrObject& document, const char* bytes, size_t count);

}  // namespace kavo
