// libFuzzer target: arbitrary bytes as a profile file or an index. Reading must either give a
// value or throw SerializationError; whatever reads must write and read back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "Game/Profile/KestraPlayerProfile.h"
#include "Vantor/Common/Profiles/ProfileFormat.h"
#include "Vantor/Common/Profiles/Serialization/NrbfReader.h"
#include "Vantor/Common/Profiles/Serialization/NrbfWriter.h"
#include "Vantor/Common/Profiles/Serialization/SerializationError.h"
#include "engine/Log.h"

using namespace Vantor::Common::Profiles;
using Serialization::SerializationError;

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetQuiet(true);
  ProfileFormat::RegisterProfileClass<Profile::KestraPlayerProfile>();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    // Any graph the reader accepts, the writer writes and the reader reads again.
    const Serialization::ObjectGraph graph = Serialization::NrbfReader(ProfileFormat::Limits()).Read(bytes);
    if (graph.Root()->kind == Serialization::ObjectKind::Class || graph.Root()->kind == Serialization::ObjectKind::Array) {
      Serialization::NrbfReader(ProfileFormat::Limits()).Read(Serialization::NrbfWriter().Write(graph));
    }
  } catch (const SerializationError&) {
  }
  try {
    if (std::unique_ptr<PlayerProfile> profile = ProfileFormat::DecodeProfile(bytes)) {
      const std::string written = ProfileFormat::EncodeProfile(*profile);
      std::unique_ptr<PlayerProfile> again = ProfileFormat::DecodeProfile(written);
      Check(again != nullptr && ProfileFormat::EncodeProfile(*again) == written);
    }
  } catch (const SerializationError&) {
  }
  try {
    if (auto index = ProfileFormat::DecodeCollection(bytes)) {
      const std::string written = ProfileFormat::EncodeCollection(*index);
      auto again = ProfileFormat::DecodeCollection(written);
      Check(again.has_value() && ProfileFormat::EncodeCollection(*again) == written);
    }
  } catch (const SerializationError&) {
  }
  return 0;
}
