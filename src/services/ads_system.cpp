/*
 * Starts the ad network, makes the two clients when it reports back, and turns each load's answer
 * into a log line, an event on the client's record and, after a failure, a timed retry. A request
 * goes from a client's LoadAd through RequestAd to the network and returns through OnLoaded or
 * OnFailedToLoad. Rewarded offers take none of that path: ShowRewardVideo runs the record's
 * CloseEvent directly.
 */
#include "services/ads_system.h"

#include "data/save/date_time_text.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace dogpark {

namespace {

// The build's identifiers: the local network answers any.
AdUnitIDs LocalUnitIDs() {
  // The values fill AdUnitIDs in the order its fields are declared. All four are strings, so
  // reordering the struct would swap identifiers without a compile error.
  return {"local-app", "local-rewarded-video", "local-interstitial", "local-banner"};
}

std::string NowText() {
  engine::Clock& clock = engine::Runtime::Current().WallClock();
  return WriteDateTime(clock.Now(), clock.LocalOffsetMinutes());
}

// Asks the network for one ad and hands the answer to the client, if it still exists.
void RequestAd(AdsClient& client, const std::string& sender) {
  engine::Ref<AdsClient> self(&client);
  // The network is looked up at each request, so one handed to SetNetwork later serves the next
  // load, retries included.
  AdsSystem::Instance().Network().LoadAd(client.AdUnitID, [self, sender](bool loaded, std::string message) {
    AdsClient* alive = self.Get();
    if (!alive) return;
    if (loaded)
      alive->OnLoaded(sender, message);
    else
      alive->OnFailedToLoad(sender, message);
  });
}

}  // namespace

// ---- the local network

void LocalAdNetwork::Initialize(std::function<void(InitializationStatus)> completed) {
  // The lambda holds its own copy of the callback, because the parameter is gone by the time the
  // next frame runs it.
  engine::Runtime::Current().NextFrame([completed] {
    completed({{"LocalAds", {"Ready", "offers pay at once; nothing leaves the machine"}}});
  });
}

void LocalAdNetwork::LoadAd(const std::string& adUnitID, std::function<void(bool, std::string)> done) {
  engine::Runtime::Current().NextFrame([done, adUnitID] { done(true, "local ad for " + adUnitID); });
}

// ---- records

void AdsCallBack::OnLoaded() {
  if (LoadEvent) LoadEvent();
}
void AdsCallBack::OnOpen() {
  if (OpenEvent) OpenEvent();
}
void AdsCallBack::OnClose() {
  // The record may be dropped by its offer meanwhile: the call keeps it.
  engine::Runtime::Current().NextFrame([self = shared_from_this()] {
    if (self->CloseEvent) self->CloseEvent();
  });
}

engine::Routine AdsCallBack::DelayOnClose() {
  co_await engine::NextFrame();
  if (CloseEvent) CloseEvent();
}

void AdsRewardVideoCallBack::OnFailToLoad() {
  if (FailToLoadEvent) FailToLoadEvent();
}
void AdsInterstitialCallBack::OnFailToLoad() {
  if (FailToLoadEvent) FailToLoadEvent();
}

// ---- clients

AdsClient::AdsClient(std::string adUnitID) : AdUnitID(std::move(adUnitID)) {}

AdsClient::~AdsClient() { delayset.Dispose(); }

void AdsClient::Start(bool preload) {
  Create();
  if (preload) LoadAd();
}

void AdsClient::OnLoaded(const std::string& sender, const std::string& args) {
  engine::Log::Info("OnLoaded ( {0}, {1} ), {2}", sender, args, NowText());
  if (adsCallBack) adsCallBack->OnLoaded();
  // A load that succeeds while a retry is waiting cancels that retry, so no extra ad is requested.
  delayset.Dispose();
  delayset = engine::Disposable();
}

void AdsClient::OnFailedToLoad(const std::string& sender, const std::string& message) {
  engine::Log::Error("OnFailedToLoad ( {0}, {1} )", sender, message);
  if (adsCallBack) adsCallBack->OnFailToLoad();
  // Dropping the earlier retry keeps at most one waiting: failures at 0 and 3 seconds lead to a
  // single reload at 8 seconds.
  delayset.Dispose();
  delayset = engine::Runtime::Current().StartRoutine(DelayLoad(DELAY_SECONDS), this);
}

engine::Routine AdsClient::DelayLoad(float seconds) {
  co_await engine::WaitSeconds(seconds);
  // If this load fails too, its answer reaches OnFailedToLoad, which starts the next wait; that is
  // how the retries go on.
  LoadAd();
}

ClientReward::ClientReward(std::string adUnitID, bool preload) : AdsClient(std::move(adUnitID)) {
  // The request leaves before the record is attached below. This relies on the network answering
  // later: an answer given inside LoadAd would find adsCallBack null and fire no event.
  Start(preload);
  if (preload) {
    adsCallBack = std::make_shared<AdsRewardVideoCallBack>();
    adsCallBack->adsClient = this;
  }
}

// The local network's ad objects have no events of their own: a request's answer goes
// straight to the handlers.
void ClientReward::Create() { created_ = true; }

void ClientReward::LoadAd() {
  if (created_) RequestAd(*this, "RewardedAd(" + AdUnitID + ")");
}

ClientInterstitial::ClientInterstitial(std::string adUnitID, bool preload) : AdsClient(std::move(adUnitID)) {
  Start(preload);
  if (preload) {
    adsCallBack = std::make_shared<AdsInterstitialCallBack>();
    // A plain back-pointer that owns nothing; it is valid only while this client lives.
    adsCallBack->adsClient = this;
  }
}

void ClientInterstitial::Create() { created_ = true; }

void ClientInterstitial::LoadAd() {
  // With the local identifiers the sender reads "InterstitialAd(local-interstitial)" in the log.
  if (created_) RequestAd(*this, "InterstitialAd(" + AdUnitID + ")");
}

// ---- the service

AdsSystem::AdsSystem() : Android(LocalUnitIDs()), network_(std::make_unique<LocalAdNetwork>()) {}
AdsSystem::~AdsSystem() = default;

void AdsSystem::Initialize() {
  network_->Initialize([](InitializationStatus status) { AdsSystem::Instance().initCompleteAction(status); });
}

void AdsSystem::initCompleteAction(const InitializationStatus& status) {
  for (const auto& [name, adapter] : status)
    engine::Log::Info("{0}, {1}: {2}", name, adapter.InitializationState, adapter.Description);
  engine::Log::Info("===========Init Ads Complete===========================");
  AdsReward = std::make_unique<ClientReward>(Android.RewardBasedVideo, false);
  // The constructor requests an ad through AdsSystem::Instance(), so network_ must still be set
  // here.
  Interstitial = std::make_unique<ClientInterstitial>(Android.Interstitial, true);
}

std::shared_ptr<AdsRewardVideoCallBack> AdsSystem::NewAdsRewardVideoCallBack() {
  auto record = std::make_shared<AdsRewardVideoCallBack>();
  // The pointer is taken once: a record made before the start-up completes keeps its null client
  // afterwards.
  record->adsClient = AdsReward.get();
  return record;
}

void AdsSystem::ShowRewardVideo(const std::shared_ptr<AdsRewardVideoCallBack>& record) {
  // A null record or one without a CloseEvent is ignored, with no log line.
  if (!record || !record->CloseEvent) return;
  engine::Log::Info(
      "ShowRewardVideo: {0} completes at once",
      record->adsClient ? record->adsClient->AdUnitID : std::string("an offer before the start-up"));
  // The client above only chooses the log text; the payment does not depend on it or on a loaded
  // ad.
  record->CloseEvent();
}

}  // namespace dogpark
