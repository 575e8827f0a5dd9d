#include "playtest/autoplay.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/event_system.h"
#include "meta/tutorial/tutorial_system.h"
#include "park/food_truck/food_truck_object.h"
#include "playtest/look.h"
#include "playtest/session.h"
#include "playtest/targets.h"
#include "playtest/tutorial_play.h"

namespace playtest {
namespace {

using Json = nlohmann::ordered_json;

constexpr int MousePointer = 0;
// A tap takes a moment; then the player lets the popup open, or the number change, before
// the next: about one action a second.
constexpr double TapSeconds = 0.1;
constexpr double SettleSeconds = 0.8;
constexpr double IdleSeconds = 1.0;
// How often the player looks through the shops for something to buy.
constexpr double ShopEverySeconds = 15.0;
// An offer button that stays after a tap is not tried again at once.
constexpr double OfferAgainSeconds = 20.0;
// How long an accepted offer's popup may stay to show what it gave.
constexpr double OfferCloseSeconds = 3.0;
// Looking round the park: a drag lasts a third of a second; what lies within this share
// of the screen's edge counts as out of view.
constexpr int DragFrames = 20;
constexpr int RevealDrags = 6;
constexpr float EdgeShare = 0.1f;
// The gate list takes a swipe to show its last rows; a swiped list comes to rest in this.
constexpr int GateListSwipes = 1;
constexpr double ListSettleSeconds = 1.5;
// Before a kind of purchase has been seen to pay, it is guessed to add this share of the
// income; one that showed no gain still counts for a little, so it is bought when cheap.
constexpr double GuessedGainShare = 0.05;
constexpr double LeastGainShare = 0.005;
// Pages a player buys on in one look round the shops.
constexpr int BuysPerRound = 4;
// The longest a player holds an upgrade button before looking again.
constexpr double HoldSeconds = 4.0;
// While saving up for the next facility, gate or renovation, an upgrade is still bought
// when it pays for itself within this.
constexpr double QuickPaybackSeconds = 90.0;

bool Contains(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

int CountTexts(const View& v, const std::string& end) {
  return int(std::count_if(v.texts.begin(), v.texts.end(),
                           [&](const SeenText& t) { return EndsWith(t.path, end); }));
}

// A button that shows a price, and the price drawn on it.
struct Priced {
  glm::vec2 at;
  double price;
};

// The buttons whose path ends with `end`, each with the nearest price drawn inside it:
// the usable ones, or those drawn greyed.
std::vector<Priced> PricedButtons(const View& v, const std::string& end, bool greyed = false) {
  std::vector<Priced> out;
  for (const SeenButton& b : greyed ? v.greyed : v.buttons) {
    if (!EndsWith(b.path, end)) continue;
    const SeenText* best = nullptr;
    float bestDistance = 1e9f;
    for (const SeenText& t : v.texts) {
      if (!EndsWith(t.path, "TextPrice") || t.path.compare(0, b.path.size(), b.path) != 0) continue;
      float d = glm::length(t.at - b.at);
      if (d < bestDistance) bestDistance = d, best = &t;
    }
    if (best && ShownAmount(best->text) >= 0) out.push_back({b.at, ShownAmount(best->text)});
  }
  return out;
}

// The price drawn nearest the place, if one is close; negative when none is.
double PriceNear(const View& v, glm::vec2 at) {
  constexpr float Near = 60;
  double price = -1;
  float best = Near;
  for (const SeenText& t : v.texts)
    if (EndsWith(t.path, "TextPrice") && glm::length(t.at - at) < best)
      best = glm::length(t.at - at), price = ShownAmount(t.text);
  return price;
}

// Something that could be bought, and how to reach it again.
struct Offer {
  std::string kind;                  // what was bought, for learning what it pays
  std::vector<std::string> openers;  // taps that open its page
  glm::vec2 at;
  double price;
  double gain;      // income per minute it is expected to add
  int scrolls = 0;  // swipes up the page's list before it shows
};

class Player {
 public:
  Player(Session& s, Json& out) : s_(s), out_(out) {}

  bool Play(double minutes, const std::string& until) {
    const int64_t end = Session::FramesOf(minutes * 60);
    while (frames_ < end && (until.empty() || !milestones_.count(until))) {
      if (dogpark::TutorialSystem::Instance().IsTeaching()) {
        Json played;
        bool ok = PlayTutorial(s_, played);
        frames_ += Session::FramesOf(played.value("seconds", 0.0));
        taps_ += played.value("taps", 0);
        if (!ok) {
          out_["error"] = played.value("error", std::string("the tutorial did not end"));
          Report();
          return false;
        }
        continue;
      }
      View v = Look(s_.Runtime());
      if (const SeenButton* twice = Button(v, "PopupOffline/Button2X")) {
        // The earnings while away, doubled by the offer.
        TapAt(twice->at);
        ++offers_;
        Pass(IdleSeconds);
        CloseAll();
      } else if (!v.popups.empty()) {
        CloseAll();
      } else if (CollectTruck()) {
      } else if (TakeOffer(v)) {
      } else if (ClaimAchievements(v)) {
      } else if (frames_ >= nextShop_) {
        Shop();
        nextShop_ = frames_ + Session::FramesOf(ShopEverySeconds);
      } else {
        Pass(IdleSeconds);
      }
    }
    Report();
    return true;
  }

 private:
  double Minute() const { return double(frames_) / Session::StepsPerSecond / 60.0; }
  double Second() const { return double(frames_) / Session::StepsPerSecond; }

  void Pass(double seconds) {
    int n = Session::FramesOf(seconds);
    s_.Step(n);
    frames_ += n;
  }

  void TapAt(glm::vec2 at, double settle = SettleSeconds) {
    s_.Down(MousePointer, at);
    Pass(TapSeconds);
    s_.Up(MousePointer, at);
    Pass(settle);
    ++taps_;
  }

  bool TapNamed(const std::string& end) {
    View v = Look(s_.Runtime());
    if (const SeenButton* b = Button(v, end)) {
      TapAt(b->at);
      return true;
    }
    // Otherwise where the driver's `tap` would reach it by name.
    std::string error;
    std::optional<Target> target = ParseTarget(end, error);
    std::optional<Located> where = target ? Locate(s_.Runtime(), *target, error) : std::nullopt;
    if (!where) return false;
    TapAt(where->screen);
    return true;
  }

  // Closes what is open, with its close button where one shows.
  void CloseAll() {
    for (int tries = 0; tries < 6; ++tries) {
      View v = Look(s_.Runtime());
      if (v.popups.empty()) return;
      const SeenButton* close = nullptr;
      for (const char* name : {"ButtonClose", "ButtonX", "ObjectButtonX"})
        if (!close) close = Button(v, name);
      if (close) {
        TapAt(close->at);
      } else {
        s_.Back();
        Pass(SettleSeconds);
      }
    }
  }

  bool OnScreen(glm::vec2 at) const {
    glm::vec2 size = engine::CanvasSystem::ScreenSize();
    return at.x >= size.x * EdgeShare && at.y >= size.y * EdgeShare && at.x <= size.x * (1 - EdgeShare) &&
           at.y <= size.y * (1 - EdgeShare);
  }

  // Drags the park until the object is well in view, as a player looks round for it.
  std::optional<glm::vec2> Reveal(engine::SceneObject& object) {
    glm::vec2 centre = engine::CanvasSystem::ScreenSize() * 0.5f, reach = centre * (2.0f / 3.0f);
    for (int drag = 0; drag <= RevealDrags; ++drag) {
      std::optional<glm::vec2> at = ScreenPositionOf(object);
      if (!at) return std::nullopt;
      if (OnScreen(*at)) return at;
      if (drag == RevealDrags) break;
      glm::vec2 by = glm::clamp(centre - *at, -reach, reach), from = centre - by * 0.5f;
      s_.Down(MousePointer, from);
      Pass(1.0 / Session::StepsPerSecond);
      for (int i = 1; i <= DragFrames; ++i) {
        s_.Move(MousePointer, from + by * (float(i) / DragFrames));
        Pass(1.0 / Session::StepsPerSecond);
      }
      s_.Up(MousePointer, from + by);
      Pass(SettleSeconds);
    }
    return std::nullopt;
  }

  // A swipe up the middle of the screen, then a moment for the list to come to rest.
  void SwipeUp() {
    glm::vec2 size = engine::CanvasSystem::ScreenSize();
    glm::vec2 from(size.x * 0.5f, size.y * 0.35f), to(size.x * 0.5f, size.y * 0.65f);
    s_.Down(MousePointer, from);
    Pass(1.0 / Session::StepsPerSecond);
    for (int i = 1; i <= DragFrames; ++i) {
      s_.Move(MousePointer, from + (to - from) * (float(i) / DragFrames));
      Pass(1.0 / Session::StepsPerSecond);
    }
    s_.Up(MousePointer, to);
    Pass(ListSettleSeconds);
  }

  bool CollectTruck() {
    engine::Runtime& rt = s_.Runtime();
    engine::EventSystem& events = rt.Service<engine::EventSystem>();
    for (dogpark::FoodTruckObject* truck : rt.FindAll<dogpark::FoodTruckObject>()) {
      if (!truck->ObjectTipsGet || !truck->ObjectTipsGet->ActiveInHierarchy()) continue;
      std::optional<glm::vec2> at = Reveal(truck->Owner());
      if (!at || !Reaches(events, *at, truck->Owner())) continue;
      TapAt(*at);
      ++collected_;
      return true;
    }
    return false;
  }

  // Opens a facility's panel with a tap on it, looking round the park for it first.
  bool OpenFacility(const std::string& name) {
    std::vector<engine::SceneObject*> found = FindByNames(s_.Runtime(), {name});
    for (engine::SceneObject* object : found)
      if (object->ActiveInHierarchy() && Reveal(*object)) return TapNamed(name);
    return false;
  }

  bool TakeOffer(const View& v) {
    for (const char* name : {"ButtonSponsor", "ButtonShip", "ButtonSpeedUp", "ButtonGate"}) {
      const SeenButton* b = Button(v, name);
      if (!b || frames_ < offerAgain_[name]) continue;
      offerAgain_[name] = frames_ + Session::FramesOf(OfferAgainSeconds);
      TapAt(b->at);
      // The offer is taken when its popup closes on the accept; the sponsor's first shows
      // its reward flying off for a moment.
      if (TapNamed("ButtonAds")) {
        bool closed = Look(s_.Runtime()).popups.empty();
        for (double waited = 0; !closed && waited < OfferCloseSeconds; waited += IdleSeconds) {
          Pass(IdleSeconds);
          closed = Look(s_.Runtime()).popups.empty();
        }
        if (closed) {
          ++offers_;
          ++offersTaken_[name];
        }
      }
      CloseAll();
      return true;
    }
    return false;
  }

  bool ClaimAchievements(const View& v) {
    bool badge = std::any_of(v.images.begin(), v.images.end(), [](const std::string& path) {
      return EndsWith(path, "ButtonAchievements/ImageBadge");
    });
    if ((!badge && !TextOf(v, "AchievementTips/TextTip")) || !Button(v, "ButtonAchievements")) return false;
    TapAt(Button(v, "ButtonAchievements")->at);
    for (int tries = 0; tries < 8; ++tries) {
      View open = Look(s_.Runtime());
      const SeenButton* claim = nullptr;
      for (const SeenButton& b : open.buttons)
        if (Contains(b.path, "PopupAchievements") && !Contains(b.path, "ButtonX") &&
            !Contains(b.path, "Tab") && Contains(b.path, "Button"))
          claim = &b;
      if (!claim) break;
      TapAt(claim->at);
      ++claimed_;
    }
    CloseAll();
    return true;
  }

  double Money() {
    View v = Look(s_.Runtime());
    auto text = TextOf(v, "Money/TextCoin");
    return text ? ShownAmount(*text) : 0;
  }

  // Opens a page by its taps; false when one of them does not show.
  bool Open(const std::vector<std::string>& openers) {
    for (const std::string& name : openers)
      if (!TapNamed(name)) {
        CloseAll();
        return false;
      }
    return true;
  }

  // The statistics page grades the flow of dogs, the places and the queues with a face.
  void Grades(const View& v) {
    for (const auto& [path, sprite] : v.sprites) {
      if (sprite.rfind("emoji_Statistics", 0) != 0) continue;
      const char* grade = sprite.back() == '1' ? "Smile" : sprite.back() == '3' ? "Soso" : "Angry";
      for (const char* metric : {"NowCount", "NowSpaceCount", "NowGateCount"})
        if (Contains(path, std::string("/") + metric + "/")) grades_[metric].insert(grade);
    }
  }

  void Milestone(const std::string& event) {
    if (!milestones_.contains(event)) milestones_[event] = std::round(Minute() * 10) / 10;
  }

  double GainOf(const std::string& kind, double guess) const {
    auto it = learned_.find(kind);
    double least = std::max(1.0, income_ * LeastGainShare);
    return std::max(least, it != learned_.end() ? it->second : guess);
  }

  void Shop() {
    std::vector<Offer> offers;
    // What the player saves up for: the next facility, gate or renovation.
    std::vector<double> targets;
    auto target = [&](const View& v, const std::string& end) {
      for (bool greyed : {false, true})
        for (const Priced& p : PricedButtons(v, end, greyed)) targets.push_back(p.price);
    };
    // The manager: the income as shown, the facilities to build and the marketing level.
    if (Open({"ButtonMarketing", "PopupManage/ButtonTab2"})) {
      View v = Look(s_.Runtime());
      double income = ShownAmount(TextOf(v, "TotelProfitPer/TextValue").value_or("0")) +
                      ShownAmount(TextOf(v, "FeePer/TextValue").value_or("0"));
      // What the income gained since the last look is shared among what was bought,
      // as each was expected to add.
      double expected = 0;
      for (const auto& [kind, gain] : lastBought_) expected += gain;
      for (const auto& [kind, gain] : lastBought_) learned_[kind] = (income - income_) * gain / expected;
      lastBought_.clear();
      income_ = income;
      Grades(v);
      int minute = int(Minute());
      if (income_samples_.empty() || income_samples_.back()[0].get<int>() < minute)
        income_samples_.push_back(Json::array({minute, income}));
      if (TapNamed("PopupManage/ButtonTab0")) {
        View build = Look(s_.Runtime());
        int open = CountTexts(build, "ObjectTick/TextOpen");
        facilities_ = std::max(facilities_, open);
        for (int n = 2; n <= facilities_; ++n) Milestone("T" + std::to_string(n));
        target(build, "ButtonUnlock");
        for (const Priced& p : PricedButtons(build, "ButtonUnlock"))
          offers.push_back({"Unlock",
                            {"ButtonMarketing", "PopupManage/ButtonTab0"},
                            p.at,
                            p.price,
                            GainOf("Unlock", income_ / std::max(1, facilities_))});
      }
      if (TapNamed("PopupManage/ButtonTab1")) {
        View promote = Look(s_.Runtime());
        for (const Priced& p : PricedButtons(promote, "CardLevel/ButtonUpgrade"))
          offers.push_back({"Marketing",
                            {"ButtonMarketing", "PopupManage/ButtonTab1"},
                            p.at,
                            p.price,
                            GainOf("Marketing", income_ * GuessedGainShare)});
      }
      CloseAll();
    }
    // The gates.
    for (int g = 1; g <= 6; ++g) {
      std::string gate = "G" + std::to_string(g);
      if (!OpenFacility(gate)) continue;
      View v = Look(s_.Runtime());
      if (!Contains(v.popups.empty() ? "" : v.popups.back(), "Gate")) {
        CloseAll();
        continue;
      }
      // The list of gates is longer than the popup: the player swipes it up to see the rest.
      std::set<std::string> open;  // the names of the rows that show a level
      for (int scrolls = 0; scrolls <= GateListSwipes; ++scrolls) {
        if (scrolls > 0) {
          SwipeUp();
          v = Look(s_.Runtime());
        }
        // A row that shows a level is an open gate; its name tells the rows apart.
        for (const SeenText& level : v.texts) {
          if (!EndsWith(level.path, "ElementGate/ObjectUpgradeGroup/TextLevel")) continue;
          const SeenText* name = nullptr;
          for (const SeenText& t : v.texts)
            if (EndsWith(t.path, "ElementGate/TextName") &&
                (!name || std::abs(t.at.y - level.at.y) < std::abs(name->at.y - level.at.y)))
              name = &t;
          if (name) open.insert(name->text);
        }
        for (const Priced& p : PricedButtons(v, "ObjectUpgradeGroup/ButtonUpgrade"))
          offers.push_back(
              {"GateSpeed", {gate}, p.at, p.price, GainOf("GateSpeed", income_ * GuessedGainShare), scrolls});
        target(v, "ObjectUnlockGroup/ButtonUnlock");
        for (const Priced& p : PricedButtons(v, "ObjectUnlockGroup/ButtonUnlock"))
          offers.push_back(
              {"GateOpen", {gate}, p.at, p.price, GainOf("GateOpen", income_ * GuessedGainShare), scrolls});
      }
      gates_ = std::max(gates_, int(open.size()));
      for (int n = 2; n <= gates_; ++n) Milestone("G" + std::to_string(n));
      CloseAll();
      break;
    }
    // Each facility that shows: its three upgrades.
    for (int t = 1; t <= 6; ++t) {
      std::string facility = "T" + std::to_string(t);
      if (!OpenFacility(facility)) continue;
      View v = Look(s_.Runtime());
      for (const char* slot : {"Reward", "Space", "Time"}) {
        std::string kind = facility + "/" + slot;
        for (const Priced& p : PricedButtons(v, std::string(slot) + "/Button" + slot + "Upgrade"))
          offers.push_back({kind, {facility}, p.at, p.price, GainOf(kind, income_ * GuessedGainShare)});
      }
      CloseAll();
    }
    double money = Money();
    // A renovation that is affordable comes first.
    if (Open({"ButtonRenovate"})) {
      View v = Look(s_.Runtime());
      target(v, "ButtonRenovate");
      std::vector<Priced> renovate;
      for (const Priced& p : PricedButtons(v, "ButtonRenovate"))
        if (p.price <= money) renovate.push_back(p);
      if (!renovate.empty()) {
        TapAt(renovate.front().at);
        Pass(3.0);
        CloseAll();
        if (Money() < renovate.front().price) {
          ++renovations_;
          Milestone("Renovate" + std::to_string(renovations_));
          facilities_ = gates_ = 0;
          learned_.clear();
          return;
        }
      }
      CloseAll();
    }
    // The best few the money covers, best first, each on its own page: a new facility or gate
    // at once; an upgrade when it pays back before the nearest target could be saved up for.
    std::vector<const Offer*> order;
    for (const Offer& o : offers)
      if (o.price <= money) order.push_back(&o);
    auto opens = [](const Offer* o) { return o->kind == "Unlock" || o->kind == "GateOpen"; };
    auto payback = [](const Offer* o) { return o->price / (o->gain / 60.0); };
    std::sort(order.begin(), order.end(), [&](const Offer* a, const Offer* b) {
      if (opens(a) != opens(b)) return opens(a);
      return payback(a) < payback(b);
    });
    Affordable(!order.empty());
    double patience = std::numeric_limits<double>::infinity();
    for (double price : targets)
      if (income_ > 0) patience = std::min(patience, std::max(0.0, price - money) / (income_ / 60.0));
    patience = std::max(patience, QuickPaybackSeconds);
    int buys = 0;
    for (const Offer* o : order) {
      if (buys == BuysPerRound || o->price > money) continue;
      if (!opens(o) && payback(o) > patience) continue;
      // Facilities and gates are opened in the park, the rest from the buttons.
      bool opened =
          o->kind[0] == 'T' || o->kind[0] == 'G' ? OpenFacility(o->openers.front()) : Open(o->openers);
      if (!opened) continue;
      for (int i = 0; i < o->scrolls; ++i) SwipeUp();
      // The shown money takes a moment to count down; the price on the button moves at once.
      // An upgrade button repeats while held: the player holds it while the next level is
      // still affordable and still worth it, watching the price, and lets go.
      auto buy = [&](double paid) {
        ++bought_;
        lastBought_.push_back({o->kind, o->gain});
        money -= paid;
      };
      if (opens(o)) {
        double before = Money();
        TapAt(o->at);
        if (Money() < before || PriceNear(Look(s_.Runtime()), o->at) != o->price) buy(o->price);
      } else {
        double price = o->price;
        s_.Down(MousePointer, o->at);
        for (int frame = 0; frame < Session::FramesOf(HoldSeconds); ++frame) {
          Pass(1.0 / Session::StepsPerSecond);
          double now = PriceNear(Look(s_.Runtime()), o->at);
          if (now == price) continue;
          buy(price);
          price = now;
          if (price <= 0 || price > money || price / (o->gain / 60.0) > patience) break;
        }
        s_.Up(MousePointer, o->at);
        Pass(SettleSeconds);
        ++taps_;
      }
      ++buys;
      CloseAll();
    }
  }

  // Times the stretches with nothing affordable, until the first renovation.
  void Affordable(bool any) {
    if (renovations_ > 0) return;
    if (any) {
      stretchStart_ = -1;
    } else if (stretchStart_ < 0) {
      stretchStart_ = Second();
    } else {
      longestStretch_ = std::max(longestStretch_, Second() - stretchStart_);
    }
  }

  void Report() {
    out_["minutes"] = std::round(Minute() * 10) / 10;
    out_["taps"] = taps_;
    out_["bought"] = bought_;
    out_["collected"] = collected_;
    out_["offers"] = offers_;
    Json taken = Json::object();
    for (const auto& [name, count] : offersTaken_) taken[name] = count;
    out_["offersTaken"] = taken;
    Json grades = Json::object();
    for (const auto& [metric, seen] : grades_)
      grades[metric] = Json(std::vector<std::string>(seen.begin(), seen.end()));
    out_["grades"] = grades;
    out_["achievements"] = claimed_;
    out_["renovations"] = renovations_;
    Json milestones = Json::object();
    for (const auto& [event, minute] : milestones_) milestones[event] = minute;
    out_["milestones"] = milestones;
    out_["longestUnaffordableSeconds"] = std::round(longestStretch_);
    out_["income"] = income_samples_;
  }

  Session& s_;
  Json& out_;
  int64_t frames_ = 0, nextShop_ = 0;
  int taps_ = 0, bought_ = 0, collected_ = 0, offers_ = 0, claimed_ = 0, renovations_ = 0;
  int facilities_ = 0, gates_ = 0;
  double income_ = 0, stretchStart_ = -1, longestStretch_ = 0;
  std::vector<std::pair<std::string, double>> lastBought_;
  std::map<std::string, double> learned_;
  std::map<std::string, int64_t> offerAgain_;
  std::map<std::string, int> offersTaken_;
  std::map<std::string, std::set<std::string>> grades_;
  std::map<std::string, double> milestones_;
  Json income_samples_ = Json::array();
};

}  // namespace

double ShownAmount(const std::string& text) {
  static const std::vector<std::string> units{"", "K", "M", "B", "T", "Q"};
  std::string digits, unit;
  for (char c : text) {
    if ((c >= '0' && c <= '9') || c == '.') {
      if (!unit.empty()) return -1;
      digits += c;
    } else if (c == ',') {
      continue;
    } else if (std::isalpha(static_cast<unsigned char>(c))) {
      unit += c;
    } else {
      return -1;
    }
  }
  if (digits.empty()) return -1;
  double value = std::atof(digits.c_str());
  auto it = std::find(units.begin(), units.end(), unit);
  if (it != units.end()) return value * std::pow(1000.0, double(it - units.begin()));
  // Past 999Q: letter names of k letters, k = 2, 3, ..., each group holding (k + 1) * 26
  // names; the upper-case letters come first and count 26 names each ("aa" is 10^18).
  const size_t k = unit.size();
  if (k < 2) return -1;
  const char letter = char(std::tolower(static_cast<unsigned char>(unit[0])));
  size_t upper = 0;
  for (size_t i = 0; i < k; ++i) {
    const bool isUpper = std::isupper(static_cast<unsigned char>(unit[i])) != 0;
    if (char(std::tolower(static_cast<unsigned char>(unit[i]))) != letter || (isUpper && i != upper))
      return -1;
    if (isUpper) ++upper;
  }
  if (upper > k) return -1;
  double first = 0;
  for (size_t j = 2; j < k; ++j) first += double(j + 1) * 26;
  const double code = first + double(upper) * 26 + double(letter - 'a');
  return value * std::pow(1000.0, code + double(units.size()));
}

bool Autoplay(Session& session, double minutes, Json& out, const std::string& until) {
  return Player(session, out).Play(minutes, until);
}

}  // namespace playtest
