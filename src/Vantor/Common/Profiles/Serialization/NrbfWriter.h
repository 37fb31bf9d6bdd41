#pragma once

#include <string>

#include "Vantor/Common/Profiles/Serialization/ObjectGraph.h"

namespace Vantor::Common::Profiles::Serialization {

// Writes an object graph the way the format's reference runtime does: the root first, nested
// objects as forward references emitted afterwards in the order they were met, structures and
// strings inline at first use (a repeated string becomes a reference), each library record just
// before the first record that needs it, a repeated class layout by reference to its first record,
// runs of nulls in arrays folded.
class NrbfWriter {
 public:
  std::string Write(const ObjectGraph& graph) const;
};

}  // namespace Vantor::Common::Profiles::Serialization
