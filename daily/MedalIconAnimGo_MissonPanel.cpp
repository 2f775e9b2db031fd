/*
 * Runs one icon's flight as a path tween inside a sequence and keeps the sequence's id, where
 * non-zero means flying. Landing code lives in the sequence's completion handler alone, and HideGo
 * reaches it by killing the sequence with completion. The pool sets the holder beforehand, since
 * landing is what returns the icon.
 */
#include "daily/MedalIconAnimGo_MissonPanel.h"

#include "foundation/ArtNumbers.h"
#include "foundation/TemplateRefs.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/RectTweens.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/RectTransform.h"

namespace Tervalo {
namespace {
const bool kTemplateTypeRegistered = [] {
    platform::ComponentRegistry::Register<MedalIconAnimGo_MissonPanel>(
        MedalIconAnimGo_MissonPanel::kTypeName,
        [](MedalIconAnimGo_MissonPanel& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Comp("ArtNumbers", c.ArtNumbers);
            f.Obj("poolParent", c.poolParent, TemplateRefs::Optional);
        });
    return true;
}();
}  // namespace

void MedalIconAnimGo_MissonPanel::SetStartPosition(float x, float y, float z) {
    platform::RectTransform::Of(gameObject()).SetPosition({x, y, z});
}

void MedalIconAnimGo_MissonPanel::StartAnim(const std::vector<platform::Vec3>& path, platform::Vec3 end,
                                            std::function<void()> callback) {
    std::vector<platform::Vec3> points = path;
    // The end is one more waypoint: two path points give a curve through three.
    points.push_back(end);
    auto& rect = platform::RectTransform::Of(gameObject());
    auto& flight = platform::Tweens::Path(rect, std::move(points), static_cast<float>(pathTweenDur),
                                          platform::PathType::CatmullRom)
                       .SetEase(platform::Ease::Linear);
    auto& run = platform::Tweens::NewSequence();
    run.Append(flight);
    // The callback may destroy this icon, so the handle is tested before any member is touched.
    // While the callback runs, IsFlying is still true.
    run.OnComplete([this, handle = handleAs<MedalIconAnimGo_MissonPanel>(), callback = std::move(callback)] {
        if (callback) callback();
        if (!handle) return;
        gameObject().SetActive(false);
        if (auto* holder = poolParent.get()) gameObject().SetParent(holder);
        sequence = 0;
    });
    sequence = run.id();
}

void MedalIconAnimGo_MissonPanel::HideGo() {
    if (sequence != 0) platform::Tweens::Kill(sequence, true);
}

void MedalIconAnimGo_MissonPanel::SetNumber(int number) {
    auto* digits = ArtNumbers.get();
    if (!digits) return;
    // Init runs once, before the first number, however often the icon is reused.
    if (!digitsReady_) {
        digits->Init();
        digitsReady_ = true;
    }
    digits->SetNumber(number);
}

void MedalIconAnimGo_MissonPanel::SetPoolParent(platform::SceneObject* holder) {
    // A null holder clears the handle; the icon then lands and goes inactive but keeps its current
    // parent.
    poolParent = holder ? holder->handle() : platform::Handle<platform::SceneObject>{};
}

}  // namespace Tervalo
