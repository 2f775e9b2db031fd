/*
 * Compares the proportions of canvas and picture, then enlarges or shrinks the picture until it
 * covers the canvas, by scale or by size, and centres its anchored position. Start must find a
 * canvas first; without one nothing changes.
 */
#include "foundation/BackgroundScaler.h"

#include "foundation/RectTransTools.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

void BackgroundScaler::Start() {
    if (!BackgroundCanvas) BackgroundCanvas = Tervalo::RectTransTools::GetGameRootCanvas();
    if (!BackgroundCanvas) return;
    backgroundImage = &platform::RectTransform::Of(gameObject());
    UpdateBackgroundSize();
}

void BackgroundScaler::UpdateBackgroundSize() {
    if (!BackgroundCanvas || !backgroundImage) return;
    const platform::Vec2 canvas = platform::RectTransform::Of(BackgroundCanvas->gameObject()).size();
    const platform::Vec2 picture = backgroundImage->sizeDelta();
    if (canvas.y <= 0 || picture.x <= 0 || picture.y <= 0) return;
    const float aspect = picture.x / picture.y;
    // A 2000 x 1000 canvas has ratio 2; a square 1000 x 1000 picture has 1, so width decides: the
    // factor is 2 and the picture covers 2000 x 2000.
    const bool wider = canvas.x / canvas.y > aspect;
    if (isUseScale) {
        const float factor = wider ? canvas.x / picture.x : canvas.y / picture.y;
        backgroundImage->SetLocalScale({factor, factor, 0});
    } else {
        backgroundImage->SetSizeDelta(wider ? platform::Vec2{canvas.x, canvas.x / aspect}
                                            : platform::Vec2{canvas.y * aspect, canvas.y});
    }
    backgroundImage->SetAnchoredPosition({0, 0});
}
