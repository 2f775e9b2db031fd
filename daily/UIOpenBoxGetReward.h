#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/UIView.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"
#include "platform/tween/Tween.h"

namespace platform {
class Animation;
class Animator;
class ParticleSystem;
class RectTransform;
class Text;
}  // namespace platform

namespace Tervalo {

// The pop-up that shows a prize coming out of a chest: the chest opens, the prize's icon flies to its
// counter, the counter jumps to the new amount with a burst and a plus-amount clip, and the screen closes.
// It grants nothing: the opener grants first (PrizeGrant) and shows it with what was granted.
class UIOpenBoxGetReward : public QVSdk::UIView {
public:
    static constexpr const char* kViewName = "UIOpenBoxGetReward";
    std::string TypeName() const override { return kViewName; }

    static constexpr const char* kGoldState = "BaoXiang_jin";
    static constexpr const char* kSilverState = "BaoXiang_yin";
    static constexpr const char* kWoodState = "BaoXiang_mu";
    static constexpr const char* kAddNumberClip = "UIOpenBoxGetReward_AddNumber";

    // The request: every opener keeps one and reuses it for each show; the screen shows a copy.
    struct UIOpenBoxGetRewardData {
        int32_t RewardType = 0;  // numbered like AwardType: 0 wand, 1 hint, 2 undo, 3 coins
        int32_t AddNumber = 0;   // the amount granted
        int32_t Number = 0;      // the counter before the grant
        int32_t BoxType = 0;     // chest look: 0 gold, 1 silver, 2 wood
    };

    platform::Handle<platform::Animation> AddNumberAnimation;
    platform::Handle<platform::Animator> BoxOpenAnimator;
    platform::Handle<platform::Text> NumberTxt;
    platform::Handle<platform::Text> AddNumberTxt;
    platform::Handle<platform::SceneObject> TweenPropertyImg;
    // Per prize kind 0 to 3, all of the same length.
    std::vector<platform::Handle<platform::SceneObject>> TweenPropertyImgs;
    std::vector<platform::Handle<platform::Text>> TweenPropertyIconTxts;
    platform::Handle<platform::SceneObject> MidPoint;
    platform::Handle<platform::SceneObject> PropertyIconImg;
    std::vector<platform::Handle<platform::SceneObject>> PropertyIconImgs;
    platform::Handle<platform::SceneObject> BoxDaojuImg;
    std::vector<platform::Handle<platform::SceneObject>> BoxDaojuImgs;
    std::vector<platform::Handle<platform::Text>> BoxDaojuTxts;
    platform::Handle<platform::SceneObject> ParticleSystemGo;
    std::vector<platform::Handle<platform::ParticleSystem>> ParticleSystems;

    QVSdk::UIType GetUIType() const override { return QVSdk::UIType::PopUp; }
    void Init() override;
    void Refresh() override;
    void Hide() override;

    void SetIcon(int32_t index, int32_t number);
    // The length of the controller's clip of that name; 0 when there is none.
    static double ReturnAnimatorTimer(const platform::Animator* animator, std::string_view animator_Name);
    // The length of the player's clip of that name; 0 when there is none.
    static double ReturnAnimationTimer(const platform::Animation* animation, std::string_view animation_Name);

    // The request of the display running now, if any.
    const std::optional<UIOpenBoxGetRewardData>& shownData() const { return shown_; }
    bool IsAnimating() const { return animCoroutine != 0; }
    static constexpr double kPathTweenDur = 0.7;
    static constexpr float kFlightEndScale = 0.67f;

private:
    void CreateAnim(const UIOpenBoxGetRewardData& uiData);
    platform::Routine DalayShowTweeenAnim(double dalay);
    void StopDisplay();

    platform::RoutineId animCoroutine = 0;
    double pathTweenDur = kPathTweenDur;
    platform::TweenId pathTweener = 0;
    // A copy, so an opener that refills its request while the screen runs changes nothing on it.
    std::optional<UIOpenBoxGetRewardData> shown_;
};

}  // namespace Tervalo
