/*
 * Tells the content system which JSON keys the test types have and which members they fill, then
 * registers the types under the names that content files use. A key given to Field must be
 * present, or loading reports it as missing; one given to Optional may be left out, and the member
 * keeps its default.
 */
#include "engine/content/ContentTestTypes.h"

#include "engine/content/Registration.h"

namespace contenttest {

void ProbeResource::Describe(Description<ProbeResource>& d) { d.Optional("limit", &ProbeResource::limit); }

void ProbeTrigger::Describe(Description<ProbeTrigger>& d) { d.Optional("label", &ProbeTrigger::label); }

// The base must be named here for "label" to be accepted on this type too; the count trigger in
// the "valid" fixture sets it.
void ProbeCountTrigger::Describe(Description<ProbeCountTrigger>& d) {
  d.Base<ProbeTrigger>();
  d.Field("count", &ProbeCountTrigger::count);
}

void ProbeCost::Describe(Description<ProbeCost>& d) {
  d.Field("resource", &ProbeCost::resource);
  d.Field("amount", &ProbeCost::amount);
}

// "resource" has to be written, but null is accepted as its value, as the error cases with
// "resource": null rely on.
void ProbeTask::Describe(Description<ProbeTask>& d) {
  d.Field("resource", &ProbeTask::resource);
  d.Optional("trigger", &ProbeTask::trigger);
  d.Optional("costs", &ProbeTask::costs);
  d.Optional("time", &ProbeTask::time);
}

// Only "count" is required, so the smallest valid probe is a type and a count. The run-time
// members are left out on purpose: what is not described here is neither read from a file nor
// copied by Instantiate.
void ContentProbe::Describe(Description<ContentProbe>& d) {
  d.Field("count", &ContentProbe::count);
  d.Optional("speed", &ContentProbe::speed);
  d.Optional("ratio", &ContentProbe::ratio);
  d.Optional("title", &ContentProbe::title);
  d.Optional("flag", &ContentProbe::flag);
  d.Optional("mode", &ContentProbe::mode);
  d.Optional("offset", &ContentProbe::offset);
  d.Optional("point", &ContentProbe::point);
  d.Optional("tint", &ContentProbe::tint);
  d.Optional("numbers", &ContentProbe::numbers);
  d.Optional("costs", &ContentProbe::costs);
  d.Optional("target", &ContentProbe::target);
  d.Optional("body", &ContentProbe::body);
  d.Optional("partner", &ContentProbe::partner);
  d.Optional("waypoints", &ContentProbe::waypoints);
  d.Optional("task", &ContentProbe::task);
  d.Optional("spawn", &ContentProbe::spawn);
}

}  // namespace contenttest

ENGINE_REGISTER_ENUM(contenttest::ProbeMode, "ProbeMode",
                     {{"Idle", contenttest::ProbeMode::Idle},
                      {"Working", contenttest::ProbeMode::Working},
                      {"Done", contenttest::ProbeMode::Done}})
ENGINE_REGISTER_ASSET(contenttest::ProbeResource, "ProbeResource")
ENGINE_REGISTER_ASSET(contenttest::ProbeTrigger, "ProbeTrigger")
ENGINE_REGISTER_ASSET(contenttest::ProbeCountTrigger, "ProbeCountTrigger")
ENGINE_REGISTER_ASSET(contenttest::ProbeTask, "ProbeTask")
ENGINE_REGISTER_RECORD(contenttest::ProbeCost, "ProbeCost")
ENGINE_REGISTER_COMPONENT(contenttest::ContentProbe, "ContentProbe")
ENGINE_REGISTER_COMPONENT(contenttest::ProbeShape, "ProbeShape")
