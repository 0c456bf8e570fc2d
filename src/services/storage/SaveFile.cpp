/*
 * Reads and writes JSON maps enciphered with the build's game data key. Loading prefers the copy
 * in the writable directory; when that is absent or has been set aside, the file found under the
 * bare name is decoded and copied there.
 */
#include "services/storage/SaveFile.h"

#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "framework/core/BuildConfig.h"
#include "framework/core/Cipher.h"
#include "framework/core/Storeage.h"

namespace kavo::saveFile {
namespace {

using tarvo::ZrObject;

// A missing file and bytes that do not decipher to a JSON map, such as a list, both give null, so
// callers have one result to test.
engine::Shared<ZrObject> decode(const std::optional<std::string>& bytes) {
  if (!bytes) return nullptr;
  auto tree = ZrObject::fromJson(tarvo::decrypted(*bytes, tarvo::buildConfig().gameDataKey));
  return tree->isMap() ? tree : nullptr;
}

bool store(const std::string& name, const std::string& bytes) {
  if (tarvo::Storeage::getInstance()->write(engine::files::writablePath(name), bytes) >= 0) return true;
  engine::log("Cannot write %s", name.c_str());
  return false;
}

}  // namespace

engine::Shared<ZrObject> read(const std::string& path) { return decode(engine::files::read(path)); }

bool write(const std::string& name, const ZrObject& tree) {
  return store(name, tarvo::encrypted(tree.toString(), tarvo::buildConfig().gameDataKey));
}

engine::Shared<ZrObject> load(const std::string& name, std::string_view essential, tarvo::ZrObjectType kind,
                              Emptiness empty) {
  const auto isSound = [&](const ZrObject& tree) {
    const ZrObject& member = tree[essential];
    return member.getType() == kind && (empty == Emptiness::Allowed || member.size() > 0);
  };
  const std::string path = engine::files::writablePath(name);
  // A folder or a link to nowhere in its place counts too: every save would fail while it is there.
  if (engine::files::isTaken(path)) {
    // With no essential member named, any map that decodes is accepted, even an empty one.
    if (auto own = read(path); own && (essential.empty() || isSound(*own))) return own;
    engine::log("%s is damaged and is set aside", name.c_str());
    engine::files::setAside(path);
  }
  const auto bytes = engine::files::read(name);
  auto copy = decode(bytes);
  // The bytes are copied still enciphered, and only once they have decoded. A failed copy is
  // logged, but the caller still gets the tree.
  if (copy) store(name, *bytes);
  return copy;
}

engine::Shared<ZrObject> shipped(const std::string& name) { return decode(engine::files::read(name)); }

}  // namespace kavo::saveFile
