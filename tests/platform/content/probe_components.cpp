/*
 * Registers two test component types under the names that content files use and ties each authored
 * key or call to a member, which lets JSON fill a Probe and lets a listener call its operations.
 */
#include "platform/content/probe_components.h"

#include "platform/content/component_type.h"

namespace content_test {

// `calls` is left out, because it is the record the operations write and not an authored field.
const platform::ComponentType<Probe> kProbeType("Probe", [](auto& type) {
  type.Field("count", &Probe::count)
      .Field("speed", &Probe::speed)
      .Field("flag", &Probe::flag)
      .Field("label", &Probe::label)
      .Field("tint", &Probe::tint)
      .Field("offset", &Probe::offset)
      .Field("steps", &Probe::steps)
      .Field("mood", &Probe::mood, {{"calm", Mood::Calm}, {"busy", Mood::Busy}})
      .Field("target", &Probe::target)
      .Field("peer", &Probe::peer)
      .Field("icon", &Probe::icon)
      .Field("row", &Probe::row)
      .Field("clicked", &Probe::clicked)
      .Operation("Bump", &Probe::Bump)
      .Operation("Add", &Probe::Add)
      .Operation("Say", &Probe::Say)
      .Operation("Point", &Probe::Point);
});

const platform::ComponentType<Needy> kNeedyType("Needy", [](auto& type) {
  type.RequiresPath("Needed/Part");
});

}  // namespace content_test
