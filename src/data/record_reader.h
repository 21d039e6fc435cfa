#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "platform/content/document_builder.h"
#include "platform/content/field_codecs.h"
#include "platform/content/json_file.h"

namespace bistro {

/// Reads the fields of one record of the catalogue file with the content loader's field codecs,
/// each at its own JSON pointer. Keys the reader never asked for are reported as unknown.
class RecordReader {
 public:
  RecordReader(const platform::Json& record, std::string pointer, platform::DocumentBuilder& build)
      : record_(record), pointer_(std::move(pointer)), build_(build) {}

  const std::string& pointer() const { return pointer_; }
  std::string PointerTo(std::string_view key) const { return platform::JsonPointer(pointer_, key); }
  platform::DocumentBuilder& build() const { return build_; }
  /// Reports a problem of the field `key`, or of the whole record for an empty key.
  void Error(std::string_view key, std::string message) const;

  /// An optional field: `out` keeps its value when the key is absent or null.
  template <class T>
  void Field(std::string_view key, T& out) {
    const platform::Json* value = Find(key);
    if (!value || value->is_null()) return;
    platform::FieldContext context{build_, PointerTo(key)};
    platform::FieldCodec<T>::Read(*value, out, context);
  }
  /// The name of a record that this one refers to; empty when absent, null or "".
  std::string Reference(std::string_view key);
  /// A list the record must have (empty for none); nullptr and an error when it is not there.
  const platform::Json* List(std::string_view key);
  /// The raw value of a key, or nullptr; the key counts as known from now on.
  const platform::Json* Find(std::string_view key);
  void ReportUnknownKeys() const;

 private:
  const platform::Json& record_;
  std::string pointer_;
  platform::DocumentBuilder& build_;
  std::set<std::string, std::less<>> known_;
};

/// Calls `read` with a reader for every entry of a list of records, then reports the keys it did
/// not read. Entries that are not objects are reported and skipped.
void ForEachRecord(const platform::Json& list, const std::string& pointer,
                   platform::DocumentBuilder& build,
                   const std::function<void(RecordReader&)>& read);

}  // namespace bistro
