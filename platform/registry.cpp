/*
 * Chooses the registry in use: the pointer set through SetRegistry when there is one, otherwise a
 * built-in registry that opens no key and finds no value.
 */
#include "platform/registry.h"

#include <utility>

namespace platform {
namespace {

class NoRegistry : public Registry {
 public:
  std::optional<Key> OpenKey(RegistryRoot, const std::string&, std::uint32_t) override { return std::nullopt; }
  std::optional<Value> QueryValue(Key, const std::string&, std::size_t) override { return std::nullopt; }
  void CloseKey(Key) override {}
};

// The pointer is not owned, so a replacement must stay alive until SetRegistry(nullptr) restores
// the default.
Registry*& Replacement() {
  static Registry* registry = nullptr;
  return registry;
}

}  // namespace

Registry& CurrentRegistry() {
  static NoRegistry none;
  return Replacement() ? *Replacement() : none;
}

Registry* SetRegistry(Registry* registry) { return std::exchange(Replacement(), registry); }

}  // namespace platform
