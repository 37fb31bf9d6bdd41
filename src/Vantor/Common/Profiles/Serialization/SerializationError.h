#pragma once

#include <stdexcept>
#include <string>

namespace Vantor::Common::Profiles::Serialization {

// A profile file that cannot be read or bound. The message names the place in the file
// (a byte offset or a member path); the store prefixes the file's path.
class SerializationError : public std::runtime_error {
 public:
  explicit SerializationError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Vantor::Common::Profiles::Serialization
