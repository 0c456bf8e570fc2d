/*
 * Streams one download into a file: `init` opens it, `receiveData` appends chunks, and
 * `onCompleteData` or `onErrorData` ends it.
 */
#include "framework/resources/ResourceInfo.h"

#include "engine/files/PropertyList.h"
#include "framework/core/Storeage.h"

namespace tarvo {

bool ResourceInfo::init() {
  written_ = 0;
  file_.reset(Storeage::getInstance()->openFile(fileName_, "wb"));
  return file_ != nullptr;
}

bool ResourceInfo::receiveData(std::string_view chunk) {
  written_ += chunk.size();
  return Storeage::getInstance()->write(file_.get(), chunk.data(), chunk.size()) == std::ssize(chunk);
}

bool ResourceInfo::onCompleteData() {
  // A full disk may show only now, when the last bytes are flushed.
  return file_ && std::fclose(file_.release()) == 0;
}

void ResourceInfo::onErrorData() {
  // Closed before it is removed by name.
  file_.reset();
  std::remove(fileName_.c_str());
}

bool ResouceList::onCompleteData() {
  // The base closes the file first, so the list is read from flushed bytes.
  if (!ResourceInfo::onCompleteData()) return false;
  contents_ = engine::plist::read(getFileName());
  return !contents_.empty();
}

}  // namespace tarvo
