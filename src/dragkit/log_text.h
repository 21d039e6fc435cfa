#pragma once

#include <string>

namespace bistro {

/// A number as the kit's log lines write it: the shortest text that reads back as the same
/// float ("0.02", "1", "0.75").
std::string LogNumber(float value);

}  // namespace bistro
