/*
 * Sets the flag once, in Awake; nothing here clears it again.
 */
#include "foundation/DontDestoryOnLoadScript.h"

#include "platform/scene/SceneObject.h"

namespace Tervalo {

void DontDestoryOnLoadScript::Awake() {
    gameObject().SetDontDestroyOnLoad(true);
}

}  // namespace Tervalo
