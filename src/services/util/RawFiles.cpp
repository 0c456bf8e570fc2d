/*
 * Loads bytes and parses them, telling the outcome by a size or a bool.
 */
#include "services/util/RawFiles.h"

#include "framework/core/Storeage.h"

namespace kavo {

size_t readFile(const std::string& path, std::string* contents) {
  tarvo::Storeage::getInstance()->readFile(path, contents);
  return contents->size();
}

bool readToBuff(void* buffer, size_t count, std::FILE* file) {
  return std::fread(buffer, 1, count, file) == count;
}

bool byteToJson(tarvo::ZrObject& document, const char* bytes, size_t count) {
  if (count == 0) return false;
  // Cleared first, so that nothing of the old content outlasts the parse.
  document.resetType(tarvo::ZrObjectType::Null);
  return !document.parser(bytes, count)->isNull();
}

}  // namespace kavo
