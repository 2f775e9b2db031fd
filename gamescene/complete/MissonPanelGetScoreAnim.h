#pragma once
#include <string>
#include <vector>

#include "foundation/MissonData.h"
#include "foundation/UIView.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"

class ArtNumbers;

namespace platform {
class CanvasGroup;
class HorizontalLayoutGroup;
class Image;
class SkeletonAnimation;
class Text;
}  // namespace platform

namespace Tervalo {

// Over the game-complete screen, 0.5 s after a win: one medal per mission the win completed, with its
// activity points, flying one after another into the mission button; then it hides. It only shows what the
// win handling has already credited. Template "Prefabs/MissonPanelGetScoreAnim".
class MissonPanelGetScoreAnim : public QVSdk::UIView {
public:
    static constexpr const char* kViewName = "MissonPanelGetScoreAnim";
    std::string TypeName() const override { return kViewName; }
    static constexpr const char* kArriveAnimation = "animation2";
    static constexpr int kFirstRowSlots = 4;

    struct MissonPanelGetScoreAnimData {
        std::vector<MissonData> missonDatas;  // in the order the win collected them
    };

    // Set in the screen template. Slots 0-3 are the first row, 4-6 the second.
    std::vector<platform::Handle<platform::SceneObject>> MedealIcons;
    std::vector<platform::Handle<::ArtNumbers>> ArtNumbers;
    std::vector<platform::Handle<platform::HorizontalLayoutGroup>> horizontalLayoutGroups;
    std::vector<platform::Handle<platform::CanvasGroup>> medalCanvansGroups;
    platform::Handle<platform::Text> TitleImg;
    platform::Handle<platform::Image> BGImg;
    platform::Handle<platform::SceneObject> Target;
    platform::Handle<platform::CanvasGroup> TargetCanvansGroups;
    platform::Handle<platform::SkeletonAnimation> MissonBtnSpine0;
    platform::Handle<platform::SkeletonAnimation> MissonBtnSpine1;

    static void RegisterTemplateTypes();

    void Init() override;
    void Refresh() override;
    void Hide() override;

    void ResetAnim();
    void ShowMedal(const MissonPanelGetScoreAnimData& request);
    bool IsShowGroup1() const { return isShowGroup1; }
    bool IsRunning() const { return showRoutine_ != 0; }
    static constexpr double kMedealAnimDur = 0.68;

private:
    platform::Routine ShowAnim(MissonPanelGetScoreAnimData request);
    platform::Routine FlyGroup1Anim();
    void FlyMedal(size_t slot);
    void FadeRow(size_t row);
    // Flies the shown medals of slots first..last in order, 0.136 s apart; a hidden slot waits nothing.
    platform::Routine FlySlots(size_t first, size_t last);
    bool MedalShown(size_t slot) const;
    void KillTweens();

    bool isShowGroup1 = false;
    double medealAnimDur = kMedealAnimDur;
    platform::RoutineId showRoutine_ = 0;
    platform::RoutineId group1Routine_ = 0;
};

}  // namespace Tervalo
