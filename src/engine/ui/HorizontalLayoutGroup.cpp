/*
 * Registers the component that lays its children out in a row.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/content/Registration.h"

ENGINE_REGISTER_COMPONENT(engine::ui::HorizontalLayoutGroup, "HorizontalLayoutGroup")
