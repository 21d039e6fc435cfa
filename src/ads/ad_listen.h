#pragma once

#include "platform/ads/ad_event.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace bistro {

/// Has `handler` of `part` hear `event` for as long as `owner`, the component holding the part,
/// lives.
template <class Part, class... Args>
void Listen(platform::AdEvent<Args...>& event, Part& part, void (Part::*handler)(Args...),
            platform::Component& owner) {
  event.Add([&part, handler](Args... args) { (part.*handler)(args...); },
            platform::Ref<platform::Component>(&owner));
}

}  // namespace bistro
