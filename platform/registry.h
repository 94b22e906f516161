#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Root keys, numbered as the Windows registry numbers them.
enum class RegistryRoot : std::uint32_t {
  ClassesRoot = 0x80000000,
  CurrentUser = 0x80000001,
  LocalMachine = 0x80000002,
  Users = 0x80000003,
};

// Value types the callers tell apart.
inline constexpr std::uint32_t kRegistryText = 1;    // a text, usually stored with its zero character
inline constexpr std::uint32_t kRegistryNumber = 4;  // a 32-bit number, low byte first

// The little the program asks of a system registry: open a key, read a value, close the key.
class Registry {
 public:
  using Key = std::uint64_t;
  struct Value {
    std::uint32_t type = 0;
    std::vector<unsigned char> data;  // as stored, terminating zero characters included
  };

  virtual ~Registry() = default;
  virtual std::optional<Key> OpenKey(RegistryRoot root, const std::string& path, std::uint32_t access) = 0;
  // Nothing when the value is missing or does not fit a buffer of `buffer_size` bytes.
  virtual std::optional<Value> QueryValue(Key key, const std::string& name, std::size_t buffer_size) = 0;
  virtual void CloseKey(Key key) = 0;
};

// The registry in use. Linux has none: by default every key fails to open. Tests put a fake
// one in place; nullptr restores the default. Returns the previous one.
Registry& CurrentRegistry();
Registry* SetRegistry(Registry* registry);

}  // namespace platform
