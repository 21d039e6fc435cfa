#pragma once

#include <functional>

#include "platform/core/listener_list.h"

namespace platform {

/// One kind of news from an advertising network, with what it carries (a message, a reward).
/// Networks invoke it on the main thread; its listeners follow the rules of ListenerList.
template <class... Args>
using AdEvent = ListenerList<std::function<void(Args...)>>;

}  // namespace platform
