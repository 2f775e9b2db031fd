#pragma once
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class SceneObject;
class Text;
}  // namespace platform

// A floating signed number that rises for a second and disappears. Each floating number owns its own
// lifetime: it destroys its object 1 s after it was made, and nobody else does.
class UIAddNumber : public platform::Component {
public:
    static constexpr const char* kTypeName = "UIAddNumber";
    static constexpr const char* kTemplate = "Prefabs/UIAddNumber";
    static constexpr float kRise = 20;
    std::string TypeName() const override { return kTypeName; }

    platform::Text* contentText = nullptr;
    platform::Handle<platform::SceneObject> go;
    float fTime = 1;

    // Makes one floating number under parent; nullptr when the template cannot be made.
    static UIAddNumber* Show(int number, platform::SceneObject* parent, bool isAdd);

    void Update() override;
};
