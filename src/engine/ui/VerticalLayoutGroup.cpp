/*
 * Registers the vertical layout group under its content type name.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/content/Registration.h"

ENGINE_REGISTER_COMPONENT(engine::ui::VerticalLayoutGroup, "VerticalLayoutGroup")
