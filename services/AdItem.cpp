/*
 * Runs the load, show and reward cycle of an ad channel and leaves the network work to the
 * subclass's On... operations. A request passes the fail limit, is reported to the callback and
 * goes to its On... operation; the subclass answers through an Event... operation, which settles
 * the flags before it reports. A failed load lengthens the wait and schedules the request again,
 * while closing a full-screen ad asks for the next one at once. Reward callbacks belong to a
 * numbered show, and that number decides whether a report is paid.
 */
#include "services/AdItem.h"

#include "foundation/QVLog.h"
#include "platform/routine/Routine.h"
#include "services/AdManager.h"
#include "services/AdPlacement.h"
#include "services/AdTools.h"

namespace Tervalo {

using QVSdk::QVLog;

namespace {

std::string Number(float value) {
    // Whole seconds print without a fraction, as the retry lines are read by people.
    const auto whole = static_cast<long long>(value);
    // The round trip through an integer finds the whole values: 20 compares equal and prints as
    // 20, while 2.5 becomes 2, differs and keeps its decimals.
    return static_cast<float>(whole) == value ? std::to_string(whole) : std::to_string(value);
}

// Waits real time, so a paused game (time scale 0) still retries; a channel dropped meanwhile is not asked.
platform::Routine DelayedRequest(std::weak_ptr<AdItem> item, float seconds, void (AdItem::*request)()) {
    // The parameters are taken by value, so they live in the coroutine's frame and outlast the
    // Delay call that made it.
    co_await platform::WaitRealSeconds{seconds};
    if (auto alive = item.lock()) ((*alive).*request)();
}

}  // namespace

bool AdItem::Init(AdType type, platform::SceneObject* parent, AdEventCallback eventCallback) {
    itemType = type;
    parentGameObj = parent;
    // The callback is stored before SetPlacement, which runs OnInit, so a report made from there
    // already reaches the manager.
    callback = std::move(eventCallback);
    return SetPlacement();
}

bool AdItem::SetPlacement() {
    const auto placement = AdPlacementTools::GetPlacement(TypeName());
    if (!placement) {
        AdTools::Log("[AdItem] Init error : " + TypeName() + " , adPlacement is null");
        return false;
    }
    AdTools::Log("[AdItem] Init : " + TypeName() + " , adParameter : " + placement->ToString());
    appId = placement->app_id;
    idBanner = placement->banner_id;
    idInterstitail = placement->interstitail_id;
    idVideo = placement->rewarded_video_id;
    idVideoInterstictail = placement->rewarded_interstitial_id;
    // Runs after the ids are filled in, so the subclass can use them. It also runs when the test
    // below fails, but not when there is no placement.
    OnInit();
    if (!idBanner.empty() || !idInterstitail.empty()) return true;
    AdTools::Log("[AdItem] Init error " + TypeName() + "idBanner and idInterstitail is null!");
    return false;
}

// The limit is read afresh on each request, so a new configuration applies to failures already
// counted. A configured 0 gives up after the first failure.
int AdItem::GetReqMaxFailTime() const {
    const auto& config = AdManager::Instance().GetConfig();
    const int value = config ? config->ad_req_failure_max : 5;
    AdTools::Log("GetReqMaxFailTime :" + std::to_string(value));
    return value;
}

void AdItem::UpdateDelayInterval(float& seconds) const {
    // The failure handlers call this before they wait, so the starting 30 or 10 is not itself
    // waited. From 40 the double, 80, is below 90 and stands; from 80 the double, 160, is cut to
    // 90.
    seconds = 2 * seconds >= maxRetryInterval ? maxRetryInterval : 2 * seconds;
}

void AdItem::SafeCallback(AdEvent event) {
    if (callback) callback(*this, event);
}

bool AdItem::PassesFailLimit(int failures, const char* counter, const char* abandon) const {
    // A count equal to the limit still passes. With a limit of 5 the retry after the fifth failure
    // goes out; the one scheduled after the sixth wakes, is refused here and schedules nothing
    // more.
    if (failures <= GetReqMaxFailTime()) return true;
    AdTools::Log(counter + std::to_string(failures));
    AdTools::Log(abandon);
    return false;
}

// weak_from_this needs a channel already owned by a shared_ptr; for any other the weak pointer is
// empty and the retry does nothing.
void AdItem::Delay(float seconds, void (AdItem::*request)()) {
    AdManager::Instance().StartRoutine(DelayedRequest(weak_from_this(), seconds, request));
}

void AdItem::RequestBanner() {
    if (!PassesFailLimit(bannerReqFail, "bannerReqFail : ", "abandon banner req !")) return;
    // One banner request at a time.
    if (isRequestBanner) return;
    QVLog::Debug("==RequestBanner===");
    // Raised before the callback and the network call, since either may lead to an answer at once.
    // Set after them, it would overwrite the false from EventBannerLoaded and block later banner
    // requests.
    isRequestBanner = true;
    SafeCallback(AdEvent::banner_req);
    OnRequestBanner();
}

void AdItem::RequestInterstitial() {
    if (!PassesFailLimit(intiReqFail, "intiReqFail : ", "abandon inti req !")) return;
    QVLog::Debug("==RequestInterstitial===");
    // Clears the loaded flag as well as reporting, so asking again takes back an interstitial
    // already marked as loaded. The two rewarded formats leave their flags alone when they ask.
    EventInterstitialReq();
    OnRequestInterstitial();
}

// There is no pending test as for banners: each call within the fail limit reaches the network
// operation.
void AdItem::RequestRewardVideo() {
    if (!PassesFailLimit(videoReqFail, "videoReqFail : ", "abandon video req !")) return;
    QVLog::Debug("==RequestRewardVideo===");
    SafeCallback(AdEvent::video_req);
    OnRequestVideo();
}

void AdItem::RequestRewardInterstitial() {
    if (!PassesFailLimit(rewardInterstitialReqFail,
                         "rewardInterstitialReqFail : ", "abandon rewardInterstitial req !"))
        return;
    QVLog::Debug("==RequestRewardInterstitial===");
    SafeCallback(AdEvent::rewardInterstitial_req);
    OnRequestRewardInterstitial();
}

void AdItem::ShowBanner() {
    if (IsBannerLoaded()) OnShowBanner();
}

void AdItem::HideBanner() {
    AdTools::Log("HideBanner : " + TypeName());
    OnHideBanner();
}

void AdItem::ShowInterstitial() {
    if (IsInterstitalLoaded()) OnInterstitial();
}

void AdItem::ShowRewardVideo(AdRewardVideoCallback rewardCallback) {
    if (!IsVideoLoaded()) return;
    // The number rises and the callback is replaced before the ad opens, so a late report for an
    // earlier show no longer matches. An earlier callback that was not paid is dropped here.
    ++videoShow;
    rewardVideoCallback = std::move(rewardCallback);
    OnRewardVideo();
}

void AdItem::ShowRewardInterstitial(AdRewardInterstitialCallback rewardCallback) {
    if (!IsRewardInterstitialLoad()) return;
    ++rewardInterstitialShow;
    rewardInterstitialCallback = std::move(rewardCallback);
    OnRewardInterstitial();
}

void AdItem::DisposeAd() {
    bannerLoaded = false;
    interstitialLoaded = false;
    videoLoaded = false;
    rewardInterstitialLoaded = false;
}

std::string AdItem::ToString() const {
    return TypeName() + ", appKey = " + appKey + ", appId = " + appId + ", idBanner = " + idBanner +
           ", idInterstitail = " + idInterstitail + ", idVideo = " + idVideo;
}

// The four wrappers pass the Request... method, not the On... operation, so a retry meets the fail
// limit again and, for banners, the pending test.
void AdItem::DelayRequestBanner(float seconds) {
    Delay(seconds, &AdItem::RequestBanner);
}
void AdItem::DelayRequestInterstitial(float seconds) {
    Delay(seconds, &AdItem::RequestInterstitial);
}
void AdItem::DelayRequestVideo(float seconds) {
    Delay(seconds, &AdItem::RequestRewardVideo);
}
void AdItem::DelayRequestRewardInterstitial(float seconds) {
    Delay(seconds, &AdItem::RequestRewardInterstitial);
}

// Marks a banner as pending without asking the network. RequestBanner then returns early until a
// loaded, failed or dispose event clears the mark.
void AdItem::EventBannerlReq() {
    isRequestBanner = true;
    SafeCallback(AdEvent::banner_req);
}

void AdItem::EventBannerLoaded() {
    bannerReqFail = 0;
    bannerIntervalRetry = BannerIntervalRetry;
    AdTools::Log("Banner Loaded: " + TypeName() + " bannerReqFail : " + std::to_string(bannerReqFail));
    // Set before the callback, because AdDisplay answers banner_loaded by choosing among the
    // channels whose banner is loaded.
    bannerLoaded = true;
    isRequestBanner = false;
    SafeCallback(AdEvent::banner_loaded);
}

void AdItem::EventBannerFailed(const std::string& /*errorMsg*/) {
    ++bannerReqFail;
    UpdateDelayInterval(bannerIntervalRetry);
    bannerLoaded = false;
    // The pending mark has to fall before the retry wakes, or RequestBanner would take the failed
    // request for a running one and return. A failed banner is not reported to the callback.
    isRequestBanner = false;
    DelayRequestBanner(bannerIntervalRetry);
}

void AdItem::EventBannerDispose() {
    AdTools::Log("Banner Dispose: " + TypeName());
    bannerLoaded = false;
    isRequestBanner = false;
    SafeCallback(AdEvent::banner_dispose);
}

void AdItem::EventInterstitialReq() {
    AdTools::Log("Interstitial Request: " + TypeName());
    interstitialLoaded = false;
    SafeCallback(AdEvent::interstitial_req);
}

void AdItem::EventInterstitialLoaded() {
    intiReqFail = 0;
    AdTools::Log("Interstitial Loaded: " + TypeName());
    interstitialLoaded = true;
    // A success puts the wait back to its start, so the next failure waits 20 s again even after a
    // run that had reached 90.
    interstitialIntervalRetry = IntiIntervalRetry;
    SafeCallback(AdEvent::interstitial_loaded);
}

void AdItem::EventInterstitialFailed(const std::string& errorMsg) {
    AdTools::Log("Interstitial Failed: " + TypeName() + " msg:" + errorMsg);
    ++intiReqFail;
    interstitialLoaded = false;
    // On the first failure the wait goes from 10 to 20, so the log shows 20 and the retry comes 20
    // s later.
    UpdateDelayInterval(interstitialIntervalRetry);
    AdTools::Log("interstitialIntervalRetry: " + Number(interstitialIntervalRetry));
    AdTools::Log("intiReqFail: " + std::to_string(intiReqFail));
    SafeCallback(AdEvent::interstitial_failed);
    DelayRequestInterstitial(interstitialIntervalRetry);
}

void AdItem::EventInterstitialOpen() {
    AdTools::Log("Interstitial Open: " + TypeName());
    // An opened ad is used up; dropping the flag now keeps this channel out of the choice while
    // the ad is on screen.
    interstitialLoaded = false;
    SafeCallback(AdEvent::interstitial_opened);
}

void AdItem::EventInterstitialClosed() {
    interstitialLoaded = false;
    SafeCallback(AdEvent::interstitial_closed);
    // Asked after the close is reported, so the listener hears interstitial_closed before the next
    // interstitial_req. There is no wait, but the fail limit still applies.
    RequestInterstitial();
}

void AdItem::EventInterstitialDispose() {
    AdTools::Log("Interstitial Dispose: " + TypeName());
    interstitialLoaded = false;
    SafeCallback(AdEvent::interstitial_dispose);
}

// RequestRewardVideo already reports video_req, so calling this from OnRequestVideo would report
// the request twice.
void AdItem::EventRewardVideoReq() {
    SafeCallback(AdEvent::video_req);
}

void AdItem::EventVideoLoaded() {
    videoReqFail = 0;
    videoIntervalRetry = VideoIntervalRetry;
    videoLoaded = true;
    SafeCallback(AdEvent::video_loaded);
    AdTools::Log("Video Loaded: " + TypeName());
}

void AdItem::EventVideoFailed(const std::string& errorMsg) {
    ++videoReqFail;
    UpdateDelayInterval(videoIntervalRetry);
    AdTools::Log("Video Failed: " + TypeName() + " msg:" + errorMsg);
    AdTools::Log("videoIntervalRetry: " + Number(videoIntervalRetry));
    AdTools::Log("videoReqFail: " + std::to_string(videoReqFail));
    videoLoaded = false;
    SafeCallback(AdEvent::video_loaded_failed);
    DelayRequestVideo(videoIntervalRetry);
}

void AdItem::EventVideoOpen() {
    AdTools::Log("Video Open: " + TypeName());
    videoLoaded = false;
    SafeCallback(AdEvent::video_opened);
}

void AdItem::EventVideoOpenFail(const std::string& errorMsg) {
    AdTools::Log("Video OpenFail: " + TypeName() + " msg:" + errorMsg);
    videoLoaded = false;
    SafeCallback(AdEvent::video_opened_failed);
    // A failed opening is not a failed load: the failure count and the wait stay as they are, and
    // the reload is asked for without delay.
    RequestRewardVideo();
}

void AdItem::EventVideoClosed() {
    AdTools::Log("Video Closed: " + TypeName());
    // rewardVideoCallback and the show number are left alone, so a reward reported after the close
    // is still paid, until the next show replaces them.
    videoLoaded = false;
    SafeCallback(AdEvent::video_closed);
    RequestRewardVideo();
}

namespace {
// Pays the show once: the action is taken out, so neither a second report nor a later show runs it again.
void PayOnce(std::function<void()>& action, int show, int current, int& paid, const std::string& what) {
    // Refuses a number that is not the latest show's, a report before the first show, a show
    // already paid, and a show given no action. After shows 1 and 2, a report for 1 is refused;
    // the first for 2 pays, and a second finds paid already at 2.
    if (show != current || show == 0 || show == paid || !action) {
        AdTools::Log(what + " reward for no show on screen, nothing paid");
        return;
    }
    // The mark and the emptied action come before the call, because pay may start another show or
    // bring a second report. Clearing afterwards would wipe the action that new show had stored.
    paid = show;
    auto pay = std::move(action);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly for the
    // test above.
    action = nullptr;
    pay();
}
}  // namespace

void AdItem::EventVideoCompleted(int show) {
    AdTools::Log("Video Completed: " + TypeName());
    PayOnce(rewardVideoCallback, show, videoShow, paidVideoShow, "Video " + TypeName());
    // Reported whether or not PayOnce paid, so the event alone doesn't prove that the action ran.
    SafeCallback(AdEvent::video_earned_reward);
}

void AdItem::EventRewardInterstitialReq() {
    SafeCallback(AdEvent::rewardInterstitial_req);
}

void AdItem::EventRewardInterstitialLoaded() {
    rewardInterstitialReqFail = 0;
    rewardInterstitialIntervalRetry = RewardInterstitialIntervalRetry;
    rewardInterstitialLoaded = true;
    SafeCallback(AdEvent::rewardInterstitial_loaded);
    AdTools::Log("RewardInterstitial Loaded: " + TypeName());
}

void AdItem::EventRewardInterstitialFailed(const std::string& /*errorMsg*/) {
    ++rewardInterstitialReqFail;
    UpdateDelayInterval(rewardInterstitialIntervalRetry);
    rewardInterstitialLoaded = false;
    // The report goes out with the flag already down and the longer wait already set, before the
    // retry is scheduled.
    SafeCallback(AdEvent::rewardInterstitial_loaded_failed);
    DelayRequestRewardInterstitial(rewardInterstitialIntervalRetry);
}

void AdItem::EventRewardInterstitialOpen() {
    AdTools::Log("RewardInterstitial Open: " + TypeName());
    rewardInterstitialLoaded = false;
    SafeCallback(AdEvent::rewardInterstitial_opened);
}

void AdItem::EventRewardInterstitialOpenFail(const std::string& errorMsg) {
    AdTools::Log("rewardInterstitial OpenFail: " + TypeName() + " msg:" + errorMsg);
    rewardInterstitialLoaded = false;
    SafeCallback(AdEvent::rewardInterstitial_opened_failed);
    RequestRewardInterstitial();
}

void AdItem::EventRewardInterstitialClosed() {
    AdTools::Log("rewardInterstitial Closed: " + TypeName());
    rewardInterstitialLoaded = false;
    SafeCallback(AdEvent::rewardInterstitial_closed);
    RequestRewardInterstitial();
}

void AdItem::EventRewardInterstitialCompleted(int show) {
    AdTools::Log("rewardInterstitial Completed: " + TypeName());
    // The counter, the paid mark and the action are separate from the video's, so show 1 of one
    // format can't use up the reward for show 1 of the other.
    PayOnce(rewardInterstitialCallback, show, rewardInterstitialShow, paidRewardInterstitialShow,
            "rewardInterstitial " + TypeName());
    SafeCallback(AdEvent::rewardInterstitial_earned_reward);
}

}  // namespace Tervalo
