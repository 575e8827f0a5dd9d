#pragma once
// Damages a saved game's text the ways a disk, a crash or a curious player would: cut off,
// bytes flipped, a member of the wrong kind, nesting thousands deep, ids that no table has,
// huge or negative numbers and money, members doubled, two saves spliced together. The
// same seed gives the same damage.
#include <nlohmann/json.hpp>

#include <random>
#include <string>
#include <vector>

namespace testing_support {

class SaveMutator {
 public:
  using Json = nlohmann::ordered_json;

  explicit SaveMutator(uint64_t seed) : rng_(seed) {}

  // One to three damages on top of each other; `kind` names the last.
  std::string Mutate(const std::string& text, const std::string& other, std::string& kind) {
    std::string out = text;
    int times = Pick(3) + 1;
    for (int i = 0; i < times; ++i) {
      out = Once(out, other, kind);
      // Reading a tree that deep back into a tree here would recurse as deep: it comes last.
      if (kind == "nested deep") break;
    }
    return out;
  }

 private:
  std::string Once(const std::string& text, const std::string& other, std::string& kind) {
    switch (Pick(9)) {
      case 0:
        kind = "cut";
        return text.substr(0, Pick(text.size() + 1));
      case 1: {
        kind = "flipped bytes";
        std::string out = text;
        for (int n = Pick(8) + 1; n > 0 && !out.empty(); --n) out[Pick(out.size())] ^= char(1 << Pick(8));
        return out;
      }
      case 2:
        kind = "spliced";
        return text.substr(0, Pick(text.size() + 1)) + other.substr(Pick(other.size() + 1));
      case 3: {
        kind = "nested deep";
        std::string out = Structural(text, [](Json& v) { v = DeepMark; });
        size_t at = out.find(Json(DeepMark).dump());
        if (at == std::string::npos) return Deep();
        return out.replace(at, Json(DeepMark).dump().size(), Deep());
      }
      case 4:
        kind = "wrong kind";
        return Structural(text, [this](Json& v) { v = WrongKind(v); });
      case 5:
        kind = "huge number";
        return Structural(text, [this](Json& v) { v = Huge(v); });
      case 6:
        kind = "unknown id";
        return UnknownId(text);
      case 7:
        kind = "negative money";
        return Structural(text, [this](Json& v) {
          v = v.is_string() ? Json("-" + std::to_string(Pick(1000000) + 1)) : Json(-int64_t(Pick(1000) + 1));
        });
      default: {
        kind = "doubled member";
        std::string out = text;
        size_t brace = out.find('{');
        if (brace != std::string::npos) out.insert(brace + 1, R"("Money":"5",)");
        return out;
      }
    }
  }

  size_t Pick(size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(rng_); }

  // Applies a change to one member picked at random anywhere in the tree; a text that is
  // no longer JSON is only cut.
  template <typename Change>
  std::string Structural(const std::string& text, Change change) {
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) return text.substr(0, Pick(text.size() + 1));
    std::vector<Json*> members;
    Collect(root, members);
    if (members.empty()) return text;
    change(*members[Pick(members.size())]);
    return root.dump();
  }
  static void Collect(Json& v, std::vector<Json*>& out) {
    if (!v.is_object() && !v.is_array()) return;
    for (auto& child : v) {
      out.push_back(&child);
      Collect(child, out);
    }
  }

  // Written as text: building and printing such a tree would itself recurse that deep.
  std::string Deep() {
    static const size_t depths[] = {64, 1000, 20000, 200000};
    size_t depth = depths[Pick(4)];
    bool arrays = Pick(2) == 0;
    std::string open = arrays ? "[" : R"({"a":)", close = arrays ? "]" : "}";
    std::string out;
    for (size_t i = 0; i < depth; ++i) out += open;
    out += "1";
    for (size_t i = 0; i < depth; ++i) out += close;
    return out;
  }
  Json WrongKind(const Json& v) {
    const Json kinds[] = {Json(nullptr), Json(true),   Json(7),          Json(-1),
                          Json(2.5),     Json("text"), Json::array({1}), Json::object({{"x", 1}})};
    Json w;
    do w = kinds[Pick(8)];
    while (w.type() == v.type());
    return w;
  }
  Json Huge(const Json& v) {
    if (v.is_string()) return Json(std::string(Pick(2) ? 400 : 40, '9'));
    const Json numbers[] = {
        Json(2147483647), Json(-2147483648LL), Json(9223372036854775807LL), Json(18446744073709551615ULL),
        Json(1e300),      Json(2147483648LL)};
    return numbers[Pick(6)];
  }
  std::string UnknownId(const std::string& text) {
    static const char* ids[] = {"T99", "G0", "D999", "V7", "A99", "", "../x", "\xE6\x97\xA5", "T1 "};
    Json root = Json::parse(text, nullptr, false);
    if (!root.is_object()) return text;
    const std::string id = ids[Pick(9)];
    switch (Pick(4)) {
      case 0:
        if (!root["HaveDogs"].is_array()) return text;  // an earlier damage changed its kind
        root["HaveDogs"].push_back(id);
        break;
      case 1:
        if (!root["MarketingValueState"].is_object()) return text;
        root["MarketingValueState"]["NowMarketing"] = id;
        break;
      default: {
        static const char* maps[] = {
            "GateValueStates",      "TrainingValueStates", "TrainingForeverValueStates",
            "AchievementNowStates", "VipDogValueStates",   "AchievementRecords"};
        Json& map = root[maps[Pick(6)]];
        if (!map.is_object()) return text;
        // A copy of an entry under a new id, so that the entry itself reads well.
        Json entry = map.empty() ? Json::object() : map.begin().value();
        map[id] = entry;
      }
    }
    return root.dump();
  }

  static constexpr const char* DeepMark =
      "\x01"
      "deep"
      "\x01";
  std::mt19937_64 rng_;
};

}  // namespace testing_support
