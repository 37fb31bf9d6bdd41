#include "engine/content/Asset.h"

namespace engine {

Asset::~Asset() = default;

}  // namespace engine
