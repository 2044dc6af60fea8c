#pragma once

namespace engine {

// One field of a plain record as JSON sees it: its name and where it lives.
// A record lists its fields, in order, from a static JsonFields():
//   static constexpr auto JsonFields() {
//     return std::tuple{engine::JsonField("Level", &JobProgressData::Level), ...};
//   }
template <typename Record, typename Member>
struct JsonField {
  constexpr JsonField(const char* name_, Member Record::*member_) : name(name_), member(member_) {}
  const char* name;
  Member Record::*member;
};

}  // namespace engine
