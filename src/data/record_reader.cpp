/*
 * Reads records key by key and reports problems at the pointer of the field concerned. Lookups go
 * through Find, which notes the key, so unknown keys can be reported only after the caller has
 * read the record; ForEachRecord keeps that order.
 */
#include "data/record_reader.h"

namespace bistro {

void RecordReader::Error(std::string_view key, std::string message) const {
  build_.Error(key.empty() ? pointer_ : PointerTo(key), std::move(message));
}

std::string RecordReader::Reference(std::string_view key) {
  std::string name;
  Field(key, name);
  return name;
}

const platform::Json* RecordReader::List(std::string_view key) {
  const platform::Json* value = Find(key);
  if (!value) {
    Error(key, "missing list (write [] for none)");
    return nullptr;
  }
  // A key written as null is present, so it is reported here and not as missing.
  if (!value->is_array()) {
    Error(key, "expected a list, found " + platform::JsonKind(*value));
    return nullptr;
  }
  return value;
}

const platform::Json* RecordReader::Find(std::string_view key) {
  // Noted before the lookup, so an optional key that is absent counts as known too.
  known_.emplace(key);
  const auto found = record_.find(key);
  return found == record_.end() ? nullptr : &*found;
}

void RecordReader::ReportUnknownKeys() const {
  for (const auto& [key, value] : record_.items()) {
    if (!known_.contains(key)) Error(key, "unknown key \"" + key + "\"");
  }
}

void ForEachRecord(const platform::Json& list, const std::string& pointer,
                   platform::DocumentBuilder& build,
                   const std::function<void(RecordReader&)>& read) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string at = platform::JsonPointer(pointer, i);
    if (!list[i].is_object()) {
      build.Error(at, "expected a record, found " + platform::JsonKind(list[i]));
      continue;
    }
    RecordReader reader(list[i], at, build);
    read(reader);
    reader.ReportUnknownKeys();
  }
}

}  // namespace bistro
