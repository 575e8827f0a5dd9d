#pragma once
// AdsSystem: the rewarded-offer service. Every offer the player accepts (bonus dogs, gate
// and training skip, sponsor, doubled profit, doubled offline earnings) goes through it and
// pays at once:
//
//   auto record = AdsSystem::Instance().NewAdsRewardVideoCallBack();
//   record->CloseEvent = [this] { PayTheReward(); };
//   AdsSystem::Instance().ShowRewardVideo(record);   // the reward is paid when this returns
//
// Beside that it starts its ad network once during the game scene's start-up, logs what
// the network reports, makes the rewarded-video client and an interstitial client that it
// keeps loaded, retrying 5 seconds of game time after every failed load, without limit.
// Nothing in the game shows an ad.
//
// The network is local (LocalAdNetwork): nothing leaves the machine, start-up and loads
// answer on the next frame, and every answer is logged. A test may hand in another.
// All on the main thread.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/disposable.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "foundation/singleton.h"

namespace dogpark {

// The advertising identifiers of one platform: settings of the build.
struct AdUnitIDs {
  std::string AppID;
  std::string RewardBasedVideo;
  std::string Interstitial;
  std::string Banner;
};

// How one mediation adapter of the network came up.
struct AdapterStatus {
  std::string InitializationState;  // "Ready", "NotReady"
  std::string Description;
};
using InitializationStatus = std::vector<std::pair<std::string, AdapterStatus>>;  // adapter name first

// What answers the service's requests. Answers come later, on the main thread.
class IAdNetwork {
 public:
  virtual ~IAdNetwork() = default;
  virtual void Initialize(std::function<void(InitializationStatus)> completed) = 0;
  // One ad request for the unit: loaded, or failed with the network's message.
  virtual void LoadAd(const std::string& adUnitID,
                      std::function<void(bool loaded, std::string message)> done) = 0;
};

// The machine's own network: one adapter, ready; every load succeeds; each answer comes on
// the next frame.
class LocalAdNetwork : public IAdNetwork {
 public:
  void Initialize(std::function<void(InitializationStatus)> completed) override;
  void LoadAd(const std::string& adUnitID,
              std::function<void(bool loaded, std::string message)> done) override;
};

class AdsClient;

// The events of one request, reported by its client. Each event may be unset.
class AdsCallBack : public std::enable_shared_from_this<AdsCallBack> {
 public:
  using CallBackEvent = std::function<void()>;
  virtual ~AdsCallBack() = default;

  AdsClient* adsClient = nullptr;  // may be null
  CallBackEvent LoadEvent;
  CallBackEvent FailToLoadEvent;
  CallBackEvent OpenEvent;
  CallBackEvent CloseEvent;

  virtual void OnLoaded();
  virtual void OnFailToLoad() = 0;
  virtual void OnOpen();
  // CloseEvent one frame after an ad was closed. The record must be held by a shared_ptr.
  virtual void OnClose();
  // The same as a routine, for a caller that keeps the record alive.
  virtual engine::Routine DelayOnClose();
};

// The record a rewarded offer builds; it sets only CloseEvent.
class AdsRewardVideoCallBack : public AdsCallBack {
 public:
  void OnFailToLoad() override;
};

// The interstitial client's own record; no event is set.
class AdsInterstitialCallBack : public AdsCallBack {
 public:
  void OnFailToLoad() override;
};

// The client of one ad format. An engine::Object, so that its delayed reload ends with it.
class AdsClient : public engine::Object {
 public:
  static constexpr float DELAY_SECONDS = 5.0f;  // the wait before a new load after a failed one

  explicit AdsClient(std::string adUnitID);
  ~AdsClient() override;

  std::string AdUnitID;
  std::shared_ptr<AdsCallBack> adsCallBack;  // may be null
  engine::Disposable delayset;               // the pending delayed reload

  // Makes the network's ad object and binds its events to the handlers; base: nothing.
  virtual void Create() {}
  // Requests one ad; base: nothing.
  virtual void LoadAd() {}

  // Logs "OnLoaded ( {0}, {1} ), {2}", tells the record, ends a pending reload.
  void OnLoaded(const std::string& sender, const std::string& args);
  // Logs "OnFailedToLoad ( {0}, {1} )" as an error, tells the record and loads again
  // DELAY_SECONDS later.
  void OnFailedToLoad(const std::string& sender, const std::string& message);
  engine::Routine DelayLoad(float seconds);

 protected:
  // Create(), then LoadAd() when preloading: run by each format's constructor, since a
  // base constructor cannot reach the format's own forms.
  void Start(bool preload);
};

class ClientReward : public AdsClient {
 public:
  // With preload it requests an ad and attaches its own record.
  ClientReward(std::string adUnitID, bool preload);
  void Create() override;
  void LoadAd() override;

 private:
  bool created_ = false;
};

class ClientInterstitial : public AdsClient {
 public:
  ClientInterstitial(std::string adUnitID, bool preload);
  void Create() override;
  void LoadAd() override;

 private:
  bool created_ = false;
};

class AdsSystem : public Singleton<AdsSystem> {
 public:
  AdsSystem();
  ~AdsSystem();

  // The identifiers in use.
  AdUnitIDs Android;
  // Null until the network's start-up has completed.
  std::unique_ptr<AdsClient> AdsReward;
  std::unique_ptr<AdsClient> Interstitial;

  // Starts the network with initCompleteAction as its completion and returns at once.
  void Initialize();
  // Logs each adapter ("{0}, {1}: {2}") and the end of the start-up, then makes the
  // rewarded-video client (no ad requested) and the interstitial client (one request).
  void initCompleteAction(const InitializationStatus& status);
  // A new record for a rewarded offer, its client the rewarded-video client (null before
  // the start-up has completed); no event set.
  std::shared_ptr<AdsRewardVideoCallBack> NewAdsRewardVideoCallBack();
  // Runs the record's CloseEvent at once, if it is set: the offer pays before this returns,
  // also before the start-up has completed.
  void ShowRewardVideo(const std::shared_ptr<AdsRewardVideoCallBack>& record);

  IAdNetwork& Network() { return *network_; }
  void SetNetwork(std::unique_ptr<IAdNetwork> network) { network_ = std::move(network); }

 private:
  std::unique_ptr<IAdNetwork> network_;
};

}  // namespace dogpark
