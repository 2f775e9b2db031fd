#pragma once
#include "platform/scene/Component.h"

namespace Tervalo {

// Keeps its scene object alive across scene loads (only root objects survive).
class DontDestoryOnLoadScript : public platform::Component {
public:
    void Awake() override;
    std::string TypeName() const override { return "DontDestoryOnLoadScript"; }
};

}  // namespace Tervalo
