#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/record_reader.h"

namespace bistro {

/// The records of one kind by name, so records of the catalogue file can name each other. Names
/// are unique per kind: a second record of a name is reported and the first one keeps it.
template <class T>
class NameIndex {
 public:
  explicit NameIndex(std::string kind) : kind_(std::move(kind)) {}

  /// Registers a record read by `reader` under its name.
  void Add(T& record, const RecordReader& reader) {
    if (!byName_.emplace(record.name, &record).second) {
      reader.Error("name", "a second " + kind_ + " named \"" + record.name + "\"");
    }
  }

  /// The record of that name; none for an empty name, none and an error for an unknown one.
  T* Find(const std::string& name, const std::string& pointer,
          platform::DocumentBuilder& build) const {
    if (name.empty()) return nullptr;
    const auto found = byName_.find(name);
    if (found != byName_.end()) return found->second;
    build.Error(pointer, "no " + kind_ + " named \"" + name + "\"");
    return nullptr;
  }

  /// The records a list of names names, in list order; names of no record are reported and
  /// left out.
  std::vector<T*> FindAll(const platform::Json& names, const std::string& pointer,
                          platform::DocumentBuilder& build) const {
    std::vector<T*> found;
    for (std::size_t i = 0; i < names.size(); ++i) {
      platform::FieldContext context{build, platform::JsonPointer(pointer, i)};
      std::string name;
      platform::FieldCodec<std::string>::Read(names[i], name, context);
      if (names[i].is_string() && name.empty()) build.Error(context.pointer, "expected a name");
      if (T* record = Find(name, context.pointer, build)) found.push_back(record);
    }
    return found;
  }

 private:
  std::string kind_;
  std::map<std::string, T*, std::less<>> byName_;
};

}  // namespace bistro
