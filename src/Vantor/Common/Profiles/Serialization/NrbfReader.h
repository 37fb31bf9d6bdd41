#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Vantor/Common/Profiles/Serialization/ObjectGraph.h"

namespace Vantor::Common::Profiles::Serialization {

// Bounds on what one file may make the reader allocate or walk. A profile with thousands of
// results and counters stays far below each of them.
struct ReadLimits {
  std::size_t maxFileBytes = 64u << 20;
  std::int32_t maxArrayLength = 1 << 20;
  std::int32_t maxStringBytes = 1 << 20;
  std::int32_t maxMembers = 1024;
  std::size_t maxObjects = 1u << 21;
  std::size_t maxTotalElements = 1u << 22;
  int maxDepth = 32;
};

// Reads one object graph in the binary remoting format: the stream header, libraries, class
// records with or without member types, strings, primitives, references, nulls, arrays, the
// message end. Every malformed, oversized, dangling or cyclic input throws SerializationError
// naming the byte offset; nothing else escapes.
class NrbfReader {
 public:
  explicit NrbfReader(ReadLimits limits = {}) : _limits(limits) {}

  ObjectGraph Read(std::string_view bytes) const;

 private:
  ReadLimits _limits;
};

}  // namespace Vantor::Common::Profiles::Serialization
